//------------------------------------------------------------------------------
//  ui/progressbar.cc
//------------------------------------------------------------------------------
#include "ui/progressbar.h"
#include "ui/textlabel.h"
#include "util/textutil.h"

namespace UI
{
// Shows a value by the size of a label. OnCreate records the full scale and rectangle before
// anything shrinks the bar, and Resize works from these and not from the current size, so errors
// do not add up over many steps. New values come in through SetProgress, which hides or resizes
// the bar, rewrites the percentage label if one is set and then raises the event.
FrameworkImplementClass(UI::ProgressBar, UI::Label);

ProgressBar::ProgressBar() :
    progress(0.0f),
    fullScale(1.0f, 1.0f, 1.0f),
    fullRect(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f)),
    direction(Horizontal),
    vAlignment(Util::TextUtil::VCenter),
    hAlignment(Util::TextUtil::Center)
{
}

ProgressBar::~ProgressBar()
{
}

ProgressBar::Direction
ProgressBar::StringToDirection(const nString& name)
{
    if (name == "Horizontal")
    {
        return Horizontal;
    }
    if (name == "Vertical")
    {
        return Vertical;
    }
    if (name == "Both")
    {
        return Both;
    }
    return InvalidDirection;
}

void
ProgressBar::OnCreate(Element* parentElement)
{
    Label::OnCreate(parentElement);
    this->fullScale = this->GetScale();
    this->fullRect = this->GetScreenRect();
    this->direction = StringToDirection(this->gfxNode->GetStringAttr("olGuiProgressDirection"));
    n_assert2(this->direction != InvalidDirection, "Can't convert ProgressBar Direction String to valid direction");
    this->hAlignment = Util::TextUtil::StringToAlignment(this->gfxNode->GetStringAttr("olGuiHAlignment"));
    this->vAlignment = Util::TextUtil::StringToAlignment(this->gfxNode->GetStringAttr("olGuiVAlignment"));
    // Leaves the new bar hidden and already raises the event once.
    this->SetProgress(0.0f);
}

void
ProgressBar::OnDestroy()
{
    // OnCreate takes the scale it finds as the full one, so a shrunken scale left on the node
    // would pass for the full size.
    this->SetScale(this->fullScale);
    this->progText = nullptr;
    Label::OnDestroy();
}

void
ProgressBar::CopyTo(Element* target)
{
    Label::CopyTo(target);
    n_assert(target->IsA(UI::ProgressBar::RTTI));
    ProgressBar* bar = static_cast<ProgressBar*>(target);
    bar->fullScale = this->fullScale;
    bar->fullRect = this->fullRect;
    // May call Resize on the target, which needs the full scale and rectangle copied above.
    bar->SetProgress(this->progress);
    bar->hAlignment = this->hAlignment;
    bar->vAlignment = this->vAlignment;
}

// Zero only hides the bar and leaves its size as it was; the next value above zero differs from
// the stored 0 and so resizes it. The event is raised even when the value has not changed.
void
ProgressBar::SetProgress(float p)
{
    n_assert(p >= 0.f && p <= 1.f);
    if (p == 0.0f)
    {
        this->SetVisible(false);
    }
    else
    {
        this->SetVisible(true);
        if (p != this->progress)
        {
            this->Resize(p);
        }
    }
    this->progress = p;
    if (this->progText.isvalid())
    {
        this->WritePercentage();
    }
    this->PutEvent("PB_PROGRESS");
}

void
ProgressBar::SetProgressText(TextLabel* progText)
{
    n_assert(progText);
    // The label is to show the written percentage as it stands, not a localized text.
    if (progText->GetTextRenderer().GetLocalize())
    {
        progText->SetLocalize(false);
    }
    this->progText = progText;
    this->WritePercentage();
}

TextLabel*
ProgressBar::GetProgressText() const
{
    return this->progText.GetRaw();
}

void
ProgressBar::WritePercentage()
{
    nString text;
    // Rounds to whole percent and pads to three places: 0.5 gives " 50%", and 0.996 already reads
    // "100%".
    text.Format("%3.0f%%", this->progress * 100.0f);
    this->progText->SetText(text);
}

void
ProgressBar::Resize(float p)
{
    const bool horizontal = (this->direction == Horizontal) || (this->direction == Both);
    const bool vertical = (this->direction == Vertical) || (this->direction == Both);
    vector3 scale = this->fullScale;
    vector3 f(1.0f, 1.0f, 1.0f);
    vector3 o(0.0f, 0.0f, 0.0f);
    vector2 c = this->fullRect.Midpoint();
    if (horizontal)
    {
        scale.x = this->fullScale.x * p;
        f.x = p;
        // Picks the anchor and the texture offset. With a full rectangle from 0.2 to 0.6 and p
        // 0.25, Left anchors at 0.2, Right at 0.6 with offset 0.75, and Center keeps the midpoint
        // 0.4 with offset 0.375.
        switch (this->hAlignment)
        {
            case Util::TextUtil::Left: c.x = this->fullRect.v0.x; break;
            case Util::TextUtil::Right: o.x = 1.0f - p; c.x = this->fullRect.v1.x; break;
            case Util::TextUtil::Center: o.x = 0.5f - 0.5f * p; break;
            default: break;
        }
    }
    if (vertical)
    {
        scale.y = this->fullScale.y * p;
        f.y = p;
        switch (this->vAlignment)
        {
            case Util::TextUtil::Bottom: o.y = 1.0f - p; c.y = this->fullRect.v1.y; break;
            case Util::TextUtil::Top: c.y = this->fullRect.v0.y; break;
            case Util::TextUtil::VCenter: o.y = 0.5f - 0.5f * p; break;
            default: break;
        }
    }
    this->SetScale(scale);
    matrix44 texTransform;
    // The scale must come before the offset, or the offset would be scaled too. For Right at p
    // 0.25 the texture runs from 0.75 to 1.
    texTransform.Scale(f);
    texTransform.Translate(o);
    this->SetTextureTransform(texTransform, 0);

    // move the centre so that the anchored edge stays where the full bar's was
    const rectangle& r = this->GetScreenRect();
    // Measured after SetScale, so these are halves of the shrunken bar. A bar 0.1 wide anchored
    // left at 0.2 gets its centre at 0.25.
    const float halfWidth = (r.v1.x - r.v0.x) / 2.0f;
    const float halfHeight = (r.v1.y - r.v0.y) / 2.0f;
    if (horizontal && (this->hAlignment == Util::TextUtil::Left))
    {
        c.x += halfWidth;
    }
    else if (horizontal && (this->hAlignment == Util::TextUtil::Right))
    {
        c.x -= halfWidth;
    }
    if (vertical && (this->vAlignment == Util::TextUtil::Top))
    {
        c.y += halfHeight;
    }
    else if (vertical && (this->vAlignment == Util::TextUtil::Bottom))
    {
        c.y -= halfHeight;
    }
    this->SetScreenCenter(c);
}
} // namespace UI

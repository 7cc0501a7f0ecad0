//------------------------------------------------------------------------------
//  ui/advancedtooltip.cc
//------------------------------------------------------------------------------
#include "ui/advancedtooltip.h"
#include "scene/nabstractshadernode.h"
#include "ui/server.h"
#include "ui/textlabel.h"
#include "ui/tiledlabel.h"

#include <algorithm>

namespace UI
{
// Runs a tooltip together with elements borrowed from other parents. Attaching records an
// element's home, offset and mode and makes it a child; detaching uses that record to send it
// back. Each frame fits the background, settles text and fade, then moves the tooltip before the
// borrowed elements, while rendering applies the visibility modes. Child and record arrays are
// walked with one shared index, so they must grow and shrink together. Changes that affect the
// background's extent set a dirty flag, which a later frame acts on.
FrameworkImplementClass(UI::AdvancedTooltip, UI::Tooltip);

/// records before this one belong to the background and the label
static const IndexT FirstAttached = 2;

AdvancedTooltip::AdvancedTooltip() :
    showText(true),
    fitTextOnly(false),
    maxTransparency(0.0f),
    attachedElements(0, 8)
{
}

AdvancedTooltip::~AdvancedTooltip()
{
}

void
AdvancedTooltip::OnCreate(Element* parentElement)
{
    Tooltip::OnCreate(parentElement);
    // attaching appends nothing for own children, so the array stays stable
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        // The background and label created by the base class become the first records here, with
        // the tooltip itself as their home parent.
        this->AttachElement(this->childElements[i], vector2(0.0f, 0.0f), FollowTooltip);
    }
    this->HideParts();
}

void
AdvancedTooltip::HideParts()
{
    this->SetVisible(true);
    this->label->SetVisible(false);
    this->background->SetVisible(false);
}

void
AdvancedTooltip::OnDestroy()
{
    // The records hold plain pointers to elements, so they go before the base class tears the
    // elements down.
    this->attachedElements.Clear();
    Tooltip::OnDestroy();
}

void
AdvancedTooltip::OnFrame()
{
    // While the background is hidden the dirty flag stays set, so the fit is postponed and not
    // lost.
    if (this->showBackground && this->fitBackground && this->backgroundDirty && this->background->IsVisible())
    {
        this->FitBackground();
    }
    if (this->shown)
    {
        this->label->SetVisible(this->showText);
        this->background->SetVisible(this->showBackground);
        Util::TextRenderer& text = this->label->GetTextRenderer();
        // Pending text takes precedence over fading: the label is held at alpha 0 until the
        // renderer is up to date, and only then may the branches below raise it.
        if (text.IsDirty())
        {
            // no stale text graphic shows while the refresh is pending
            if (text.GetColor().w != 0.0f)
            {
                vector4 color = text.GetColor();
                color.w = 0.0f;
                this->label->SetTextColor(color);
            }
        }
        else if (this->fadingIn && Server::Instance()->GetTooltipFading())
        {
            this->UpdateFade();
        }
        else if (this->GetLabelAlpha() < this->alphas[1])
        {
            this->SetAlphas(this->alphas[1], this->alphas[0]);
        }
        // This goes to Element's version and not Tooltip's, because fitting, fading and
        // positioning are handled in this method.
        Element::OnFrame();
    }
    else
    {
        this->label->SetVisible(false);
        this->background->SetVisible(false);
        // While no tooltip is shown, only elements that can still be on screen get their frame;
        // those that follow the tooltip or are always hidden are left out.
        for (IndexT i = FirstAttached; i < this->childElements.Size(); i++)
        {
            const VisibilityMode mode = this->attachedElements[i].mode;
            if ((mode == AlwaysVisible) || ((mode == KeepOwn) && this->childElements[i]->IsVisible()))
            {
                this->childElements[i]->OnFrame();
            }
        }
    }
    // A hidden tooltip must keep moving when it carries further elements, since some of them may
    // be visible without it.
    if (this->shown || (this->attachedElements.Size() > FirstAttached))
    {
        // The position is updated first because the placement below starts from the tooltip's new
        // center.
        this->UpdatePosition();
        this->PlaceForeignElements();
    }
}

// Subtracting the tooltip's own offset from its center gives the point that the record offsets
// count from. With center (0.50, 0.40), tooltip offset (0.05, 0.05) and record offset (0.02,
// 0.10), the element lands at (0.47, 0.45).
void
AdvancedTooltip::PlaceForeignElements()
{
    const vector2 center = this->GetScreenCenter();
    for (IndexT i = 0; i < this->attachedElements.Size(); i++)
    {
        const AttachedElement& record = this->attachedElements[i];
        // Elements born in the tooltip have it as home parent and are skipped here.
        if (record.homeParent && (record.homeParent->GetName() != this->name))
        {
            // placed with the flag set: moved without it, the position would be taken relative
            // to the tooltip and then read as absolute once the flag is back
            record.element->SetCanvasScaled(true);
            record.element->SetScreenCenter(vector2(center.x - this->offset.x + record.offset.x,
                                                    center.y - this->offset.y + record.offset.y));
        }
    }
}

void
AdvancedTooltip::OnRender()
{
    this->gfxNode->SetActive(this->IsVisible());
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        Element* child = this->childElements[i];
        switch (this->attachedElements[i].mode)
        {
        case FollowTooltip:
            if (!this->visible || !this->shown)
            {
                child->SetVisible(false);
            }
            else if (i >= FirstAttached)
            {
                child->SetVisible(true);
            }
            break;
        case AlwaysVisible:
            if (!child->IsVisible())
            {
                child->SetVisible(true);
            }
            break;
        case AlwaysHidden:
            if (child->IsVisible())
            {
                child->SetVisible(false);
            }
            break;
        // The element's own visibility stands, whether or not the tooltip is shown.
        case KeepOwn:
            break;
        }
        child->OnRender();
    }
}

// Only settings are transferred; the attached elements stay with this tooltip. Hiding the target
// touches its label and background, so it needs to have both already.
void
AdvancedTooltip::CopyTo(Element* target)
{
    Tooltip::CopyTo(target);
    n_assert(target->IsA(UI::AdvancedTooltip::RTTI));
    AdvancedTooltip* other = static_cast<AdvancedTooltip*>(target);
    other->showText = this->showText;
    other->SetFitTextOnly(this->fitTextOnly);
    other->Hide();
}

void
AdvancedTooltip::Hide()
{
    Tooltip::Hide();
    // This has to follow the base call so that its SetVisible(true) has the last word on the
    // tooltip's own visibility.
    this->HideParts();
}

// The box starts as the label's rectangle and grows to the smallest one that encloses every
// visible attached element, plus a margin. A label from (0.40, 0.30) to (0.60, 0.34) and an
// element from (0.35, 0.32) to (0.50, 0.40) join to (0.35, 0.30) and (0.60, 0.40); the background
// then spans (0.345, 0.2975) to (0.605, 0.4025).
void
AdvancedTooltip::FitBackground()
{
    // Fitting to the text alone applies only while text is enabled; otherwise the attached
    // elements determine the size.
    if (this->fitTextOnly && this->showText)
    {
        Tooltip::FitBackground();
        return;
    }
    rectangle r = this->label->GetScreenRect();
    for (IndexT i = 0; i < this->attachedElements.Size(); i++)
    {
        Element* element = this->attachedElements[i].element;
        // the background stays out wherever its record is, or every refit would grow it
        if ((element != this->background.get()) && element->IsVisible())
        {
            const rectangle& e = element->GetScreenRect();
            r.v0.x = std::min(r.v0.x, e.v0.x);
            r.v0.y = std::min(r.v0.y, e.v0.y);
            r.v1.x = std::max(r.v1.x, e.v1.x);
            r.v1.y = std::max(r.v1.y, e.v1.y);
        }
    }
    this->background->SetRect(
        rectangle(vector2(r.v0.x - 0.005f, r.v0.y - 0.0025f), vector2(r.v1.x + 0.005f, r.v1.y + 0.0025f)));
    this->backgroundDirty = false;
}

void
AdvancedTooltip::UpdateFade()
{
    Tooltip::UpdateFade();
}

IndexT
AdvancedTooltip::FindRecord(Element* e) const
{
    for (IndexT i = 0; i < this->attachedElements.Size(); i++)
    {
        if (this->attachedElements[i].element == e)
        {
            return i;
        }
    }
    return InvalidIndex;
}

void
AdvancedTooltip::AttachElement(Element* e, const vector2& offset, VisibilityMode mode)
{
    n_assert(e);
    const IndexT index = this->FindRecord(e);
    // For an element already attached, the recorded home stays untouched: its parent is the
    // tooltip by now, and recording that again would lose the way back.
    if (index != InvalidIndex)
    {
        AttachedElement& record = this->attachedElements[index];
        record.offset = offset;
        if (record.mode != mode)
        {
            record.mode = mode;
            this->backgroundDirty = true;
        }
        return;
    }
    AttachedElement record;
    record.element = e;
    // Home parent and position have to be read before the element is given its new parent further
    // down.
    record.homeParent = e->GetParent();
    record.homePosition = e->GetGfxNode()->GetPosition();
    record.offset = offset;
    record.mode = mode;
    record.name = e->GetName();
    nRoot* first = e->GetGfxNode()->GetHead();
    // a first node without a transparency has nothing to contribute
    if (first && first->IsA(this->abstractShaderNodeClass))
    {
        nAbstractShaderNode* shader = static_cast<nAbstractShaderNode*>(first);
        if (shader->GetShaderParams().IsParameterValid(nShaderState::MatTransparency))
        {
            this->maxTransparency = std::max(this->maxTransparency, shader->GetFloat(nShaderState::MatTransparency));
        }
    }
    // Record and child are each added at the end of their array, which keeps their indices equal.
    this->attachedElements.Append(record);
    if (e->GetParent() != this)
    {
        this->AppendChild(e);
    }
    e->SetParent(this, false);
    const int pri = this->gfxNode->GetRenderPri();
    n_assert((pri >= -127) && (pri <= 127));
    // The element takes over the tooltip's render priority.
    e->GetGfxNode()->SetRenderPri(pri);
    this->backgroundDirty = true;
}

void
AdvancedTooltip::DetachElement(Element* elm)
{
    n_assert(elm);
    // The child index also selects the record. It is looked up before anything is removed, as the
    // element could not be found among the children afterwards.
    const IndexT index = this->childElements.FindIndex(elm);
    n_assert2(index != InvalidIndex, "iter");
    // A copy is taken, so the home data does not depend on what happens to the array during the
    // calls below.
    const AttachedElement record = this->attachedElements[index];
    // An element whose home is the tooltip has nowhere to return to and is removed for good.
    if (record.homeParent == this)
    {
        this->RemoveChildElement(elm);
    }
    else
    {
        // back among the home parent's children: left out, the element would die with its node in use
        elm->SetCanvasScaled(false);
        elm->GetGfxNode()->SetPosition(record.homePosition);
        elm->SetParent(record.homeParent, true);
    }
    this->attachedElements.EraseIndex(index);
    this->backgroundDirty = true;
}

void
AdvancedTooltip::DetachElementByName(const nString& name)
{
    for (IndexT i = FirstAttached; i < this->childElements.Size(); i++)
    {
        if (this->childElements[i]->GetName() == name)
        {
            this->DetachElement(this->childElements[i]);
            // Detaching changes the arrays this loop walks, so it stops after the first match. A
            // name without a match has no effect.
            return;
        }
    }
}

// The search uses the name recorded when the element was attached. Nameless elements cannot be
// found, nor can the background and label, because the search starts behind their records.
int
AdvancedTooltip::FindAttached(const nString& name) const
{
    if (name.IsEmpty())
    {
        return -1;
    }
    for (IndexT i = FirstAttached; i < this->attachedElements.Size(); i++)
    {
        if (this->attachedElements[i].name == name)
        {
            return i;
        }
    }
    return -1;
}

AdvancedTooltip::VisibilityMode
AdvancedTooltip::GetVisibilityMode(const nString& name) const
{
    const int pos = this->FindAttached(name);
    // This relies on InvalidIndex being the same -1 that FindAttached returns.
    n_assert2(pos != InvalidIndex, "attached child not found");
    return this->attachedElements[pos].mode;
}

AdvancedTooltip::VisibilityMode
AdvancedTooltip::GetVisibilityMode(int index) const
{
    n_assert(index >= 0);
    n_assert(index < this->attachedElements.Size());
    return this->attachedElements[index].mode;
}

void
AdvancedTooltip::SetVisibilityMode(const nString& name, VisibilityMode mode)
{
    const int pos = this->FindAttached(name);
    n_assert2(pos != InvalidIndex, "attached child not found");
    this->attachedElements[pos].mode = mode;
    // A new mode can change which elements are visible, and with them the area the background has
    // to cover.
    this->backgroundDirty = true;
}

// Unlike the lookup by name, an index also reaches records 0 and 1, the background and the label.
void
AdvancedTooltip::SetVisibilityMode(int index, VisibilityMode mode)
{
    n_assert(index >= 0 && index < this->attachedElements.Size());
    this->attachedElements[index].mode = mode;
}

void
AdvancedTooltip::SetFitTextOnly(bool b)
{
    // Setting the same value again does not cause a refit.
    if (this->fitTextOnly != b)
    {
        this->fitTextOnly = b;
        this->backgroundDirty = true;
    }
}
} // namespace UI

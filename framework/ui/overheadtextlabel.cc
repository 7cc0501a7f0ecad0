//------------------------------------------------------------------------------
//  ui/overheadtextlabel.cc
//------------------------------------------------------------------------------
#include "ui/overheadtextlabel.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "scene/nshapenode.h"
#include "ui/textlabel.h"
#include "ui/tiledlabel.h"

namespace UI
{
// Keeps a text and its optional background placed over an entity for a limited time. OnCreate
// binds the child labels and their shapes, on which the text, placement and render priority code
// relies. Show stamps the start time; from then on OnFrame decides by the game clock when the
// label appears or ends, and OnRender places it anew while it is visible. UpdatePosition does the
// placing for all of them and reads the start time, the delay and the stored position, so these
// must be set before it runs.
FrameworkImplementClass(UI::OverHeadTextLabel, UI::Element);

/// how far a moving label starts below its point
static const float RiseStart = 0.25f;
/// the corner tiles of a tiled label; one edge tile more than corners
static const int NumFixedTiles = 4;

OverHeadTextLabel::OverHeadTextLabel() :
    active(false),
    showBackground(true),
    worldOffset(0.0f, 0.0f, 0.0f),
    velocity(0.0f, 0.0f, 0.0f),
    maxDistance(100.0f),
    screenOffset(0.0f, 0.0f),
    delay(0.0),
    shown(false),
    freezePosition(false),
    positionStored(false),
    duration(0.0),
    startTime(0.0),
    distance(-1.0f),
    textLabelScale(1.0f, 1.0f, 1.0f),
    storedPosition(0.0f, 0.0f, 0.0f)
{
}

OverHeadTextLabel::~OverHeadTextLabel()
{
}

void
OverHeadTextLabel::OnCreate(Element* parentElement)
{
    Element::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        if (!child->IsA(this->transformNodeClass) || !static_cast<nSceneNode*>(child)->HasAttr("olGui"))
        {
            continue;
        }
        const nString type = static_cast<nSceneNode*>(child)->GetStringAttr("olGuiType");
        if ((type == "TextLabel") && !this->textLabel.isvalid())
        {
            this->textLabel = static_cast<TextLabel*>(this->FindChildElement(child->GetName()));
        }
        else if ((type == "TiledLabel") && !this->tiledLabel.isvalid())
        {
            this->tiledLabel = static_cast<TiledLabel*>(this->FindChildElement(child->GetName()));
        }
    }
    // From here both child labels are used without a test, so the node must supply one TextLabel
    // and one TiledLabel.
    nShapeNode* shape = this->FindShape(this->textLabel->GetGfxNode());
    n_assert(shape != 0);
    this->textShape = shape;
    for (int i = 0; i < NumFixedTiles; i++)
    {
        nShapeNode* shapeFixed = this->FindShape(this->tiledLabel->GetCornerTile(i)->GetGfxNode());
        n_assert(shapeFixed != 0);
        this->fixedTileShapes.Append(nRef<nShapeNode>(shapeFixed));
        nShapeNode* shapeFlex = this->FindShape(this->tiledLabel->GetEdgeTile(i)->GetGfxNode());
        n_assert(shapeFlex != 0);
        this->flexTileShapes.Append(nRef<nShapeNode>(shapeFlex));
    }
    nShapeNode* shapeFlex = this->FindShape(this->tiledLabel->GetEdgeTile(NumFixedTiles)->GetGfxNode());
    n_assert(shapeFlex != 0);
    this->flexTileShapes.Append(nRef<nShapeNode>(shapeFlex));
    this->textLabelScale = this->textLabel->GetScale();
}

// Searches each child's subtree before going on to the next sibling; the node itself is not
// tested. Returns null when there is no shape, which OnCreate asserts against.
nShapeNode*
OverHeadTextLabel::FindShape(nRoot* node) const
{
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        if (child->IsA(this->shapeNodeClass))
        {
            return static_cast<nShapeNode*>(child);
        }
        nShapeNode* found = this->FindShape(child);
        if (found)
        {
            return found;
        }
    }
    return nullptr;
}

void
OverHeadTextLabel::OnDestroy()
{
    // Emptying the arrays and labels lets a later OnCreate bind afresh, as it appends to the
    // arrays and skips a label that is already valid.
    this->textShape.invalidate();
    this->fixedTileShapes.Clear();
    this->flexTileShapes.Clear();
    this->textLabel = nullptr;
    this->tiledLabel = nullptr;
    Element::OnDestroy();
}

// Marks the display as shown even when visible is false, so after Show(false) without a delay
// OnFrame does not turn the label on.
void
OverHeadTextLabel::Appear(bool visible)
{
    this->textLabel->SetVisible(true);
    this->tiledLabel->SetVisible(this->showBackground);
    this->SetVisible(visible);
    this->shown = true;
}

// Without a delay the label is placed first and made visible second, so it does not appear at its
// old place. With a delay the argument has no effect: OnFrame later calls Appear with true.
void
OverHeadTextLabel::Show(bool visible)
{
    this->startTime = Game::GameTimeSource::Instance()->GetTime();
    // a repeated display starts afresh
    this->shown = false;
    this->positionStored = false;
    if (this->delay <= 0.0)
    {
        this->UpdatePosition();
        this->Appear(visible);
    }
    this->active = true;
}

void
OverHeadTextLabel::OnFrame()
{
    const double now = Game::GameTimeSource::Instance()->GetTime();
    // With start 10, delay 1 and duration 3 the label appears on the first frame after 11 and is
    // hidden on the first frame after 14. An entity that is gone or inactive ends the display
    // early.
    const bool inWindow = this->entity.isvalid() && this->entity->IsActive() && (this->startTime > 0.0) &&
                          (this->duration > 0.0) && (now <= this->startTime + this->delay + this->duration);
    if (inWindow)
    {
        if (!this->shown && (now > this->startTime + this->delay))
        {
            this->UpdatePosition();
            this->Appear(true);
        }
    }
    else
    {
        this->SetVisible(false);
        this->active = false;
    }
    Element::OnFrame();
}

void
OverHeadTextLabel::OnRender()
{
    if (this->IsVisible())
    {
        this->UpdatePosition();
        // The offset serves one rendered placement, so a lasting one must be set again before each
        // render.
        this->screenOffset.Set(0.0f, 0.0f);
    }
    Element::OnRender();
}

bool
OverHeadTextLabel::Inside(const vector2& /*mousePos*/)
{
    return false;
}

void
OverHeadTextLabel::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::OverHeadTextLabel::RTTI));
    OverHeadTextLabel* other = static_cast<OverHeadTextLabel*>(target);
    other->worldOffset = this->worldOffset;
    other->velocity = this->velocity;
    other->showBackground = this->showBackground;
    other->duration = 0.0;
    other->startTime = 0.0;
}

void
OverHeadTextLabel::UpdatePosition()
{
    if (!this->entity.isvalid() || !this->entity->IsActive())
    {
        return;
    }
    Graphics::CameraEntity* cameraEntity = Graphics::Server::Instance()->GetCamera();
    n_assert(cameraEntity);
    // Counted from the end of the delay, so that waiting uses up none of the rise or the fade.
    const double elapsed = Game::GameTimeSource::Instance()->GetTime() - (this->startTime + this->delay);
    // A frozen label takes the entity's position once per Show. The offset is still worked out on
    // each call, so the label can rise from a fixed spot.
    if (!this->freezePosition || !this->positionStored)
    {
        this->storedPosition = this->entity->GetTransform().GetPosition();
        this->positionStored = true;
    }
    const bool moving = this->velocity.Length() > 0.0f;
    vector3 offset = this->worldOffset;
    if (moving)
    {
        // With an upward velocity of 0.5 the label starts 0.25 below its offset point and reaches
        // it after 0.5 seconds.
        offset = offset - vector3(0.0f, RiseStart, 0.0f) + this->velocity * float(elapsed);
    }
    const vector3 point = this->storedPosition + offset;
    const vector3 viewPoint = cameraEntity->GetView().TransformCoord(point);
    const float dist = (point - cameraEntity->GetTransform().GetPosition()).Length();
    // Negative z in view space lies in front of the camera. The test comes before the projection
    // because the divide would mirror points from behind onto the screen.
    if ((viewPoint.z < 0.0f) && (dist <= this->maxDistance))
    {
        const vector3 projected = cameraEntity->GetViewProjection().TransformCoord(point);
        const rectangle labelRect = this->GetLabelRect();
        const float halfHeight = (labelRect.v1.y - labelRect.v0.y) * 0.5f;
        // Maps -1..1 to 0..1 and flips y, which grows downwards on the screen. A projected y of
        // 0.4 becomes 0.3; with a label rectangle 0.06 high the centre goes to 0.27 and the lower
        // edge rests at 0.3.
        this->SetScreenCenter(vector2(projected.x * 0.5f + 0.5f + this->screenOffset.x,
                                      -projected.y * 0.5f + 0.5f + this->screenOffset.y - halfHeight));
        this->distance = dist;
        if (moving)
        {
            float alpha = 1.0f;
            if (elapsed > this->duration / 2.0)
            {
                // Alpha stays 1 for the first half and then falls linearly: with duration 2, an
                // elapsed time of 1.5 gives 0.75.
                alpha = float(1.0 - (elapsed - this->duration / 2.0) / this->duration);
            }
            this->ApplyAlpha(alpha);
        }
    }
    else
    {
        // Parked, not hidden: OnRender places only a visible label, so hiding it here would keep
        // it from coming back into view.
        this->SetScreenCenter(vector2(0.0f, 2.0f));
        this->distance = -1.0f;
    }
}

void
OverHeadTextLabel::ApplyAlpha(float alpha)
{
    vector4 labelColor = this->textLabel->GetColor();
    labelColor.w = alpha;
    this->textLabel->SetColor(labelColor);
    vector4 tileColor = this->tiledLabel->GetColor();
    tileColor.w = alpha;
    this->tiledLabel->SetColor(tileColor);
    vector4 textColor = this->textLabel->GetTextRenderer().GetColor();
    textColor.w = alpha;
    this->textLabel->SetTextColor(textColor);
}

// Leaves the stored position alone, so a frozen label that has been placed stays at the former
// entity's position until the next Show.
void
OverHeadTextLabel::SetEntity(Game::Entity* e)
{
    this->entity = e;
}

Game::Entity*
OverHeadTextLabel::GetEntity() const
{
    return this->entity.GetRaw();
}

// Without a bound text label, as before OnCreate, the text is dropped. The label is fitted first
// because the background takes its size from the label's rectangle.
void
OverHeadTextLabel::SetText(const nString& text)
{
    if (!this->textLabel.isvalid())
    {
        return;
    }
    this->textLabel->SetText(text);
    this->FitToText();
    if (this->showBackground)
    {
        this->FitBackground();
    }
}

const nString&
OverHeadTextLabel::GetText() const
{
    return this->textLabel->GetText();
}

bool
OverHeadTextLabel::IsActive() const
{
    return this->active;
}

// OnFrame reads the duration anew each time, so a change during a display moves its end, and 0
// ends it on the next frame.
void
OverHeadTextLabel::SetDuration(double d)
{
    n_assert(d >= 0);
    this->duration = d;
}

double
OverHeadTextLabel::GetDuration() const
{
    return this->duration;
}

void
OverHeadTextLabel::SetMaxDistance(float d)
{
    this->maxDistance = d;
}

float
OverHeadTextLabel::GetMaxDistance() const
{
    return this->maxDistance;
}

float
OverHeadTextLabel::GetDistance() const
{
    return this->distance;
}

void
OverHeadTextLabel::SetScreenOffset(const vector2& o)
{
    this->screenOffset = o;
}

// Takes effect at the next Appear. SetText skips the fitting while the background is off, so after
// switching it on call FitBackground or set the text again.
void
OverHeadTextLabel::SetShowBackground(bool b)
{
    this->showBackground = b;
}

bool
OverHeadTextLabel::GetShowBackground() const
{
    return this->showBackground;
}

void
OverHeadTextLabel::SetWorldOffset(const vector3& o)
{
    this->worldOffset = o;
}

const vector3&
OverHeadTextLabel::GetWorldOffset() const
{
    return this->worldOffset;
}

void
OverHeadTextLabel::SetVelocity(const vector3& v)
{
    this->velocity = v;
}

const vector3&
OverHeadTextLabel::GetVelocity() const
{
    return this->velocity;
}

void
OverHeadTextLabel::SetDelay(double d)
{
    this->delay = d;
}

double
OverHeadTextLabel::GetDelay() const
{
    return this->delay;
}

void
OverHeadTextLabel::SetFreezePosition(bool b)
{
    this->freezePosition = b;
}

bool
OverHeadTextLabel::GetFreezePosition() const
{
    return this->freezePosition;
}

// The tiles take the two values below prio, so -125 reaches down to -127. The shapes must have
// been bound by OnCreate.
void
OverHeadTextLabel::SetRenderPriority(int prio)
{
    n_assert(prio <= -100 && prio >= -125);
    this->textShape->SetRenderPri(prio);
    for (IndexT i = 0; i < this->flexTileShapes.Size(); i++)
    {
        this->flexTileShapes[i]->SetRenderPri(prio - 1);
    }
    for (IndexT i = 0; i < this->fixedTileShapes.Size(); i++)
    {
        this->fixedTileShapes[i]->SetRenderPri(prio - 2);
    }
}

rectangle
OverHeadTextLabel::GetLabelRect()
{
    const rectangle& r = this->textLabel->GetScreenRect();
    return rectangle(vector2(r.v0.x - 0.005f, r.v0.y - 0.005f), vector2(r.v1.x + 0.005f, r.v1.y + 0.005f));
}

// Going back to the scale found in OnCreate makes each fit start from the same size, whatever the
// previous text left behind.
void
OverHeadTextLabel::FitToText()
{
    this->textLabel->SetScale(this->textLabelScale);
    this->textLabel->ResizeToText(64, 8);
}

void
OverHeadTextLabel::FitBackground()
{
    this->tiledLabel->SetRect(this->GetLabelRect());
}
} // namespace UI

//------------------------------------------------------------------------------
//  sequencer/graphicsobjecttrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/graphicsobjecttrackbar.h"
#include "graphics/entity.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Keeps one graphics entity for the life of the bar and steers it from the bar's events.
// ParseAttributes gathers the name, transformation and visibility flag, then SetupGraphicsEntity
// makes the entity; OnFrame moves it and Discard gives it up. A bar without a resource name has no
// entity, so the event methods test the pointer before they use it.
FrameworkImplementClass(Sequencer::GraphicsObjectTrackBar, Sequencer::TrackBar);

GraphicsObjectTrackBar::GraphicsObjectTrackBar() :
    updated(false),
    forceVisible(false)
{
    // Keeps the object at its own size when the document gives no transformation; a zero scale
    // would collapse it to a point.
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
}

GraphicsObjectTrackBar::~GraphicsObjectTrackBar()
{
}

void
GraphicsObjectTrackBar::OnFrame(float frame)
{
    if (this->graphicsEntity.isvalid())
    {
        // LocalMatrixAt gets the flag as the previous frame left it, so the flag may only be set
        // after this call.
        const matrix44 local = this->LocalMatrixAt(frame, this->updated, this->translation, this->rotation, this->scale);
        this->graphicsEntity->SetTransform(this->WorldMatrix(local));
    }
    this->updated = true;
}

void
GraphicsObjectTrackBar::OnActivate()
{
    if (this->graphicsEntity.isvalid())
    {
        // The time is reset before the entity is shown, so each entry into the bar begins the
        // entity's own time anew.
        this->graphicsEntity->ResetActivationTime();
        this->graphicsEntity->SetVisible(true);
    }
    TrackBar::OnActivate();
}

void
GraphicsObjectTrackBar::OnDeactivate()
{
    if (this->graphicsEntity.isvalid())
    {
        // The entity is only hidden and stays in the level, so entering the bar again needs no new
        // one.
        this->graphicsEntity->SetVisible(false);
    }
    TrackBar::OnDeactivate();
}

bool
GraphicsObjectTrackBar::ParseAttributes(nStream& stream)
{
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name == "graphicstrans")
        {
            return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        }
        if ((name != "graphicsname") && (name != "forceVisible"))
        {
            return true;
        }
        if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
        {
            return false;
        }
        if (name == "graphicsname")
        {
            this->graphicsName = stream.GetString("value");
        }
        else
        {
            this->forceVisible = stream.GetBool("value");
        }
        return true;
    });
    // the name may come from a remote tool: it must not leave the data folders or name nothing
    if (!ok || (this->graphicsName.IsValid() && !IsGraphicsResource(this->graphicsName)))
    {
        // An empty name does not lead here: such a bar loads without an entity. A given name that
        // fails the check refuses the bar before anything is created.
        return false;
    }
    // Has to follow the whole attribute list, since it uses the name, the transformation and
    // forceVisible, which may come in any order.
    this->SetupGraphicsEntity();
    this->updated = false;
    return true;
}

void
GraphicsObjectTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
GraphicsObjectTrackBar::Discard()
{
    if (this->graphicsEntity.isvalid())
    {
        // The level lets go of the entity while the bar still holds it. Clearing the pointer
        // afterwards makes a second Discard skip this block.
        RemoveFromLevel(this->graphicsEntity.get());
        this->graphicsEntity = nullptr;
    }
    TrackBar::Discard();
}

void
GraphicsObjectTrackBar::SetupGraphicsEntity()
{
    if (this->graphicsName.IsEmpty())
    {
        return;
    }
    const matrix44 local = LocalMatrix(this->translation.GetValue(0.0f), this->rotation.GetValue(0.0f), this->scale.GetValue(0.0f));
    this->graphicsEntity = CreateHiddenEntity(this->graphicsName, this->WorldMatrix(local), this->forceVisible);
}

Graphics::Entity*
GraphicsObjectTrackBar::GetGraphicsEntity() const
{
    return this->graphicsEntity.GetRaw();
}

const AnimatedParameter<3>*
GraphicsObjectTrackBar::GetTranslationParameter() const
{
    return &this->translation;
}

const AnimatedParameter<3>*
GraphicsObjectTrackBar::GetRotationParameter() const
{
    return &this->rotation;
}
} // namespace Sequencer

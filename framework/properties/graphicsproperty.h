#pragma once
//------------------------------------------------------------------------------
//  Properties::GraphicsProperty
//
//  Shows an entity through graphics entities made from its Graphics
//  resource: one per linked rigid body when the entity's physics is enabled,
//  else one per segment of the resource (or one for all of it), moved by
//  the entity's UpdateTransform messages.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "properties/abstractgraphicsproperty.h"
#include "util/array.h"

namespace Graphics
{
class Entity;
}

namespace Properties
{
class AbstractPhysicsProperty;

class GraphicsProperty : public AbstractGraphicsProperty
{
    FrameworkDeclareClass(GraphicsProperty);

public:
    /// constructor: no graphics entities
    GraphicsProperty();

    /// UpdateTransform, GfxSetVisible and GfxGetGraphicsEntities, then the inherited ones
    void SetupAcceptedMessages() override;
    /// move, show or hand out the graphics entities
    void HandleMessage(Message::Msg* msg) override;
    /// add Graphics after the inherited columns
    void SetupCategoryAttrs() override;
    /// create and place the graphics entities
    void OnActivate() override;
    /// remove the graphics entities from the level and release them
    void OnDeactivate() override;

    /// create the graphics entities and attach them to the graphics level
    virtual void SetupGraphicsEntities();
    /// move the graphics entities: to the matrix (force or no physics) or to the simulated bodies
    virtual void UpdateTransform(const matrix44& m, bool force);

    /// the graphics entities
    const Util::Array<Ptr<Graphics::Entity>>& GetGraphicsEntities() const;
    /// show or hide every graphics entity
    void SetVisible(bool visible);

protected:
    /// destructor; the property must have been deactivated
    virtual ~GraphicsProperty();
    /// the entity's physics property, or null
    AbstractPhysicsProperty* FindPhysicsProperty() const;

    Util::Array<Ptr<Graphics::Entity>> graphicsEntities;
};
FrameworkRegisterClass(GraphicsProperty);
} // namespace Properties

#pragma once
//------------------------------------------------------------------------------
//  Properties::NavigationBlockadeProperty
//
//  Makes an entity an obstacle for path finding: at start it registers a box
//  or sphere blockade with the navigation server and puts a static shape of
//  the material "NavMapBorder" into the physics level. ActivateBlockade and
//  DeactivateBlockade switch both; the active flag is kept in the entity's
//  BlockadeIsActive.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

namespace Navigation
{
class Blockade;
}
namespace Physics
{
class Shape;
}

namespace Properties
{
class NavigationBlockadeProperty : public Game::Property
{
    FrameworkDeclareClass(NavigationBlockadeProperty);

public:
    /// constructor
    NavigationBlockadeProperty();

    /// ActivateBlockade, DeactivateBlockade and GetBlockadeRadius
    void SetupAcceptedMessages() override;
    /// switch the blockade or answer its radius
    void HandleMessage(Message::Msg* msg) override;
    /// live and sleeping
    int GetActiveEntityPools() const override;
    /// the base's attributes, then BlockadeSize
    void SetupCategoryAttrs() override;
    /// unregister the blockade and remove the shape
    void OnDeactivate() override;
    /// create the blockade and its shape in the live pool
    void OnStart() override;
    /// write the active flag back
    void OnSave() override;

    /// the entity's transform without its scale, and the scale
    virtual void GetTransformAndScale(matrix44& m, vector3& scale);

    /// switch the blockade and its shape
    void SetActive(bool active);
    /// the registered blockade, null before start
    Navigation::Blockade* GetBlockade() const;
    /// the static shape, null before start
    Physics::Shape* GetBlockadeShape() const;

protected:
    /// destructor; the blockade and the shape must be gone
    virtual ~NavigationBlockadeProperty();

    Ptr<Navigation::Blockade> blockade;
    Ptr<Physics::Shape> blockadeShape;
    float sizeMargin;
    float minSize;
    float blockadeRadius;
};
FrameworkRegisterClass(NavigationBlockadeProperty);
} // namespace Properties

#pragma once
//------------------------------------------------------------------------------
//  Properties::CameraProperty
//
//  Provides the view while its entity has the camera focus of the focus
//  manager: each rendered frame the focus entity's property shakes the
//  graphics camera, moves the audio listener and hands the entity's position
//  on as the point of interest.
//------------------------------------------------------------------------------
#include "game/property.h"
#include "vfx/camerashakemixer.h"

namespace Properties
{
class CameraProperty : public Game::Property
{
    FrameworkDeclareClass(CameraProperty);

public:
    /// constructor: a shake of at most 0.5, 0.5 and 0.25 along the camera axes and 5 degrees about them
    CameraProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add CameraFocus after the inherited columns
    void SetupCategoryAttrs() override;
    /// register for Render
    void SetupCallbacks() override;
    /// give up the camera focus while holding it
    void OnDeactivate() override;
    /// claim the camera focus when the entity's CameraFocus is set
    void OnStart() override;
    /// for the camera focus entity: shake the camera, place the listener and the point of interest
    void OnRender() override;

    /// set the entity's CameraFocus
    virtual void OnObtainFocus();
    /// clear the entity's CameraFocus
    virtual void OnLoseFocus();
    /// the entity's CameraFocus
    virtual bool HasFocus() const;
    /// set the largest shake displacement along the camera's x, y and z axes
    void SetShakeVector(const vector3& v);
    /// the largest shake displacement along the camera's axes
    const vector3& GetShakeVector() const;

protected:
    /// destructor
    virtual ~CameraProperty();
    /// true when the property's entity is the focus manager's camera focus entity
    bool IsCameraFocusEntity() const;

private:
    VFX::CameraShakeMixer shakeMixer;
};
FrameworkRegisterClass(CameraProperty);
} // namespace Properties

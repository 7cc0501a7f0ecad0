// Minimal: the camera focus (attribute CameraFocus, claimed when started, given up when deactivated); no camera of its own yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::CameraProperty
//
//  Provides the view while its entity has the camera focus of the focus
//  manager.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class CameraProperty : public Game::Property
{
    FrameworkDeclareClass(CameraProperty);

public:
    /// constructor
    CameraProperty();

    /// claim the camera focus when the entity's CameraFocus is set
    void OnStart() override;
    /// give up the camera focus while holding it
    void OnDeactivate() override;

    /// set the entity's CameraFocus
    virtual void OnObtainFocus();
    /// clear the entity's CameraFocus
    virtual void OnLoseFocus();
    /// the entity's CameraFocus
    virtual bool HasFocus() const;

protected:
    /// destructor
    virtual ~CameraProperty();
};
FrameworkRegisterClass(CameraProperty);
} // namespace Properties

#pragma once
//------------------------------------------------------------------------------
//  Properties::RemoteCameraProperty
//
//  A camera that copies its entity's transform to the graphics camera every
//  frame, for entities moved from outside.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"

namespace Properties
{
class RemoteCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(RemoteCameraProperty);

public:
    /// constructor
    RemoteCameraProperty();
    /// place the graphics camera at the entity while it has camera focus
    void OnRender() override;

protected:
    /// destructor
    virtual ~RemoteCameraProperty();
};
FrameworkRegisterClass(RemoteCameraProperty);
} // namespace Properties

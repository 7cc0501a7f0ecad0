// Minimal: a camera property of its own class, for the default camera choice; no video camera yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::VideoCameraProperty
//
//  A camera property that hands its entity's transform to the graphics
//  server's camera.
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"

namespace Properties
{
class VideoCameraProperty : public CameraProperty
{
    FrameworkDeclareClass(VideoCameraProperty);

public:
    /// constructor
    VideoCameraProperty();

protected:
    /// destructor
    virtual ~VideoCameraProperty();
};
FrameworkRegisterClass(VideoCameraProperty);
} // namespace Properties

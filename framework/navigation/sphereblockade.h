#pragma once
//------------------------------------------------------------------------------
//  Navigation::SphereBlockade
//
//  A blockade covering a sphere around its transform's position whose radius
//  is the length of the transform's z axis.
//------------------------------------------------------------------------------
#include "navigation/blockade.h"

namespace Navigation
{
class SphereBlockade : public Blockade
{
    FrameworkDeclareClass(SphereBlockade);

public:
    /// constructor
    SphereBlockade();
    /// place the sphere and collect the nodes closer than its radius
    void SetTransform(const matrix44& m) override;
    /// draw the sphere
    void RenderDebug() override;

protected:
    /// destructor
    virtual ~SphereBlockade();
};
} // namespace Navigation

#pragma once
//------------------------------------------------------------------------------
//  Physics::SphereShape
//
//  A sphere collision shape.
//------------------------------------------------------------------------------
#include "physics/shape.h"

namespace Physics
{
class SphereShape : public Shape
{
    FrameworkDeclareClass(SphereShape);

public:
    /// constructor: radius 1
    SphereShape();

    /// debug drawing relative to a parent transform
    void RenderDebug(const matrix44& parent) override;
    /// build the sphere geometry and its mass
    bool Attach() override;
    /// destroy the geometry
    void Detach() override;
    /// the local box: the radius each way
    void UpdateBoundingBox() override;

    /// set the radius, on the geometry too
    void SetRadius(float r);
    /// the radius
    float GetRadius() const;

protected:
    /// destructor
    virtual ~SphereShape();

private:
    float radius;
    dGeomID odeSphereId;
};

//------------------------------------------------------------------------------
inline float
SphereShape::GetRadius() const
{
    return this->radius;
}
} // namespace Physics

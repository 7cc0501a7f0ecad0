#pragma once
//------------------------------------------------------------------------------
//  Physics::CapsuleShape
//
//  A capsule collision shape along its z axis: a cylinder of a length
//  between the centres of two hemispheres of its radius. Its size is fixed
//  once it has its geometry.
//------------------------------------------------------------------------------
#include "physics/shape.h"

namespace Physics
{
class CapsuleShape : public Shape
{
    FrameworkDeclareClass(CapsuleShape);

public:
    /// constructor: radius and length 1
    CapsuleShape();

    /// debug drawing relative to a parent transform
    void RenderDebug(const matrix44& parent) override;
    /// build the capsule geometry and its mass
    bool Attach() override;
    /// the local box: the radius in x and y, half the length plus the radius in z
    void UpdateBoundingBox() override;

    /// set the radius
    void SetRadius(float r);
    /// the radius
    float GetRadius() const;
    /// set the length between the hemisphere centres
    void SetLength(float l);
    /// the length between the hemisphere centres
    float GetLength() const;

protected:
    /// destructor
    virtual ~CapsuleShape();

private:
    float radius;
    float length;
};

//------------------------------------------------------------------------------
inline float
CapsuleShape::GetRadius() const
{
    return this->radius;
}

inline float
CapsuleShape::GetLength() const
{
    return this->length;
}
} // namespace Physics

#pragma once
//------------------------------------------------------------------------------
//  Physics::BoxShape
//
//  A box collision shape, its size the full edge lengths along its axes.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "physics/shape.h"

namespace Physics
{
class BoxShape : public Shape
{
    FrameworkDeclareClass(BoxShape);

public:
    /// constructor: a unit box
    BoxShape();

    /// debug drawing relative to a parent transform
    void RenderDebug(const matrix44& parent) override;
    /// build the box geometry and its mass
    bool Attach() override;
    /// destroy the geometry
    void Detach() override;
    /// the local box: half the size each way
    void UpdateBoundingBox() override;

    /// set the edge lengths, on the geometry too
    void SetSize(const vector3& s);
    /// the edge lengths
    const vector3& GetSize() const;

protected:
    /// destructor
    virtual ~BoxShape();

private:
    vector3 size;
    dGeomID odeBoxId;
};

//------------------------------------------------------------------------------
inline const vector3&
BoxShape::GetSize() const
{
    return this->size;
}
} // namespace Physics

// Minimal: the singleton and the shape batches, which record what they draw; device, transforms, resources and rendering come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nGfxServer2
//
//  The device-independent graphics server: the state every renderer shares
//  and the interface the scene, the render path and the framework draw
//  through. Its one concrete subclass drives the platform's device.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "util/array.h"

class nGfxServer2 : public nRoot
{
public:
    /// the solid debug shapes, each a unit shape placed by its model matrix
    enum ShapeType
    {
        Box = 0,
        Cylinder,
        Sphere,
        Torus,
        Teapot,

        NumShapeTypes,
    };

    /// one shape drawn in the current or last shape batch
    struct DrawnShape
    {
        ShapeType type;
        matrix44 model;
        vector4 color;
    };

    /// become the singleton
    nGfxServer2();
    /// give up the singleton
    virtual ~nGfxServer2();
    /// the singleton
    static nGfxServer2* Instance();

    /// begin a batch of debug shapes
    virtual void BeginShapes();
    /// draw one shape of a batch with a model matrix and a colour (red, green, blue, alpha)
    virtual void DrawShape(ShapeType type, const matrix44& model, const vector4& color);
    /// end the batch of debug shapes
    virtual void EndShapes();

    /// true between BeginShapes and EndShapes
    bool InBeginShapes() const;
    /// number of shapes drawn since the last BeginShapes
    int GetNumDrawnShapes() const;
    /// a shape drawn since the last BeginShapes, in drawing order
    const DrawnShape& GetDrawnShape(int index) const;

private:
    static nGfxServer2* Singleton;

    bool inBeginShapes;
    Util::Array<DrawnShape> drawnShapes;
};

inline bool
nGfxServer2::InBeginShapes() const
{
    return this->inBeginShapes;
}

inline int
nGfxServer2::GetNumDrawnShapes() const
{
    return this->drawnShapes.Size();
}

inline const nGfxServer2::DrawnShape&
nGfxServer2::GetDrawnShape(int index) const
{
    return this->drawnShapes[index];
}

// Minimal: the singleton, the shape batches, which record what they draw, and the view and projection transforms with the mouse ray; device, camera, resources and rendering come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nGfxServer2
//
//  The device-independent graphics server: the state every renderer shares
//  and the interface the scene, the render path and the framework draw
//  through. Its one concrete subclass drives the platform's device.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "mathlib/line3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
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

    /// the transforms the server keeps
    enum TransformType
    {
        View = 0,
        InvView,
        Projection,
        InvProjection,
        NumTransformTypes,
    };

    /// become the singleton
    nGfxServer2();
    /// give up the singleton
    virtual ~nGfxServer2();
    /// the singleton
    static nGfxServer2* Instance();

    /// set the View or the Projection transform; its inverse follows
    void SetTransform(TransformType type, const matrix44& m);
    /// a transform
    const matrix44& GetTransform(TransformType type) const;
    /// set the camera's near plane distance
    void SetNearPlane(float d);
    /// the camera's near plane distance
    float GetNearPlane() const;
    /// the world ray of a length through a screen position (0..1 on both axes, 0,0 top left)
    line3 ComputeWorldMouseRay(const vector2& mousePos, float length) const;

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
    matrix44 transforms[NumTransformTypes];
    float nearPlane;
};

inline const matrix44&
nGfxServer2::GetTransform(TransformType type) const
{
    return this->transforms[type];
}

inline float
nGfxServer2::GetNearPlane() const
{
    return this->nearPlane;
}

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

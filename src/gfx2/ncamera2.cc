//------------------------------------------------------------------------------
//  gfx2/ncamera2.cc
//------------------------------------------------------------------------------
#include "gfx2/ncamera2.h"
#include "core/debug.h"

#include <cmath>

namespace
{
/// right-handed perspective projection
matrix44
PerspectiveFovRH(float aov, float aspect, float zn, float zf)
{
    // The scale is the cotangent of half the vertical angle: 90 degrees gives ys = 1, and an
    // aspect of 4:3 then gives xs = 0.75. A point at z = -zn gets depth 0 and one at z = -zf depth
    // 1 after the divide by w, so the two planes must differ.
    float ys = 1.0f / tanf(aov * 0.5f);
    float xs = ys / aspect;
    return matrix44(xs, 0.0f, 0.0f, 0.0f,
                    0.0f, ys, 0.0f, 0.0f,
                    0.0f, 0.0f, zf / (zn - zf), -1.0f,
                    0.0f, 0.0f, zn * zf / (zn - zf), 0.0f);
}

/// right-handed orthogonal projection
matrix44
OrthoRH(float w, float h, float zn, float zf)
{
    // Depth again runs from 0 at z = -zn to 1 at z = -zf, but w stays 1, so size does not change
    // with distance.
    return matrix44(2.0f / w, 0.0f, 0.0f, 0.0f,
                    0.0f, 2.0f / h, 0.0f, 0.0f,
                    0.0f, 0.0f, 1.0f / (zn - zf), 0.0f,
                    0.0f, 0.0f, zn / (zn - zf), 1.0f);
}
} // namespace

// Both flags start out set, so the first GetProjection and GetBox compute their results. Width and
// height start at zero and OrthoRH divides by them, so set both before using an orthogonal camera.
nCamera2::nCamera2() :
    type(Perspective),
    width(0.0f),
    height(0.0f),
    angleOfView(1.0471976f),
    aspectRatio(1.3333334f),
    nearPlane(0.1f),
    farPlane(5000.0f),
    projDirty(true),
    boxDirty(true),
    depthOffset(0.00007f),
    box(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f))
{
}

// Takes degrees, while SetAngleOfView takes radians: 90 is stored as about 1.5708. The delegated
// constructor leaves both flags set, so SetDirty is not needed.
nCamera2::nCamera2(float aov, float aspect, float nearp, float farp) :
    nCamera2()
{
    this->angleOfView = aov * 3.1415927f / 180.0f;
    this->aspectRatio = aspect;
    this->nearPlane = nearp;
    this->farPlane = farp;
}

// The matrices and the box are recomputed separately, each clearing its own flag, so a change has
// to set both.
void
nCamera2::SetDirty()
{
    this->projDirty = true;
    this->boxDirty = true;
}

void
nCamera2::SetType(Type t)
{
    this->type = t;
    this->SetDirty();
}

void
nCamera2::SetAngleOfView(float a)
{
    this->angleOfView = a;
    this->SetDirty();
}

void
nCamera2::SetAspectRatio(float r)
{
    this->aspectRatio = r;
    this->SetDirty();
}

void
nCamera2::SetNearPlane(float d)
{
    this->nearPlane = d;
    this->SetDirty();
}

void
nCamera2::SetFarPlane(float d)
{
    this->farPlane = d;
    this->SetDirty();
}

void
nCamera2::SetWidth(float w)
{
    this->width = w;
    this->SetDirty();
}

void
nCamera2::SetHeight(float h)
{
    this->height = h;
    this->SetDirty();
}

void
nCamera2::SetDepthOffset(float d)
{
    this->depthOffset = d;
    this->SetDirty();
}

void
nCamera2::UpdateProjection()
{
    // Calling this on a camera that is up to date asserts; GetProjection makes the check first.
    n_assert(this->projDirty);
    this->projDirty = false;
    // A positive offset moves both planes nearer, which gives a point a slightly larger depth than
    // in the normal projection. With the defaults, the near plane goes from 0.1 to 0.09993.
    float shadowNear = this->nearPlane - this->depthOffset;
    float shadowFar = this->farPlane - this->depthOffset;
    if (Perspective == this->type)
    {
        this->projection = PerspectiveFovRH(this->angleOfView, this->aspectRatio, this->nearPlane, this->farPlane);
        this->shadowProjection = PerspectiveFovRH(this->angleOfView, this->aspectRatio, shadowNear, shadowFar);
    }
    else if (Orthogonal == this->type)
    {
        this->projection = OrthoRH(this->width, this->height, this->nearPlane, this->farPlane);
        this->shadowProjection = OrthoRH(this->width, this->height, shadowNear, shadowFar);
    }
    this->invProjection = this->projection;
    this->invProjection.Invert();
}

// This is the getter that brings the matrices up to date. GetInvProjection and GetShadowProjection
// return what was last computed, so after a setter call this one before them.
const matrix44&
nCamera2::GetProjection()
{
    if (this->projDirty)
    {
        this->UpdateProjection();
    }
    return this->projection;
}

const bbox3&
nCamera2::GetBox()
{
    if (this->boxDirty)
    {
        this->boxDirty = false;
        if (Orthogonal == this->type)
        {
            // The clip planes play no part here: the depth range is a fixed, very large one on
            // both sides of the camera.
            this->box.vmin.Set(-this->width * 0.5f, -this->height * 0.5f, -1000000.0f);
            this->box.vmax.Set(this->width * 0.5f, this->height * 0.5f, 1000000.0f);
        }
        else
        {
            // The sides are taken at the far plane, where the view is widest. The default camera
            // gives y = 5000 * 0.57735, about 2887, and x about 3849.
            float t = tanf(this->angleOfView * 0.5f);
            float y = this->farPlane * t;
            float x = y * this->aspectRatio;
            this->box.vmin.Set(-x, -y, this->nearPlane);
            this->box.vmax.Set(x, y, this->farPlane);
        }
    }
    return this->box;
}

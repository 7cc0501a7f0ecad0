#pragma once
//------------------------------------------------------------------------------
//  nCamera2
//
//  A projection description: perspective or orthogonal, with the lazily
//  computed projection, its inverse, the shadow projection (both clip planes
//  pulled in by the depth offset) and the view-volume box in camera space.
//  A plain value, copied by value.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"

class nCamera2
{
public:
    /// projection types
    enum Type
    {
        Perspective = 0,
        Orthogonal,
    };

    /// 60 degrees, 4:3, near 0.1, far 5000
    nCamera2();
    /// a perspective camera; the angle in degrees
    nCamera2(float aov, float aspect, float nearp, float farp);

    /// set the projection type
    void SetType(Type t);
    /// the projection type
    Type GetType() const;
    /// set the vertical angle of view in radians
    void SetAngleOfView(float a);
    /// the vertical angle of view in radians
    float GetAngleOfView() const;
    /// set width divided by height
    void SetAspectRatio(float r);
    /// width divided by height
    float GetAspectRatio() const;
    /// set the near plane distance
    void SetNearPlane(float d);
    /// the near plane distance
    float GetNearPlane() const;
    /// set the far plane distance
    void SetFarPlane(float d);
    /// the far plane distance
    float GetFarPlane() const;
    /// set the extent of an orthogonal view volume
    void SetWidth(float w);
    /// the width of an orthogonal view volume
    float GetWidth() const;
    /// set the height of an orthogonal view volume
    void SetHeight(float h);
    /// the height of an orthogonal view volume
    float GetHeight() const;
    /// set the distance both clip planes move in for the shadow projection
    void SetDepthOffset(float d);
    /// the shadow projection's depth offset
    float GetDepthOffset() const;

    /// true while the projection matrices must be recomputed
    bool IsProjDirty() const;
    /// recompute projection, inverse and shadow projection
    void UpdateProjection();
    /// the projection, recomputed when dirty
    const matrix44& GetProjection();
    /// the inverse projection as last computed
    const matrix44& GetInvProjection() const;
    /// the shadow projection as last computed
    const matrix44& GetShadowProjection() const;
    /// the view-volume box in camera space, recomputed when dirty
    const bbox3& GetBox();

private:
    /// a projection value changed
    void SetDirty();

    Type type;
    float width;
    float height;
    float angleOfView;
    float aspectRatio;
    float nearPlane;
    float farPlane;
    bool projDirty;
    bool boxDirty;
    matrix44 projection;
    matrix44 invProjection;
    matrix44 shadowProjection;
    float depthOffset;
    bbox3 box;
};

//------------------------------------------------------------------------------
inline nCamera2::Type
nCamera2::GetType() const
{
    return this->type;
}

inline float
nCamera2::GetAngleOfView() const
{
    return this->angleOfView;
}

inline float
nCamera2::GetAspectRatio() const
{
    return this->aspectRatio;
}

inline float
nCamera2::GetNearPlane() const
{
    return this->nearPlane;
}

inline float
nCamera2::GetFarPlane() const
{
    return this->farPlane;
}

inline float
nCamera2::GetWidth() const
{
    return this->width;
}

inline float
nCamera2::GetHeight() const
{
    return this->height;
}

inline float
nCamera2::GetDepthOffset() const
{
    return this->depthOffset;
}

inline bool
nCamera2::IsProjDirty() const
{
    return this->projDirty;
}

inline const matrix44&
nCamera2::GetInvProjection() const
{
    return this->invProjection;
}

inline const matrix44&
nCamera2::GetShadowProjection() const
{
    return this->shadowProjection;
}

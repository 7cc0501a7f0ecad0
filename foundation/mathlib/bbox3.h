#pragma once
//------------------------------------------------------------------------------
//  bbox3
//
//  Axis-aligned box kept as its minimum and maximum corners.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

class bbox3
{
public:
    /// where a box lies against a view volume
    enum ClipStatus
    {
        Outside = 0,
        Inside = 1,
        Clipped = 2,
    };

    /// all six floats 0
    bbox3();
    /// from a centre and half-extents
    bbox3(const vector3& center, const vector3& extents);

    /// set from a centre and half-extents
    void Set(const vector3& center, const vector3& extents);
    /// (minimum + maximum) · 0.5
    vector3 Center() const;
    /// half-extents: (maximum − minimum) · 0.5
    vector3 Extents() const;
    /// maximum − minimum
    vector3 Size() const;
    /// length of the diagonal
    float DiagonalSize() const;

    /// start growing from an empty state
    void BeginExtend();
    /// grow to include a point
    void Extend(const vector3& v);
    /// grow to include a point
    void Extend(float x, float y, float z);
    /// grow to include another box
    void Extend(const bbox3& box);
    /// turn a box that was never grown into the all-zero box
    void EndExtend();

    /// true when box lies inside this one (minimum strictly greater, maximum not greater)
    bool Contains(const bbox3& box) const;
    /// true when the boxes overlap or touch
    bool Intersects(const bbox3& box) const;
    /// replace by the bounds of the eight corners transformed by m
    void Transform(const matrix44& m);
    /// the matrix that maps the cube from −0.5 to 0.5 onto this box
    matrix44 ToMatrix() const;
    /// clip status against a view-projection matrix
    ClipStatus GetClipStatus(const matrix44& viewProjection) const;
    /// the corners in the clip space of a transform; returns the view volume's planes (bits 1 to 32: left, right,
    /// bottom, top, near, far) that every corner lies outside of, and sets those that some corner lies outside of
    int ClipCorners(const matrix44& viewProjection, vector4 (&corners)[8], int& anyOutside) const;
    /// corner i: bit 0 selects the maximum x, bit 1 y, bit 2 z
    vector3 Corner(int i) const;

    vector3 vmin;
    vector3 vmax;
};

inline
bbox3::bbox3()
{
}

inline
bbox3::bbox3(const vector3& center, const vector3& extents) :
    vmin(center - extents),
    vmax(center + extents)
{
}

inline void
bbox3::Set(const vector3& center, const vector3& extents)
{
    this->vmin = center - extents;
    this->vmax = center + extents;
}

inline vector3
bbox3::Center() const
{
    return (this->vmin + this->vmax) * 0.5f;
}

inline vector3
bbox3::Extents() const
{
    return (this->vmax - this->vmin) * 0.5f;
}

inline vector3
bbox3::Size() const
{
    return this->vmax - this->vmin;
}

inline float
bbox3::DiagonalSize() const
{
    return this->Size().Length();
}

inline void
bbox3::BeginExtend()
{
    this->vmin.Set(1000000.0f, 1000000.0f, 1000000.0f);
    this->vmax.Set(-1000000.0f, -1000000.0f, -1000000.0f);
}

inline void
bbox3::Extend(const vector3& v)
{
    this->Extend(v.x, v.y, v.z);
}

inline void
bbox3::Extend(float x, float y, float z)
{
    if (x < this->vmin.x) this->vmin.x = x;
    if (x > this->vmax.x) this->vmax.x = x;
    if (y < this->vmin.y) this->vmin.y = y;
    if (y > this->vmax.y) this->vmax.y = y;
    if (z < this->vmin.z) this->vmin.z = z;
    if (z > this->vmax.z) this->vmax.z = z;
}

inline void
bbox3::Extend(const bbox3& box)
{
    if (box.vmin.x < this->vmin.x) this->vmin.x = box.vmin.x;
    if (box.vmin.y < this->vmin.y) this->vmin.y = box.vmin.y;
    if (box.vmin.z < this->vmin.z) this->vmin.z = box.vmin.z;
    if (box.vmax.x > this->vmax.x) this->vmax.x = box.vmax.x;
    if (box.vmax.y > this->vmax.y) this->vmax.y = box.vmax.y;
    if (box.vmax.z > this->vmax.z) this->vmax.z = box.vmax.z;
}

inline void
bbox3::EndExtend()
{
    if (this->vmin.IsEqual(vector3(1000000.0f, 1000000.0f, 1000000.0f), 1e-7f) &&
        this->vmax.IsEqual(vector3(-1000000.0f, -1000000.0f, -1000000.0f), 1e-7f))
    {
        this->vmin.Set(0.0f, 0.0f, 0.0f);
        this->vmax.Set(0.0f, 0.0f, 0.0f);
    }
}

inline bool
bbox3::Contains(const bbox3& box) const
{
    return (box.vmin.x > this->vmin.x) && (box.vmax.x <= this->vmax.x) &&
           (box.vmin.y > this->vmin.y) && (box.vmax.y <= this->vmax.y) &&
           (box.vmin.z > this->vmin.z) && (box.vmax.z <= this->vmax.z);
}

inline bool
bbox3::Intersects(const bbox3& box) const
{
    if ((box.vmin.x > this->vmax.x) || (box.vmax.x < this->vmin.x)) return false;
    if ((box.vmin.y > this->vmax.y) || (box.vmax.y < this->vmin.y)) return false;
    if ((box.vmin.z > this->vmax.z) || (box.vmax.z < this->vmin.z)) return false;
    return true;
}

inline vector3
bbox3::Corner(int i) const
{
    return vector3((i & 1) ? this->vmax.x : this->vmin.x,
                   (i & 2) ? this->vmax.y : this->vmin.y,
                   (i & 4) ? this->vmax.z : this->vmin.z);
}

inline void
bbox3::Transform(const matrix44& m)
{
    bbox3 result;
    result.vmin = result.vmax = m.TransformPoint(this->Corner(0));
    for (int i = 1; i < 8; i++)
    {
        result.Extend(m.TransformPoint(this->Corner(i)));
    }
    *this = result;
}

inline matrix44
bbox3::ToMatrix() const
{
    matrix44 m;
    m.Scale(this->Size());
    m.Translate(this->Center());
    return m;
}

inline int
bbox3::ClipCorners(const matrix44& viewProjection, vector4 (&corners)[8], int& anyOutside) const
{
    int everyOutside = 0xffff;
    anyOutside = 0;
    for (int i = 0; i < 8; i++)
    {
        const vector4 p = viewProjection.TransformVector4(vector4(this->Corner(i), 1.0f));
        int clip = 0;
        if (p.x < -p.w) clip |= 1;
        if (p.x > p.w) clip |= 2;
        if (p.y < -p.w) clip |= 4;
        if (p.y > p.w) clip |= 8;
        if (p.z < -p.w) clip |= 16;
        if (p.z > p.w) clip |= 32;
        everyOutside &= clip;
        anyOutside |= clip;
        corners[i] = p;
    }
    return everyOutside;
}

inline bbox3::ClipStatus
bbox3::GetClipStatus(const matrix44& viewProjection) const
{
    vector4 corners[8];
    int orFlags = 0;
    const int andFlags = this->ClipCorners(viewProjection, corners, orFlags);
    if (0 == orFlags) return Inside;
    if (0 != andFlags) return Outside;
    return Clipped;
}

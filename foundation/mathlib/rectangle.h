#pragma once
//------------------------------------------------------------------------------
//  rectangle
//
//  Axis-aligned 2D rectangle from corner 0 (x0, y0) to corner 1 (x1, y1).
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"

class rectangle
{
public:
    /// both corners (0, 0)
    rectangle();
    /// from two corners
    rectangle(const vector2& v0, const vector2& v1);

    /// set both corners
    void Set(const vector2& v0, const vector2& v1);
    /// ((x0 + x1) · 0.5, (y0 + y1) · 0.5)
    vector2 Midpoint() const;
    /// x1 − x0
    float Width() const;
    /// y1 − y0
    float Height() const;

    vector2 v0;
    vector2 v1;
};

inline
rectangle::rectangle()
{
}

inline
rectangle::rectangle(const vector2& _v0, const vector2& _v1) :
    v0(_v0),
    v1(_v1)
{
}

inline void
rectangle::Set(const vector2& _v0, const vector2& _v1)
{
    this->v0 = _v0;
    this->v1 = _v1;
}

inline vector2
rectangle::Midpoint() const
{
    return vector2((this->v0.x + this->v1.x) * 0.5f, (this->v0.y + this->v1.y) * 0.5f);
}

inline float
rectangle::Width() const
{
    return this->v1.x - this->v0.x;
}

inline float
rectangle::Height() const
{
    return this->v1.y - this->v0.y;
}

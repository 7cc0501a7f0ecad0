#pragma once
//------------------------------------------------------------------------------
//  nClipVolume
//
//  The part of space a draw can reach: the view volume of a transform to
//  clip space and the user clip planes set on the graphics server, which
//  are given in clip space. A box that lies wholly outside it cannot touch
//  a pixel.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "util/array.h"

class nClipVolume
{
public:
    /// the volume of a transform to clip space, limited by the first numPlanes of clipPlanes
    nClipVolume(const matrix44& toClip, const Util::Array<vector4>& clipPlanes, int numPlanes);
    /// the volume of a transform to clip space, limited by the clip planes the graphics server applies
    explicit nClipVolume(const matrix44& toClip);

    /// true when every point of the box lies outside one plane of the view volume or behind one clip plane
    bool Excludes(const bbox3& box) const;

private:
    matrix44 toClip;
    const Util::Array<vector4>* clipPlanes;
    int numPlanes;
};

#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::PathKey
//
//  One sampled whole frame of a track bar's path: its translation and
//  rotation, the spline handles of the axes keyed there and the parent's
//  translation. The world point is position + offset.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

namespace LevelEditor
{
struct PathKey
{
    float frame = 0.0f;
    bool selected = false;
    vector3 position;
    vector3 rotation;
    vector3 inTangent;
    vector3 outTangent;
    vector3 offset;
};
} // namespace LevelEditor

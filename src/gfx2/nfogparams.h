#pragma once
//------------------------------------------------------------------------------
//  nFogParams
//
//  One fog layer: where the fog starts and is full, the layer's height, its
//  strength and its colour.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"

struct nFogParams
{
    float nearDist = 100.0f;
    float farDist = 1000.0f;
    float height = 100.0f;
    float intensity = 1.0f;
    vector4 color = vector4(0.5f, 0.5f, 1.0f, 0.0f);
};

#pragma once
//------------------------------------------------------------------------------
//  nFloat4
//
//  Four plain floats (shader and variable values without vector semantics).
//------------------------------------------------------------------------------

struct nFloat4
{
    float x;
    float y;
    float z;
    float w;
};

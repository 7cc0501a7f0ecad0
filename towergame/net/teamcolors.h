#pragma once
//------------------------------------------------------------------------------
//  Team colours
//
//  The colour of each colour index a player picks in the lobby, 1 to 8, and
//  of index 0, which stands for no team: the match client tints names and
//  effects with them, the demo data paints the tower bases.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "net/netmessages.h"

inline const vector4 TeamColors[NetMessage::NumColors + 1] = {
    vector4(0.607f, 0.607f, 0.607f, 1.0f), vector4(0.949f, 0.584f, 0.313f, 1.0f),
    vector4(0.545f, 0.725f, 0.301f, 1.0f), vector4(0.192f, 0.494f, 0.768f, 1.0f),
    vector4(0.717f, 0.235f, 0.254f, 1.0f), vector4(0.505f, 0.356f, 0.596f, 1.0f),
    vector4(0.945f, 0.898f, 0.466f, 1.0f), vector4(1.0f, 0.47f, 0.701f, 1.0f),
    vector4(0.423f, 0.898f, 0.737f, 1.0f),
};

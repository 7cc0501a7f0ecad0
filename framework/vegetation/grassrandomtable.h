#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassRandomTable
//
//  2048 fixed pseudo-random floats in [0, 1) that choose and place the
//  plants of a patch, so every patch of a library gets the same layout:
//  the outputs of the linear congruential generator s = s · 214013 +
//  2531011 from s = 1, (s >> 16) & 32767 divided by 32767 in single
//  precision, kept to six decimals.
//------------------------------------------------------------------------------
namespace Vegetation
{
class GrassRandomTable
{
public:
    /// number of entries
    static const int Size = 2048;
    /// the entry of an index modulo the size; negative indices wrap
    static float Get(int index);
};
} // namespace Vegetation

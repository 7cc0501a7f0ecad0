//------------------------------------------------------------------------------
//  nmeshsaver.cc
//------------------------------------------------------------------------------
#include "tools/nmeshsaver.h"

#include <cmath>

namespace
{
/// a value truncated into 0..255; NaN gives 0
uchar
ToByte(float f)
{
    if (!(f > 0.0f)) return 0;
    if (f >= 255.0f) return 255;
    return uchar(f);
}

/// a value truncated into -32768..32767; NaN gives 0
short
ToShort(float f)
{
    if (std::isnan(f)) return 0;
    if (f <= -32768.0f) return -32768;
    if (f >= 32767.0f) return 32767;
    return short(f);
}

/// a normal component in -1..1 as a byte
uchar
PackSigned(float c)
{
    return ToByte((c + 1.0f) * 0.5f * 255.0f);
}

/// index of the largest of slot[1..3], the first of equals
int
LargestOfLastThree(const uchar* slot)
{
    int largest = 1;
    for (int i = 2; i < 4; i++)
    {
        if (slot[i] > slot[largest]) largest = i;
    }
    return largest;
}
} // namespace

//------------------------------------------------------------------------------
nMeshSaver::nMeshSaver() :
    meshBuilder(0)
{
}

//------------------------------------------------------------------------------
nMeshSaver::~nMeshSaver() = default;

//------------------------------------------------------------------------------
void
nMeshSaver::SetMeshBuilder(nMeshBuilder* builder)
{
    n_assert(builder != 0);
    this->meshBuilder = builder;
}

//------------------------------------------------------------------------------
void
nMeshSaver::PackNormal(const vector3& v, uchar* slot)
{
    PackNormalWithW(vector4(v.x, v.y, v.z, -1.0f), slot);
}

//------------------------------------------------------------------------------
void
nMeshSaver::PackNormalWithW(const vector4& v, uchar* slot)
{
    slot[0] = PackSigned(v.x);
    slot[1] = PackSigned(v.y);
    slot[2] = PackSigned(v.z);
    slot[3] = PackSigned(v.w);
}

//------------------------------------------------------------------------------
void
nMeshSaver::PackColor(const vector4& v, uchar* slot)
{
    slot[0] = ToByte(v.x * 255.0f + 0.5f);
    slot[1] = ToByte(v.y * 255.0f + 0.5f);
    slot[2] = ToByte(v.z * 255.0f + 0.5f);
    slot[3] = ToByte(v.w * 255.0f + 0.5f);
}

//------------------------------------------------------------------------------
void
nMeshSaver::PackUv(const vector2& v, uchar* slot)
{
    const ushort u16 = ushort(ToShort(v.x * 8192.0f));
    const ushort v16 = ushort(ToShort(v.y * 8192.0f));
    slot[0] = uchar(u16 & 0xff);
    slot[1] = uchar(u16 >> 8);
    slot[2] = uchar(v16 & 0xff);
    slot[3] = uchar(v16 >> 8);
}

//------------------------------------------------------------------------------
/**
    Each weight becomes its rounded share of 255 and the first byte takes what
    is left. When the other three already exceed 255, the first byte is 0 and
    the largest of the others gives up the surplus.
*/
void
nMeshSaver::PackWeights(const vector4& v, uchar* slot)
{
    const float sum = v.x + v.y + v.z + v.w;
    if (!(sum > 0.0f))
    {
        slot[0] = 255;
        slot[1] = slot[2] = slot[3] = 0;
        return;
    }
    slot[0] = ToByte(v.x / sum * 255.0f + 0.5f);
    slot[1] = ToByte(v.y / sum * 255.0f + 0.5f);
    slot[2] = ToByte(v.z / sum * 255.0f + 0.5f);
    slot[3] = ToByte(v.w / sum * 255.0f + 0.5f);
    int rest = slot[1] + slot[2] + slot[3];
    slot[0] = uchar((rest <= 255) ? (255 - rest) : 0);
    while (rest > 255)
    {
        const int largest = LargestOfLastThree(slot);
        const int giveUp = (rest - 255 < slot[largest]) ? (rest - 255) : slot[largest];
        slot[largest] = uchar(slot[largest] - giveUp);
        rest -= giveUp;
    }
    n_assert(255 == (slot[0] + slot[1] + slot[2] + slot[3]));
}

//------------------------------------------------------------------------------
void
nMeshSaver::PackJointIndices(const vector4& v, uchar* slot)
{
    slot[0] = ToByte(v.x);
    slot[1] = ToByte(v.y);
    slot[2] = ToByte(v.z);
    slot[3] = ToByte(v.w);
}

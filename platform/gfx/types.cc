//------------------------------------------------------------------------------
//  gfx/types.cc
//------------------------------------------------------------------------------
#include "gfx/types.h"

#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
const char*
ResultName(Result r)
{
    // The strings are Direct3D's own names, not the enumerators', so a log can be matched against
    // Direct3D 9 codes.
    switch (r)
    {
        case Ok: return "S_OK";
        case False: return "S_FALSE";
        case DeviceLost: return "D3DERR_DEVICELOST";
        case DeviceNotReset: return "D3DERR_DEVICENOTRESET";
        case NotAvailable: return "D3DERR_NOTAVAILABLE";
        case InvalidCall: return "D3DERR_INVALIDCALL";
        case OutOfVideoMemory: return "D3DERR_OUTOFVIDEOMEMORY";
        default: return "UNKNOWN";
    }
}

//------------------------------------------------------------------------------
int
AttributeLocation(uint32_t usage, uint32_t usageIndex)
{
    switch (usage)
    {
        case UsagePosition: return usageIndex == 0 ? 0 : -1;
        case UsageNormal: return usageIndex == 0 ? 1 : -1;
        // Four coordinate sets take 2 to 5; a fifth would collide with the colour at 6, so it gets
        // -1.
        case UsageTexCoord: return usageIndex < 4 ? 2 + (int)usageIndex : -1;
        case UsageColor: return usageIndex == 0 ? 6 : -1;
        case UsageTangent: return usageIndex == 0 ? 7 : -1;
        case UsageBinormal: return usageIndex == 0 ? 8 : -1;
        case UsageBlendIndices: return usageIndex == 0 ? 10 : -1;
        // The weights are not contiguous: 10 belongs to the blend indices, so the second and third
        // weights continue at 11 and 12.
        case UsageBlendWeight:
            if (usageIndex == 0) return 9;
            if (usageIndex == 1) return 11;
            if (usageIndex == 2) return 12;
            return -1;
        default: return -1;
    }
}

//------------------------------------------------------------------------------
uint32_t
BytesPerTexel(Format format)
{
    switch (format)
    {
        case FmtA8:
        case FmtP8:
            return 1;
        case FmtR5G6B5:
        case FmtX1R5G5B5:
        case FmtA1R5G5B5:
        case FmtA4R4G4B4:
        case FmtR16F:
            return 2;
        case FmtR8G8B8:
            return 3;
        case FmtA8R8G8B8:
        case FmtX8R8G8B8:
        case FmtG16R16:
        case FmtG16R16F:
        case FmtR32F:
            return 4;
        case FmtA16B16G16R16F:
        case FmtG32R32F:
            return 8;
        case FmtA32B32G32R32F:
            return 16;
        // Block-compressed, depth and index formats end here, so a caller must treat 0 as "no
        // texel size".
        default:
            return 0;
    }
}

//------------------------------------------------------------------------------
bool
IsCompressed(Format format)
{
    return format == FmtDXT1 || format == FmtDXT2 || format == FmtDXT3 || format == FmtDXT4 || format == FmtDXT5;
}

//------------------------------------------------------------------------------
uint32_t
RowPitch(Format format, uint32_t width)
{
    if (IsCompressed(format))
    {
        // Partial blocks count as whole ones. A width of 10 makes 3 blocks, 24 bytes in DXT1 and
        // 48 in the other DXT formats; a width of 1 still takes one block.
        return ((width + 3) / 4) * (format == FmtDXT1 ? 8 : 16);
    }
    // Rows are tightly packed with no alignment: 10 texels of R8G8B8 take 30 bytes.
    return width * BytesPerTexel(format);
}

//------------------------------------------------------------------------------
uint32_t
RowCount(Format format, uint32_t height)
{
    // Multiplied by RowPitch this gives the bytes of a level. A DXT1 level of 10 x 10 has 3 block
    // rows of 24 bytes, 72 in total.
    return IsCompressed(format) ? (height + 3) / 4 : height;
}

//------------------------------------------------------------------------------
uint32_t
VertexCount(PrimitiveType type, uint32_t primitiveCount)
{
    switch (type)
    {
        case PointList: return primitiveCount;
        case LineList: return primitiveCount * 2;
        // The first line needs two points and each further one adds a point. Zero is handled apart
        // so that no primitives means no vertices.
        case LineStrip: return primitiveCount > 0 ? primitiveCount + 1 : 0;
        case TriangleList: return primitiveCount * 3;
        case TriangleStrip:
        // Strips and fans share the rule: 5 triangles take 7 vertices, while a list would take 15.
        case TriangleFan: return primitiveCount > 0 ? primitiveCount + 2 : 0;
        default: return 0;
    }
}

//------------------------------------------------------------------------------
uint32_t
LevelCount(uint32_t requested, uint32_t width, uint32_t height)
{
    // An explicit count is passed through unchecked, even when it exceeds the chain the size
    // allows.
    if (requested > 0)
    {
        return requested;
    }
    uint32_t levels = 1;
    // The longer edge decides: 256 x 64 halves eight times to reach 1, giving 9 levels.
    for (uint32_t edge = width > height ? width : height; edge > 1; edge >>= 1)
    {
        levels++;
    }
    return levels;
}

//------------------------------------------------------------------------------
void
SetDefaultRenderStates(uint32_t* states, bool autoDepthStencil)
{
    // The array must have NumRenderStates entries. States not assigned below stay 0, which leaves
    // alpha blending, alpha testing, the stencil test and the scissor test off.
    std::memset(states, 0, NumRenderStates * sizeof(uint32_t));
    states[RsZEnable] = autoDepthStencil ? 1 : 0;
    states[RsFillMode] = FillSolid;
    states[RsZWriteEnable] = 1;
    // One and zero make the source replace the target, so turning blending on alone changes
    // nothing visible.
    states[RsSrcBlend] = BlendOne;
    states[RsDestBlend] = BlendZero;
    states[RsCullMode] = CullCCW;
    states[RsZFunc] = CmpLessEqual;
    states[RsStencilFail] = StencilOpKeep;
    states[RsStencilZFail] = StencilOpKeep;
    states[RsStencilPass] = StencilOpKeep;
    states[RsStencilFunc] = CmpAlways;
    states[RsStencilMask] = 0xFFFFFFFF;
    states[RsStencilWriteMask] = 0xFFFFFFFF;
    states[RsLighting] = 1;
    // One bit for each of the four colour channels, so all are written.
    states[RsColorWriteEnable] = 0xF;
    states[RsBlendOp] = BlendOpAdd;
    // The counter-clockwise set mirrors the stencil defaults above and takes effect once two-sided
    // stencil is enabled.
    states[RsCcwStencilFail] = StencilOpKeep;
    states[RsCcwStencilZFail] = StencilOpKeep;
    states[RsCcwStencilPass] = StencilOpKeep;
    states[RsCcwStencilFunc] = CmpAlways;
}

//------------------------------------------------------------------------------
void
SetDefaultSamplerStates(uint32_t* states)
{
    // The caller's array must have NumSamplerStates entries, as the one in Sprite::Flush does.
    std::memset(states, 0, NumSamplerStates * sizeof(uint32_t));
    states[SampAddressU] = AddressWrap;
    states[SampAddressV] = AddressWrap;
    states[SampAddressW] = AddressWrap;
    states[SampMagFilter] = FilterPoint;
    states[SampMinFilter] = FilterPoint;
    // With no mip filter only the top level is sampled, so extra levels have no effect until this
    // is changed.
    states[SampMipFilter] = FilterNone;
    states[SampMaxAnisotropy] = 1;
}
} // namespace Gfx

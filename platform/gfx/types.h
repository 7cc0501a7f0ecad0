#pragma once
//------------------------------------------------------------------------------
//  Gfx types and conventions
//
//  The graphics device layer stands in for a Direct3D 9 device. Its numbers
//  are Direct3D 9's, so callers, stored files and tables written against
//  those numbers keep them: formats, usages, pools, lock flags, render and
//  sampler states, primitive types, declaration types and usages, clear
//  flags, query types and result codes.
//
//  Conventions every backend keeps:
//  - Failures are result codes (Gfx::Result); nothing throws. A result is a
//    success when it is not negative; S_FALSE (1) means "not yet" for queries.
//  - Objects are reference counted: Create* hands out one reference that
//    the caller gives back with Release. Get* calls that return an object
//    (back buffer, level surfaces) add a reference too.
//  - Reset and device loss: Reset returns InvalidCall while the caller still
//    holds any default-pool buffer, texture or surface, the back buffer and
//    depth-stencil references included. Managed and system-memory objects
//    survive a Reset with their contents.
//  - Images: row 0 is the top row, in memory, in locks, in render targets
//    and when sampled at v = 0. A8R8G8B8 and X8R8G8B8 texels are the bytes
//    B, G, R, A; X8 formats read alpha 1 wherever they are read.
//  - Clip space is Direct3D's: x and y in -1..1 with +y up on the image,
//    depth 0..1. Clockwise on the image is the front face that CullCW
//    removes.
//  - Clear takes a packed colour 0xAARRGGBB; each byte b becomes b / 255.
//  - Matrices reach programs as the caller's row-vector matrices: uploaded
//    transposed, a vertex shader applies them as `pos * M`.
//  - Vertex attributes: one location per declaration (usage, usage index),
//    see Gfx::AttributeLocation. A vertex shader that honours user clip
//    planes declares `uniform vec4 ClipPlanes[6]` and
//    `out float gl_ClipDistance[6]`, and writes
//    gl_ClipDistance[i] = dot(gl_Position, ClipPlanes[i]).
//  - Stage textures are bound to texture units 0..7; a program's samplers
//    name their stage by setting the sampler uniform to it.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Gfx
{
typedef int32_t Result;

/// result codes (Direct3D 9's values)
enum : Result
{
    Ok = 0,
    False = 1,
    DeviceLost = (Result)0x88760868,
    DeviceNotReset = (Result)0x88760869,
    NotAvailable = (Result)0x8876086A,
    InvalidCall = (Result)0x8876086C,
    OutOfVideoMemory = (Result)0x8876017C,
};

/// true for Ok, False and every other non-negative result
inline bool Succeeded(Result r) { return r >= 0; }
/// the name of a result code, "UNKNOWN" for others
const char* ResultName(Result r);

/// surface, texture and buffer formats
enum Format : uint32_t
{
    FmtUnknown = 0,
    FmtR8G8B8 = 20,
    FmtA8R8G8B8 = 21,
    FmtX8R8G8B8 = 22,
    FmtR5G6B5 = 23,
    FmtX1R5G5B5 = 24,
    FmtA1R5G5B5 = 25,
    FmtA4R4G4B4 = 26,
    FmtA8 = 28,
    FmtG16R16 = 34,
    FmtP8 = 41,
    FmtD24S8 = 75,
    FmtD24X8 = 77,
    FmtD24X4S4 = 79,
    FmtD16 = 80,
    FmtIndex16 = 101,
    FmtIndex32 = 102,
    FmtR16F = 111,
    FmtG16R16F = 112,
    FmtA16B16G16R16F = 113,
    FmtR32F = 114,
    FmtG32R32F = 115,
    FmtA32B32G32R32F = 116,
    FmtDXT1 = 0x31545844,
    FmtDXT2 = 0x32545844,
    FmtDXT3 = 0x33545844,
    FmtDXT4 = 0x34545844,
    FmtDXT5 = 0x35545844,
};

/// usage flags
enum : uint32_t
{
    UsageRenderTarget = 0x1,
    UsageDepthStencil = 0x2,
    UsageWriteOnly = 0x8,
    UsageSoftwareProcessing = 0x10,
    UsagePoints = 0x40,
    UsageRtPatches = 0x80,
    UsageDynamic = 0x200,
};

/// memory pools
enum Pool : uint32_t
{
    PoolDefault = 0,
    PoolManaged = 1,
    PoolSystemMem = 2,
};

/// lock flags
enum : uint32_t
{
    LockReadOnly = 0x10,
    LockNoOverwrite = 0x1000,
    LockDiscard = 0x2000,
};

/// resource types of CheckDeviceFormat
enum ResourceType : uint32_t
{
    RTypeSurface = 1,
    RTypeTexture = 3,
    RTypeVolumeTexture = 4,
    RTypeCubeTexture = 5,
    RTypeVertexBuffer = 6,
    RTypeIndexBuffer = 7,
};

/// device creation flags
enum : uint32_t
{
    CreateFpuPreserve = 0x2,
    CreateSoftwareVertexProcessing = 0x20,
    CreateHardwareVertexProcessing = 0x40,
    CreateMixedVertexProcessing = 0x80,
};

/// caps bits
enum : uint32_t
{
    DevCapsHwTransformAndLight = 0x10000,
    CursorCapsColor = 0x1,
    CursorCapsLowRes = 0x2,
};

/// shader version numbers as the caps report them
constexpr uint32_t PixelShaderVersion(uint32_t major, uint32_t minor) { return 0xFFFF0000u | (major << 8) | minor; }
constexpr uint32_t VertexShaderVersion(uint32_t major, uint32_t minor) { return 0xFFFE0000u | (major << 8) | minor; }

/// present parameter values
enum : uint32_t
{
    SwapEffectDiscard = 1,
    PresentIntervalDefault = 0,
    PresentIntervalImmediate = 0x80000000u,
    PresentFlagLockableBackBuffer = 0x1,
};

/// clear flags
enum : uint32_t
{
    ClearTarget = 0x1,
    ClearZBuffer = 0x2,
    ClearStencil = 0x4,
};

/// primitive types
enum PrimitiveType : uint32_t
{
    PointList = 1,
    LineList = 2,
    LineStrip = 3,
    TriangleList = 4,
    TriangleStrip = 5,
    TriangleFan = 6,
};

/// render states the device applies; others are stored and ignored
enum RenderState : uint32_t
{
    RsZEnable = 7,
    RsFillMode = 8,
    RsZWriteEnable = 14,
    RsAlphaTestEnable = 15,
    RsSrcBlend = 19,
    RsDestBlend = 20,
    RsCullMode = 22,
    RsZFunc = 23,
    RsAlphaRef = 24,
    RsAlphaFunc = 25,
    RsDitherEnable = 26,
    RsAlphaBlendEnable = 27,
    RsStencilEnable = 52,
    RsStencilFail = 53,
    RsStencilZFail = 54,
    RsStencilPass = 55,
    RsStencilFunc = 56,
    RsStencilRef = 57,
    RsStencilMask = 58,
    RsStencilWriteMask = 59,
    RsLighting = 137,
    RsClipPlaneEnable = 152,
    RsColorWriteEnable = 168,
    RsBlendOp = 171,
    RsScissorTestEnable = 174,
    RsSlopeScaleDepthBias = 175,
    RsTwoSidedStencilMode = 185,
    RsCcwStencilFail = 186,
    RsCcwStencilZFail = 187,
    RsCcwStencilPass = 188,
    RsCcwStencilFunc = 189,
    RsDepthBias = 195,
    NumRenderStates = 256,
};

/// render state values
enum : uint32_t
{
    FillPoint = 1,
    FillWireframe = 2,
    FillSolid = 3,

    CullNone = 1,
    CullCW = 2,
    CullCCW = 3,

    BlendZero = 1,
    BlendOne = 2,
    BlendSrcColor = 3,
    BlendInvSrcColor = 4,
    BlendSrcAlpha = 5,
    BlendInvSrcAlpha = 6,
    BlendDestAlpha = 7,
    BlendInvDestAlpha = 8,
    BlendDestColor = 9,
    BlendInvDestColor = 10,

    BlendOpAdd = 1,
    BlendOpSubtract = 2,
    BlendOpRevSubtract = 3,
    BlendOpMin = 4,
    BlendOpMax = 5,

    CmpNever = 1,
    CmpLess = 2,
    CmpEqual = 3,
    CmpLessEqual = 4,
    CmpGreater = 5,
    CmpNotEqual = 6,
    CmpGreaterEqual = 7,
    CmpAlways = 8,

    StencilOpKeep = 1,
    StencilOpZero = 2,
    StencilOpReplace = 3,
    StencilOpIncrSat = 4,
    StencilOpDecrSat = 5,
    StencilOpInvert = 6,
    StencilOpIncr = 7,
    StencilOpDecr = 8,
};

/// sampler states
enum SamplerState : uint32_t
{
    SampAddressU = 1,
    SampAddressV = 2,
    SampAddressW = 3,
    SampBorderColor = 4,
    SampMagFilter = 5,
    SampMinFilter = 6,
    SampMipFilter = 7,
    SampMipMapLodBias = 8,
    SampMaxMipLevel = 9,
    SampMaxAnisotropy = 10,
    NumSamplerStates = 14,
};

/// sampler state values
enum : uint32_t
{
    AddressWrap = 1,
    AddressMirror = 2,
    AddressClamp = 3,
    AddressBorder = 4,

    FilterNone = 0,
    FilterPoint = 1,
    FilterLinear = 2,
    FilterAnisotropic = 3,
};

/// texture stages and user clip planes
enum : int
{
    NumStages = 8,
    MaxClipPlanes = 6,
};

/// vertex declaration element types
enum DeclType : uint8_t
{
    DeclFloat1 = 0,
    DeclFloat2 = 1,
    DeclFloat3 = 2,
    DeclFloat4 = 3,
    DeclColor = 4,
    DeclUByte4 = 5,
    DeclShort2 = 6,
    DeclShort4 = 7,
    DeclUByte4N = 8,
    DeclShort2N = 9,
    DeclShort4N = 10,
    DeclUnused = 17,
};

/// vertex declaration element usages
enum DeclUsage : uint8_t
{
    UsagePosition = 0,
    UsageBlendWeight = 1,
    UsageBlendIndices = 2,
    UsageNormal = 3,
    UsagePSize = 4,
    UsageTexCoord = 5,
    UsageTangent = 6,
    UsageBinormal = 7,
    UsageColor = 10,
};

/// one vertex declaration element; a list ends with DeclEnd()
struct VertexElement
{
    uint16_t stream;
    uint16_t offset;
    uint8_t type;
    uint8_t method;
    uint8_t usage;
    uint8_t usageIndex;
};
/// the element that ends a declaration
constexpr VertexElement DeclEnd() { return VertexElement{0xFF, 0, DeclUnused, 0, 0, 0}; }

/// vertex attribute location of a declaration usage, -1 for none:
/// POSITION0 0, NORMAL0 1, TEXCOORD0..3 2..5, COLOR0 6, TANGENT0 7,
/// BINORMAL0 8, BLENDWEIGHT0 9, BLENDINDICES0 10, BLENDWEIGHT1 11, BLENDWEIGHT2 12
int AttributeLocation(uint32_t usage, uint32_t usageIndex);

/// query types, issue flags and data flags
enum QueryType : uint32_t
{
    QueryEvent = 8,
    QueryOcclusion = 9,
};
enum : uint32_t
{
    IssueEnd = 0x1,
    IssueBegin = 0x2,
    GetDataFlush = 0x1,
};

/// texture kinds
enum TextureType : uint32_t
{
    Texture2D = 3,
    TextureCube = 5,
};

/// rectangle in pixels, right and bottom exclusive
struct Rect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

/// a locked image: bytes per row and the first byte of the top row
struct LockedRect
{
    int32_t pitch;
    void* bits;
};

/// description of a surface or texture level
struct SurfaceDesc
{
    Format format;
    uint32_t usage;
    Pool pool;
    uint32_t multiSampleType;
    uint32_t width;
    uint32_t height;
};

/// a display mode
struct DisplayMode
{
    uint32_t width;
    uint32_t height;
    uint32_t refreshRate;
    Format format;
};

/// what identifies an adapter
struct AdapterIdentifier
{
    char driver[512];
    char description[512];
    char deviceName[32];
    uint32_t vendorId;
    uint32_t deviceId;
    uint32_t subSysId;
    uint32_t revision;
};

/// capabilities of an adapter or device
struct Caps
{
    uint32_t devCaps;
    uint32_t cursorCaps;
    uint32_t vertexShaderVersion;
    uint32_t pixelShaderVersion;
    uint32_t maxUserClipPlanes;
    uint32_t maxTextureWidth;
    uint32_t maxTextureHeight;
    uint32_t maxSimultaneousTextures;
};

/// how a device presents; deviceWindow is the numeric id of an SDL window,
/// 0 renders without a window
struct PresentParameters
{
    uint32_t backBufferWidth;
    uint32_t backBufferHeight;
    Format backBufferFormat;
    uint32_t backBufferCount;
    uint32_t multiSampleType;
    uint32_t multiSampleQuality;
    uint32_t swapEffect;
    uint32_t deviceWindow;
    int32_t windowed;
    int32_t enableAutoDepthStencil;
    Format autoDepthStencilFormat;
    uint32_t flags;
    uint32_t fullScreenRefreshRateInHz;
    uint32_t presentationInterval;
};

/// bytes per texel of an uncompressed format, 0 for compressed and depth formats
uint32_t BytesPerTexel(Format format);
/// true for the DXT formats
bool IsCompressed(Format format);
/// bytes of one row of a level: texels, or 4 × 4 blocks for DXT formats
uint32_t RowPitch(Format format, uint32_t width);
/// number of rows of a level: texel rows, or block rows for DXT formats
uint32_t RowCount(Format format, uint32_t height);
/// vertex count of a primitive count
uint32_t VertexCount(PrimitiveType type, uint32_t primitiveCount);
/// levels of a texture: the requested count, or the whole chain down to 1 × 1 for 0
uint32_t LevelCount(uint32_t requested, uint32_t width, uint32_t height);
/// the render states of a new or reset device; depth testing is on only with an automatic depth buffer
void SetDefaultRenderStates(uint32_t* states, bool autoDepthStencil);
/// the sampler states of a new or reset device
void SetDefaultSamplerStates(uint32_t* states);
} // namespace Gfx

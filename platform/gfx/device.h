#pragma once
//------------------------------------------------------------------------------
//  Gfx::Device
//
//  A rendering device made by Gfx::System::CreateDevice: resource creation,
//  render targets, state, draws, presentation, queries, cursor and device
//  loss. Conventions are in gfx/types.h.
//------------------------------------------------------------------------------
#include "gfx/types.h"

#include <string>
#include <vector>

namespace Gfx
{
class Buffer;
class Program;
class Query;
class Resource;
class Surface;
class Texture;
class VertexDeclaration;

class Device
{
public:
    virtual ~Device();

    // --- device life ---
    /// Ok, DeviceLost or DeviceNotReset
    virtual Result TestCooperativeLevel() = 0;
    /// re-create the back buffer; InvalidCall while default-pool objects are held
    virtual Result Reset(const PresentParameters& params) = 0;
    /// the mode of the device's display
    virtual Result GetDisplayMode(DisplayMode* mode) = 0;
    /// the device's capabilities
    virtual Result GetDeviceCaps(Caps* caps) = 0;
    /// switch software vertex processing (mixed devices only)
    virtual Result SetSoftwareVertexProcessing(bool software) = 0;
    /// true while vertices are processed in software
    virtual bool GetSoftwareVertexProcessing() = 0;
    /// enter or leave dialog-box mode (nothing to do here)
    virtual Result SetDialogBoxMode(bool enable) = 0;
    /// drop managed copies from device memory (nothing to do here)
    virtual Result EvictManagedResources() = 0;

    // --- resources ---
    /// the back buffer, with a reference
    virtual Result GetBackBuffer(Surface** surface) = 0;
    virtual Result CreateVertexBuffer(uint32_t length, uint32_t usage, Pool pool, Buffer** buffer) = 0;
    virtual Result CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, Buffer** buffer) = 0;
    virtual Result CreateVertexDeclaration(const VertexElement* elements, VertexDeclaration** decl) = 0;
    virtual Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture) = 0;
    virtual Result CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture) = 0;
    /// a render-target surface, multisampled when samples > 1
    virtual Result CreateRenderTarget(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t quality, bool lockable, Surface** surface) = 0;
    virtual Result CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t quality, bool discard, Surface** surface) = 0;
    /// a plain surface in main memory (PoolSystemMem or PoolDefault)
    virtual Result CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** surface) = 0;
    /// an event or occlusion query; NotAvailable when the type is not supported
    virtual Result CreateQuery(QueryType type, Query** query) = 0;
    /// compile and link GLSL 3.30 shaders; InvalidCall with the compiler's text in log
    virtual Result CreateProgram(const char* vertexSource, const char* pixelSource, Program** program, std::string* log) = 0;

    // --- frame ---
    virtual Result BeginScene() = 0;
    virtual Result EndScene() = 0;
    /// show the back buffer (without a window: flush)
    virtual Result Present() = 0;
    /// clear the whole current target, depth and stencil
    virtual Result Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) = 0;

    // --- targets ---
    /// bind a colour target (index 0 only) and set a full-size viewport
    virtual Result SetRenderTarget(uint32_t index, Surface* surface) = 0;
    virtual Result SetDepthStencilSurface(Surface* surface) = 0;
    /// copy a render target into a plain surface of the same size, top row first
    virtual Result GetRenderTargetData(Surface* renderTarget, Surface* destination) = 0;
    /// copy a plain surface into a surface of the same size and format
    virtual Result UpdateSurface(Surface* source, Surface* destination) = 0;
    /// copy a whole surface onto another, resolving multisampling
    virtual Result StretchRect(Surface* source, Surface* destination) = 0;

    // --- state ---
    virtual Result SetRenderState(RenderState state, uint32_t value) = 0;
    /// the current value of a render state
    virtual Result GetRenderState(RenderState state, uint32_t* value) = 0;
    virtual Result SetSamplerState(uint32_t stage, SamplerState type, uint32_t value) = 0;
    /// scissor rectangle; the device clamps it to the target
    virtual Result SetScissorRect(const Rect& rect) = 0;
    /// clip-space plane (a, b, c, d); enabled by RsClipPlaneEnable
    virtual Result SetClipPlane(uint32_t index, const float* plane) = 0;
    virtual Result SetTexture(uint32_t stage, Texture* texture) = 0;
    /// current program, none unbinds
    virtual Result SetProgram(Program* program) = 0;
    /// vec4 uniforms of the current program
    virtual Result SetUniformFloats(int location, const float* values, uint32_t vectorCount) = 0;
    /// mat4 uniforms of the current program from row-vector matrices
    virtual Result SetUniformMatrices(int location, const float* values, uint32_t matrixCount) = 0;
    /// int (and sampler) uniforms of the current program
    virtual Result SetUniformInts(int location, const int32_t* values, uint32_t count) = 0;

    // --- geometry ---
    virtual Result SetStreamSource(uint32_t stream, Buffer* buffer, uint32_t offset, uint32_t stride) = 0;
    virtual Result SetIndices(Buffer* buffer) = 0;
    virtual Result SetVertexDeclaration(VertexDeclaration* decl) = 0;
    virtual Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) = 0;
    virtual Result DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount) = 0;
    /// draw vertices from main memory with the current declaration
    virtual Result DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) = 0;
    /// draw indexed vertices from main memory (FmtIndex16 or FmtIndex32)
    virtual Result DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices, uint32_t primitiveCount, const void* indices, Format indexFormat, const void* vertices, uint32_t stride) = 0;

    // --- cursor ---
    /// cursor image from an A8R8G8B8 surface with its hot spot
    virtual Result SetCursorProperties(uint32_t hotX, uint32_t hotY, Surface* image) = 0;
    /// show or hide the device cursor; returns the previous visibility
    virtual bool ShowCursor(bool show) = 0;
    /// move the cursor, in window pixels
    virtual void SetCursorPosition(int32_t x, int32_t y, uint32_t flags) = 0;

    // --- effects ---
    /// note an effect call by name; a device that traces calls logs it, the others ignore it
    virtual void TraceEffectCall(const char* call, const char* argument);

protected:
    /// a device with its capabilities, display mode, creation flags and present parameters
    Device(const Caps& caps, const DisplayMode& mode, uint32_t behaviourFlags, const PresentParameters& params);

    /// switch software vertex processing, which only mixed devices may
    Result SwitchSoftwareVertexProcessing(bool software);

    /// true while a default-pool object is held by the caller
    bool HasResourcesBlockingReset() const;
    /// the device holds a reference of its own on an object
    static void HoldDeviceReference(Resource* resource);
    /// an object is going away: forget every binding of it
    virtual void OnResourceDestroyed(Resource* resource) = 0;
    /// number of live objects
    size_t GetNumResources() const;

private:
    friend class Resource;

    /// add an object to the list
    void Register(Resource* resource);
    /// remove an object from the list
    void Unregister(Resource* resource);

    std::vector<Resource*> resources;

protected:
    Caps caps;
    DisplayMode displayMode;
    uint32_t behaviourFlags;
    PresentParameters presentParams;
    bool softwareProcessing;
};
} // namespace Gfx

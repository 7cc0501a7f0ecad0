#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLDevice
//
//  The device on OpenGL 3.3 core. Rendering goes into framebuffer objects
//  (the back buffer is a texture too) with clip control set to an upper-left
//  origin and 0..1 depth, so Direct3D's clip space, winding and image rows
//  hold unchanged; Present blits the back buffer to the window upside down.
//  Render and sampler states are kept as Direct3D values and applied at
//  each draw; user clip planes reach a program's "ClipPlanes" uniform.
//  A device's objects are made, used and released while its context is
//  current (see MakeCurrent when several devices share a thread).
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/gl/glframebuffercache.h"

namespace Gfx
{
class GLBuffer;
class GLContext;
class GLProgram;
class GLRingBuffer;
class GLSurface;
class GLTexture;

class GLDevice : public Device
{
public:
    /// a device on a current context, which it owns
    GLDevice(GLContext* context, const Caps& caps, const DisplayMode& mode, uint32_t behaviourFlags, const PresentParameters& params);
    ~GLDevice() override;

    /// draws and primitives issued since the counts were last reset
    struct DrawCounts
    {
        uint64_t draws = 0;
        uint64_t primitives = 0;
    };

    /// make the device's context current again after another one was
    void MakeCurrent();
    /// the draws and primitives issued since the last ResetDrawCounts (or the device's creation)
    const DrawCounts& GetDrawCounts() const;
    /// start counting draws from zero
    void ResetDrawCounts();

    Result TestCooperativeLevel() override;
    Result Reset(const PresentParameters& params) override;
    Result GetDisplayMode(DisplayMode* mode) override;
    Result GetDeviceCaps(Caps* caps) override;
    Result SetSoftwareVertexProcessing(bool software) override;
    bool GetSoftwareVertexProcessing() override;
    Result SetDialogBoxMode(bool enable) override;
    Result EvictManagedResources() override;

    Result GetBackBuffer(Surface** surface) override;
    Result CreateVertexBuffer(uint32_t length, uint32_t usage, Pool pool, Buffer** buffer) override;
    Result CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, Buffer** buffer) override;
    Result CreateVertexDeclaration(const VertexElement* elements, VertexDeclaration** decl) override;
    Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture) override;
    Result CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture) override;
    Result CreateRenderTarget(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t quality, bool lockable, Surface** surface) override;
    Result CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t quality, bool discard, Surface** surface) override;
    Result CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** surface) override;
    Result CreateQuery(QueryType type, Query** query) override;
    Result CreateProgram(const char* vertexSource, const char* pixelSource, Program** program, std::string* log) override;

    Result BeginScene() override;
    Result EndScene() override;
    Result Present() override;
    Result Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) override;

    Result SetRenderTarget(uint32_t index, Surface* surface) override;
    Result SetDepthStencilSurface(Surface* surface) override;
    Result GetRenderTargetData(Surface* renderTarget, Surface* destination) override;
    Result UpdateSurface(Surface* source, Surface* destination) override;
    Result StretchRect(Surface* source, Surface* destination) override;

    Result SetRenderState(RenderState state, uint32_t value) override;
    Result GetRenderState(RenderState state, uint32_t* value) override;
    Result SetSamplerState(uint32_t stage, SamplerState type, uint32_t value) override;
    Result SetScissorRect(const Rect& rect) override;
    Result SetClipPlane(uint32_t index, const float* plane) override;
    Result SetTexture(uint32_t stage, Texture* texture) override;
    Result SetProgram(Program* program) override;
    Result SetUniformFloats(int location, const float* values, uint32_t vectorCount) override;
    Result SetUniformMatrices(int location, const float* values, uint32_t matrixCount) override;
    Result SetUniformInts(int location, const int32_t* values, uint32_t count) override;

    Result SetStreamSource(uint32_t stream, Buffer* buffer, uint32_t offset, uint32_t stride) override;
    Result SetIndices(Buffer* buffer) override;
    Result SetVertexDeclaration(VertexDeclaration* decl) override;
    Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) override;
    Result DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount) override;
    Result DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) override;
    Result DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices, uint32_t primitiveCount, const void* indices, Format indexFormat, const void* vertices, uint32_t stride) override;

    Result SetCursorProperties(uint32_t hotX, uint32_t hotY, Surface* image) override;
    bool ShowCursor(bool show) override;
    void SetCursorPosition(int32_t x, int32_t y, uint32_t flags) override;

protected:
    void OnResourceDestroyed(Resource* resource) override;

private:
    /// make the back buffer of the present size and bind it
    void CreateBackBuffer();
    /// put every state to its default and unbind everything
    void ResetState();
    /// width and height of the current target
    void GetTargetSize(uint32_t* width, uint32_t* height) const;
    /// bind the framebuffer of the current pair
    bool ApplyFramebuffer();
    /// apply the render states that changed
    void ApplyRenderStates();
    /// apply the stencil states
    void ApplyStencil();
    /// apply the clamped scissor rectangle
    void ApplyScissor();
    /// feed the clip planes to the current program
    void ApplyClipPlanes();
    /// apply a stage's sampler states
    void ApplySamplerStates(uint32_t stage);
    /// point the vertex attributes at a buffer
    void ApplyVertexLayout(uint32_t bufferName, uint32_t offset, uint32_t stride);
    /// everything a draw needs; InvalidCall outside a scene or without a target
    Result PrepareDraw();
    /// bind a read and a draw framebuffer for a copy; false when either does not attach
    bool BindCopyFramebuffers(GLSurface* source, GLSurface* destination);
    /// count a draw of a number of primitives
    void CountDraw(uint32_t primitiveCount);

    GLContext* context;
    bool inScene;
    bool cursorVisible;
    void* cursor;
    int32_t cursorX;
    int32_t cursorY;

    GLFramebufferCache framebuffers;
    GLSurface* backBuffer;
    GLSurface* colorTarget;
    GLSurface* depthTarget;
    bool framebufferDirty;

    uint32_t renderStates[NumRenderStates];
    uint32_t appliedStates[NumRenderStates];
    bool statesDirty;
    Rect scissor;
    bool scissorDirty;
    float clipPlanes[MaxClipPlanes][4];
    bool clipPlanesDirty;

    GLProgram* program;
    GLTexture* textures[NumStages];
    uint32_t samplers[NumStages];
    uint32_t samplerStates[NumStages][NumSamplerStates];

    GLBuffer* stream;
    uint32_t streamOffset;
    uint32_t streamStride;
    GLBuffer* indices;
    VertexDeclaration* declaration;
    bool layoutDirty;
    uint32_t enabledAttributes;
    uint32_t boundElementBuffer;
    uint32_t vertexArray;
    GLRingBuffer* ring;
    DrawCounts drawCounts;
};
} // namespace Gfx

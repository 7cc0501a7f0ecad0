#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingDevice
//
//  A device in main memory that logs each call as "Name(arguments)".
//  Objects appear by the name they got when created: vbN, ibN, declN, texN,
//  surfN, queryN, progN (N counts every object of the device from 1), the
//  back buffer as "backbuffer", none as "null". Flags, colours and render
//  and sampler state values are hex, other numbers decimal; a matrix upload
//  shows its first matrix's 16 values, row after row. The script decides
//  TestCooperativeLevel, Reset, query readiness, occlusion pixel counts,
//  query support, the texels a render target holds when it is read back and
//  the row padding of plain surfaces.
//------------------------------------------------------------------------------
#include "gfx/device.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace Gfx
{
class CallLog;
class RecordingSurface;

class RecordingDevice : public Device
{
public:
    /// what the device answers
    struct Script
    {
        /// results of the next TestCooperativeLevel calls; once used up a lost
        /// device waits for a reset and a working one stays working
        std::deque<Result> cooperativeLevels;
        /// result of a Reset that no held object refuses
        Result resetResult = Ok;
        /// GetData calls of a query that report False before its result is ready
        uint32_t queryBusyPolls = 0;
        /// samples an occlusion query reports
        uint32_t occlusionPixels = 0;
        /// CreateQuery of occlusion queries reports NotAvailable
        bool occlusionNotAvailable = false;
        /// CreateQuery of event queries reports NotAvailable
        bool eventNotAvailable = false;
        /// when set, GetRenderTargetData lets it write the source's texels (top row first, rows pitch bytes apart) before the copy
        std::function<void(const SurfaceDesc& desc, uint8_t* texels, uint32_t pitch)> renderTargetTexels;
        /// bytes after every row of the plain surfaces created from now on
        uint32_t plainSurfaceRowPadding = 0;
    };

    /// a device logging into a system's log
    RecordingDevice(CallLog* log, const Caps& caps, const DisplayMode& mode, uint32_t behaviourFlags, const PresentParameters& params);
    ~RecordingDevice() override;

    /// the script, to change before the calls it answers
    Script& GetScript();
    /// the log of the device's system
    CallLog& GetLog();
    /// the name of an object in the log
    std::string NameOf(const void* object) const;
    /// the current value of a render state
    uint32_t GetRenderState(RenderState state) const;
    /// the behaviour flags the device was created with
    uint32_t GetBehaviourFlags() const;
    /// add a line to the log
    void Log(const std::string& line);
    /// give a new object the next name with a prefix
    void AssignName(const void* object, const char* prefix);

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

    /// log "call(argument)"
    void TraceEffectCall(const char* call, const char* argument) override;

protected:
    void OnResourceDestroyed(Resource* resource) override;

private:
    /// log a call with printf-style arguments
    void LogCall(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// the device's own back buffer for the present size
    void CreateBackBuffer();
    /// copy the pixels of one surface to another of the same size and format
    Result CopySurface(const char* call, Surface* source, Surface* destination);
    /// the device is lost until TestCooperativeLevel gave Ok
    bool IsLost() const;
    /// InvalidCall unless a scene is open
    Result CheckDraw() const;

    CallLog* log;
    Script script;
    bool inScene;
    bool cursorVisible;
    Result cooperativeLevel;
    uint32_t nextId;
    std::unordered_map<const void*, std::string> names;
    RecordingSurface* backBuffer;
    uint32_t renderStates[NumRenderStates];
};
} // namespace Gfx

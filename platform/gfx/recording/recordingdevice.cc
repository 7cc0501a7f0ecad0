//------------------------------------------------------------------------------
//  gfx/recording/recordingdevice.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingbuffer.h"
#include "gfx/recording/recordingprogram.h"
#include "gfx/recording/recordingquery.h"
#include "gfx/recording/recordingsurface.h"
#include "gfx/recording/recordingtexture.h"
#include "gfx/vertexdeclaration.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingDevice::RecordingDevice(CallLog* log, const Caps& caps, const DisplayMode& mode, uint32_t behaviourFlags, const PresentParameters& params) :
    Device(caps, mode, behaviourFlags, params),
    log(log),
    inScene(false),
    cursorVisible(false),
    cooperativeLevel(Ok),
    nextId(1),
    backBuffer(nullptr)
{
    // Implements the device calls without any graphics work: most of them write a line to a
    // CallLog, check a few arguments and return a result. Created objects get short names, which
    // later lines show in place of pointers. The script feeds chosen outcomes into resets,
    // cooperative level tests, queries and render target reads. Scene and lost state tie the calls
    // together: draws need an open scene, BeginScene fails while the device is lost, and a
    // successful Reset ends both the loss and the scene.
    SetDefaultRenderStates(this->renderStates, 0 != params.enableAutoDepthStencil);
    this->CreateBackBuffer();
}

//------------------------------------------------------------------------------
RecordingDevice::~RecordingDevice()
{
    // GetBackBuffer adds a reference for its caller, so this gives up only the device's own.
    this->backBuffer->Release();
}

//------------------------------------------------------------------------------
void
RecordingDevice::CreateBackBuffer()
{
    // Size and format come from presentParams, so these have to be up to date before the call;
    // Reset stores the new ones first.
    SurfaceDesc desc{this->presentParams.backBufferFormat, UsageRenderTarget, PoolDefault, 0, this->presentParams.backBufferWidth, this->presentParams.backBufferHeight};
    this->backBuffer = new RecordingSurface(this, desc);
    // A fixed name, so lines about the back buffer read the same after a Reset has replaced the
    // surface.
    this->names[this->backBuffer] = "backbuffer";
    HoldDeviceReference(this->backBuffer);
}

//------------------------------------------------------------------------------
RecordingDevice::Script&
RecordingDevice::GetScript()
{
    return this->script;
}

//------------------------------------------------------------------------------
CallLog&
RecordingDevice::GetLog()
{
    // The log belongs to whoever passed it to the constructor. The device never deletes it and
    // writes to it on nearly every call, so it has to outlive the device.
    return *this->log;
}

//------------------------------------------------------------------------------
std::string
RecordingDevice::NameOf(const void* object) const
{
    if (!object)
    {
        return "null";
    }
    // find adds no entry, as the index operator would. An object without a name, or one whose name
    // was erased on destruction, is shown as "?".
    auto it = this->names.find(object);
    return it != this->names.end() ? it->second : std::string("?");
}

//------------------------------------------------------------------------------
uint32_t
RecordingDevice::GetRenderState(RenderState state) const
{
    // A state out of range gives 0, which looks the same as a stored 0. The overload with an out
    // parameter tells the two apart by returning InvalidCall.
    return state < NumRenderStates ? this->renderStates[state] : 0;
}

//------------------------------------------------------------------------------
uint32_t
RecordingDevice::GetBehaviourFlags() const
{
    return this->behaviourFlags;
}

//------------------------------------------------------------------------------
void
RecordingDevice::Log(const std::string& line)
{
    // Takes a finished line of any length, unlike LogCall.
    this->log->Add(line);
}

//------------------------------------------------------------------------------
void
RecordingDevice::AssignName(const void* object, const char* prefix)
{
    // One counter serves all prefixes, so the numbers show the order of creation across kinds:
    // when the next number is 5, a vertex buffer becomes "vb5" and a declaration after it "decl6".
    // Reset does not set the counter back, so a number is not used twice.
    this->names[object] = prefix + std::to_string(this->nextId++);
}

//------------------------------------------------------------------------------
void
RecordingDevice::LogCall(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a longer line to 255 characters and its terminator. Lines that may grow past
    // that have to be built as a string and added whole.
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    this->log->Add(line);
}

//------------------------------------------------------------------------------
void
RecordingDevice::OnResourceDestroyed(Resource* resource)
{
    // The allocator may reuse the address, and a new object there must not be logged under the
    // name of the old one.
    this->names.erase(resource);
}

//------------------------------------------------------------------------------
bool
RecordingDevice::IsLost() const
{
    // DeviceNotReset counts as lost too, so the state ends only with a successful Reset or a
    // scripted Ok.
    return Ok != this->cooperativeLevel;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CheckDraw() const
{
    // Only the scene flag counts here: a device lost in the middle of a scene still accepts draws
    // until EndScene.
    return this->inScene ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::TestCooperativeLevel()
{
    // Scripted levels are used up one per call. After the last one the level stays as it is,
    // except that DeviceLost moves on to DeviceNotReset. With DeviceLost alone in the queue, the
    // first call returns DeviceLost and later ones DeviceNotReset, until a Reset succeeds.
    if (!this->script.cooperativeLevels.empty())
    {
        this->cooperativeLevel = this->script.cooperativeLevels.front();
        this->script.cooperativeLevels.pop_front();
    }
    else if (DeviceLost == this->cooperativeLevel)
    {
        this->cooperativeLevel = DeviceNotReset;
    }
    this->LogCall("TestCooperativeLevel() -> %s", ResultName(this->cooperativeLevel));
    return this->cooperativeLevel;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::Reset(const PresentParameters& params)
{
    // The script gives the result of a reset that is otherwise allowed. Blocking resources or an
    // empty back buffer turn even a scripted Ok into InvalidCall.
    Result r = this->script.resetResult;
    if (this->HasResourcesBlockingReset() || (0 == params.backBufferWidth) || (0 == params.backBufferHeight))
    {
        r = InvalidCall;
    }
    this->LogCall("Reset(%ux%u, %u, %u, 0x%x) -> %s", params.backBufferWidth, params.backBufferHeight, (uint32_t)params.backBufferFormat, (uint32_t)params.autoDepthStencilFormat, params.flags, ResultName(r));
    // A failed reset changes nothing: the old parameters, back buffer, render states and
    // cooperative level all stay.
    if (Ok == r)
    {
        // Stored first, because CreateBackBuffer reads the new size and format from here.
        this->presentParams = params;
        // The old surface has to be released before CreateBackBuffer overwrites the pointer to it.
        this->backBuffer->Release();
        this->CreateBackBuffer();
        this->cooperativeLevel = Ok;
        this->inScene = false;
        // States set before the reset are gone, so callers have to set theirs again.
        SetDefaultRenderStates(this->renderStates, 0 != params.enableAutoDepthStencil);
    }
    return r;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::GetDisplayMode(DisplayMode* mode)
{
    this->LogCall("GetDisplayMode()");
    *mode = this->displayMode;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::GetDeviceCaps(Caps* caps)
{
    this->LogCall("GetDeviceCaps()");
    *caps = this->caps;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetSoftwareVertexProcessing(bool software)
{
    this->LogCall("SetSoftwareVertexProcessing(%d)", software);
    return this->SwitchSoftwareVertexProcessing(software);
}

//------------------------------------------------------------------------------
bool
RecordingDevice::GetSoftwareVertexProcessing()
{
    this->LogCall("GetSoftwareVertexProcessing()");
    return this->softwareProcessing;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetDialogBoxMode(bool enable)
{
    this->LogCall("SetDialogBoxMode(%d)", enable);
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::EvictManagedResources()
{
    this->LogCall("EvictManagedResources()");
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::GetBackBuffer(Surface** surface)
{
    this->LogCall("GetBackBuffer()");
    // The caller gets a reference of its own and has to release it.
    this->backBuffer->AddRef();
    *surface = this->backBuffer;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, Pool pool, Buffer** buffer)
{
    *buffer = nullptr;
    // Refused before a buffer is built, so a failed create uses up no number of the name counter.
    // Its line ends in the result's name, where a successful one ends in the name of the object.
    if (0 == length)
    {
        this->LogCall("CreateVertexBuffer(0, 0x%x, %u) -> %s", usage, (uint32_t)pool, ResultName(InvalidCall));
        return InvalidCall;
    }
    *buffer = new RecordingBuffer(this, length, usage, FmtUnknown, pool);
    this->LogCall("CreateVertexBuffer(%u, 0x%x, %u) -> %s", length, usage, (uint32_t)pool, this->NameOf(*buffer).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, Buffer** buffer)
{
    *buffer = nullptr;
    // FmtUnknown has to be refused here above all, since RecordingBuffer would take it for a
    // vertex buffer and name it "vb".
    if ((0 == length) || ((FmtIndex16 != format) && (FmtIndex32 != format)))
    {
        this->LogCall("CreateIndexBuffer(%u, 0x%x, %u, %u) -> %s", length, usage, (uint32_t)format, (uint32_t)pool, ResultName(InvalidCall));
        return InvalidCall;
    }
    *buffer = new RecordingBuffer(this, length, usage, format, pool);
    this->LogCall("CreateIndexBuffer(%u, 0x%x, %u, %u) -> %s", length, usage, (uint32_t)format, (uint32_t)pool, this->NameOf(*buffer).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateVertexDeclaration(const VertexElement* elements, VertexDeclaration** decl)
{
    *decl = new VertexDeclaration(this, elements);
    // Recording buffers name themselves in their constructor; a plain VertexDeclaration does not,
    // so the device does it here.
    this->AssignName(*decl, "decl");
    std::string line = "CreateVertexDeclaration(";
    for (const VertexElement& e : (*decl)->GetElements())
    {
        // Four numbers of up to ten digits, three colons, a space and the terminator come to 45
        // bytes, so an element always fits.
        char element[48];
        // The last character tells whether this is the first element: right after the bracket no
        // space is needed. Two elements give a form like "(0:1:0:0 8:2:5:0)".
        std::snprintf(element, sizeof(element), "%s%u:%u:%u:%u", line.back() == '(' ? "" : " ", e.offset, e.type, e.usage, e.usageIndex);
        line += element;
    }
    // Added directly and not through LogCall, whose fixed buffer would cut off a declaration with
    // many elements.
    this->log->Add(line + ") -> " + this->NameOf(*decl));
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture)
{
    *texture = nullptr;
    // Render targets are accepted in the default pool only; textures of other usages may be in any
    // pool.
    if ((0 == width) || (0 == height) || (FmtUnknown == format) || ((usage & UsageRenderTarget) && (PoolDefault != pool)))
    {
        this->LogCall("CreateTexture(%u, %u, %u, 0x%x, %u, %u) -> %s", width, height, levels, usage, (uint32_t)format, (uint32_t)pool, ResultName(InvalidCall));
        return InvalidCall;
    }
    *texture = new RecordingTexture(this, Texture2D, width, height, LevelCount(levels, width, height), usage, format, pool);
    // The line shows the levels as the caller asked for them, while the texture was built with the
    // number LevelCount gave.
    this->LogCall("CreateTexture(%u, %u, %u, 0x%x, %u, %u) -> %s", width, height, levels, usage, (uint32_t)format, (uint32_t)pool, this->NameOf(*texture).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture)
{
    *texture = nullptr;
    // Cube faces are square, so the one edge is checked here and then passed on as both width and
    // height.
    if ((0 == edge) || (FmtUnknown == format) || ((usage & UsageRenderTarget) && (PoolDefault != pool)))
    {
        this->LogCall("CreateCubeTexture(%u, %u, 0x%x, %u, %u) -> %s", edge, levels, usage, (uint32_t)format, (uint32_t)pool, ResultName(InvalidCall));
        return InvalidCall;
    }
    *texture = new RecordingTexture(this, TextureCube, edge, edge, LevelCount(levels, edge, edge), usage, format, pool);
    this->LogCall("CreateCubeTexture(%u, %u, 0x%x, %u, %u) -> %s", edge, levels, usage, (uint32_t)format, (uint32_t)pool, this->NameOf(*texture).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateRenderTarget(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t quality, bool lockable, Surface** surface)
{
    *surface = new RecordingSurface(this, SurfaceDesc{format, UsageRenderTarget, PoolDefault, samples, width, height});
    // Logged after the surface is made, since its name does not exist earlier. samples goes into
    // the description, while quality and lockable appear in the log line only.
    this->LogCall("CreateRenderTarget(%u, %u, %u, %u, %u, %d) -> %s", width, height, (uint32_t)format, samples, quality, lockable, this->NameOf(*surface).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t quality, bool discard, Surface** surface)
{
    *surface = new RecordingSurface(this, SurfaceDesc{format, UsageDepthStencil, PoolDefault, samples, width, height});
    // quality and discard are only logged; they have no influence on the surface.
    this->LogCall("CreateDepthStencilSurface(%u, %u, %u, %u, %u, %d) -> %s", width, height, (uint32_t)format, samples, quality, discard, this->NameOf(*surface).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** surface)
{
    *surface = new RecordingSurface(this, SurfaceDesc{format, 0, pool, 0, width, height}, this->script.plainSurfaceRowPadding);
    // Among the surfaces the device creates itself, these alone are given the scripted row
    // padding. Code that reads them should step by the pitch and not by the width.
    this->LogCall("CreateOffscreenPlainSurface(%u, %u, %u, %u) -> %s", width, height, (uint32_t)format, (uint32_t)pool, this->NameOf(*surface).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateQuery(QueryType type, Query** query)
{
    *query = nullptr;
    // The script can withhold either type. A type that is neither occlusion nor event is not
    // available whatever the script says.
    bool available = (QueryOcclusion == type) ? !this->script.occlusionNotAvailable : (QueryEvent == type) && !this->script.eventNotAvailable;
    if (!available)
    {
        this->LogCall("CreateQuery(%u) -> %s", (uint32_t)type, ResultName(NotAvailable));
        return NotAvailable;
    }
    *query = new RecordingQuery(this, type, this->script.queryBusyPolls, this->script.occlusionPixels);
    this->LogCall("CreateQuery(%u) -> %s", (uint32_t)type, this->NameOf(*query).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CreateProgram(const char* vertexSource, const char* pixelSource, Program** program, std::string* log)
{
    *program = nullptr;
    // The sources are not compiled: any two non-empty strings give a program, so a GLSL mistake
    // does not show up here.
    if (!vertexSource || !pixelSource || !*vertexSource || !*pixelSource)
    {
        // The log is optional and written on failure only; on success the caller's string is left
        // as it was.
        if (log)
        {
            *log = "empty shader source";
        }
        this->LogCall("CreateProgram() -> %s", ResultName(InvalidCall));
        return InvalidCall;
    }
    *program = new RecordingProgram(this);
    this->LogCall("CreateProgram() -> %s", this->NameOf(*program).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::BeginScene()
{
    // Decided before inScene changes below, since a scene that is already open is one of the
    // reasons to fail.
    Result r = (this->inScene || this->IsLost()) ? InvalidCall : Ok;
    this->LogCall("BeginScene()");
    // A refused nested call must not close the open scene: inScene stays true although r is
    // InvalidCall. On a lost device without a scene it stays false.
    this->inScene = this->inScene || (Ok == r);
    return r;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::EndScene()
{
    this->LogCall("EndScene()");
    // The lost state is not tested, so a scene that was open when the device was lost can still be
    // ended.
    if (!this->inScene)
    {
        return InvalidCall;
    }
    this->inScene = false;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::Present()
{
    this->LogCall("Present()");
    // DeviceNotReset is reported as DeviceLost here as well; TestCooperativeLevel tells the two
    // apart.
    return this->IsLost() ? DeviceLost : Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil)
{
    // Surface memory is left untouched and no open scene is required.
    this->LogCall("Clear(0x%x, 0x%08x, %g, %u)", flags, color, z, stencil);
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetRenderTarget(uint32_t index, Surface* surface)
{
    this->LogCall("SetRenderTarget(%u, %s)", index, this->NameOf(surface).c_str());
    // Only index 0 can be set, and never to null. The surface is not remembered, so the log line
    // is the one trace of the call.
    return ((0 == index) && surface) ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetDepthStencilSurface(Surface* surface)
{
    this->LogCall("SetDepthStencilSurface(%s)", this->NameOf(surface).c_str());
    // Null is accepted here, unlike for render target 0.
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::CopySurface(const char* call, Surface* source, Surface* destination)
{
    // The name of the public method comes in as call, so that the three copying methods share this
    // code and still log as themselves.
    this->LogCall("%s(%s, %s)", call, this->NameOf(source).c_str(), this->NameOf(destination).c_str());
    if (!source || !destination)
    {
        return InvalidCall;
    }
    const SurfaceDesc& s = source->GetDesc();
    const SurfaceDesc& d = destination->GetDesc();
    // The row copy can neither scale nor convert. A StretchRect from 64x64 to 32x32 therefore gets
    // InvalidCall.
    if ((s.width != d.width) || (s.height != d.height) || (s.format != d.format))
    {
        return InvalidCall;
    }
    // The casts are unchecked, so both surfaces have to be recording surfaces.
    RecordingSurface* from = static_cast<RecordingSurface*>(source);
    RecordingSurface* to = static_cast<RecordingSurface*>(destination);
    const uint32_t rowBytes = RowPitch(s.format, s.width);
    for (uint32_t row = 0; row < RowCount(s.format, s.height); row++)
    {
        // The two pitches may differ, so each side steps by its own and only rowBytes are copied,
        // leaving any padding alone. With 400 bytes a row and pitches of 400 and 416, row 2 is
        // read at 800 and written at 832.
        std::memcpy(to->GetMemory() + row * to->GetPitch(), from->GetMemory() + row * from->GetPitch(), rowBytes);
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::GetRenderTargetData(Surface* renderTarget, Surface* destination)
{
    // The script's callback gets the target's memory before the copy, so whatever it writes there
    // reaches the destination. It runs ahead of the checks in CopySurface, so it is called even
    // when the copy is then refused.
    if (renderTarget && this->script.renderTargetTexels)
    {
        RecordingSurface* source = static_cast<RecordingSurface*>(renderTarget);
        this->script.renderTargetTexels(source->GetDesc(), source->GetMemory(), source->GetPitch());
    }
    return this->CopySurface("GetRenderTargetData", renderTarget, destination);
}

//------------------------------------------------------------------------------
Result
RecordingDevice::UpdateSurface(Surface* source, Surface* destination)
{
    return this->CopySurface("UpdateSurface", source, destination);
}

//------------------------------------------------------------------------------
Result
RecordingDevice::StretchRect(Surface* source, Surface* destination)
{
    return this->CopySurface("StretchRect", source, destination);
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetRenderState(RenderState state, uint32_t value)
{
    // Logged before the range check, so refused states show up too.
    this->LogCall("SetRenderState(%u, 0x%x)", (uint32_t)state, value);
    if (state >= NumRenderStates)
    {
        return InvalidCall;
    }
    // Kept, and not just logged, because OverlayStates reads values back through GetRenderState to
    // restore them later.
    this->renderStates[state] = value;
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::GetRenderState(RenderState state, uint32_t* value)
{
    // Reads of render states are not logged, so OverlayStates::Apply adds just its 12
    // SetRenderState lines. When the state is out of range, value is left as it was.
    if (state >= NumRenderStates)
    {
        return InvalidCall;
    }
    *value = this->renderStates[state];
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetSamplerState(uint32_t stage, SamplerState type, uint32_t value)
{
    this->LogCall("SetSamplerState(%u, %u, 0x%x)", stage, (uint32_t)type, value);
    // Stage and type are range-checked, but the value is not kept for reading back.
    return (stage < NumStages) && (type < NumSamplerStates) ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetScissorRect(const Rect& rect)
{
    this->LogCall("SetScissorRect(%d, %d, %d, %d)", rect.left, rect.top, rect.right, rect.bottom);
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetClipPlane(uint32_t index, const float* plane)
{
    // All four floats are read before the index is checked, so plane has to be valid even for a
    // call that fails.
    this->LogCall("SetClipPlane(%u, %g, %g, %g, %g)", index, plane[0], plane[1], plane[2], plane[3]);
    // The caps given to the constructor set the limit: with 6 planes, index 5 is the last
    // accepted.
    return index < this->caps.maxUserClipPlanes ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetTexture(uint32_t stage, Texture* texture)
{
    this->LogCall("SetTexture(%u, %s)", stage, this->NameOf(texture).c_str());
    // A null texture is accepted, so a stage can be unbound; its line shows "null".
    return stage < NumStages ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetProgram(Program* program)
{
    this->LogCall("SetProgram(%s)", this->NameOf(program).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetUniformFloats(int location, const float* values, uint32_t vectorCount)
{
    // Only the first vector is logged, but four floats are read whatever vectorCount says. The
    // location is not checked, so the -1 of a uniform the program does not use passes as well.
    this->LogCall("SetUniformFloats(%d, %g, %g, %g, %g, %u)", location, values[0], values[1], values[2], values[3], vectorCount);
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetUniformMatrices(int location, const float* values, uint32_t matrixCount)
{
    // the first matrix in full, row after row
    std::string first;
    for (int i = 0; i < 16; i++)
    {
        char number[32];
        // A float takes at most 12 characters in this form, as in -1.17549e-38. Sixteen of them
        // with 15 spaces make 207, which leaves room for the rest of the line in the buffer of
        // LogCall.
        std::snprintf(number, sizeof(number), i ? " %g" : "%g", values[i]);
        first += number;
    }
    this->LogCall("SetUniformMatrices(%d, %s, %u)", location, first.c_str(), matrixCount);
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetUniformInts(int location, const int32_t* values, uint32_t count)
{
    // values needs at least one element, since the first is read even for a count of 0.
    this->LogCall("SetUniformInts(%d, %d, %u)", location, values[0], count);
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetStreamSource(uint32_t stream, Buffer* buffer, uint32_t offset, uint32_t stride)
{
    this->LogCall("SetStreamSource(%u, %s, %u, %u)", stream, this->NameOf(buffer).c_str(), offset, stride);
    // Null unbinds the stream and is accepted. An index buffer is refused, as is any stream but 0.
    return ((0 == stream) && (!buffer || !buffer->IsIndexBuffer())) ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetIndices(Buffer* buffer)
{
    this->LogCall("SetIndices(%s)", this->NameOf(buffer).c_str());
    // The mirror image of SetStreamSource: null or an index buffer passes, a vertex buffer does
    // not.
    return (!buffer || buffer->IsIndexBuffer()) ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetVertexDeclaration(VertexDeclaration* decl)
{
    this->LogCall("SetVertexDeclaration(%s)", this->NameOf(decl).c_str());
    return Ok;
}

//------------------------------------------------------------------------------
Result
RecordingDevice::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount)
{
    this->LogCall("DrawPrimitive(%u, %u, %u)", (uint32_t)type, startVertex, primitiveCount);
    // The line is already in the log, so a draw outside a scene is recorded although it returns
    // InvalidCall.
    return this->CheckDraw();
}

//------------------------------------------------------------------------------
Result
RecordingDevice::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount)
{
    this->LogCall("DrawIndexedPrimitive(%u, %d, %u, %u, %u, %u)", (uint32_t)type, baseVertex, minIndex, numVertices, startIndex, primitiveCount);
    // The index and vertex ranges are not compared with any bound buffer.
    return this->CheckDraw();
}

//------------------------------------------------------------------------------
Result
RecordingDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* /*vertices*/, uint32_t stride)
{
    this->LogCall("DrawPrimitiveUP(%u, %u, %u)", (uint32_t)type, primitiveCount, stride);
    // The vertices are never read, so a test sees counts and stride but no positions. A LineDrawer
    // strip of 5 points logs a primitive count of 4 and a stride of 8.
    return this->CheckDraw();
}

//------------------------------------------------------------------------------
Result
RecordingDevice::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices, uint32_t primitiveCount, const void* /*indices*/, Format indexFormat, const void* /*vertices*/, uint32_t stride)
{
    this->LogCall("DrawIndexedPrimitiveUP(%u, %u, %u, %u, %u, %u)", (uint32_t)type, minIndex, numVertices, primitiveCount, (uint32_t)indexFormat, stride);
    // The format comes with each call here, while an index buffer had its format checked when it
    // was created.
    if ((FmtIndex16 != indexFormat) && (FmtIndex32 != indexFormat))
    {
        return InvalidCall;
    }
    return this->CheckDraw();
}

//------------------------------------------------------------------------------
Result
RecordingDevice::SetCursorProperties(uint32_t hotX, uint32_t hotY, Surface* image)
{
    this->LogCall("SetCursorProperties(%u, %u, %s)", hotX, hotY, this->NameOf(image).c_str());
    // A null image is refused, though the call is logged with "null".
    return image ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
bool
RecordingDevice::ShowCursor(bool show)
{
    this->LogCall("ShowCursor(%d)", show);
    // Taken before the new value is stored, because the caller is told the previous state: the
    // first ShowCursor(true) on a new device returns false.
    bool previous = this->cursorVisible;
    this->cursorVisible = show;
    return previous;
}

//------------------------------------------------------------------------------
void
RecordingDevice::SetCursorPosition(int32_t x, int32_t y, uint32_t flags)
{
    this->LogCall("SetCursorPosition(%d, %d, 0x%x)", x, y, flags);
}
//------------------------------------------------------------------------------
void
RecordingDevice::TraceEffectCall(const char* call, const char* argument)
{
    // Both texts go in as arguments of a fixed format, so a percent sign in them is logged as it
    // stands.
    this->LogCall("%s(%s)", call, argument);
}
} // namespace Gfx

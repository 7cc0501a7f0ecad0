//------------------------------------------------------------------------------
//  gfx/gl/gldevice.cc
//------------------------------------------------------------------------------
#include "gfx/gl/gldevice.h"
#include "gfx/check.h"
#include "gfx/gl/glbuffer.h"
#include "gfx/gl/glcontext.h"
#include "gfx/gl/glformat.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glprogram.h"
#include "gfx/gl/glquery.h"
#include "gfx/gl/glringbuffer.h"
#include "gfx/gl/glsurface.h"
#include "gfx/gl/gltexture.h"
#include "gfx/vertexdeclaration.h"
#include "window/cursorstate.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace Gfx
{
namespace
{
/// texture unit that resource uploads bind on, used by no stage
constexpr GLenum ScratchUnit = GL_TEXTURE0 + NumStages;
/// bytes of the ring buffer of user-pointer draws
constexpr uint32_t RingCapacity = 4 * 1024 * 1024;
/// an applied-state value that no render state has, forcing the next apply
constexpr uint32_t Unapplied = 0xDEADBEEF;

// Triangle lists share the default branch, so an unknown type is drawn as a triangle list too.
GLenum
PrimitiveMode(PrimitiveType type)
{
    switch (type)
    {
        case PointList: return GL_POINTS;
        case LineList: return GL_LINES;
        case LineStrip: return GL_LINE_STRIP;
        case TriangleStrip: return GL_TRIANGLE_STRIP;
        case TriangleFan: return GL_TRIANGLE_FAN;
        default: return GL_TRIANGLES;
    }
}

GLenum
CompareFunc(uint32_t cmp)
{
    // The table is indexed by the Direct3D value, which starts at 1: 4 (less or equal) gives
    // GL_LEQUAL. Slot 0 and values past the end pass every fragment. The order of the entries is
    // the mapping, so they must not be sorted.
    static const GLenum funcs[] = {GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return cmp < 9 ? funcs[cmp] : GL_ALWAYS;
}

GLenum
BlendFactor(uint32_t blend)
{
    // Indexed by the Direct3D blend value like the table above. The usual transparency, source 5
    // and destination 6, becomes GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA. Values outside the table
    // count as one.
    static const GLenum factors[] = {GL_ONE, GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                     GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    return blend < 11 ? factors[blend] : GL_ONE;
}

GLenum
BlendEquation(uint32_t op)
{
    // Direct3D's operations start at 1, so slot 0 repeats plain addition, which is also the answer
    // for values past the end.
    static const GLenum ops[] = {GL_FUNC_ADD, GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
    return op < 6 ? ops[op] : GL_FUNC_ADD;
}

GLenum
StencilOp(uint32_t op)
{
    // GL_INCR and GL_DECR stop at the ends of the range and so match Direct3D's saturating
    // operations 4 and 5; the wrapping pair is 7 and 8. Unknown values leave the stencil as it is.
    static const GLenum ops[] = {GL_KEEP, GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return op < 9 ? ops[op] : GL_KEEP;
}

GLint
AddressMode(uint32_t address)
{
    switch (address)
    {
        case AddressMirror: return GL_MIRRORED_REPEAT;
        case AddressClamp: return GL_CLAMP_TO_EDGE;
        case AddressBorder: return GL_CLAMP_TO_BORDER;
        default: return GL_REPEAT;
    }
}

GLint
MinFilter(uint32_t min, uint32_t mip)
{
    // Direct3D keeps the filter within a level and the filter between levels apart, while GL has
    // one value for both. Linear within and point between gives GL_LINEAR_MIPMAP_NEAREST.
    // Anisotropic filtering is treated as linear, and no mip filter means the base level alone is
    // sampled.
    bool linear = (FilterLinear == min) || (FilterAnisotropic == min);
    if (FilterNone == mip)
    {
        return linear ? GL_LINEAR : GL_NEAREST;
    }
    if (FilterPoint == mip)
    {
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    }
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

float
AsFloat(uint32_t bits)
{
    // Float states arrive as the bits of a float in an integer, so 0x3F800000 is 1.0. Copying the
    // bytes keeps the bits, where a cast would convert the number and a pointer cast would break
    // the aliasing rules.
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

/// size, type and normalisation of a declaration type; false for unknown types
bool
AttributeFormat(uint8_t type, GLint* size, GLenum* glType, GLboolean* normalized)
{
    switch (type)
    {
        case DeclFloat1: *size = 1; *glType = GL_FLOAT; *normalized = GL_FALSE; return true;
        case DeclFloat2: *size = 2; *glType = GL_FLOAT; *normalized = GL_FALSE; return true;
        case DeclFloat3: *size = 3; *glType = GL_FLOAT; *normalized = GL_FALSE; return true;
        case DeclFloat4: *size = 4; *glType = GL_FLOAT; *normalized = GL_FALSE; return true;
        // The colour's bytes lie in the order B, G, R, A. GL_BGRA in place of a component count
        // makes GL hand them to the shader as R, G, B, A; GL accepts it for four-component types
        // like this one only when normalized.
        case DeclColor: *size = GL_BGRA; *glType = GL_UNSIGNED_BYTE; *normalized = GL_TRUE; return true;
        // Without normalisation a byte of 255 reaches the shader as 255.0, as bone indices need.
        // The variant ending in N delivers 1.0 for the same byte.
        case DeclUByte4: *size = 4; *glType = GL_UNSIGNED_BYTE; *normalized = GL_FALSE; return true;
        case DeclShort2: *size = 2; *glType = GL_SHORT; *normalized = GL_FALSE; return true;
        case DeclShort4: *size = 4; *glType = GL_SHORT; *normalized = GL_FALSE; return true;
        case DeclUByte4N: *size = 4; *glType = GL_UNSIGNED_BYTE; *normalized = GL_TRUE; return true;
        case DeclShort2N: *size = 2; *glType = GL_SHORT; *normalized = GL_TRUE; return true;
        case DeclShort4N: *size = 4; *glType = GL_SHORT; *normalized = GL_TRUE; return true;
        default: return false;
    }
}
} // namespace

//------------------------------------------------------------------------------
GLDevice::GLDevice(GLContext* context, const Caps& caps, const DisplayMode& mode, uint32_t behaviourFlags, const PresentParameters& params) :
    Device(caps, mode, behaviourFlags, params),
    context(context),
    inScene(false),
    cursorVisible(false),
    cursor(nullptr),
    cursorX(0),
    cursorY(0),
    backBuffer(nullptr),
    colorTarget(nullptr),
    depthTarget(nullptr),
    framebufferDirty(true),
    statesDirty(true),
    scissor{0, 0, 0, 0},
    scissorDirty(true),
    clipPlanesDirty(true),
    program(nullptr),
    stream(nullptr),
    streamOffset(0),
    streamStride(0),
    indices(nullptr),
    declaration(nullptr),
    layoutDirty(true),
    enabledAttributes(0),
    boundElementBuffer(0),
    vertexArray(0),
    ring(nullptr)
{
    // These two calls give GL Direct3D's conventions for the image's origin, the 0..1 depth range
    // and the winding. The scissor, blit, read-back and culling code below relies on them, so they
    // must hold for the context's whole life.
    glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
    glFrontFace(GL_CW);
    // A core profile cannot draw without a vertex array. This one stays bound, and since it holds
    // the index buffer binding and the enabled attributes, boundElementBuffer and
    // enabledAttributes mirror its state.
    glGenVertexArrays(1, &this->vertexArray);
    glBindVertexArray(this->vertexArray);
    glGenSamplers(NumStages, this->samplers);
    for (uint32_t stage = 0; stage < NumStages; stage++)
    {
        // A sampler object overrides the parameters of whatever texture is on its unit. The
        // sampling states therefore belong to the stage, as in Direct3D, and survive a change of
        // texture.
        glBindSampler(stage, this->samplers[stage]);
        this->textures[stage] = nullptr;
    }
    // The scratch unit is left active between calls so that binding a texture for an upload does
    // not replace the texture of a stage. SetTexture switches away from it and has to switch back.
    glActiveTexture(ScratchUnit);
    this->ring = new GLRingBuffer(RingCapacity);
    this->context->SetSwapInterval(PresentIntervalImmediate == params.presentationInterval ? 0 : 1);
    // The back buffer must exist before ResetState, which makes it the render target. ResetState
    // also goes through SetTexture, which reads the old texture of a stage, hence the null
    // pointers above.
    this->CreateBackBuffer();
    this->ResetState();
}

//------------------------------------------------------------------------------
GLDevice::~GLDevice()
{
    // The order matters: GL objects are deleted while their context still exists, so the context
    // goes last.
    this->backBuffer->Release();
    if (this->cursor)
    {
        // The cursor state has to let go of the cursor before SDL frees it.
        Window::CursorState::SetDeviceCursor(nullptr, false);
        SDL_FreeCursor((SDL_Cursor*)this->cursor);
    }
    delete this->ring;
    glDeleteSamplers(NumStages, this->samplers);
    glDeleteVertexArrays(1, &this->vertexArray);
    this->framebuffers.Clear();
    delete this->context;
}

//------------------------------------------------------------------------------
void
GLDevice::MakeCurrent()
{
    this->context->MakeCurrent();
}

//------------------------------------------------------------------------------
void
GLDevice::CreateBackBuffer()
{
    const GLFormat* format = GLFormat::Find(this->presentParams.backBufferFormat);
    // Reset checks the format before it comes here, so an unsuitable one can only come from the
    // parameters the device was created with.
    gfx_assert(format && format->renderable && !format->depth);
    GLTexture* texture = new GLTexture(this, Texture2D, this->presentParams.backBufferWidth, this->presentParams.backBufferHeight, 1, UsageRenderTarget, format, PoolDefault);
    SurfaceDesc desc;
    texture->GetLevelDesc(0, &desc);
    this->backBuffer = new GLSurface(this, desc, texture, 0, 0);
    // Gives up the reference from creation. The texture is used again below, so from here on it
    // lives by the reference its surface holds.
    texture->Release();
    HoldDeviceReference(texture);
    HoldDeviceReference(this->backBuffer);
}

//------------------------------------------------------------------------------
void
GLDevice::ResetState()
{
    // Depth testing starts on or off depending on whether the application asked for an automatic
    // depth buffer.
    SetDefaultRenderStates(this->renderStates, 0 != this->presentParams.enableAutoDepthStencil);
    // With this value in every slot, the next ApplyRenderStates finds all groups changed and sets
    // them, whatever GL held before. Nothing has to be known about the state left by earlier
    // draws.
    std::fill(std::begin(this->appliedStates), std::end(this->appliedStates), Unapplied);
    this->statesDirty = true;
    std::memset(this->clipPlanes, 0, sizeof(this->clipPlanes));
    this->clipPlanesDirty = true;
    for (uint32_t stage = 0; stage < NumStages; stage++)
    {
        this->SetTexture(stage, nullptr);
        SetDefaultSamplerStates(this->samplerStates[stage]);
        // Called directly, as SetSamplerState would skip values that equal the stored ones, and
        // the defaults have just been stored.
        this->ApplySamplerStates(stage);
    }
    this->SetProgram(nullptr);
    this->SetStreamSource(0, nullptr, 0, 0);
    this->SetIndices(nullptr);
    this->SetVertexDeclaration(nullptr);
    this->depthTarget = nullptr;
    // This also marks the framebuffer and the scissor as changed. The full-size rectangle stored
    // next therefore needs no flag of its own, because the clamping happens at the next draw.
    this->SetRenderTarget(0, this->backBuffer);
    this->scissor = Rect{0, 0, (int32_t)this->presentParams.backBufferWidth, (int32_t)this->presentParams.backBufferHeight};
    this->inScene = false;
}

//------------------------------------------------------------------------------
void
GLDevice::OnResourceDestroyed(Resource* resource)
{
    // The setters store plain pointers without taking a reference, so a resource that goes away
    // must be removed here from each place that may still name it. A pointer left behind would be
    // used by the next draw.
    this->framebuffers.Forget(resource);
    // a deleted buffer leaves the vertex array's index binding, and its name may come back
    this->boundElementBuffer = 0;
    if (resource == this->colorTarget)
    {
        // Losing an ordinary target puts drawing back on the back buffer. When the back buffer
        // itself goes, as in Reset, there is none until ResetState sets the new one.
        this->colorTarget = (resource == this->backBuffer) ? nullptr : this->backBuffer;
        this->framebufferDirty = true;
    }
    if (resource == this->depthTarget)
    {
        this->depthTarget = nullptr;
        this->framebufferDirty = true;
    }
    for (GLTexture*& texture : this->textures)
    {
        texture = (resource == texture) ? nullptr : texture;
    }
    if (resource == this->program)
    {
        this->program = nullptr;
        glUseProgram(0);
    }
    // The vertex array may still point into the deleted buffer or describe the deleted
    // declaration, so the attributes are set again before the next draw from a stream.
    if ((resource == this->stream) || (resource == this->declaration))
    {
        this->stream = (resource == this->stream) ? nullptr : this->stream;
        this->declaration = (resource == this->declaration) ? nullptr : this->declaration;
        this->layoutDirty = true;
    }
    // No flag is needed here: the indexed draws compare buffer names, and the remembered name was
    // cleared above.
    if (resource == this->indices)
    {
        this->indices = nullptr;
    }
}

//------------------------------------------------------------------------------
const GLDevice::DrawCounts&
GLDevice::GetDrawCounts() const
{
    return this->drawCounts;
}

//------------------------------------------------------------------------------
void
GLDevice::ResetDrawCounts()
{
    this->drawCounts = DrawCounts();
}

//------------------------------------------------------------------------------
void
GLDevice::CountDraw(uint32_t primitiveCount)
{
    // Reached only after the GL draw call was made, so refused draws are not counted.
    this->drawCounts.draws++;
    this->drawCounts.primitives += primitiveCount;
}

//------------------------------------------------------------------------------
Result
GLDevice::TestCooperativeLevel()
{
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::Reset(const PresentParameters& params)
{
    const GLFormat* format = GLFormat::Find(params.backBufferFormat);
    // Everything is checked before anything changes, so a refused reset leaves the device as it
    // was. Resources that block a reset must be released by the application first.
    if (this->HasResourcesBlockingReset() || (0 == params.backBufferWidth) || (0 == params.backBufferHeight) || !format || !format->renderable || format->depth)
    {
        return InvalidCall;
    }
    // The new parameters have to be stored first, because both CreateBackBuffer and ResetState
    // read the size and options from them.
    this->presentParams = params;
    this->backBuffer->Release();
    this->CreateBackBuffer();
    this->context->SetSwapInterval(PresentIntervalImmediate == params.presentationInterval ? 0 : 1);
    this->ResetState();
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::GetDisplayMode(DisplayMode* mode)
{
    *mode = this->displayMode;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::GetDeviceCaps(Caps* caps)
{
    *caps = this->caps;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetSoftwareVertexProcessing(bool software)
{
    return this->SwitchSoftwareVertexProcessing(software);
}

//------------------------------------------------------------------------------
bool
GLDevice::GetSoftwareVertexProcessing()
{
    return this->softwareProcessing;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetDialogBoxMode(bool /*enable*/)
{
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::EvictManagedResources()
{
    // Nothing is done here: GL drivers decide on their own what stays in video memory.
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::GetBackBuffer(Surface** surface)
{
    // The caller receives a reference of its own and has to release it. One that is kept leaves
    // the surface alive after the device gives up its own.
    this->backBuffer->AddRef();
    *surface = this->backBuffer;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, Pool pool, Buffer** buffer)
{
    *buffer = (length > 0) ? new GLBuffer(this, length, usage, FmtUnknown, pool) : nullptr;
    return *buffer ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, Buffer** buffer)
{
    // An index buffer holds 16-bit or 32-bit indices. The draw calls depend on this, as they take
    // any format but FmtIndex32 to be 16 bits wide.
    bool valid = (length > 0) && ((FmtIndex16 == format) || (FmtIndex32 == format));
    *buffer = valid ? new GLBuffer(this, length, usage, format, pool) : nullptr;
    return *buffer ? Ok : InvalidCall;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateVertexDeclaration(const VertexElement* elements, VertexDeclaration** decl)
{
    *decl = new VertexDeclaration(this, elements);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture)
{
    *texture = nullptr;
    const GLFormat* glFormat = GLFormat::Find(format);
    bool renderTarget = 0 != (usage & UsageRenderTarget);
    // Depth formats are refused for textures. A render target needs a format GL can render to and
    // the default pool, since its contents are made by the GPU and have no copy in main memory to
    // lock.
    if ((0 == width) || (0 == height) || !glFormat || glFormat->depth || (renderTarget && (!glFormat->renderable || (PoolDefault != pool))))
    {
        return InvalidCall;
    }
    *texture = new GLTexture(this, Texture2D, width, height, LevelCount(levels, width, height), usage, glFormat, pool);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool, Texture** texture)
{
    *texture = nullptr;
    const GLFormat* glFormat = GLFormat::Find(format);
    bool renderTarget = 0 != (usage & UsageRenderTarget);
    // The same rules as for a flat texture, with a single edge because the faces of a cube are
    // square. The level count is worked out from that edge.
    if ((0 == edge) || !glFormat || glFormat->depth || (renderTarget && (!glFormat->renderable || (PoolDefault != pool))))
    {
        return InvalidCall;
    }
    *texture = new GLTexture(this, TextureCube, edge, edge, LevelCount(levels, edge, edge), usage, glFormat, pool);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateRenderTarget(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t /*quality*/, bool /*lockable*/, Surface** surface)
{
    *surface = nullptr;
    const GLFormat* glFormat = GLFormat::Find(format);
    if ((0 == width) || (0 == height) || !glFormat || !glFormat->renderable || glFormat->depth)
    {
        return InvalidCall;
    }
    *surface = new GLSurface(this, SurfaceDesc{format, UsageRenderTarget, PoolDefault, samples, width, height});
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t samples, uint32_t /*quality*/, bool /*discard*/, Surface** surface)
{
    *surface = nullptr;
    const GLFormat* glFormat = GLFormat::Find(format);
    if ((0 == width) || (0 == height) || !glFormat || !glFormat->depth)
    {
        return InvalidCall;
    }
    *surface = new GLSurface(this, SurfaceDesc{format, UsageDepthStencil, PoolDefault, samples, width, height});
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** surface)
{
    *surface = nullptr;
    const GLFormat* glFormat = GLFormat::Find(format);
    // A plain surface is memory that is locked, read into and uploaded from by rows of texels, so
    // depth and block-compressed formats are refused.
    if ((0 == width) || (0 == height) || !glFormat || glFormat->depth || IsCompressed(format))
    {
        return InvalidCall;
    }
    *surface = new GLSurface(this, SurfaceDesc{format, 0, pool, 0, width, height});
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateQuery(QueryType type, Query** query)
{
    *query = nullptr;
    // Other query types are reported as NotAvailable rather than as an invalid call, so a caller
    // can probe for them and go without.
    if ((QueryEvent != type) && (QueryOcclusion != type))
    {
        return NotAvailable;
    }
    *query = new GLQuery(this, type);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::CreateProgram(const char* vertexSource, const char* pixelSource, Program** program, std::string* log)
{
    // Compiling and linking happen in the constructor, which is also given the log. A program that
    // failed to link is let go through its reference count, like other resources, and the caller
    // gets null.
    GLProgram* p = new GLProgram(this, vertexSource, pixelSource, log);
    if (!p->IsLinked())
    {
        p->Release();
        *program = nullptr;
        return InvalidCall;
    }
    *program = p;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::BeginScene()
{
    // Scenes cannot be nested, and EndScene needs an open one. The flag has no GL counterpart;
    // PrepareDraw reads it to refuse draws outside a scene.
    if (this->inScene)
    {
        return InvalidCall;
    }
    this->inScene = true;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::EndScene()
{
    if (!this->inScene)
    {
        return InvalidCall;
    }
    this->inScene = false;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::Present()
{
    // Without a window there is nothing to show. The flush still sends the queued commands on, so
    // that work and queries complete without another call.
    if (!this->context->HasWindow())
    {
        glFlush();
        return Ok;
    }
    int width = 0, height = 0;
    this->context->GetDrawableSize(&width, &height);
    // Only the colour is presented, so the framebuffer is asked for without a depth surface.
    // Framebuffer 0 below is the window.
    uint32_t source = this->framebuffers.Get(this->backBuffer, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would cut the copy. Turning it off behind the state cache makes the
    // remembered value wrong, so it is marked as unapplied and the next draw sets the
    // application's choice again.
    glDisable(GL_SCISSOR_TEST);
    this->appliedStates[RsScissorTestEnable] = Unapplied;
    this->statesDirty = true;
    // The destination's rows run from height down to 0, which turns the image over: with 600 rows
    // on both sides, row 0 lands on window row 599. Equal sizes are copied texel by texel; a
    // window of another size gets a linearly scaled image.
    GLint bw = (GLint)this->presentParams.backBufferWidth, bh = (GLint)this->presentParams.backBufferHeight;
    // row 0 of the back buffer is the top of the image, the window's row 0 its bottom
    glBlitFramebuffer(0, 0, bw, bh, 0, height, width, 0, GL_COLOR_BUFFER_BIT, ((bw == width) && (bh == height)) ? GL_NEAREST : GL_LINEAR);
    // Both framebuffer bindings were changed above, so the next draw or clear has to bind its own
    // target again.
    this->framebufferDirty = true;
    this->context->SwapWindow();
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil)
{
    // glClear works on the framebuffer that is bound, so a pending change of target is applied
    // first. Unlike a draw, a clear does not need an open scene.
    if (!this->ApplyFramebuffer())
    {
        return InvalidCall;
    }
    GLbitfield mask = 0;
    if (flags & ClearTarget)
    {
        // GL applies the write masks to clears and Direct3D does not. The mask is opened here and
        // its remembered value dropped, so the next draw brings the application's mask back. Depth
        // and stencil below work the same way.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        this->appliedStates[RsColorWriteEnable] = Unapplied;
        // The colour is packed as alpha, red, green, blue from the top byte down: 0xFF336699
        // clears to red 0.2, green 0.4, blue 0.6 and alpha 1.
        glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f, ((color >> 24) & 0xFF) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & ClearZBuffer)
    {
        glDepthMask(GL_TRUE);
        this->appliedStates[RsZWriteEnable] = Unapplied;
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & ClearStencil)
    {
        glStencilMask(0xFF);
        // One differing stencil state is enough for ApplyStencil to set the whole group again, so
        // this restores the mask.
        this->appliedStates[RsStencilWriteMask] = Unapplied;
        glClearStencil((GLint)stencil);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // With the scissor test on, GL would clear just the rectangle. Off, the clear covers the whole
    // target.
    glDisable(GL_SCISSOR_TEST);
    this->appliedStates[RsScissorTestEnable] = Unapplied;
    this->statesDirty = true;
    glClear(mask);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetRenderTarget(uint32_t index, Surface* surface)
{
    GLSurface* target = static_cast<GLSurface*>(surface);
    // One render target is supported, at index 0, and it cannot be null. Depth surfaces go through
    // SetDepthStencilSurface instead.
    if ((0 != index) || !target || !target->IsAttachable() || (target->GetDesc().usage & UsageDepthStencil))
    {
        return InvalidCall;
    }
    this->colorTarget = target;
    this->framebufferDirty = true;
    // The rectangle is clamped to the size of the target, so it must be worked out again for the
    // new one.
    this->scissorDirty = true;
    // A new target resets the viewport to its full size, as Direct3D does, so a viewport set
    // earlier does not carry over.
    glViewport(0, 0, (GLsizei)target->GetDesc().width, (GLsizei)target->GetDesc().height);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetDepthStencilSurface(Surface* surface)
{
    GLSurface* depth = static_cast<GLSurface*>(surface);
    // Null is valid here and means drawing without a depth buffer.
    if (depth && !(depth->GetDesc().usage & UsageDepthStencil))
    {
        return InvalidCall;
    }
    this->depthTarget = depth;
    this->framebufferDirty = true;
    return Ok;
}

//------------------------------------------------------------------------------
bool
GLDevice::BindCopyFramebuffers(GLSurface* source, GLSurface* destination)
{
    uint32_t read = this->framebuffers.Get(source, nullptr);
    uint32_t draw = destination ? this->framebuffers.Get(destination, nullptr) : 0;
    // Set before the checks, so that even a copy that fails makes the next draw bind its target
    // again.
    this->framebufferDirty = true;
    // Framebuffer 0 means that none could be made for the surface. Without a destination just the
    // read side is bound, which is all glReadPixels needs.
    if (!read || (destination && !draw))
    {
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    if (destination)
    {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    }
    return true;
}

//------------------------------------------------------------------------------
Result
GLDevice::GetRenderTargetData(Surface* renderTarget, Surface* destination)
{
    GLSurface* source = static_cast<GLSurface*>(renderTarget);
    GLSurface* plain = static_cast<GLSurface*>(destination);
    // glReadPixels neither scales nor resolves samples, so the source must be a single-sampled
    // colour surface of the same size and format as the destination, which must lie in main
    // memory.
    if (!source || !plain || !source->IsAttachable() || (GLSurface::Memory != plain->GetKind()) || (source->GetDesc().usage & UsageDepthStencil) ||
        (source->GetDesc().multiSampleType > 1) || (source->GetDesc().width != plain->GetDesc().width) ||
        (source->GetDesc().height != plain->GetDesc().height) || (source->GetDesc().format != plain->GetDesc().format))
    {
        return InvalidCall;
    }
    if (!this->BindCopyFramebuffers(source, nullptr))
    {
        return InvalidCall;
    }
    const GLFormat* format = GLFormat::Find(plain->GetDesc().format);
    // Rows in memory follow each other without gaps. GL's default alignment of 4 would pad a row
    // of five 16-bit texels from 10 to 12 bytes and run past the end. The rows need no turning, as
    // row 0 is the top on both sides.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, (GLsizei)plain->GetDesc().width, (GLsizei)plain->GetDesc().height, format->pixelFormat, format->pixelType, plain->GetMemory());
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::UpdateSurface(Surface* source, Surface* destination)
{
    GLSurface* plain = static_cast<GLSurface*>(source);
    GLSurface* target = static_cast<GLSurface*>(destination);
    // Copies a whole surface from main memory into one level of a texture. The upload takes the
    // memory as it is, so size and format must match exactly.
    if (!plain || !target || (GLSurface::Memory != plain->GetKind()) || (GLSurface::TextureLevel != target->GetKind()) ||
        (plain->GetDesc().width != target->GetDesc().width) || (plain->GetDesc().height != target->GetDesc().height) ||
        (plain->GetDesc().format != target->GetDesc().format))
    {
        return InvalidCall;
    }
    target->GetTexture()->UploadLevel(target->GetFace(), target->GetLevel(), plain->GetMemory());
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::StretchRect(Surface* source, Surface* destination)
{
    GLSurface* from = static_cast<GLSurface*>(source);
    GLSurface* to = static_cast<GLSurface*>(destination);
    if (!from || !to || !from->IsAttachable() || !to->IsAttachable() || (from->GetDesc().usage & UsageDepthStencil) || (to->GetDesc().usage & UsageDepthStencil))
    {
        return InvalidCall;
    }
    const SurfaceDesc& s = from->GetDesc();
    const SurfaceDesc& d = to->GetDesc();
    // GL resolves the samples of a multisampled source while blitting but cannot scale in the same
    // step, so the sizes must be equal in that case.
    if ((s.multiSampleType > 1) && ((s.width != d.width) || (s.height != d.height)))
    {
        return InvalidCall;
    }
    if (!this->BindCopyFramebuffers(from, to))
    {
        return InvalidCall;
    }
    // Blits obey the scissor test, so it goes off here and its remembered value is dropped, as in
    // Present and Clear.
    glDisable(GL_SCISSOR_TEST);
    this->appliedStates[RsScissorTestEnable] = Unapplied;
    this->statesDirty = true;
    glBlitFramebuffer(0, 0, (GLint)s.width, (GLint)s.height, 0, 0, (GLint)d.width, (GLint)d.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetRenderState(RenderState state, uint32_t value)
{
    if (state >= NumRenderStates)
    {
        return InvalidCall;
    }
    // Only the wanted value is stored; GL hears of it in ApplyRenderStates at the next draw. A
    // state that is changed and set back between two draws therefore costs no GL call for its
    // group.
    if (this->renderStates[state] != value)
    {
        this->renderStates[state] = value;
        this->statesDirty = true;
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::GetRenderState(RenderState state, uint32_t* value)
{
    if (state >= NumRenderStates)
    {
        return InvalidCall;
    }
    *value = this->renderStates[state];
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetSamplerState(uint32_t stage, SamplerState type, uint32_t value)
{
    if ((stage >= NumStages) || (type >= NumSamplerStates))
    {
        return InvalidCall;
    }
    // Sampler states go to GL at once, unlike render states, because they live in a sampler object
    // and need no draw to refer to.
    if (this->samplerStates[stage][type] != value)
    {
        this->samplerStates[stage][type] = value;
        this->ApplySamplerStates(stage);
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetScissorRect(const Rect& rect)
{
    // Stored as given, without clamping, because the target may change before the next draw.
    this->scissor = rect;
    this->scissorDirty = true;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetClipPlane(uint32_t index, const float* plane)
{
    if (index >= MaxClipPlanes)
    {
        return InvalidCall;
    }
    // The four floats are copied, so the caller's array may go away. They reach the shader in
    // ApplyClipPlanes, for enabled planes only.
    std::memcpy(this->clipPlanes[index], plane, sizeof(this->clipPlanes[index]));
    this->clipPlanesDirty = true;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetTexture(uint32_t stage, Texture* texture)
{
    if (stage >= NumStages)
    {
        return InvalidCall;
    }
    GLTexture* t = static_cast<GLTexture*>(texture);
    GLTexture* old = this->textures[stage];
    glActiveTexture(GL_TEXTURE0 + stage);
    // A GL unit has separate bindings for flat and cube textures. When the kind changes, the old
    // binding must be cleared, or both kinds would stay bound on the unit.
    if (old && (!t || (old->GetTarget() != t->GetTarget())))
    {
        glBindTexture(old->GetTarget(), 0);
    }
    if (t)
    {
        glBindTexture(t->GetTarget(), t->GetName());
    }
    // Back to the scratch unit, which uploads expect to be active.
    glActiveTexture(ScratchUnit);
    this->textures[stage] = t;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetProgram(Program* program)
{
    GLProgram* p = static_cast<GLProgram*>(program);
    if (p != this->program)
    {
        this->program = p;
        glUseProgram(p ? p->GetName() : 0);
        if (p)
        {
            // The program has to be in use before its blocks are bound.
            p->BindBlocks();
        }
        // Uniforms belong to a program, so the new one has not seen the current clip planes and
        // must be sent them before the next draw.
        this->clipPlanesDirty = true;
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetUniformFloats(int location, const float* values, uint32_t vectorCount)
{
    // GL sets uniforms on the program in use, so one must be set first. The values stay with that
    // program when another is chosen.
    if (!this->program)
    {
        return InvalidCall;
    }
    glUniform4fv(location, (GLsizei)vectorCount, values);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetUniformMatrices(int location, const float* values, uint32_t matrixCount)
{
    if (!this->program)
    {
        return InvalidCall;
    }
    // Locations from BlockLocation up are not GL uniform locations but mark matrices inside a
    // uniform block. The program handles them itself; passed to glUniformMatrix4fv they would be
    // invalid.
    if (location >= GLProgram::BlockLocation)
    {
        this->program->SetBlockMatrices(location, values, matrixCount);
        return Ok;
    }
    // GL_TRUE makes GL transpose: the matrices come in row by row, while GL stores them by
    // columns.
    glUniformMatrix4fv(location, (GLsizei)matrixCount, GL_TRUE, values);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetUniformInts(int location, const int32_t* values, uint32_t count)
{
    if (!this->program)
    {
        return InvalidCall;
    }
    glUniform1iv(location, (GLsizei)count, values);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetStreamSource(uint32_t streamIndex, Buffer* buffer, uint32_t offset, uint32_t stride)
{
    // A single stream is supported, at index 0. A null buffer clears it, and the stream draws then
    // refuse to run.
    if ((0 != streamIndex) || (buffer && buffer->IsIndexBuffer()))
    {
        return InvalidCall;
    }
    this->stream = static_cast<GLBuffer*>(buffer);
    this->streamOffset = offset;
    this->streamStride = stride;
    this->layoutDirty = true;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetIndices(Buffer* buffer)
{
    if (buffer && !buffer->IsIndexBuffer())
    {
        return InvalidCall;
    }
    // No GL call is needed here. The indexed draw compares the buffer's name with the one last
    // bound and binds it when they differ.
    this->indices = static_cast<GLBuffer*>(buffer);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetVertexDeclaration(VertexDeclaration* decl)
{
    if (decl != this->declaration)
    {
        this->declaration = decl;
        this->layoutDirty = true;
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount)
{
    // PrepareDraw brings target, states, scissor and clip planes up to date, and its failure
    // refuses the draw. The vertex layout is left to the draw calls, because the source of the
    // vertices differs between them.
    Result r = this->PrepareDraw();
    if ((Ok != r) || !this->stream)
    {
        return InvalidCall;
    }
    // Setting up the attributes is skipped while buffer, offset, stride and declaration stay the
    // same, which makes runs of draws from one buffer cheap.
    if (this->layoutDirty)
    {
        this->ApplyVertexLayout(this->stream->GetName(), this->streamOffset, this->streamStride);
    }
    glDrawArrays(PrimitiveMode(type), (GLint)startVertex, (GLsizei)VertexCount(type, primitiveCount));
    this->CountDraw(primitiveCount);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount)
{
    Result r = this->PrepareDraw();
    if ((Ok != r) || !this->stream || !this->indices)
    {
        return InvalidCall;
    }
    if (this->layoutDirty)
    {
        this->ApplyVertexLayout(this->stream->GetName(), this->streamOffset, this->streamStride);
    }
    if (this->boundElementBuffer != this->indices->GetName())
    {
        this->boundElementBuffer = this->indices->GetName();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, this->boundElementBuffer);
    }
    bool wide = FmtIndex32 == this->indices->GetFormat();
    // GL wants a byte offset: start index 100 is 200 bytes into 16-bit indices and 400 into 32-bit
    // ones. Widening before the multiplication keeps large offsets from overflowing on 64-bit
    // machines.
    uintptr_t offset = (uintptr_t)startIndex * (wide ? 4 : 2);
    // GL's range includes its last index: a minimum of 10 with 4 vertices ends at 13. Zero
    // vertices must not subtract, or the unsigned value could wrap around. The range is of the
    // indices as stored, before baseVertex is added.
    GLuint last = numVertices > 0 ? minIndex + numVertices - 1 : minIndex;
    glDrawRangeElementsBaseVertex(PrimitiveMode(type), minIndex, last, (GLsizei)VertexCount(type, primitiveCount), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, (const void*)offset, baseVertex);
    this->CountDraw(primitiveCount);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride)
{
    uint32_t offset = 0;
    uint32_t count = VertexCount(type, primitiveCount);
    // The conditions are ordered so that nothing is written to the ring for a draw that is refused
    // anyway. GL draws from the ring at the returned offset and is not given the caller's pointer.
    if ((Ok != this->PrepareDraw()) || !vertices || (0 == stride) || !this->ring->Write(vertices, count * stride, stride, &offset))
    {
        return InvalidCall;
    }
    this->ApplyVertexLayout(this->ring->GetName(), offset, stride);
    // The attributes now point into the ring, so the next draw from a stream has to point them
    // back at its own buffer.
    this->layoutDirty = true;
    glDrawArrays(PrimitiveMode(type), 0, (GLsizei)count);
    this->CountDraw(primitiveCount);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices, uint32_t primitiveCount, const void* indexData, Format indexFormat, const void* vertices, uint32_t stride)
{
    uint32_t indexSize = (FmtIndex32 == indexFormat) ? 4 : 2;
    uint32_t count = VertexCount(type, primitiveCount);
    uint32_t vertexOffset = 0, indexOffset = 0;
    // Indices count from the start of the caller's array, so the vertices before minIndex are
    // written as well: a minimum of 10 with 4 vertices writes 14. That way the indices can be used
    // unchanged, without a base vertex.
    if (((FmtIndex16 != indexFormat) && (FmtIndex32 != indexFormat)) || (Ok != this->PrepareDraw()) || !vertices || !indexData || (0 == stride) ||
        !this->ring->Write(vertices, (minIndex + numVertices) * stride, stride, &vertexOffset) ||
        !this->ring->Write(indexData, count * indexSize, indexSize, &indexOffset))
    {
        return InvalidCall;
    }
    // Vertices and indices are read from the same ring buffer in one draw, so both must lie in its
    // current storage. An index offset below the vertex offset shows that this is not so, and the
    // vertices are written again.
    if (indexOffset < vertexOffset)
    {
        // the ring wrapped between the two writes and orphaned the vertices
        if (!this->ring->Write(vertices, (minIndex + numVertices) * stride, stride, &vertexOffset))
        {
            return InvalidCall;
        }
    }
    this->ApplyVertexLayout(this->ring->GetName(), vertexOffset, stride);
    this->layoutDirty = true;
    // The ring is also the index buffer here. Remembering its name makes a later
    // DrawIndexedPrimitive notice the difference and bind its own indices.
    if (this->boundElementBuffer != this->ring->GetName())
    {
        this->boundElementBuffer = this->ring->GetName();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, this->boundElementBuffer);
    }
    glDrawRangeElements(PrimitiveMode(type), minIndex, minIndex + (numVertices ? numVertices - 1 : 0), (GLsizei)count, indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, (const void*)(uintptr_t)indexOffset);
    this->CountDraw(primitiveCount);
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLDevice::SetCursorProperties(uint32_t hotX, uint32_t hotY, Surface* image)
{
    if (!image || (FmtA8R8G8B8 != image->GetDesc().format))
    {
        return InvalidCall;
    }
    // Without SDL's video there is no pointer to give a shape to, so headless use succeeds and
    // does nothing.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        return Ok;
    }
    LockedRect locked;
    if (Ok != image->LockRect(&locked, LockReadOnly))
    {
        return InvalidCall;
    }
    const SurfaceDesc& desc = image->GetDesc();
    // A8R8G8B8 texels are the bytes B, G, R, A: SDL's packed ARGB8888 on little-endian machines
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(locked.bits, (int)desc.width, (int)desc.height, 32, locked.pitch, SDL_PIXELFORMAT_ARGB8888);
    // The SDL surface uses the locked texels in place, so the cursor must be created and the
    // surface freed before the unlock. SDL_FreeSurface accepts null, which covers a surface that
    // could not be made.
    SDL_Cursor* created = surface ? SDL_CreateColorCursor(surface, (int)hotX, (int)hotY) : nullptr;
    SDL_FreeSurface(surface);
    image->UnlockRect();
    if (!created)
    {
        return InvalidCall;
    }
    // The new cursor is handed over before the old one is freed, so the cursor state does not hold
    // a freed cursor. A failure above returns earlier and keeps the old cursor in use.
    Window::CursorState::SetDeviceCursor(created, this->cursorVisible);
    if (this->cursor)
    {
        SDL_FreeCursor((SDL_Cursor*)this->cursor);
    }
    this->cursor = created;
    return Ok;
}

//------------------------------------------------------------------------------
bool
GLDevice::ShowCursor(bool show)
{
    // The answer is whether the cursor was visible before the call, as with Direct3D. Showing it
    // before an image was set passes on a null cursor.
    bool previous = this->cursorVisible;
    this->cursorVisible = show;
    Window::CursorState::SetDeviceCursor(this->cursor, show);
    return previous;
}

//------------------------------------------------------------------------------
void
GLDevice::SetCursorPosition(int32_t x, int32_t y, uint32_t /*flags*/)
{
    // The position is recorded without a window too; the pointer itself is moved only when there
    // is one.
    this->cursorX = x;
    this->cursorY = y;
    if (this->context->HasWindow())
    {
        // SDL measures a motion from where the pointer was last seen: motions that reached the window before the
        // warp are taken in first, or they would count from the warp's target and the warp's own event would
        // take them back
        SDL_PumpEvents();
        SDL_WarpMouseInWindow((SDL_Window*)this->context->GetWindow(), x, y);
    }
}

//------------------------------------------------------------------------------
void
GLDevice::GetTargetSize(uint32_t* width, uint32_t* height) const
{
    // The colour target decides the size; the depth surface counts only when there is none. With
    // neither the size is 0 by 0, which makes ApplyScissor set an empty rectangle.
    const GLSurface* target = this->colorTarget ? this->colorTarget : this->depthTarget;
    *width = target ? target->GetDesc().width : 0;
    *height = target ? target->GetDesc().height : 0;
}

//------------------------------------------------------------------------------
bool
GLDevice::ApplyFramebuffer()
{
    // Most draws keep their target and leave here. The flag is cleared at the end, after a
    // successful bind, so a failed attempt is repeated by the next draw.
    if (!this->framebufferDirty)
    {
        return true;
    }
    if (!this->colorTarget && !this->depthTarget)
    {
        return false;
    }
    // Framebuffers are looked up by the pair of colour and depth surface, so switching between
    // known targets is a matter of binding.
    uint32_t framebuffer = this->framebuffers.Get(this->colorTarget, this->depthTarget);
    if (!framebuffer)
    {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    this->framebufferDirty = false;
    return true;
}

//------------------------------------------------------------------------------
/**
    Compares each group of Direct3D states with what GL was last given and
    sets only the groups that changed. GL's front faces are the clockwise
    ones on the image (glFrontFace(GL_CW) under the upper-left origin), so
    CullCW culls GL's front faces.
*/
void
GLDevice::ApplyRenderStates()
{
    if (!this->statesDirty)
    {
        return;
    }
    const uint32_t* rs = this->renderStates;
    uint32_t* applied = this->appliedStates;
    // Compares the wanted value with the one last given to GL. Code that changes GL directly, such
    // as Clear, stores Unapplied so that this test succeeds.
    auto changed = [rs, applied](RenderState s) { return rs[s] != applied[s]; };

    if (changed(RsZEnable))
    {
        rs[RsZEnable] ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    }
    if (changed(RsZWriteEnable))
    {
        glDepthMask(rs[RsZWriteEnable] ? GL_TRUE : GL_FALSE);
    }
    if (changed(RsZFunc))
    {
        glDepthFunc(CompareFunc(rs[RsZFunc]));
    }
    if (changed(RsFillMode))
    {
        glPolygonMode(GL_FRONT_AND_BACK, FillPoint == rs[RsFillMode] ? GL_POINT : (FillWireframe == rs[RsFillMode] ? GL_LINE : GL_FILL));
    }
    if (changed(RsCullMode))
    {
        if (CullNone == rs[RsCullMode])
        {
            glDisable(GL_CULL_FACE);
        }
        else
        {
            // Both the switch and the side are set on each change, since the side may have changed
            // while culling was off.
            glEnable(GL_CULL_FACE);
            glCullFace(CullCW == rs[RsCullMode] ? GL_FRONT : GL_BACK);
        }
    }
    if (changed(RsAlphaBlendEnable))
    {
        rs[RsAlphaBlendEnable] ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    // One GL call takes both factors, so a change of either sends the pair.
    if (changed(RsSrcBlend) || changed(RsDestBlend))
    {
        glBlendFunc(BlendFactor(rs[RsSrcBlend]), BlendFactor(rs[RsDestBlend]));
    }
    if (changed(RsBlendOp))
    {
        glBlendEquation(BlendEquation(rs[RsBlendOp]));
    }
    if (changed(RsColorWriteEnable))
    {
        // Bits 0 to 3 stand for red, green, blue and alpha: a value of 7 writes the colour and
        // leaves the target's alpha alone.
        uint32_t m = rs[RsColorWriteEnable];
        glColorMask((m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0);
    }
    if (changed(RsScissorTestEnable))
    {
        rs[RsScissorTestEnable] ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }
    if (changed(RsDitherEnable))
    {
        rs[RsDitherEnable] ? glEnable(GL_DITHER) : glDisable(GL_DITHER);
    }
    if (changed(RsDepthBias) || changed(RsSlopeScaleDepthBias))
    {
        // Both states hold the bits of floats. The bias is scaled by 2 to the 24th, so -0.00001
        // becomes about -168 units. The offset is switched off when both are zero.
        float bias = AsFloat(rs[RsDepthBias]), slope = AsFloat(rs[RsSlopeScaleDepthBias]);
        (bias != 0.0f || slope != 0.0f) ? glEnable(GL_POLYGON_OFFSET_FILL) : glDisable(GL_POLYGON_OFFSET_FILL);
        // a bias in depth units becomes units of the 24-bit depth resolution
        glPolygonOffset(slope, bias * 16777216.0f);
    }
    if (changed(RsClipPlaneEnable))
    {
        for (int i = 0; i < MaxClipPlanes; i++)
        {
            (rs[RsClipPlaneEnable] & (1u << i)) ? glEnable(GL_CLIP_DISTANCE0 + i) : glDisable(GL_CLIP_DISTANCE0 + i);
        }
        // ApplyClipPlanes sends zeros for planes that are off, so a change of the enabled bits
        // changes the uniform even if no plane was set.
        this->clipPlanesDirty = true;
    }
    // Must come before the copy below: it compares with the applied values itself and would find
    // no change afterwards.
    this->ApplyStencil();
    std::memcpy(applied, rs, sizeof(this->appliedStates));
    this->statesDirty = false;
}

//------------------------------------------------------------------------------
void
GLDevice::ApplyStencil()
{
    static const RenderState stencilStates[] = {RsStencilEnable, RsStencilFail, RsStencilZFail, RsStencilPass, RsStencilFunc, RsStencilRef, RsStencilMask,
                                                RsStencilWriteMask, RsTwoSidedStencilMode, RsCcwStencilFail, RsCcwStencilZFail, RsCcwStencilPass, RsCcwStencilFunc};
    const uint32_t* rs = this->renderStates;
    bool changed = false;
    // The stencil states are treated as one group, because function, reference and mask share a GL
    // call and two-sided mode changes what the back faces get. One difference sends them all.
    for (RenderState s : stencilStates)
    {
        changed = changed || (rs[s] != this->appliedStates[s]);
    }
    if (!changed)
    {
        return;
    }
    rs[RsStencilEnable] ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    // With two-sided mode off, the back faces get the same function and operations as the front
    // faces. Reference, mask and write mask are shared by both sides in either mode.
    bool twoSided = 0 != rs[RsTwoSidedStencilMode];
    // the clockwise states belong to GL's front faces, the counter-clockwise ones to its back faces
    glStencilFuncSeparate(GL_FRONT, CompareFunc(rs[RsStencilFunc]), (GLint)rs[RsStencilRef], rs[RsStencilMask]);
    glStencilOpSeparate(GL_FRONT, StencilOp(rs[RsStencilFail]), StencilOp(rs[RsStencilZFail]), StencilOp(rs[RsStencilPass]));
    glStencilFuncSeparate(GL_BACK, CompareFunc(twoSided ? rs[RsCcwStencilFunc] : rs[RsStencilFunc]), (GLint)rs[RsStencilRef], rs[RsStencilMask]);
    glStencilOpSeparate(GL_BACK, StencilOp(twoSided ? rs[RsCcwStencilFail] : rs[RsStencilFail]), StencilOp(twoSided ? rs[RsCcwStencilZFail] : rs[RsStencilZFail]),
                        StencilOp(twoSided ? rs[RsCcwStencilPass] : rs[RsStencilPass]));
    glStencilMask(rs[RsStencilWriteMask]);
}

//------------------------------------------------------------------------------
/**
    Direct3D rectangles go to GL unflipped (row 0 is the top row under the
    upper-left origin), clamped to the target and to a non-negative size:
    GL refuses a negative size and would keep the old rectangle.
*/
void
GLDevice::ApplyScissor()
{
    if (!this->scissorDirty)
    {
        return;
    }
    uint32_t width = 0, height = 0;
    this->GetTargetSize(&width, &height);
    // On a 640 by 480 target, a rectangle from (600, 400) to (700, 500) becomes 40 by 80 texels.
    // Left and top are clamped first, as they are the lower limits for right and bottom: left 100
    // with right 50 gives a width of 0.
    int32_t left = std::clamp(this->scissor.left, 0, (int32_t)width);
    int32_t top = std::clamp(this->scissor.top, 0, (int32_t)height);
    int32_t right = std::clamp(this->scissor.right, left, (int32_t)width);
    int32_t bottom = std::clamp(this->scissor.bottom, top, (int32_t)height);
    glScissor(left, top, right - left, bottom - top);
    this->scissorDirty = false;
}

//------------------------------------------------------------------------------
void
GLDevice::ApplyClipPlanes()
{
    // Without a program there is nowhere to send the planes, so the flag stays set until a draw
    // has one.
    if (!this->clipPlanesDirty || !this->program)
    {
        return;
    }
    // A negative location means that the program has no such uniform. The flag is cleared all the
    // same, and SetProgram sets it again for the next program.
    int location = this->program->GetClipPlanesLocation();
    if (location >= 0)
    {
        // a plane switched off keeps everything: some drivers clip by a distance whose plane is disabled
        float planes[MaxClipPlanes][4] = {};
        for (int i = 0; i < MaxClipPlanes; i++)
        {
            if (this->renderStates[RsClipPlaneEnable] & (1u << i))
            {
                std::memcpy(planes[i], this->clipPlanes[i], sizeof(planes[i]));
            }
        }
        glUniform4fv(location, MaxClipPlanes, &planes[0][0]);
    }
    this->clipPlanesDirty = false;
}

//------------------------------------------------------------------------------
void
GLDevice::ApplySamplerStates(uint32_t stage)
{
    // Sets all parameters of the stage's sampler object whenever one state changes, which keeps
    // the code free of per-state bookkeeping.
    const uint32_t* ss = this->samplerStates[stage];
    GLuint sampler = this->samplers[stage];
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, AddressMode(ss[SampAddressU]));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, AddressMode(ss[SampAddressV]));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, AddressMode(ss[SampAddressW]));
    // Magnification has no mip levels, so point and none become nearest and the remaining filters,
    // anisotropic among them, become linear.
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, (FilterPoint == ss[SampMagFilter]) || (FilterNone == ss[SampMagFilter]) ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, MinFilter(ss[SampMinFilter], ss[SampMipFilter]));
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, AsFloat(ss[SampMipMapLodBias]));
    // Direct3D's maximum mip level names the most detailed level allowed, which is GL's smallest
    // level of detail: 2 keeps levels 0 and 1 from being used.
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, (float)ss[SampMaxMipLevel]);
    uint32_t c = ss[SampBorderColor];
    const float border[4] = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, ((c >> 24) & 0xFF) / 255.0f};
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
}

//------------------------------------------------------------------------------
void
GLDevice::ApplyVertexLayout(uint32_t bufferName, uint32_t offset, uint32_t stride)
{
    uint32_t enabled = 0;
    // glVertexAttribPointer takes its buffer from this binding, so the buffer must be bound before
    // the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, bufferName);
    // Without a declaration no attribute is wanted, and the loop below switches off those still
    // enabled.
    if (this->declaration)
    {
        for (const VertexElement& e : this->declaration->GetElements())
        {
            int location = AttributeLocation(e.usage, e.usageIndex);
            GLint size = 0;
            GLenum type = 0;
            GLboolean normalized = GL_FALSE;
            // Elements that have no attribute location, come from another stream or have an
            // unknown type are skipped. Their attributes stay off, and the shader reads GL's
            // constant value for them.
            if ((location < 0) || (0 != e.stream) || !AttributeFormat(e.type, &size, &type, &normalized))
            {
                continue;
            }
            // The element's offset counts from the start of a vertex: a stream offset of 64 and an
            // element offset of 12 give byte 76. The value is passed as a pointer but means an
            // offset into the bound buffer.
            glVertexAttribPointer(location, size, type, normalized, (GLsizei)stride, (const void*)(uintptr_t)(offset + e.offset));
            enabled |= 1u << location;
        }
    }
    // Only differences reach GL: going from locations 0, 1 and 2 to 0 and 2 makes a single call,
    // which disables 1. The mask must match what the vertex array holds, or an attribute would be
    // left in the wrong state.
    for (int location = 0; location < 16; location++)
    {
        uint32_t bit = 1u << location;
        if ((enabled & bit) && !(this->enabledAttributes & bit))
        {
            glEnableVertexAttribArray(location);
        }
        else if (!(enabled & bit) && (this->enabledAttributes & bit))
        {
            glDisableVertexAttribArray(location);
        }
    }
    this->enabledAttributes = enabled;
    this->layoutDirty = false;
}

//------------------------------------------------------------------------------
Result
GLDevice::PrepareDraw()
{
    // Draws are refused outside BeginScene and EndScene, and when no framebuffer can be made for
    // the current targets.
    if (!this->inScene || !this->ApplyFramebuffer())
    {
        return InvalidCall;
    }
    // The render states go first because a change of the enabled clip planes marks the planes for
    // sending, and ApplyClipPlanes must see that mark in the same draw.
    this->ApplyRenderStates();
    this->ApplyScissor();
    this->ApplyClipPlanes();
    return Ok;
}
} // namespace Gfx

//------------------------------------------------------------------------------
//  gfx/sprite.cc
//------------------------------------------------------------------------------
#include "gfx/sprite.h"
#include "gfx/device.h"
#include "gfx/overlaystates.h"
#include "gfx/program.h"
#include "gfx/texture.h"
#include "gfx/vertexdeclaration.h"

#include <algorithm>
#include <functional>

namespace Gfx
{
namespace
{
/// rectangles per draw, so that 16-bit indices reach every vertex
constexpr size_t MaxQuadsPerDraw = 16384;

// Positions arrive already in clip space because DrawRun converts pixels on the CPU, so the
// program needs no uniform for the target size. Locations 0, 2 and 6 are what AttributeLocation
// gives for position 0, texture coordinate 0 and colour 0, the usages declared in Create.
const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 6) in vec4 color;
out vec2 texCoord;
out vec4 tint;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    texCoord = uv;
    tint = color;
}
)";

const char* const PixelShader = R"(#version 330 core
uniform sampler2D Texture;
in vec2 texCoord;
in vec4 tint;
out vec4 fragColor;
void main()
{
    fragColor = texture(Texture, texCoord) * tint;
}
)";
} // namespace

//------------------------------------------------------------------------------
Sprite::Sprite(Device* device, Program* program, VertexDeclaration* declaration) :
    device(device),
    program(program),
    declaration(declaration),
    inBatch(false),
    flags(0),
    targetWidth(0),
    targetHeight(0)
{
}

//------------------------------------------------------------------------------
Result
Sprite::Create(Device* device, Sprite** sprite)
{
    *sprite = nullptr;
    // The offsets follow the layout of Vertex: two floats at 0, two at 8 and the packed colour at
    // 16, 20 bytes in total. A change to that struct must be made here as well.
    const VertexElement elements[] = {
        {0, 0, DeclFloat2, 0, UsagePosition, 0},
        {0, 8, DeclFloat2, 0, UsageTexCoord, 0},
        {0, 16, DeclColor, 0, UsageColor, 0},
        DeclEnd(),
    };
    Program* program = nullptr;
    VertexDeclaration* declaration = nullptr;
    // The second call runs only when the first succeeded, so a program without a declaration is
    // the one half-made state that needs releasing.
    if ((Ok != device->CreateProgram(VertexShader, PixelShader, &program, nullptr)) || (Ok != device->CreateVertexDeclaration(elements, &declaration)))
    {
        if (program)
        {
            program->Release();
        }
        return InvalidCall;
    }
    *sprite = new Sprite(device, program, declaration);
    return Ok;
}

//------------------------------------------------------------------------------
Sprite::~Sprite()
{
    // These are the references Create obtained; the sprite owns them from construction on. The
    // device pointer is merely borrowed.
    this->program->Release();
    this->declaration->Release();
}

//------------------------------------------------------------------------------
Result
Sprite::Begin(uint32_t flags, uint32_t targetWidth, uint32_t targetHeight)
{
    // A zero size is refused because DrawRun divides by both. Batches do not nest, and a refused
    // call leaves the running batch's settings as they were.
    if (this->inBatch || (0 == targetWidth) || (0 == targetHeight))
    {
        return InvalidCall;
    }
    this->inBatch = true;
    this->flags = flags;
    this->targetWidth = targetWidth;
    this->targetHeight = targetHeight;
    return Ok;
}

//------------------------------------------------------------------------------
void
Sprite::Draw(Texture* texture, const Rect& source, float x, float y, uint32_t color, const Rect* clip)
{
    SurfaceDesc desc;
    // The size of level 0 is needed below to turn texels into 0..1 coordinates. The queue stores
    // the bare texture pointer without taking a reference, so the texture must stay alive until
    // the queue is drawn or cleared.
    if (!texture || (Ok != texture->GetLevelDesc(0, &desc)))
    {
        return;
    }
    float x0 = x, y0 = y;
    float x1 = x + (float)(source.right - source.left), y1 = y + (float)(source.bottom - source.top);
    float u0 = (float)source.left, v0 = (float)source.top, u1 = (float)source.right, v1 = (float)source.bottom;
    if (clip)
    {
        // cut the rectangle and move its texture coordinates by the texels cut away
        float cx0 = std::max(x0, (float)clip->left), cy0 = std::max(y0, (float)clip->top);
        float cx1 = std::min(x1, (float)clip->right), cy1 = std::min(y1, (float)clip->bottom);
        if ((cx0 >= cx1) || (cy0 >= cy1))
        {
            return;
        }
        // Passing the test above means x1 > x0 and y1 > y0, so neither division is by zero. For a
        // source 0..64 wide drawn at x = 10 and clipped to 20..50, su is 1, u1 becomes 40 and u0
        // becomes 10.
        float su = (u1 - u0) / (x1 - x0), sv = (v1 - v0) / (y1 - y0);
        // The far edge goes first because both edges are measured from the uncut u0 and v0.
        u1 = u0 + (cx1 - x0) * su;
        u0 += (cx0 - x0) * su;
        v1 = v0 + (cy1 - y0) * sv;
        v0 += (cy0 - y0) * sv;
        x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
    }
    // Without a clip rectangle, this is what drops an empty or inverted source.
    if ((x0 >= x1) || (y0 >= y1))
    {
        return;
    }
    const float w = (float)desc.width, h = (float)desc.height;
    // The queue length before the push serves as the order number, so it counts 0, 1, 2 and starts
    // over once the queue is cleared.
    this->quads.push_back(Quad{texture, x0, y0, x1, y1, u0 / w, v0 / h, u1 / w, v1 / h, color, (uint32_t)this->quads.size()});
}

//------------------------------------------------------------------------------
Result
Sprite::Flush()
{
    if (!this->inBatch)
    {
        return InvalidCall;
    }
    // An empty queue returns before any device state is touched.
    if (this->quads.empty())
    {
        return Ok;
    }
    if (this->flags & SortTexture)
    {
        // std::sort is not stable, hence the tie-break on order; std::less gives a total order
        // even for unrelated pointers. Queued textures A, B, A take three runs unsorted and two
        // sorted.
        std::sort(this->quads.begin(), this->quads.end(), [](const Quad& a, const Quad& b) {
            return (a.texture != b.texture) ? std::less<Texture*>()(a.texture, b.texture) : (a.order < b.order);
        });
    }
    this->overlay.Apply(this->device, 0 != (this->flags & AlphaBlend));
    this->device->SetProgram(this->program);
    this->device->SetVertexDeclaration(this->declaration);
    // Clamping keeps filtering at a texture's border from blending in texels of the opposite edge.
    this->device->SetSamplerState(0, SampAddressU, AddressClamp);
    this->device->SetSamplerState(0, SampAddressV, AddressClamp);
    Result result = Ok;
    size_t begin = 0;
    // A failed run ends the loop instead of returning, so the state cleanup below still happens.
    while ((begin < this->quads.size()) && (Ok == result))
    {
        size_t end = begin + 1;
        while ((end < this->quads.size()) && (this->quads[end].texture == this->quads[begin].texture))
        {
            end++;
        }
        result = this->DrawRun(begin, end);
        begin = end;
    }
    // The addressing modes go back to the device defaults, not to whatever the caller had set
    // before.
    uint32_t samplerDefaults[NumSamplerStates];
    SetDefaultSamplerStates(samplerDefaults);
    this->device->SetSamplerState(0, SampAddressU, samplerDefaults[SampAddressU]);
    this->device->SetSamplerState(0, SampAddressV, samplerDefaults[SampAddressV]);
    this->device->SetTexture(0, nullptr);
    this->overlay.Restore(this->device);
    // The queue is emptied after a failure too, so undrawn rectangles are not retried by the next
    // Flush.
    this->quads.clear();
    return result;
}

//------------------------------------------------------------------------------
Result
Sprite::End()
{
    // A failed draw still closes the batch, and the caller sees the draw's result. Outside a batch
    // this returns Flush's InvalidCall.
    Result result = this->Flush();
    this->inBatch = false;
    return result;
}

//------------------------------------------------------------------------------
void
Sprite::OnLostDevice()
{
    // The batch itself stays open, so End is still due before another Begin.
    this->quads.clear();
}

//------------------------------------------------------------------------------
bool
Sprite::IsInBatch() const
{
    return this->inBatch;
}

//------------------------------------------------------------------------------
void
Sprite::GetTargetSize(uint32_t* width, uint32_t* height) const
{
    *width = this->targetWidth;
    *height = this->targetHeight;
}

//------------------------------------------------------------------------------
size_t
Sprite::GetNumQueued() const
{
    return this->quads.size();
}

//------------------------------------------------------------------------------
Result
Sprite::DrawRun(size_t begin, size_t end)
{
    this->device->SetTexture(0, this->quads[begin].texture);
    // Pixels 0..size map to a span of 2 in clip space. On a target 640 wide, x = 0 gives -1, 320
    // gives 0 and 640 gives 1; y is negated because pixel rows run down while clip space runs up.
    const float sx = 2.0f / (float)this->targetWidth, sy = 2.0f / (float)this->targetHeight;
    for (size_t first = begin; first < end; first += MaxQuadsPerDraw)
    {
        // A long run is split: 40000 rectangles become draws of 16384, 16384 and 7232.
        size_t count = std::min(MaxQuadsPerDraw, end - first);
        this->vertices.clear();
        this->indices.clear();
        for (size_t i = 0; i < count; i++)
        {
            const Quad& q = this->quads[first + i];
            float left = q.x0 * sx - 1.0f, right = q.x1 * sx - 1.0f, top = 1.0f - q.y0 * sy, bottom = 1.0f - q.y1 * sy;
            // The vertex buffer restarts with each draw, so base is at most 16383 * 4 = 65532 and
            // the last corner, 65535, still fits 16 bits.
            uint16_t base = (uint16_t)this->vertices.size();
            this->vertices.push_back(Vertex{left, top, q.u0, q.v0, q.color});
            this->vertices.push_back(Vertex{right, top, q.u1, q.v0, q.color});
            this->vertices.push_back(Vertex{right, bottom, q.u1, q.v1, q.color});
            this->vertices.push_back(Vertex{left, bottom, q.u0, q.v1, q.color});
            // Corners run clockwise from the top left; the two triangles share the diagonal from
            // corner 0 to corner 2.
            for (uint16_t corner : {0, 1, 2, 0, 2, 3})
            {
                this->indices.push_back((uint16_t)(base + corner));
            }
        }
        Result r = this->device->DrawIndexedPrimitiveUP(TriangleList, 0, (uint32_t)this->vertices.size(), (uint32_t)count * 2, this->indices.data(), FmtIndex16,
                                                        this->vertices.data(), sizeof(Vertex));
        if (Ok != r)
        {
            return r;
        }
    }
    return Ok;
}
} // namespace Gfx

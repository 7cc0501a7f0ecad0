#pragma once
//------------------------------------------------------------------------------
//  Gfx::Sprite
//
//  Draws textured rectangles in target pixels, batched: Draw queues a
//  rectangle, Flush and End draw the queue with one indexed draw per run
//  of rectangles that share a texture. With SortTexture the queue is first
//  sorted by texture, keeping the order within each texture. Each texel
//  is multiplied by the rectangle's colour (0xAARRGGBB); with AlphaBlend
//  the result is blended source-alpha over the target. Drawing uses the
//  overlay states (see OverlayStates) and gives those render states back
//  the values it found, and leaves stage 0's texture and sampler states at
//  their defaults; the sprite's program and vertex declaration stay set.
//------------------------------------------------------------------------------
#include "gfx/overlaystates.h"
#include "gfx/types.h"

#include <cstddef>
#include <vector>

namespace Gfx
{
class Device;
class Program;
class Texture;
class VertexDeclaration;

class Sprite
{
public:
    /// Begin flags
    enum : uint32_t
    {
        AlphaBlend = 0x1,
        SortTexture = 0x2,
    };

    /// a sprite on a device; InvalidCall when its program or declaration cannot be made
    static Result Create(Device* device, Sprite** sprite);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// start a batch for a target of a size in pixels; InvalidCall inside a batch or for an empty size
    Result Begin(uint32_t flags, uint32_t targetWidth, uint32_t targetHeight);
    /// queue the texels of a source rectangle with their top left at (x, y), cut to a clip rectangle when one is given
    void Draw(Texture* texture, const Rect& source, float x, float y, uint32_t color, const Rect* clip);
    /// draw what is queued; InvalidCall outside a batch or when a draw fails
    Result Flush();
    /// draw what is queued and end the batch
    Result End();
    /// forget what is queued, as a lost device does
    void OnLostDevice();
    /// true between Begin and End
    bool IsInBatch() const;
    /// the width and height of the batch's target
    void GetTargetSize(uint32_t* width, uint32_t* height) const;
    /// number of queued rectangles
    size_t GetNumQueued() const;

private:
    /// one queued rectangle in pixels with its texture coordinates
    struct Quad
    {
        Texture* texture;
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        uint32_t color;
        /// place in the queue, which sorting keeps within a texture
        uint32_t order;
    };
    /// one vertex as the declaration reads it: clip-space position, texture coordinate, colour
    struct Vertex
    {
        float x, y;
        float u, v;
        uint32_t color;
    };

    Sprite(Device* device, Program* program, VertexDeclaration* declaration);

    /// draw quads [begin, end), all of one texture
    Result DrawRun(size_t begin, size_t end);

    Device* device;
    Program* program;
    VertexDeclaration* declaration;
    bool inBatch;
    uint32_t flags;
    uint32_t targetWidth;
    uint32_t targetHeight;
    OverlayStates overlay;
    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};
} // namespace Gfx

#pragma once
//------------------------------------------------------------------------------
//  Gfx::LineDrawer
//
//  One-pixel line strips in target pixels: a point (x, y) lies on the
//  centre of pixel (x, y), so a line through (8, 8) lights pixel column or
//  row 8. Colours are 0xAARRGGBB, blended source-alpha over the target
//  with the overlay states (see OverlayStates); End gives those render
//  states back the values Begin found. Its program is made on the first
//  Begin, so a device that never draws lines holds none.
//------------------------------------------------------------------------------
#include "gfx/overlaystates.h"
#include "gfx/types.h"

#include <vector>

namespace Gfx
{
class Device;
class Program;
class VertexDeclaration;

class LineDrawer
{
public:
    /// a line drawer on a device; InvalidCall when its declaration cannot be made
    static Result Create(Device* device, LineDrawer** lines);
    ~LineDrawer();
    LineDrawer(const LineDrawer&) = delete;
    LineDrawer& operator=(const LineDrawer&) = delete;

    /// start drawing on a target of a size in pixels; InvalidCall when begun, for an empty size or when the program cannot be made
    Result Begin(uint32_t targetWidth, uint32_t targetHeight);
    /// draw a strip through count points (x, y pairs in pixels); InvalidCall outside Begin and End or for fewer than 2 points
    Result Draw(const float* points, uint32_t count, uint32_t color);
    /// end drawing; InvalidCall when not begun
    Result End();

private:
    explicit LineDrawer(Device* device, VertexDeclaration* declaration);
    /// make the program once, at the first call; false when the device refused it
    bool MakeProgram();

    Device* device;
    Program* program;
    bool programTried;
    VertexDeclaration* declaration;
    int colorLocation;
    bool inBegin;
    uint32_t targetWidth;
    uint32_t targetHeight;
    OverlayStates overlay;
    std::vector<float> clipPoints;
};
} // namespace Gfx

//------------------------------------------------------------------------------
//  gfx/linedrawer.cc
//------------------------------------------------------------------------------
#include "gfx/linedrawer.h"
#include "gfx/device.h"
#include "gfx/overlaystates.h"
#include "gfx/program.h"
#include "gfx/vertexdeclaration.h"

namespace Gfx
{
namespace
{
// Draws one-pixel line strips in a single flat colour through a small GLSL program. Create makes
// the vertex declaration up front, while the program waits for the first Begin that gets past its
// argument checks. Begin stores the target size and applies the overlay states, Draw turns pixel
// points into clip space and issues one strip, and End puts the states back. Draw and End fail
// unless a Begin has succeeded before them.
const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

const char* const PixelShader = R"(#version 330 core
uniform vec4 Color;
out vec4 fragColor;
void main()
{
    fragColor = Color;
}
)";
} // namespace

//------------------------------------------------------------------------------
LineDrawer::LineDrawer(Device* device, VertexDeclaration* declaration) :
    device(device),
    program(nullptr),
    programTried(false),
    declaration(declaration),
    colorLocation(-1),
    inBegin(false),
    targetWidth(0),
    targetHeight(0)
{
}

//------------------------------------------------------------------------------
Result
LineDrawer::Create(Device* device, LineDrawer** lines)
{
    *lines = nullptr;
    // A vertex is two packed floats, which has to agree with the vec2 at location 0 and with the
    // stride of 2 * sizeof(float) that Draw passes.
    const VertexElement elements[] = {{0, 0, DeclFloat2, 0, UsagePosition, 0}, DeclEnd()};
    VertexDeclaration* declaration = nullptr;
    if (Ok != device->CreateVertexDeclaration(elements, &declaration))
    {
        return InvalidCall;
    }
    *lines = new LineDrawer(device, declaration);
    return Ok;
}

//------------------------------------------------------------------------------
LineDrawer::~LineDrawer()
{
    // The program stays null until a Begin has managed to make one.
    if (this->program)
    {
        this->program->Release();
    }
    this->declaration->Release();
}

//------------------------------------------------------------------------------
Result
LineDrawer::Begin(uint32_t targetWidth, uint32_t targetHeight)
{
    // MakeProgram is tested last, so a nested Begin or an empty size fails without building
    // anything. Refusing a zero size also keeps Draw from dividing by zero.
    if (this->inBegin || (0 == targetWidth) || (0 == targetHeight) || !this->MakeProgram())
    {
        return InvalidCall;
    }
    this->inBegin = true;
    this->targetWidth = targetWidth;
    this->targetHeight = targetHeight;
    this->overlay.Apply(this->device, true);
    return Ok;
}

//------------------------------------------------------------------------------
bool
LineDrawer::MakeProgram()
{
    if (!this->programTried)
    {
        // Set before the attempt, so a program the device refused is not compiled again on later
        // calls; they just report that there is none.
        this->programTried = true;
        if (Ok == this->device->CreateProgram(VertexShader, PixelShader, &this->program, nullptr))
        {
            this->colorLocation = this->program->FindUniform("Color");
        }
    }
    return nullptr != this->program;
}

//------------------------------------------------------------------------------
Result
LineDrawer::Draw(const float* points, uint32_t count, uint32_t color)
{
    if (!this->inBegin || !points || (count < 2))
    {
        return InvalidCall;
    }
    const float sx = 2.0f / (float)this->targetWidth, sy = 2.0f / (float)this->targetHeight;
    // The member vector keeps its capacity between draws, so a strip no longer than an earlier one
    // allocates nothing.
    this->clipPoints.resize((size_t)count * 2);
    for (uint32_t i = 0; i < count; i++)
    {
        // pixel centres, with the image's rows going down
        this->clipPoints[2 * i] = (points[2 * i] + 0.5f) * sx - 1.0f;
        // With a height of 16, sy is 0.125: row 0 gives 1 - 0.0625 = 0.9375, near the top, and row
        // 15 gives -0.9375.
        this->clipPoints[2 * i + 1] = 1.0f - (points[2 * i + 1] + 0.5f) * sy;
    }
    // Reorders ARGB to the RGBA of the shader: 0x80FF0000 becomes (1, 0, 0, 0.502).
    const float rgba[4] = {((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f, ((color >> 24) & 0xFF) / 255.0f};
    this->device->SetProgram(this->program);
    this->device->SetVertexDeclaration(this->declaration);
    this->device->SetUniformFloats(this->colorLocation, rgba, 1);
    // A strip of count points has count - 1 segments, so 5 points draw 4 lines.
    return this->device->DrawPrimitiveUP(LineStrip, count - 1, this->clipPoints.data(), 2 * sizeof(float));
}

//------------------------------------------------------------------------------
Result
LineDrawer::End()
{
    if (!this->inBegin)
    {
        return InvalidCall;
    }
    this->inBegin = false;
    this->overlay.Restore(this->device);
    return Ok;
}
} // namespace Gfx

#pragma once
//------------------------------------------------------------------------------
//  GLFixture
//
//  A headless GL device (EGL surfaceless) with helpers for pixel tests on
//  small render-target textures: raw GLSL programs, a full-target quad,
//  and reading a target back as bytes, top row first.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/gl/glsystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Gfx
{
class Program;
class Surface;
class Texture;
class VertexDeclaration;
}

class GLFixture : public testing::Test
{
protected:
    /// a render-target texture and its level surface
    struct Target
    {
        Gfx::Texture* texture = nullptr;
        Gfx::Surface* surface = nullptr;
    };

    void SetUp() override;
    void TearDown() override;

    /// a render-target texture of a size and format, bound as the target
    Target MakeTarget(uint32_t width, uint32_t height, Gfx::Format format);
    /// release a target
    void Release(Target& target);
    /// a program from GLSL sources, made current
    Gfx::Program* MakeProgram(const char* vertexSource, const char* pixelSource);
    /// the target's pixels, top row first
    std::vector<uint8_t> Read(const Target& target, uint32_t bytesPerPixel);
    /// draw triangles (x, y, z per vertex) from main memory
    void DrawTriangles(const std::vector<float>& xyz);
    /// set the "Color" uniform of a program
    void SetColor(Gfx::Program* program, float r, float g, float b, float a);
    /// a row-major identity with a translation row
    static std::vector<float> Translation(float x, float y, float z);

    Gfx::GLSystem system;
    Gfx::Device* device = nullptr;
    Gfx::VertexDeclaration* positions = nullptr;
    std::vector<Gfx::Program*> programs;

    /// positions times "ModelViewProjection" (row vectors), "Color" out, user clip planes
    static const char* const ColorVertexShader;
    static const char* const ColorPixelShader;
};

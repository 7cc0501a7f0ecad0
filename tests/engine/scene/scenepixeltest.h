#pragma once
//------------------------------------------------------------------------------
//  ScenePixelTest
//
//  The scene fixture on the OpenGL device (EGL surfaceless, Mesa), with the
//  read-back of a render target's pixels.
//------------------------------------------------------------------------------
#include "scenerendertest.h"
#include "support/headlessglsystem.h"

#include <cstdint>
#include <vector>

class nShader2;
class nTexture2;

class ScenePixelTest : public SceneRenderTest
{
protected:
    void SetUp() override;

    /// the B, G, R, A bytes of a target's rows, top row first
    std::vector<uint8_t> Pixels(nTexture2* target, int width = 4, int height = 4);
    /// the render path's 4 × 4 scene target
    nTexture2* SceneTarget();
    /// cover the current target with a full-screen box in a shader's first pass, end the scene and the frame,
    /// and read back a square target
    std::vector<uint8_t> CoverAndReadBack(nShader2* shader, nTexture2* target, int size);

    HeadlessGLSystem glSystem;
};

#pragma once
//------------------------------------------------------------------------------
//  RenderPathFixture
//
//  A graphics server on the recording device with a 1024 × 768 display,
//  the resource, variable and shadow servers and the test effects, and
//  render paths opened from the test data the way the scene server opens
//  them.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "kernel/nkernelserver.h"
#include "renderpath/nrenderpath2.h"
#include "support/tempfolder.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// expect the four components of a vector
void ExpectVector(const vector4& v, float x, float y, float z, float w);

class RenderPathFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// open the display in a mode, 1024 × 768 windowed unless the test changes it
    void OpenDisplay();
    /// open a render path file of the test data: OpenXml, Open, CloseXml
    nRenderPath2& Open(const char* file);
    /// the path of a render path file of the test data
    static std::string DataPath(const char* file);
    /// the handle of a global variable name
    static nVariable::Handle Handle(const char* name);
    /// a loaded A8R8G8B8 render target texture of a resource name and size
    nTexture2* NewTarget(const char* name, int width, int height);
    /// write "textures:copysource.dds", the texture quad.xml names, into a temporary textures folder
    void WriteCopySource();
    /// the B, G, R, A bytes of the copy source, top row first
    static std::vector<uint8_t> CopySourcePixels();

    /// the size of the copy source
    static constexpr int CopyWidth = 7;
    static constexpr int CopyHeight = 5;

    Gfx::CallLog& Log() { return this->system.GetLog(); }

    TempFolder folder;
    Gfx::RecordingSystem system;
    /// the device system of the server, the recording one unless a test chooses another before SetUp
    Gfx::System* deviceSystem = &system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nDisplayMode2 mode;
    nD3D9Server* gfx = nullptr;
    std::unique_ptr<nRenderPath2> renderPath;
};

#pragma once
//------------------------------------------------------------------------------
//  ImageFixture
//
//  Image file tests: a temporary folder, independent tools (Python with PIL,
//  ImageMagick) that make and read files there, and a recording device to
//  load textures into.
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsystem.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gfx
{
class Device;
class Texture;
}

class ImageFixture : public testing::Test
{
public:
    /// Python: dds(path, width, height, levels, pixelformat(7 values), caps2, data) writes a DDS file
    static const char* const DdsScript;

protected:
    void SetUp() override;
    void TearDown() override;

    /// a path in the temporary folder
    std::string PathOf(const std::string& name) const;
    /// run a Python script (written to a file) with arguments; its output, with a failed status a test failure
    std::string Python(const std::string& script, const std::string& args);
    /// run ImageMagick's convert with arguments
    std::string Convert(const std::string& args);
    /// the bytes of a file
    static std::vector<uint8_t> ReadFile(const std::string& path);
    /// write bytes to a file
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    /// the packed texels of a level of a face of a lockable texture
    static std::vector<uint8_t> ReadLevel(Gfx::Texture* texture, uint32_t face, uint32_t level);

    TempFolder folder;
    Gfx::RecordingSystem system;
    Gfx::Device* device = nullptr;
};

//------------------------------------------------------------------------------
//  imagefuzz.cc
//
//  Image files (DDS, JPEG, PNG) through the texture loader on a recording
//  device: the image info, a 2D or cube texture, and a loaded texture
//  written back as DDS and PNG. Every input must be refused or loaded
//  without reading past its bytes.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/image/textureloader.h"
#include "gfx/image/texturesaver.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/texture.h"

#include <vector>

namespace
{
/// a recording device made on first use
Gfx::Device*
TheDevice()
{
    static Gfx::RecordingSystem system;
    static Gfx::Device* device = nullptr;
    if (!device)
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = 8;
        params.backBufferHeight = 8;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        params.windowed = 1;
        system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &device);
    }
    return device;
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Gfx::Device* device = TheDevice();
    Gfx::ImageInfo info;
    if (!Gfx::Succeeded(Gfx::TextureLoader::GetImageInfo(data, size, &info)))
    {
        return 0;
    }
    Gfx::Texture* texture = nullptr;
    Gfx::Result r = (Gfx::RTypeCubeTexture == info.resourceType) ? Gfx::TextureLoader::CreateCubeTexture(device, data, size, 0, Gfx::PoolManaged, &texture)
                                                                 : Gfx::TextureLoader::CreateTexture(device, data, size, 0, Gfx::PoolManaged, 1, &texture);
    if (Gfx::Succeeded(r))
    {
        std::vector<uint8_t> out;
        Gfx::TextureSaver::EncodeTexture(device, texture, Gfx::ImageDds, &out);
        Gfx::TextureSaver::EncodeTexture(device, texture, Gfx::ImagePng, &out);
        texture->Release();
    }
    return 0;
}

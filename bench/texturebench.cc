//------------------------------------------------------------------------------
//  bench/texturebench.cc
//
//  Texture loading against the bare library calls, on one headless GL
//  context: a 1024 × 1024 DXT1 DDS file with its mips through the texture
//  loader (parse, create, lock, copy, upload) against glCompressedTexImage2D
//  of the same level bytes; and decoding a 1024 × 1024 JPEG through our
//  reader against plain libjpeg into the same texel layout. Uploads end
//  with glFinish on both sides.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsystem.h"
#include "gfx/image/ddswriter.h"
#include "gfx/image/jpegreader.h"
#include "gfx/image/jpegwriter.h"
#include "gfx/image/textureloader.h"
#include "gfx/texture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace TextureBench
{
// A power of two, so each mip level halves exactly and Edge >> level is the true edge of a level.
constexpr uint32_t Edge = 1024;

/// a headless device and the two files
struct Scene
{
    Gfx::GLSystem system;
    Gfx::Device* device = nullptr;
    std::vector<uint8_t> dds;
    std::vector<uint8_t> jpeg;

    // Without a device the constructor returns early and leaves the pointer null, which the two
    // upload benchmarks test in order to skip themselves.
    Scene()
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = 64;
        params.backBufferHeight = 64;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        if (Gfx::Ok != this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &this->device))
        {
            std::fprintf(stderr, "texturebench: no GL context: %s\n", this->system.GetLastError().c_str());
            return;
        }
        uint32_t levels = Gfx::LevelCount(0, Edge, Edge);
        Gfx::DdsWriter::WriteHeader(Gfx::FmtDXT1, Edge, Edge, levels, false, &this->dds);
        for (uint32_t level = 0; level < levels; level++)
        {
            uint32_t e = Edge >> level;
            // DXT1 stores blocks of 4 × 4 texels in 8 bytes each. Level 0 has 256 rows of 256
            // blocks, 524288 bytes, and a 1 × 1 level still takes a whole block.
            size_t bytes = (size_t)Gfx::RowPitch(Gfx::FmtDXT1, e) * Gfx::RowCount(Gfx::FmtDXT1, e);
            for (size_t i = 0; i < bytes; i++)
            {
                // Any bytes form valid DXT1 blocks, so a simple pattern will do; adding the level
                // makes the levels differ.
                this->dds.push_back((uint8_t)(i * 131 + level));
            }
        }
        std::vector<uint8_t> rgb((size_t)Edge * Edge * 3);
        for (size_t i = 0; i < rgb.size(); i++)
        {
            // i / 3 is the texel number, from which the column and the row are taken and combined
            // by XOR. The three channels are set apart by 0, 85 and 170: column 0, row 1, channel
            // 1 gives 0 ^ 1 ^ 85 = 84.
            rgb[i] = (uint8_t)((i / 3 % Edge) ^ (i / 3 / Edge) ^ (i % 3 * 85));
        }
        Gfx::JpegWriter::Encode(rgb.data(), Edge, Edge, 90, &this->jpeg);
    }

    ~Scene()
    {
        delete this->device;
    }
};

// Built on the first call and shared by the benchmarks. They call it ahead of their loops, so
// making the files is not timed.
Scene&
TheScene()
{
    static Scene scene;
    return scene;
}
} // namespace TextureBench

using namespace TextureBench;

static void
BM_LoadDdsThroughLoader(benchmark::State& state)
{
    Scene& scene = TheScene();
    if (!scene.device)
    {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state)
    {
        Gfx::Texture* texture = nullptr;
        Gfx::TextureLoader::CreateTexture(scene.device, scene.dds.data(), scene.dds.size(), 0, Gfx::PoolManaged, 0, &texture);
        glFinish();
        // Released in each iteration, so the next one creates its texture from scratch.
        texture->Release();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)scene.dds.size());
}

static void
BM_RawCompressedTexImage(benchmark::State& state)
{
    Scene& scene = TheScene();
    if (!scene.device)
    {
        state.SkipWithError("no GL context");
        return;
    }
    uint32_t levels = Gfx::LevelCount(0, Edge, Edge);
    for (auto _ : state)
    {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default maximum level is far higher than the chain, so it is set to the index of the
        // last level uploaded.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, (GLint)levels - 1);
        // The level bytes follow the 4-byte DDS magic and the 124-byte header. The sizes below are
        // computed as in Scene, so the offsets match what was written there; level 1 starts at 128
        // + 524288 = 524416.
        size_t offset = 128;
        for (uint32_t level = 0; level < levels; level++)
        {
            uint32_t e = Edge >> level;
            GLsizei bytes = (GLsizei)(Gfx::RowPitch(Gfx::FmtDXT1, e) * Gfx::RowCount(Gfx::FmtDXT1, e));
            glCompressedTexImage2D(GL_TEXTURE_2D, (GLint)level, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, (GLsizei)e, (GLsizei)e, 0, bytes, scene.dds.data() + offset);
            offset += (size_t)bytes;
        }
        glFinish();
        glDeleteTextures(1, &name);
    }
    // The count includes the 128 header bytes, as it does in the loader benchmark, so the two
    // rates compare directly.
    state.SetBytesProcessed(state.iterations() * (int64_t)scene.dds.size());
}

static void
BM_DecodeJpegThroughReader(benchmark::State& state)
{
    Scene& scene = TheScene();
    // Kept outside the loop, so its memory can be reused from one decode to the next.
    std::vector<uint8_t> texels;
    for (auto _ : state)
    {
        uint32_t width = 0, height = 0;
        bool decoded = Gfx::JpegReader::Decode(scene.jpeg.data(), scene.jpeg.size(), &texels, &width, &height);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetItemsProcessed(state.iterations() * Edge * Edge);
}

static void
BM_DecodeJpegPlainLibjpeg(benchmark::State& state)
{
    Scene& scene = TheScene();
    std::vector<uint8_t> texels((size_t)Edge * Edge * 4);
    for (auto _ : state)
    {
        jpeg_decompress_struct info;
        jpeg_error_mgr error;
        // The error manager has to be in place before the decompressor is created, since creation
        // already reports its errors through it.
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, scene.jpeg.data(), (unsigned long)scene.jpeg.size());
        jpeg_read_header(&info, TRUE);
        // Reading the header chooses a default output format, so this comes after it, and before
        // the start of decompression, which fixes the format. BGRX is a libjpeg-turbo extension
        // with four bytes per texel, hence the factor 4 in the buffer size.
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height)
        {
            // jpeg_read_scanlines advances output_scanline, which moves the target and ends the
            // loop. Row 1 starts at byte 1024 * 4 = 4096.
            JSAMPROW row = texels.data() + (size_t)info.output_scanline * info.output_width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(texels.data());
    }
    // One item is one texel, 1048576 per decoded image.
    state.SetItemsProcessed(state.iterations() * Edge * Edge);
}

BENCHMARK(BM_LoadDdsThroughLoader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCompressedTexImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpegThroughReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpegPlainLibjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

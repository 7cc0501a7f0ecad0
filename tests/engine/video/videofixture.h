#pragma once
//------------------------------------------------------------------------------
//  tests/engine/video/videofixture.h
//
//  A kernel with an open video server and a recording graphics server for
//  the textures, in a temporary folder where the tests write their clips
//  with the clip writer. Pictures are planar 4:2:0; textures are
//  A8R8G8B8 and read back as B, G, R, A rows. The helpers before the
//  fixture serve any graphics server.
//------------------------------------------------------------------------------
#include "clipwriter/theoraclipwriter.h"
#include "gfx2/ntexture2.h"
#include "kernel/nkernelserver.h"
#include "kernel/ntimeserver.h"
#include "support/python.h"
#include "support/recordinggfx.h"
#include "support/tempfolder.h"
#include "video/noggtheoraplayer.h"
#include "video/nvideoserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

/// one picture: Y of width × height, U and V of the halved size rounded up
struct YuvPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y, u, v;

    /// one value per plane everywhere
    static YuvPicture Flat(int w, int h, uint8_t y, uint8_t u, uint8_t v)
    {
        YuvPicture p;
        p.width = w;
        p.height = h;
        p.y.assign((size_t)w * h, y);
        p.u.assign((size_t)Tools::TheoraClipWriter::ChromaSize(w) * Tools::TheoraClipWriter::ChromaSize(h), u);
        p.v = p.u;
        std::fill(p.v.begin(), p.v.end(), v);
        return p;
    }

    /// grey with one luma value in the top half and another in the bottom half
    static YuvPicture Halves(int w, int h, uint8_t top, uint8_t bottom)
    {
        YuvPicture p = Flat(w, h, top, 128, 128);
        std::fill(p.y.begin() + (ptrdiff_t)w * (h / 2), p.y.end(), bottom);
        return p;
    }

    /// smooth ramps in every plane, so that a shifted picture shows
    static YuvPicture Ramps(int w, int h)
    {
        YuvPicture p = Flat(w, h, 0, 0, 0);
        for (int i = 0; i < h; i++)
        {
            for (int j = 0; j < w; j++)
            {
                p.y[(size_t)i * w + j] = (uint8_t)(24 + i * 5 + j * 2);
            }
        }
        const int cw = Tools::TheoraClipWriter::ChromaSize(w);
        for (int i = 0; i < Tools::TheoraClipWriter::ChromaSize(h); i++)
        {
            for (int j = 0; j < cw; j++)
            {
                p.u[(size_t)i * cw + j] = (uint8_t)(80 + j * 4);
                p.v[(size_t)i * cw + j] = (uint8_t)(180 - i * 4);
            }
        }
        return p;
    }
};

/// write a clip of pictures of one size; false when the writer failed
inline bool
WriteVideoClip(const std::string& path, const std::vector<YuvPicture>& pictures, int picX = 0, int picY = 0)
{
    Tools::TheoraClipWriter writer;
    Tools::TheoraClipWriter::Format format;
    format.width = pictures.empty() ? 16 : pictures[0].width;
    format.height = pictures.empty() ? 16 : pictures[0].height;
    format.picX = picX;
    format.picY = picY;
    bool ok = writer.Open(path, format);
    for (const YuvPicture& p : pictures)
    {
        ok = ok && writer.AddFrame(p.y.data(), p.u.data(), p.v.data());
    }
    return writer.Close() && ok;
}

/// an empty A8R8G8B8 texture of the graphics server, every byte set to a value
inline nTexture2*
NewFilledTexture(nGfxServer2* gfxServer, const char* name, int w, int h, uint8_t fill)
{
    nTexture2* tex = gfxServer->NewTexture(name);
    tex->SetUsage(nTexture2::CreateEmpty);
    tex->SetType(nTexture2::TEXTURE_2D);
    tex->SetFormat(nTexture2::A8R8G8B8);
    tex->SetWidth((ushort)w);
    tex->SetHeight((ushort)h);
    EXPECT_TRUE(tex->Load());
    nTexture2::LockInfo info;
    EXPECT_TRUE(tex->Lock(nTexture2::WriteOnly, 0, info));
    for (int row = 0; row < h; row++)
    {
        std::memset(static_cast<uint8_t*>(info.data) + (ptrdiff_t)row * info.pitch, fill, (size_t)w * 4);
    }
    tex->Unlock(0);
    return tex;
}

/// a clip's frames as ffmpeg decodes them, planar in the clip's own chroma format (4:2:0, 4:2:2 or
/// 4:4:4) of the picture's size, cropped exactly to the picture ("unaligned") with no scaler involved,
/// converted to B, G, R, A the way the player converts: one chroma sample for each block of luma it
/// covers from the picture's corner (the clip writer keeps the picture's offsets even), studio-range
/// BT.601 in 8.8 fixed point
inline std::vector<uint8_t>
FfmpegFrames(const std::string& path, int width, int height)
{
    std::string pixelFormat = TestSupport::RunCommand("ffprobe -v error -select_streams v:0 -show_entries stream=pix_fmt "
                                                      "-of default=noprint_wrappers=1:nokey=1 '" + path + "'");
    pixelFormat = pixelFormat.substr(0, pixelFormat.find('\n'));
    const int xShift = (pixelFormat == "yuv444p") ? 0 : 1;
    const int yShift = (pixelFormat == "yuv420p") ? 1 : 0;
    EXPECT_TRUE((pixelFormat == "yuv420p") || (pixelFormat == "yuv422p") || (pixelFormat == "yuv444p")) << pixelFormat;
    int status = -1;
    const std::string planes = TestSupport::RunCommand("ffmpeg -v error -flags unaligned -i '" + path + "' -an -f rawvideo -pix_fmt "
                                                       + pixelFormat + " - 2>/dev/null", &status);
    EXPECT_EQ(status, 0) << "ffmpeg failed on " << path;
    const int chromaWidth = (width + xShift) >> xShift;
    const size_t lumaBytes = (size_t)width * height;
    const size_t chromaBytes = (size_t)chromaWidth * ((height + yShift) >> yShift);
    const size_t frameBytes = lumaBytes + 2 * chromaBytes;
    std::vector<uint8_t> frames;
    for (size_t at = 0; at + frameBytes <= planes.size(); at += frameBytes)
    {
        const uint8_t* y = (const uint8_t*)planes.data() + at;
        const uint8_t* u = y + lumaBytes;
        const uint8_t* v = u + chromaBytes;
        for (int i = 0; i < height; i++)
        {
            for (int j = 0; j < width; j++)
            {
                const size_t chroma = (size_t)(i >> yShift) * chromaWidth + (j >> xShift);
                const int c = 298 * (y[(size_t)i * width + j] - 16);
                const int d = u[chroma] - 128;
                const int e = v[chroma] - 128;
                frames.push_back((uint8_t)std::clamp((c + 516 * d + 128) >> 8, 0, 255));
                frames.push_back((uint8_t)std::clamp((c - 100 * d - 208 * e + 128) >> 8, 0, 255));
                frames.push_back((uint8_t)std::clamp((c + 409 * e + 128) >> 8, 0, 255));
                frames.push_back(255);
            }
        }
    }
    return frames;
}

/// the largest difference of B, G and R between two pictures; alpha must be 255 in both
inline int
LargestColourDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int largest = (a.size() == b.size()) ? 0 : 255;
    for (size_t i = 0; i < std::min(a.size(), b.size()); i++)
    {
        largest = std::max(largest, (3 == i % 4) ? (a[i] == b[i] ? 0 : 255) : std::abs((int)a[i] - (int)b[i]));
    }
    return largest;
}

class VideoTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("videotest"));
        ASSERT_TRUE(this->gfx.Open(64, 64));
        this->server = static_cast<nVideoServer*>(this->kernel.New("nvideoserver", "/sys/servers/video"));
        ASSERT_TRUE(this->server->Open());
        this->kernel.GetTimeServer()->StopTime();
        this->kernel.GetTimeServer()->SetTime(1.0);
    }

    void TearDown() override
    {
        if (this->server && this->server->IsOpen())
        {
            this->server->Close();
        }
        if (this->server)
        {
            this->server->Release();
        }
        for (nTexture2* tex : this->textures)
        {
            tex->Release();
        }
        this->folder.Leave();
    }

    /// a path in the temporary folder
    std::string PathOf(const std::string& name) const
    {
        return (this->folder.Path() / name).string();
    }

    /// write a clip of pictures of one size into the folder; the path, empty when the writer failed
    std::string WriteClip(const std::string& name, const std::vector<YuvPicture>& pictures, int picX = 0, int picY = 0)
    {
        return WriteVideoClip(this->PathOf(name), pictures, picX, picY) ? this->PathOf(name) : std::string();
    }

    /// an empty A8R8G8B8 texture of a size, every byte set to a value; released after the server
    nTexture2* NewTexture(const char* name, int w, int h, uint8_t fill)
    {
        nTexture2* tex = NewFilledTexture(this->gfx.Get(), name, w, h, fill);
        this->textures.push_back(tex);
        return tex;
    }

    /// a texture's texels, rows packed
    static std::vector<uint8_t> ReadTexture(nTexture2* tex)
    {
        const int w = tex->GetWidth(), h = tex->GetHeight();
        std::vector<uint8_t> texels((size_t)w * h * 4);
        nTexture2::LockInfo info;
        EXPECT_TRUE(tex->Lock(nTexture2::ReadOnly, 0, info));
        for (int row = 0; row < h; row++)
        {
            std::memcpy(&texels[(size_t)row * w * 4], static_cast<const uint8_t*>(info.data) + (ptrdiff_t)row * info.pitch, (size_t)w * 4);
        }
        tex->Unlock(0);
        return texels;
    }

    /// a player of the server for a file into a texture; the list's reference keeps it
    nOggTheoraPlayer* NewPlayer(const std::string& path, nTexture2* tex, int loopType = 1)
    {
        nVideoPlayer* player = this->server->NewVideoPlayer("");
        player->SetFilename(path.c_str());
        player->SetTexture(tex);
        player->SetRenderToTexture(true);
        player->SetLoopType(loopType);
        player->Release();
        return static_cast<nOggTheoraPlayer*>(player);
    }

    TempFolder folder;
    nKernelServer kernel;
    RecordingGfx gfx{&this->kernel};
    nVideoServer* server = nullptr;
    std::vector<nTexture2*> textures;
};

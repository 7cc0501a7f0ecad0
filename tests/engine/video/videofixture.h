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

/// every frame of a clip as ffmpeg decodes and converts it to B, G, R, A: cropped exactly to the
/// picture ("unaligned"), with the nearest chroma sample and exact rounding
inline std::vector<uint8_t>
FfmpegFrames(const std::string& path)
{
    int status = -1;
    std::string out = TestSupport::RunCommand("ffmpeg -v error -flags unaligned -i '" + path +
                                              "' -an -sws_flags neighbor+accurate_rnd+full_chroma_int -f rawvideo -pix_fmt bgra - 2>/dev/null",
                                              &status);
    EXPECT_EQ(status, 0) << "ffmpeg failed on " << path;
    return std::vector<uint8_t>(out.begin(), out.end());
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

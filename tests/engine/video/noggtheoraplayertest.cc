//------------------------------------------------------------------------------
//  tests/engine/video/noggtheoraplayertest.cc
//
//  The Ogg Theora player: colours, pictures against ffmpeg's decoder,
//  one frame per trigger, looping, texture sizes and the failures.
//------------------------------------------------------------------------------
#include "engine/video/videofixture.h"
#include "gfx/texture.h"
#include "gfx2/nd3d9texture.h"
#include "support/glgfx.h"
#include "support/printcapture.h"

namespace
{
/// one BGRA texel
std::vector<int>
Texel(const std::vector<uint8_t>& texels, int width, int x, int y)
{
    // Expects rows packed without padding, as ReadTexture returns them. In a picture 32 wide,
    // texel (5, 3) starts at byte (3 * 32 + 5) * 4 = 404.
    const uint8_t* p = &texels[((size_t)y * width + x) * 4];
    return { p[0], p[1], p[2], p[3] };
}

// A luma value and the grey expected in B, G and R once the video range 16 to 235 is stretched to
// 0 to 255.
struct GreyCase
{
    uint8_t y;
    uint8_t grey;
};

class TheoraGreyTest : public VideoTest, public testing::WithParamInterface<GreyCase> {};

// The picture's size, its offset inside the coded frame and the number of frames ffmpeg must
// return. The name also becomes the test's suffix.
struct FfmpegCase
{
    const char* name;
    int width;
    int height;
    int picX;
    int picY;
    int numFrames;
};

class TheoraFfmpegTest : public VideoTest, public testing::WithParamInterface<FfmpegCase> {};

class TheoraPlayerTest : public VideoTest
{
protected:
    /// the two-frame clip: top half bright then dark
    std::string HalvesClip()
    {
        return this->WriteClip("halves.ogg", { YuvPicture::Halves(32, 32, 200, 50), YuvPicture::Halves(32, 32, 50, 200) });
    }
};
} // namespace

TEST_P(TheoraGreyTest, FlatLumaBecomesItsVideoRangeGrey)
{
    const GreyCase& c = GetParam();
    // Chroma 128 is neutral: it adds nothing to B, G or R, so the result depends on luma alone.
    std::string clip = this->WriteClip("flat.ogg", { YuvPicture::Flat(16, 16, c.y, 128, 128) });
    ASSERT_FALSE(clip.empty());
    // The texture starts at 0 in alpha too, so the 255 expected below must have been written by
    // the player.
    nTexture2* tex = this->NewTexture("flat", 16, 16, 0);
    nOggTheoraPlayer* player = this->NewPlayer(clip, tex);
    ASSERT_TRUE(player->Open());
    this->server->Trigger();
    std::vector<uint8_t> texels = ReadTexture(tex);
    for (int i = 0; i < 16 * 16; i++)
    {
        ASSERT_EQ(Texel(texels, 16, i % 16, i / 16), (std::vector<int>{ c.grey, c.grey, c.grey, 255 })) << "texel " << i;
    }
    player->Close();
}

// With the fixture's formula, luma 126 gives (298 * 110 + 128) >> 8 = 128, luma 16 gives 0 and
// luma 235 gives (298 * 219 + 128) >> 8 = 255.
INSTANTIATE_TEST_SUITE_P(Cases, TheoraGreyTest, testing::Values(
    GreyCase{ 126, 128 },
    GreyCase{ 16, 0 },
    GreyCase{ 235, 255 }));

TEST_P(TheoraFfmpegTest, FramesMatchFfmpegsDecoder)
{
    const FfmpegCase& c = GetParam();
    std::string clip;
    // The name alone selects the stored clip; its row must state the size and frame count of that
    // file, and its offsets are not used.
    if (0 == std::strcmp(c.name, "theoravorbis"))
    {
        clip = TEST_DATA_DIR "/video/theoravorbis.ogg";
    }
    else
    {
        // The two pictures differ, so a player that stays on its first frame fails at frame 1.
        clip = this->WriteClip("clip.ogg", { YuvPicture::Ramps(c.width, c.height), YuvPicture::Halves(c.width, c.height, 200, 50) }, c.picX, c.picY);
    }
    ASSERT_FALSE(clip.empty());
    const std::vector<uint8_t> reference = FfmpegFrames(clip, c.width, c.height);
    const size_t frameBytes = (size_t)c.width * c.height * 4;
    // Must hold before the loop, which cuts one frame after another out of the reference and would
    // otherwise run past its end. A 33 × 17 frame takes 2244 bytes, so frame 1 starts at byte
    // 2244.
    ASSERT_EQ(reference.size(), frameBytes * c.numFrames) << "ffmpeg's frames";

    nTexture2* tex = this->NewTexture("video", c.width, c.height, 0);
    nOggTheoraPlayer* player = this->NewPlayer(clip, tex);
    ASSERT_TRUE(player->Open());
    EXPECT_EQ(player->GetWidth(), c.width);
    EXPECT_EQ(player->GetHeight(), c.height);
    for (int frame = 0; frame < c.numFrames; frame++)
    {
        this->server->Trigger();
        const std::vector<uint8_t> expected(reference.begin() + frameBytes * frame, reference.begin() + frameBytes * (frame + 1));
        // both decoders give the same planes, and they are converted alike
        EXPECT_EQ(LargestColourDifference(ReadTexture(tex), expected), 0) << "frame " << frame;
    }
    player->Close();
}

// the 40 × 30 picture sits at (4, 2) of a 48 × 32 frame: a picture read from the wrong place differs;
// odd sizes leave a last chroma sample that serves one luma column or row only
INSTANTIATE_TEST_SUITE_P(Cases, TheoraFfmpegTest, testing::Values(
    FfmpegCase{ "square32", 32, 32, 0, 0, 2 },
    FfmpegCase{ "offset40x30", 40, 30, 4, 2, 2 },
    FfmpegCase{ "odd33x17", 33, 17, 0, 0, 2 },
    FfmpegCase{ "odd37x21at2x4", 37, 21, 2, 4, 2 },
    FfmpegCase{ "theoravorbis", 32, 24, 0, 0, 5 }),
    [](const testing::TestParamInfo<FfmpegCase>& info) { return std::string(info.param.name); });

TEST_F(TheoraPlayerTest, HalvesShowTopHalfFirstAndAdvanceOneFramePerTrigger)
{
    nTexture2* tex = this->NewTexture("video", 32, 32, 0);
    nOggTheoraPlayer* player = this->NewPlayer(this->HalvesClip(), tex);
    ASSERT_TRUE(player->Open());
    // Opening shows no picture yet: the index stays at -1 until the first trigger.
    EXPECT_EQ(player->GetFrameIndex(), -1);
    EXPECT_FLOAT_EQ(player->GetFps(), 25.0f);

    // whatever time passes, one frame per trigger
    player->Trigger(0.0);
    std::vector<uint8_t> first = ReadTexture(tex);
    EXPECT_EQ(player->GetFrameIndex(), 0);
    // Luma 200 converts to 214 and luma 50 to 40, so the limits 200 and 50 leave some room for
    // coding loss. Rows 3 and 28 lie well away from the edge at row 16.
    EXPECT_GT(Texel(first, 32, 5, 3)[0], 200);
    EXPECT_LT(Texel(first, 32, 5, 28)[0], 50);
    // Ten seconds at 25 frames per second would be 250 frames, yet the index moves by one.
    player->Trigger(10.0);
    std::vector<uint8_t> second = ReadTexture(tex);
    EXPECT_EQ(player->GetFrameIndex(), 1);
    EXPECT_LT(Texel(second, 32, 5, 3)[0], 50);
    EXPECT_GT(Texel(second, 32, 5, 28)[0], 200);
    EXPECT_GT(player->GetFrameTime(), 0.0);
    player->Close();
}

TEST_F(TheoraPlayerTest, LoopTypeOneRestartsAndOtherTypesKeepTheLastFrame)
{
    const std::string clip = this->HalvesClip();
    for (int loopType : { 1, 0, 2 })
    {
        nTexture2* tex = this->NewTexture("video", 32, 32, 0);
        nOggTheoraPlayer* player = this->NewPlayer(clip, tex, loopType);
        ASSERT_TRUE(player->Open());
        this->server->Trigger();
        const std::vector<uint8_t> first = ReadTexture(tex);
        this->server->Trigger();
        const std::vector<uint8_t> last = ReadTexture(tex);
        // The clip has two frames, so this third trigger is the one that runs past its end.
        this->server->Trigger();
        if (1 == loopType)
        {
            EXPECT_EQ(ReadTexture(tex), first) << "the first frame follows the last";
            // The index counts the frames shown and is not reset by the restart: 0, 1, then 2 for
            // the first frame again.
            EXPECT_EQ(player->GetFrameIndex(), 2);
            EXPECT_TRUE(player->IsDecoding());
        }
        else
        {
            EXPECT_EQ(ReadTexture(tex), last) << "loop type " << loopType;
            EXPECT_EQ(player->GetFrameIndex(), 1);
            EXPECT_FALSE(player->IsDecoding());
        }
        player->Close();
        // Takes the player off the server's list, so that the next round's triggers reach only the
        // new player.
        this->server->DeleteVideoPlayer(player);
    }
}

TEST_F(TheoraPlayerTest, TexturesOfOtherSizesGetTheOverlap)
{
    const std::string clip = this->HalvesClip();
    nTexture2* exact = this->NewTexture("exact", 32, 32, 0);
    nTexture2* large = this->NewTexture("large", 48, 40, 0x11);
    nTexture2* small = this->NewTexture("small", 16, 8, 0x11);
    for (nTexture2* tex : { exact, large, small })
    {
        // The pointer is not kept: the server's list holds the player, and the loop at the end
        // finds it there again.
        ASSERT_TRUE(this->NewPlayer(clip, tex)->Open());
    }
    // One trigger brings all three players to the clip's first frame, so their textures can be
    // compared with each other.
    this->server->Trigger();
    const std::vector<uint8_t> picture = ReadTexture(exact);
    const std::vector<uint8_t> largeTexels = ReadTexture(large);
    const std::vector<uint8_t> smallTexels = ReadTexture(small);
    for (int y = 0; y < 40; y++)
    {
        for (int x = 0; x < 48; x++)
        {
            const bool inside = (x < 32) && (y < 32);
            // The picture is copied unscaled from the top left corner. Texel (40, 10) lies outside
            // the 32 × 32 picture and keeps the fill 0x11 in all four bytes, alpha included.
            ASSERT_EQ(Texel(largeTexels, 48, x, y), inside ? Texel(picture, 32, x, y) : std::vector<int>(4, 0x11)) << x << ", " << y;
        }
    }
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 16; x++)
        {
            ASSERT_EQ(Texel(smallTexels, 16, x, y), Texel(picture, 32, x, y)) << x << ", " << y;
        }
    }
    for (int i = 0; i < this->server->GetNumPlayers(); i++)
    {
        this->server->GetPlayerAt(i)->Close();
    }
}

TEST_F(TheoraPlayerTest, FilesWithoutPlayableVideoDoNotOpen)
{
    // Without pictures the writer gets a 16 × 16 format and no frame, which leaves a stream of
    // headers only.
    const std::string headersOnly = this->WriteClip("headers.ogg", {});
    struct Case { std::string path; bool opens; } cases[] = {
        { this->PathOf("missing.ogg"), false },
        { TEST_DATA_DIR "/video/audioonly.ogg", false },
        // a stream without frames must not rewind for ever at its end
        { headersOnly, true },
    };
    for (const Case& c : cases)
    {
        PrintCapture capture;
        nTexture2* tex = this->NewTexture("video", 16, 16, 0x22);
        nOggTheoraPlayer* player = this->NewPlayer(c.path, tex);
        ASSERT_EQ(player->Open(), c.opens) << c.path;
        EXPECT_EQ(player->IsOpen(), c.opens) << c.path;
        if (c.opens)
        {
            this->server->Trigger();
            // The player has loop type 1, so it would restart at the end; finding no frame at all
            // must end the decoding instead.
            EXPECT_FALSE(player->IsDecoding());
            EXPECT_EQ(player->GetFrameIndex(), -1);
            player->Close();
        }
        else
        {
            EXPECT_TRUE(capture.Contains("nOggTheoraPlayer::Open(): ")) << capture.Text();
        }
        // By now the player is closed or was never opened but is still listed, and the server's
        // trigger has to cope with that.
        this->server->Trigger();
    }
}

TEST_F(TheoraPlayerTest, AFailedLockLeavesTheTextureUntouched)
{
    nTexture2* tex = this->NewTexture("video", 32, 32, 0x33);
    nOggTheoraPlayer* player = this->NewPlayer(this->HalvesClip(), tex);
    ASSERT_TRUE(player->Open());
    // the test holds the level locked, so the player's lock fails
    nTexture2::LockInfo info;
    ASSERT_TRUE(tex->Lock(nTexture2::WriteOnly, 0, info));
    this->server->Trigger();
    const uint8_t* texels = static_cast<const uint8_t*>(info.data);
    for (int row = 0; row < 32; row++)
    {
        for (int i = 0; i < 32 * 4; i++)
        {
            // Rows are stepped by the pitch, which can be larger than the 128 bytes of one row.
            ASSERT_EQ(texels[(ptrdiff_t)row * info.pitch + i], 0x33) << row << ", " << i;
        }
    }
    tex->Unlock(0);
    // The frame counts as played although it could not be written, so a failed lock does not hold
    // the clip back.
    EXPECT_EQ(player->GetFrameIndex(), 0);
    player->Close();
}

TEST_F(TheoraPlayerTest, BrokenHeadersAndAMissingTextureAreFatal)
{
    // The missing texture plays no part here, since the broken headers already stop Open.
    nOggTheoraPlayer* cut = this->NewPlayer(TEST_DATA_DIR "/video/cutheaders.ogg", nullptr);
    EXPECT_DEATH(cut->Open(), "ret != 0");
    nOggTheoraPlayer* untextured = this->NewPlayer(this->HalvesClip(), nullptr);
    // A player opens without a texture; the pointer is only asserted when a frame has to be
    // written.
    ASSERT_TRUE(untextured->Open());
    EXPECT_DEATH(untextured->Trigger(0.0), "this->texturePtr != 0");
    // The death test ran its trigger in a child process, so here the player is still open and has
    // to be closed.
    untextured->Close();
}

// Builds its own kernel and server instead of using the fixture, whose graphics server only
// records and has no GL texture to read back.
TEST(TheoraGLTest, PicturesReachTheGLTextureInTheirByteOrder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("videogl"));
    nKernelServer kernel;
    GLGfx gfx(&kernel);
    // The window has the size of the picture, so the copy to the back buffer is one to one.
    ASSERT_TRUE(gfx.Open(32, 32)) << "no GL context: " << gfx.LastError();
    const std::string clip = (folder.Path() / "ramps.ogg").string();
    ASSERT_TRUE(WriteVideoClip(clip, { YuvPicture::Ramps(32, 32) }));
    nTexture2* tex = NewFilledTexture(gfx.Get(), "video", 32, 32, 0);
    nVideoServer* server = static_cast<nVideoServer*>(kernel.New("nvideoserver", "/sys/servers/video"));
    server->Open();
    nVideoPlayer* player = server->NewVideoPlayer("");
    player->SetFilename(clip.c_str());
    player->SetTexture(tex);
    player->SetRenderToTexture(true);
    ASSERT_TRUE(player->Open());
    server->Trigger();

    // copy the texture onto the back buffer and read that back
    Gfx::Device* device = gfx.Device();
    Gfx::Surface* level = nullptr;
    Gfx::Surface* backBuffer = nullptr;
    ASSERT_EQ(static_cast<nD3D9Texture*>(tex)->GetTexture2D()->GetSurfaceLevel(0, 0, &level), Gfx::Ok);
    ASSERT_EQ(device->GetBackBuffer(&backBuffer), Gfx::Ok);
    ASSERT_EQ(device->StretchRect(level, backBuffer), Gfx::Ok);
    // GetSurfaceLevel and GetBackBuffer each hand out a reference that the caller must give back.
    level->Release();
    backBuffer->Release();
    // Swapped bytes would go far beyond the tolerance of 2: the top left texel of the ramps has B
    // = 0 and R = 92.
    EXPECT_LE(LargestColourDifference(gfx.Read(), FfmpegFrames(clip, 32, 32)), 2);

    player->Close();
    // Gives back the reference from NewVideoPlayer; the one held by the list goes with the server,
    // and the texture is released last because the player writes into it.
    player->Release();
    server->Close();
    server->Release();
    tex->Release();
}

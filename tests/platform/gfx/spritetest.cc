//------------------------------------------------------------------------------
//  tests/platform/gfx/spritetest.cc
//
//  Sprite batches: draws per texture on the recording device, texel
//  placement, colour and clipping on a GL target.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/sprite.h"
#include "gfx/texture.h"

#include <memory>

namespace
{
// Takes sprite batches through Begin, Draw and End, and checks them from two sides. On the
// recording device the log shows how queued rectangles become draw calls and whether render states
// come back unchanged; on a GL target the pixels show placement, tint and clipping. Draw adds to a
// queue, and the draw calls examined here are issued by End. The recording tests therefore clear
// or count the log around End.
TEST(SpriteTest, SortTextureDrawsEachTextureOnceInQueueOrderWithin)
{
    Gfx::RecordingSystem system;
    Gfx::PresentParameters params{};
    params.backBufferWidth = 32;
    params.backBufferHeight = 32;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    Gfx::Device* d = nullptr;
    ASSERT_EQ(system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &d), Gfx::Ok);
    std::unique_ptr<Gfx::RecordingDevice> device(static_cast<Gfx::RecordingDevice*>(d));
    Gfx::Texture* textures[2] = {};
    for (Gfx::Texture*& t : textures)
    {
        ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &t), Gfx::Ok);
    }
    Gfx::Sprite* s = nullptr;
    ASSERT_EQ(Gfx::Sprite::Create(device.get(), &s), Gfx::Ok);
    std::unique_ptr<Gfx::Sprite> sprite(s);
    ASSERT_EQ(device->BeginScene(), Gfx::Ok);

    const Gfx::Rect source{0, 0, 4, 4};
    const Gfx::Rect clip{0, 0, 16, 16};
    // Queues the textures in the order first, second, first, second. The last rectangle covers 16
    // to 20 on both axes and the clip ends at 16, so three of the four remain.
    auto queue = [&]() {
        sprite->Draw(textures[0], source, 0, 0, 0xFFFFFFFF, nullptr);
        sprite->Draw(textures[1], source, 4, 0, 0xFFFFFFFF, nullptr);
        sprite->Draw(textures[0], source, 8, 0, 0xFFFFFFFF, &clip);
        sprite->Draw(textures[1], source, 16, 16, 0xFFFFFFFF, &clip);
    };
    const std::string a = device->NameOf(textures[0]), b = device->NameOf(textures[1]);
    // Unsorted, the three remaining rectangles keep their order and need three draws of 4 vertices
    // and 2 triangles. Sorted, they need two draws; the wildcards leave open which texture goes
    // first.
    struct { uint32_t flags; std::vector<std::string> draws; } cases[] = {
        {Gfx::Sprite::AlphaBlend, {"SetTexture(0, " + a + ")", "DrawIndexedPrimitiveUP(4, 0, 4, 2, 101, 20)", "SetTexture(0, " + b + ")", "DrawIndexedPrimitiveUP(4, 0, 4, 2, 101, 20)",
                                   "SetTexture(0, " + a + ")", "DrawIndexedPrimitiveUP(4, 0, 4, 2, 101, 20)"}},
        {Gfx::Sprite::AlphaBlend | Gfx::Sprite::SortTexture, {"SetTexture(0, ?*)", "DrawIndexedPrimitiveUP(4, 0, ?, ?, 101, 20)", "SetTexture(0, ?*)", "DrawIndexedPrimitiveUP(4, 0, ?, ?, 101, 20)"}},
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(sprite->Begin(c.flags, 32, 32), Gfx::Ok);
        // A second Begin inside an open batch is refused, and the batch that is already open goes
        // on working.
        EXPECT_EQ(sprite->Begin(c.flags, 32, 32), Gfx::InvalidCall);
        queue();
        EXPECT_EQ(sprite->GetNumQueued(), 3u) << "a rectangle outside its clip rectangle is dropped";
        // Leaves only the calls of End in the log for the checks that follow.
        system.GetLog().Clear();
        ASSERT_EQ(sprite->End(), Gfx::Ok);
        std::string why;
        EXPECT_TRUE(system.GetLog().Matches(c.draws, &why)) << why;
        // Each draw is listed with its SetTexture, so half the list is the number of draws: 3
        // unsorted, 2 sorted. The count is needed because Matches alone does not rule out extra
        // draws.
        EXPECT_EQ(system.GetLog().Count("DrawIndexedPrimitiveUP(*"), (int)c.draws.size() / 2) << system.GetLog().ToString();
        EXPECT_EQ(device->GetRenderState(Gfx::RsAlphaBlendEnable), 0u) << "states are restored";
        EXPECT_EQ(device->GetRenderState(Gfx::RsZWriteEnable), 1u);
    }
    // Reads the log left by the last case, so the sorted case has to stay last in the table. Two
    // rectangles of 4 vertices and 2 triangles merge into 8 and 4.
    EXPECT_TRUE(system.GetLog().Matches({"DrawIndexedPrimitiveUP(4, 0, 8, 4, 101, 20)"})) << "the two rectangles of the first texture in one draw";
    EXPECT_EQ(sprite->Flush(), Gfx::InvalidCall) << "outside a batch";
    device->EndScene();
    for (Gfx::Texture* t : textures)
    {
        t->Release();
    }
}

// Sets states that differ from a fresh device's, draws with and without blending, and expects each
// state back. A sprite that merely reset to defaults would fail: depth writing, for one, starts at
// 1 and is set to 0 here.
TEST(SpriteTest, DrawingGivesBackTheRenderStatesItFound)
{
    Gfx::RecordingSystem system;
    Gfx::PresentParameters params{};
    params.backBufferWidth = 32;
    params.backBufferHeight = 32;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    Gfx::Device* d = nullptr;
    ASSERT_EQ(system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &d), Gfx::Ok);
    std::unique_ptr<Gfx::RecordingDevice> device(static_cast<Gfx::RecordingDevice*>(d));
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &texture), Gfx::Ok);
    Gfx::Sprite* s = nullptr;
    ASSERT_EQ(Gfx::Sprite::Create(device.get(), &s), Gfx::Ok);
    std::unique_ptr<Gfx::Sprite> sprite(s);
    ASSERT_EQ(device->BeginScene(), Gfx::Ok);

    // a frame's states, none of them a fresh device's value
    const std::pair<Gfx::RenderState, uint32_t> found[] = {
        {Gfx::RsZFunc, Gfx::CmpLess}, {Gfx::RsZWriteEnable, 0}, {Gfx::RsCullMode, Gfx::CullCW}, {Gfx::RsScissorTestEnable, 1},
        {Gfx::RsAlphaBlendEnable, 1}, {Gfx::RsSrcBlend, Gfx::BlendOne}, {Gfx::RsDestBlend, Gfx::BlendOne}, {Gfx::RsColorWriteEnable, 0x7},
    };
    for (const auto& f : found)
    {
        device->SetRenderState(f.first, f.second);
    }
    // Both kinds of batch are run, since each must restore the states, whichever of them it
    // changes itself.
    for (uint32_t flags : {0u, (uint32_t)Gfx::Sprite::AlphaBlend})
    {
        ASSERT_EQ(sprite->Begin(flags, 32, 32), Gfx::Ok);
        sprite->Draw(texture, Gfx::Rect{0, 0, 4, 4}, 0, 0, 0xFFFFFFFF, nullptr);
        ASSERT_EQ(sprite->End(), Gfx::Ok);
        // The log is not cleared between the rounds, so the count goes from 1 after the first to 2
        // after the second.
        EXPECT_EQ(system.GetLog().Count("DrawIndexedPrimitiveUP(*"), flags ? 2 : 1);
        for (const auto& f : found)
        {
            EXPECT_EQ(device->GetRenderState(f.first), f.second) << "state " << f.first << ", flags " << flags;
        }
    }
    device->EndScene();
    texture->Release();
}

using SpritePixelTest = GLFixture;

TEST_F(SpritePixelTest, TexelsLandOnTheirPixelsTintedAndClipped)
{
    Target target = this->MakeTarget(8, 8, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(this->device->CreateTexture(4, 4, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &texture), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, 0, &locked, 0), Gfx::Ok);
    for (int y = 0; y < 4; y++)
    {
        for (int x = 0; x < 4; x++)
        {
            // red counts columns, green rows; opaque
            uint8_t* texel = static_cast<uint8_t*>(locked.bits) + y * locked.pitch + x * 4;
            // The bytes are blue, green, red, alpha. The largest value is 3 * 64 = 192, so nothing
            // wraps, and each texel has its own pair of red and green that tells where it came
            // from.
            texel[0] = 0, texel[1] = (uint8_t)(y * 64), texel[2] = (uint8_t)(x * 64), texel[3] = 255;
        }
    }
    // The texels have to be written and the lock ended before the sprite draws from the texture.
    texture->UnlockRect(0, 0);
    Gfx::Sprite* s = nullptr;
    ASSERT_EQ(Gfx::Sprite::Create(this->device, &s), Gfx::Ok);
    std::unique_ptr<Gfx::Sprite> sprite(s);

    // the source's last three columns and rows land at (3, 4); the clip cuts off column 3 and row 6
    const Gfx::Rect clip{4, 0, 8, 6};
    ASSERT_EQ(sprite->Begin(Gfx::Sprite::AlphaBlend, 8, 8), Gfx::Ok);
    // Right and bottom edges are exclusive, so the source is 3 by 3 texels and would cover columns
    // 3 to 5 and rows 4 to 6. Clipping must also trim the source by the same amount, or the texels
    // would shift: pixel (4, 4) has to show texel (2, 1).
    sprite->Draw(texture, Gfx::Rect{1, 1, 4, 4}, 3, 4, 0x80FFFFFF, &clip);
    ASSERT_EQ(sprite->End(), Gfx::Ok);
    std::vector<uint8_t> image = this->Read(target, 4);
    for (int y = 0; y < 8; y++)
    {
        for (int x = 0; x < 8; x++)
        {
            const uint8_t* p = &image[(y * 8 + x) * 4];
            // The overlap of rectangle and clip: columns 4 and 5, rows 4 and 5.
            bool inside = (x >= 4) && (x < 6) && (y >= 4) && (y < 6);
            // half alpha over black halves the texel
            int red = inside ? (x - 2) * 64 / 2 : 0, green = inside ? (y - 3) * 64 / 2 : 0;
            // At pixel (4, 4) the texel's red is 2 * 64 = 128 and its green 64, so 64 and 32 are
            // expected. An alpha of 0x80 is 128/255, slightly more than half, hence the tolerance
            // of 1.
            EXPECT_NEAR(p[2], red, 1) << x << ", " << y;
            EXPECT_NEAR(p[1], green, 1) << x << ", " << y;
        }
    }
    // The sprite goes before the texture it has drawn from and before the target.
    sprite.reset();
    texture->Release();
    this->Release(target);
}
} // namespace

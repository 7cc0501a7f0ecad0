//------------------------------------------------------------------------------
//  tests/platform/gfx/linedrawertest.cc
//
//  One-pixel line strips on a 16 × 16 GL target; the states they leave on
//  the recording device, and the program made on the first Begin.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/linedrawer.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"

#include <memory>

namespace
{
/// a line drawer on a 16 x 16 recording device
class LineDrawerStateTest : public testing::Test
{
protected:
    // An assertion that fails here returns at once, and GoogleTest then skips the test body, so
    // the tests can use both pointers without checking them.
    void SetUp() override
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = 16;
        params.backBufferHeight = 16;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        Gfx::Device* d = nullptr;
        ASSERT_EQ(this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &d), Gfx::Ok);
        this->device.reset(static_cast<Gfx::RecordingDevice*>(d));
        Gfx::LineDrawer* l = nullptr;
        ASSERT_EQ(Gfx::LineDrawer::Create(this->device.get(), &l), Gfx::Ok);
        this->lines.reset(l);
    }

    // Members are destroyed in reverse order: the line drawer goes before the device it was made
    // on, and the device before its system. Keep this order when adding members.
    Gfx::RecordingSystem system;
    std::unique_ptr<Gfx::RecordingDevice> device;
    std::unique_ptr<Gfx::LineDrawer> lines;
};

TEST_F(LineDrawerStateTest, EndGivesBackTheRenderStatesBeginFound)
{
    ASSERT_EQ(this->device->BeginScene(), Gfx::Ok);

    // Blending starts at 0 here because Begin turns it on; a value that Begin sets itself could
    // not show that End restores it.
    const std::pair<Gfx::RenderState, uint32_t> found[] = {
        {Gfx::RsZFunc, Gfx::CmpLessEqual}, {Gfx::RsZWriteEnable, 0}, {Gfx::RsCullMode, Gfx::CullCW},
        {Gfx::RsClipPlaneEnable, 1}, {Gfx::RsAlphaBlendEnable, 0}, {Gfx::RsSrcBlend, Gfx::BlendOne},
    };
    for (const auto& f : found)
    {
        this->device->SetRenderState(f.first, f.second);
    }
    ASSERT_EQ(this->lines->Begin(16, 16), Gfx::Ok);
    // Proves that Begin changed a state, so the comparison after End is not true by default.
    EXPECT_EQ(this->device->GetRenderState(Gfx::RsAlphaBlendEnable), 1u) << "lines blend";
    // Points are x, y pairs and Draw takes the number of points: 2 for these four floats.
    const float across[] = {0, 8, 16, 8};
    EXPECT_EQ(this->lines->Draw(across, 2, 0xFFFF0000), Gfx::Ok);
    ASSERT_EQ(this->lines->End(), Gfx::Ok);
    for (const auto& f : found)
    {
        EXPECT_EQ(this->device->GetRenderState(f.first), f.second) << "state " << f.first;
    }
    this->device->EndScene();
}

TEST_F(LineDrawerStateTest, MakesItsProgramOnTheFirstBeginOnly)
{
    // SetUp has already created the line drawer, so a count of 0 shows that Create alone makes no
    // program. Two Begin and End pairs then leave the count at 1, as the second Begin reuses the
    // first one's program.
    EXPECT_EQ(this->system.GetLog().Count("CreateProgram(*"), 0) << this->system.GetLog().ToString();
    for (int i = 0; i < 2; i++)
    {
        ASSERT_EQ(this->lines->Begin(16, 16), Gfx::Ok);
        ASSERT_EQ(this->lines->End(), Gfx::Ok);
    }
    EXPECT_EQ(this->system.GetLog().Count("CreateProgram(*"), 1) << this->system.GetLog().ToString();
}

using LineDrawerTest = GLFixture;

TEST_F(LineDrawerTest, LinesThroughTheCentreLightRowAndColumnEight)
{
    Target target = this->MakeTarget(16, 16, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::LineDrawer* l = nullptr;
    ASSERT_EQ(Gfx::LineDrawer::Create(this->device, &l), Gfx::Ok);
    std::unique_ptr<Gfx::LineDrawer> lines(l);

    const float across[] = {0, 8, 16, 8};
    // Three points make one strip of two joined segments, meeting at 8, 4. That joint must leave
    // neither a gap nor a second column.
    const float down[] = {8, 0, 8, 4, 8, 16};
    EXPECT_EQ(lines->Draw(across, 2, 0xFFFF0000), Gfx::InvalidCall) << "outside Begin and End";
    ASSERT_EQ(lines->Begin(16, 16), Gfx::Ok);
    EXPECT_EQ(lines->Draw(across, 1, 0xFFFF0000), Gfx::InvalidCall) << "one point is no line";
    EXPECT_EQ(lines->Draw(across, 2, 0xFFFF0000), Gfx::Ok);
    EXPECT_EQ(lines->Draw(down, 3, 0xFFFF0000), Gfx::Ok);
    ASSERT_EQ(lines->End(), Gfx::Ok);

    std::vector<uint8_t> image = this->Read(target, 4);
    for (int y = 0; y < 16; y++)
    {
        for (int x = 0; x < 16; x++)
        {
            // Coordinate 8 lights pixel 8, and the end at 16 reaches the last pixel, 15. Pixel 8,
            // 8 is crossed by both lines and stays at 255.
            bool lit = (8 == x) || (8 == y);
            // A8R8G8B8 lies in memory as blue, green, red, alpha, so + 2 picks red. For x = 8 and
            // y = 3 the index is (3 * 16 + 8) * 4 + 2 = 226.
            EXPECT_EQ(image[(y * 16 + x) * 4 + 2], lit ? 255 : 0) << x << ", " << y;
        }
    }
    this->Release(target);
}
} // namespace

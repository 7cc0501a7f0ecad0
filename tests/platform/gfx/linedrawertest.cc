//------------------------------------------------------------------------------
//  tests/platform/gfx/linedrawertest.cc
//
//  One-pixel line strips on a 16 × 16 GL target.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/linedrawer.h"

#include <memory>

namespace
{
using LineDrawerTest = GLFixture;

TEST_F(LineDrawerTest, LinesThroughTheCentreLightRowAndColumnEight)
{
    Target target = this->MakeTarget(16, 16, Gfx::FmtA8R8G8B8);
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::LineDrawer* l = nullptr;
    ASSERT_EQ(Gfx::LineDrawer::Create(this->device, &l), Gfx::Ok);
    std::unique_ptr<Gfx::LineDrawer> lines(l);

    const float across[] = {0, 8, 16, 8};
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
            bool lit = (8 == x) || (8 == y);
            EXPECT_EQ(image[(y * 16 + x) * 4 + 2], lit ? 255 : 0) << x << ", " << y;
        }
    }
    this->Release(target);
}
} // namespace

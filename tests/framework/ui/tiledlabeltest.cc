//------------------------------------------------------------------------------
//  tests/framework/ui/tiledlabeltest.cc
//
//  The tiled label on the recording device: tiles 1/32 of the screen wide
//  (exact in binary, so whole-tile counts do not hinge on rounding), three
//  by three of them at the natural size; what a requested rectangle makes
//  of the frame, the repeated edge textures, colours and the tile count.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "scene/nshapenode.h"
#include "ui/tiledlabel.h"

#include <gtest/gtest.h>

namespace
{
/// a tile's width in relative screen units and its half extents in view units
const float TileWidth = 1.0f / 32.0f;
const vector2 TileHalf(0.0625f, 0.03f);

class TiledLabelTest : public WidgetTest
{
protected:
    /// a window holding a tiled label "panel" at the screen centre with a number of tiles
    UI::TiledLabel* OpenPanel(int numTiles)
    {
        nTransformNode* root = this->NewUniqueResource("panel");
        nTransformNode* panel = this->GuiNode(root->Find("canvas"), "panel", "TiledLabel", vector2(0.0f, 0.0f),
                                              vector2(3.0f * TileHalf.x, 3.0f * TileHalf.y));
        // corners, then the left, top, centre, bottom and right tiles, in view offsets of whole tiles
        const vector2 cells[] = { { -1, 1 }, { -1, -1 }, { 1, 1 }, { 1, -1 }, { -1, 0 },
                                  { 0, 1 },  { 0, 0 },   { 0, -1 }, { 1, 0 } };
        for (int i = 0; i < numTiles; i++)
        {
            const vector2 at(cells[i % 9].x * 2.0f * TileHalf.x, cells[i % 9].y * 2.0f * TileHalf.y);
            this->LabelNode(panel, ("tile" + std::to_string(i)).c_str(), "Label", at, TileHalf);
        }
        this->OpenSaved(root);
        return static_cast<UI::TiledLabel*>(this->Child("panel", UI::TiledLabel::RTTI));
    }

    /// the rectangle the nine tiles cover
    static rectangle Frame(UI::TiledLabel* panel)
    {
        const rectangle& topLeft = panel->GetCornerTile(0)->GetScreenRect();
        const rectangle& bottomRight = panel->GetCornerTile(3)->GetScreenRect();
        return rectangle(topLeft.v0, bottomRight.v1);
    }

    /// a rectangle of a width and height centred at a point
    static rectangle Around(const vector2& c, float w, float h)
    {
        return rectangle(vector2(c.x - w / 2.0f, c.y - h / 2.0f), vector2(c.x + w / 2.0f, c.y + h / 2.0f));
    }
};

struct WidthCase
{
    float requested;
    float frameWidth;
    float topEdgeScale;
};

class TiledLabelWidthTest : public TiledLabelTest, public testing::WithParamInterface<WidthCase>
{
};
} // namespace

TEST_P(TiledLabelWidthTest, CoversTheRequestInWholeTilesCentredOnIt)
{
    const WidthCase& c = GetParam();
    UI::TiledLabel* panel = this->OpenPanel(9);
    const rectangle natural = panel->GetNaturalRect();
    EXPECT_NEAR(natural.Width(), 3.0f * TileWidth, 1e-6);
    // heights within the natural size keep one row between the corners
    const vector2 centre(0.3f, 0.4f);
    panel->SetRect(Around(centre, c.requested, 0.5f * natural.Height()));
    const rectangle frame = Frame(panel);
    EXPECT_NEAR(frame.Width(), c.frameWidth, 1e-5);
    EXPECT_NEAR(frame.Height(), natural.Height(), 1e-5);
    EXPECT_NEAR(frame.Midpoint().x, centre.x, 1e-5);
    EXPECT_NEAR(frame.Midpoint().y, centre.y, 1e-5);
    // the centre tile fills the gap between the corners
    const rectangle middle = panel->GetEdgeTile(2)->GetScreenRect();
    EXPECT_NEAR(middle.v0.x, panel->GetCornerTile(0)->GetScreenRect().v1.x, 1e-5);
    EXPECT_NEAR(middle.v1.x, panel->GetCornerTile(2)->GetScreenRect().v0.x, 1e-5);
    // the top edge repeats its texture once per tile instead of stretching it
    const matrix44 m = Shape(panel->GetEdgeTile(1))->GetMatrix(nShaderState::TextureTransform0);
    EXPECT_NEAR(m.m[0][0], c.topEdgeScale, 1e-5);
    EXPECT_NEAR(m.m[1][1], 1.0f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, TiledLabelWidthTest, testing::Values(
    WidthCase{ 5.0f * TileWidth, 5.0f * TileWidth, 3.0f },
    // the next whole number of tiles
    WidthCase{ 4.5f * TileWidth, 5.0f * TileWidth, 3.0f },
    WidthCase{ 7.2f * TileWidth, 8.0f * TileWidth, 6.0f },
    // up to the natural size: one tile between the corners
    WidthCase{ 2.5f * TileWidth, 3.0f * TileWidth, 1.0f }));

TEST_F(TiledLabelTest, ThePresentSizeAddsNothing)
{
    UI::TiledLabel* panel = this->OpenPanel(9);
    const rectangle before = Frame(panel);
    const rectangle present = panel->GetScreenRect();
    panel->SetRect(present);
    const rectangle after = Frame(panel);
    EXPECT_NEAR(after.v0.x, before.v0.x, 1e-5);
    EXPECT_NEAR(after.v0.y, before.v0.y, 1e-5);
    EXPECT_NEAR(after.v1.x, before.v1.x, 1e-5);
    EXPECT_NEAR(after.v1.y, before.v1.y, 1e-5);
}

TEST_F(TiledLabelTest, ColoursReachEveryTile)
{
    UI::TiledLabel* panel = this->OpenPanel(9);
    const vector4 colour(0.5f, 0.25f, 0.125f, 0.75f);
    panel->SetColor(colour);
    panel->SetEmissiveColor(vector4(0.1f, 0.2f, 0.3f, 1.0f));
    for (int i = 0; i < 9; i++)
    {
        UI::Label* tile = (i < 4) ? panel->GetCornerTile(i) : panel->GetEdgeTile(i - 4);
        EXPECT_TRUE(Shape(tile)->GetVector(nShaderState::MatDiffuse).Compare(colour, 0.0f) == 0) << i;
        EXPECT_FLOAT_EQ(Shape(tile)->GetVector(nShaderState::MatEmissive).z, 0.3f) << i;
    }
    EXPECT_TRUE(panel->GetColor().Compare(colour, 0.0f) == 0);
}

TEST_F(TiledLabelTest, NineLabelsAreRequired)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(this->OpenPanel(8), "numTiles == 9");
    EXPECT_DEATH(this->OpenPanel(10), "numTiles < 9");
}

//------------------------------------------------------------------------------
//  tests/framework/ui/gridframetest.cc
//
//  The grid frame on the recording device: its icon children as slots,
//  filling the first free or a named slot, clearing to the empty look,
//  swapping contents, the slot under a position and its registration.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "foundation/factory.h"
#include "io/assignregistry.h"
#include "scene/nshapenode.h"
#include "ui/gridframe.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace GridFrameTests
{
/// an object a slot can hold
class SlotObject : public Foundation::RefCounted
{
    // The tests tell these objects apart by address alone, so the class adds no data to its
    // reference-counted base.
    FrameworkDeclareClass(SlotObject);
};
FrameworkImplementClass(GridFrameTests::SlotObject, Foundation::RefCounted);
} // namespace GridFrameTests

namespace
{
using GridFrameTests::SlotObject;

// Each test that needs a grid opens its own through OpenGrid. Slots are numbered from 0 in the
// order of the icon children, so "slot0" to "slot2" have the indices 0 to 2.
class GridFrameTest : public WidgetTest
{
protected:
    /// a window holding a grid "grid" of three icons in a row with a frame between the first two
    UI::GridFrame* OpenGrid()
    {
        // the engine's textures folder, which holds the white texture
        const std::filesystem::path textures =
            std::string(IO::AssignRegistry::Instance()->GetAssign("textures").AsCharPtr()).substr(8);
        for (const char* name : { "sword.dds", "shield.dds" })
        {
            std::filesystem::copy_file(textures / "system/white.dds", textures / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        nTransformNode* root = this->NewUniqueResource("grid");
        nTransformNode* grid =
            this->GuiNode(root->Find("canvas"), "grid", "GridFrame", vector2(0.0f, 0.0f), vector2(1.5f, 0.5f));
        this->LabelNode(grid, "slot0", "Icon", vector2(-1.0f, 0.0f), vector2(0.4f, 0.4f));
        // This child is a Frame and no Icon, so it must not take a slot number: the grid has four
        // children but three slots, and "slot1" keeps index 1.
        this->GuiNode(grid, "divider", "Frame", vector2(-0.5f, 0.0f), vector2(0.05f, 0.4f));
        this->LabelNode(grid, "slot1", "Icon", vector2(0.0f, 0.0f), vector2(0.4f, 0.4f));
        this->LabelNode(grid, "slot2", "Icon", vector2(1.0f, 0.0f), vector2(0.4f, 0.4f));
        this->OpenSaved(root);
        return static_cast<UI::GridFrame*>(this->Child("grid", UI::GridFrame::RTTI));
    }

    // The fixture holds a reference to both objects for the whole test, so the raw pointers
    // compared with get() stay valid even after a slot is cleared.
    Ptr<SlotObject> sword = SlotObject::Create();
    Ptr<SlotObject> shield = SlotObject::Create();
};
} // namespace

TEST_F(GridFrameTest, TheIconsBecomeEmptyDisabledSlotsFilledInOrder)
{
    UI::GridFrame* grid = this->OpenGrid();
    ASSERT_EQ(grid->GetNumSlots(), 3);
    for (int i = 0; i < 3; i++)
    {
        EXPECT_STREQ(grid->GetSlot(i)->GetName().Get(), ("slot" + std::to_string(i)).c_str());
        EXPECT_FALSE(grid->GetSlot(i)->IsEnabled()) << i;
        EXPECT_FALSE(grid->IsSlotOccupied(i)) << i;
    }
    // The sword goes to slot 1 by number. The shield names no slot and takes the lowest free one,
    // which is 0 and not the 2 that follows the last filled slot.
    grid->FillSlot(this->sword, "textures:sword.dds", "Sword", 1);
    grid->FillSlot(this->shield, "textures:shield.dds", "");
    EXPECT_EQ(grid->GetSlotEntity(0), this->shield.get());
    EXPECT_EQ(grid->GetSlotEntity(1), this->sword.get());
    EXPECT_FALSE(grid->IsSlotOccupied(2));
    UI::Icon* swordSlot = grid->GetSlot(1);
    EXPECT_STREQ(swordSlot->GetTexture().Get(), "textures:sword.dds");
    EXPECT_STREQ(swordSlot->GetTooltip().Get(), "Sword");
    EXPECT_TRUE(swordSlot->IsEnabled());
    EXPECT_TRUE(swordSlot->IsDraggable());
    EXPECT_TRUE(grid->IsSlotOccupied(swordSlot));
    EXPECT_EQ(grid->GetSlotEntity(swordSlot), this->sword.get());
}

TEST_F(GridFrameTest, ClearingLeavesTheSlotTransparentAndFillingKeepsThat)
{
    UI::GridFrame* grid = this->OpenGrid();
    grid->FillSlot(this->sword, "textures:sword.dds", "Sword");
    // The same object may fill several slots: the two calls take slots 0 and 1, and the single
    // ClearSlotsOf below has to empty both.
    grid->FillSlot(this->sword, "textures:sword.dds", "Sword");
    grid->GetSlot(0)->SetUserData(7);
    grid->ClearSlotsOf(this->sword);
    for (int i = 0; i < 2; i++)
    {
        UI::Icon* slot = grid->GetSlot(i);
        EXPECT_FALSE(grid->IsSlotOccupied(i));
        EXPECT_FALSE(slot->IsEnabled());
        EXPECT_TRUE(slot->GetTooltip().IsEmpty());
        // the first slot's texture at creation
        EXPECT_STREQ(slot->GetTexture().Get(), "textures:system/white.dds");
        // A tolerance of 0 makes this an exact comparison with transparent black.
        EXPECT_EQ(Shape(slot)->GetVector(nShaderState::MatDiffuse).Compare(vector4(0, 0, 0, 0), 0.0f), 0) << i;
    }
    EXPECT_EQ(grid->GetSlot(0)->GetUserData(), 0);
    // Slot 0 is free again and is the first one found. Filling it changes the texture but leaves
    // the diffuse colour at transparent black.
    grid->FillSlot(this->shield, "textures:shield.dds", "Shield");
    EXPECT_EQ(Shape(grid->GetSlot(0))->GetVector(nShaderState::MatDiffuse).Compare(vector4(0, 0, 0, 0), 0.0f), 0);
}

TEST_F(GridFrameTest, SwappingExchangesContentsAndEffectiveEnabledStates)
{
    UI::GridFrame* grid = this->OpenGrid();
    grid->FillSlot(this->sword, "textures:sword.dds", "Sword", 0);
    grid->GetSlot(0)->SetUserData(3);
    // Slot 2 is empty here, so the swap acts as a move: object, texture, tooltip, user data and
    // enabled state go to slot 2, and slot 0 is left with the empty values.
    grid->SwapSlots(grid->GetSlot(0), grid->GetSlot(2));
    EXPECT_FALSE(grid->IsSlotOccupied(0));
    EXPECT_FALSE(grid->GetSlot(0)->IsEnabled());
    EXPECT_EQ(grid->GetSlot(0)->GetUserData(), 0);
    EXPECT_EQ(grid->GetSlotEntity(2), this->sword.get());
    EXPECT_TRUE(grid->GetSlot(2)->IsEnabled());
    EXPECT_EQ(grid->GetSlot(2)->GetUserData(), 3);
    EXPECT_STREQ(grid->GetSlot(2)->GetTexture().Get(), "textures:sword.dds");
    EXPECT_STREQ(grid->GetSlot(2)->GetTooltip().Get(), "Sword");
    // a disabled grid gives its filled slot's disabled state on
    grid->FillSlot(this->shield, "textures:shield.dds", "Shield", 1);
    grid->SetEnabled(false);
    // Both slots were enabled by being filled, but IsEnabled reports false while the grid is
    // disabled. The swap stores these reported states, so both slots stay disabled once the grid
    // is enabled again.
    grid->SwapSlots(1, 2);
    grid->SetEnabled(true);
    EXPECT_FALSE(grid->GetSlot(1)->IsEnabled());
    EXPECT_FALSE(grid->GetSlot(2)->IsEnabled());
}

TEST_F(GridFrameTest, TheSlotAtAPositionSkipsTheExcludedOne)
{
    UI::GridFrame* grid = this->OpenGrid();
    const vector2 middle = grid->GetSlot(1)->GetScreenCenter();
    EXPECT_EQ(grid->GetSlotAt(middle, nullptr), grid->GetSlot(1));
    // No other slot covers the centre of slot 1, so leaving that one out finds nothing.
    EXPECT_EQ(grid->GetSlotAt(middle, grid->GetSlot(1)), nullptr);
    // This point is close to a screen corner, far outside the row of icons.
    EXPECT_EQ(grid->GetSlotAt(vector2(0.01f, 0.01f), nullptr), nullptr);
}

TEST_F(GridFrameTest, TheFactoryOffersTheGridFrameAlone)
{
    Ptr<Foundation::RefCounted> grid = Foundation::Factory::Instance()->Create("UI::GridFrame");
    EXPECT_TRUE(grid->IsA(UI::GridFrame::RTTI));
    // The style must be set before EXPECT_DEATH. With "threadsafe" the child process runs the test
    // again from its start up to the dying statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Foundation::Factory::Instance()->Create("UI::Button"), "unknown class name");
}

TEST_F(GridFrameTest, MisusedSlotsEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UI::GridFrame* grid = this->OpenGrid();
    grid->FillSlot(this->sword, "textures:sword.dds", "", 0);
    EXPECT_DEATH(grid->FillSlot(this->shield, "textures:shield.dds", "", 0),
                 "this->slots\\[index\\]->GetUserDataObj\\(\\) == 0");
    // one past the last slot is no slot
    EXPECT_DEATH(grid->FillSlot(this->shield, "textures:shield.dds", "", 3), "index < this->slots.Size\\(\\)");
    // The dying calls above ran in child processes, so this grid still has only slot 0 filled.
    // These two calls take slots 1 and 2, and the next one finds no free slot.
    grid->FillSlot(this->shield, "textures:shield.dds", "");
    grid->FillSlot(this->shield, "textures:shield.dds", "");
    EXPECT_DEATH(grid->FillSlot(this->sword, "textures:sword.dds", ""), "slotFound");
    EXPECT_DEATH(grid->IsSlotOccupied((UI::Icon*)nullptr), "icon != 0");
}

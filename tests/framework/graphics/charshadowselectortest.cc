//------------------------------------------------------------------------------
//  tests/framework/graphics/charshadowselectortest.cc
//
//  The character shadow selector with plain entities standing for
//  characters: the nearest keep their shadows, the others and their
//  attached entities lose them; the server closes an unfinished selection.
//------------------------------------------------------------------------------
#include "gfx/recording/recordingdevice.h"
#include "graphics/charshadowselector.h"
#include "graphicsfixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Drives the shadow selector through Begin, registration and End, and reads the outcome back from
// the ShadowVisible flags of the entities. AddCharacter fills two parallel vectors, Register hands
// the selector the pairs found at the same index, and Shadows puts the flags into one string in
// the order the characters were added. The selector is a singleton that is gone once the graphics
// server has closed, so each test fetches it while the fixture's server is open.
class CharShadowSelectorTest : public GraphicsTest
{
protected:
    // The vectors would otherwise hold their entities until the fixture object is destroyed, which
    // is after the base TearDown has taken the servers and the kernel down.
    void TearDown() override
    {
        this->chars.clear();
        this->attached.clear();
        GraphicsTest::TearDown();
    }

    /// a character at a distance along x from the origin, with one attached entity
    void AddCharacter(float x)
    {
        this->chars.push_back(this->NewEntity("unit", vector3(x, 0.0f, 0.0f)));
        this->attached.push_back(this->NewEntity("unit", vector3(x, 1.0f, 0.0f)));
    }

    /// register every character with its attached entity
    void Register(Graphics::CharShadowSelector* selector)
    {
        for (size_t i = 0; i < this->chars.size(); i++)
        {
            Util::Array<Ptr<Graphics::Entity>> list;
            list.Append(this->attached[i]);
            selector->AddCharEntity(this->chars[i], list);
        }
    }

    /// the shadow flag of each character and of its attached entity, as "1" or "0"
    std::string Shadows()
    {
        std::string text;
        for (size_t i = 0; i < this->chars.size(); i++)
        {
            // Each character gives two digits and a space, its own flag first: "00 11 " means that
            // the first character and its attached entity lost their shadows and the second pair
            // kept them.
            text += this->chars[i]->GetRenderContext().GetFlag(nRenderContext::ShadowVisible) ? "1" : "0";
            text += this->attached[i]->GetRenderContext().GetFlag(nRenderContext::ShadowVisible) ? "1" : "0";
            text += " ";
        }
        return text;
    }

    std::vector<Ptr<Graphics::Entity>> chars;
    std::vector<Ptr<Graphics::Entity>> attached;
};

TEST_F(CharShadowSelectorTest, NearestCharactersUpToTheMaximumKeepTheirShadows)
{
    Graphics::CharShadowSelector* selector = Graphics::CharShadowSelector::Instance();
    EXPECT_EQ(selector->GetMaxNumShadowCastingCharacters(), 4);
    // The distances are out of order, so a selection by order of registration would show. With
    // four places the characters at 6 and 5 lose, which are the first and the third pair of the
    // expected string.
    for (float x : { 6.0f, 1.0f, 5.0f, 2.0f, 4.0f, 3.0f })
    {
        this->AddCharacter(x);
    }
    selector->Begin(vector3(0.0f, 0.0f, 0.0f));
    this->Register(selector);
    selector->End();
    EXPECT_EQ(this->Shadows(), "00 11 00 11 11 11 ");
    // the shadow resource's context is left alone
    EXPECT_TRUE(this->chars[0]->GetShadowRenderContext().GetFlag(nRenderContext::ShadowVisible));
}

TEST_F(CharShadowSelectorTest, InvisibleCharactersTakeNoPlace)
{
    Graphics::CharShadowSelector* selector = Graphics::CharShadowSelector::Instance();
    selector->SetMaxNumShadowCastingCharacters(1);
    this->AddCharacter(1.0f);
    this->AddCharacter(2.0f);
    // The hidden character is the nearer one. If it counted, it would use up the single place and
    // the character at 2 would read "00"; the hidden pair itself keeps the flags it had.
    this->chars[0]->GetRenderContext().SetFlag(nRenderContext::ShapeVisible, false);
    selector->Begin(vector3(0.0f, 0.0f, 0.0f));
    this->Register(selector);
    selector->End();
    EXPECT_EQ(this->Shadows(), "11 11 ");
}

TEST_F(CharShadowSelectorTest, MaximumZeroSwitchesEveryShadowOffAndOnlySelectionsCount)
{
    Graphics::CharShadowSelector* selector = Graphics::CharShadowSelector::Instance();
    selector->SetMaxNumShadowCastingCharacters(0);
    this->AddCharacter(1.0f);
    this->AddCharacter(2.0f);
    // before Begin and after End registrations are ignored
    this->Register(selector);
    // An End without a Begin must leave the flags as they were, even with a maximum of 0.
    selector->End();
    EXPECT_EQ(this->Shadows(), "11 11 ");
    selector->Begin(vector3(0.0f, 0.0f, 0.0f));
    this->Register(selector);
    selector->End();
    EXPECT_EQ(this->Shadows(), "00 00 ");
    // The flag is switched on again by hand, so that a registration wrongly accepted after End
    // would show by turning it off.
    this->chars[0]->SetRenderFlag(nRenderContext::ShadowVisible, true);
    this->Register(selector);
    selector->End();
    EXPECT_TRUE(this->chars[0]->GetRenderContext().GetFlag(nRenderContext::ShadowVisible));
}

TEST_F(CharShadowSelectorTest, PriorityIsTheDistancePlusAHundredth)
{
    Graphics::CharShadowSelector* selector = Graphics::CharShadowSelector::Instance();
    selector->Begin(vector3(1.0f, 2.0f, 3.0f));
    // An entity at the viewpoint itself has distance 0 and priority 0.01. The next one is off by
    // (3, 4, 0), which is a distance of 5 and a priority of 5.01.
    EXPECT_FLOAT_EQ(selector->ComputePriority(this->NewEntity("unit", vector3(1.0f, 2.0f, 3.0f))), 0.01f);
    EXPECT_FLOAT_EQ(selector->ComputePriority(this->NewEntity("unit", vector3(4.0f, 6.0f, 3.0f))), 5.01f);
    selector->End();
}

TEST_F(CharShadowSelectorTest, ServerCloseEndsTheSelectionOfAFrameThatCouldNotBegin)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->AddCharacter(1.0f);
    // The cast holds because this fixture leaves deviceSystem null, which selects the recording
    // device. The scripted lost device makes BeginRender return false, so no EndRender follows and
    // the selection stays open until Close.
    static_cast<Gfx::RecordingDevice*>(this->engine->Gfx()->GetD3D9Device())->GetScript().cooperativeLevels = { Gfx::DeviceLost };
    ASSERT_FALSE(this->server->BeginRender());
    this->Register(Graphics::CharShadowSelector::Instance());
    // the selector's destructor requires an empty selection
    this->server->Close();
    EXPECT_FALSE(Graphics::CharShadowSelector::HasInstance());
}
} // namespace

//------------------------------------------------------------------------------
//  tests/framework/util/gfxcharenhancementutiltest.cc
//
//  Attachments and skin lists on the character fixture's hero (joints
//  "root" and "child" one above it) in a level: placement, the filter,
//  showing and hiding, animation requests for attached characters and skins.
//------------------------------------------------------------------------------
#include "../graphics/charfixture.h"
#include "character/ncharacter3set.h"
#include "graphics/level.h"
#include "graphics/lightentity.h"
#include "message/gfxmessages.h"
#include "support/matrixnear.h"
#include "support/printcapture.h"
#include "util/gfxcharenhancementutil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace
{
using TestSupport::ExpectMatrixNear;
using Util::GfxCharEnhancementUtil;

// Drives the attachment helper on a live character in a level and checks the entities it creates,
// places, shows, hides and removes. Make builds the hero and binds the helper to it, so it has to
// run before a test uses the helper. Attachments are listed both by the helper and by the
// character, and they stay hidden until the first UpdateAttachments. Visibility condenses their
// state into one string, in the order they were added, which the tests compare after each step.
// The last two tests pass animation messages and skin names through the same helper.
class GfxCharEnhancementUtilTest : public CharacterTest
{
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        this->NewLevel(1, Box(vector3(-50, -50, -50), vector3(50, 50, 50)));
        this->Node("sword", Box(vector3(0, 0, 0), vector3(0.1f, 1, 0.1f)));
        this->Node("shield", Box(vector3(0, 0, 0), vector3(1, 1, 0.1f)));
    }
    void TearDown() override
    {
        // A test that never called Make has no helper to clean up. Otherwise the attachments are
        // removed with an all-open filter while the character and level of the base fixture are
        // still there.
        if (this->util.isvalid())
        {
            this->util->RemoveAttachments("", "", 0, GfxCharEnhancementUtil::AnyType);
        }
        this->util = nullptr;
        CharacterTest::TearDown();
    }
    /// the hero at a position, idle, with a helper
    void Make(const vector3& position, const char* characterSet = "")
    {
        this->server->SetTime(0.0);
        this->character = Graphics::CharEntity::Create();
        this->character->SetResourceName("test/hero");
        this->character->SetAnimationMapping("human");
        this->character->SetCharacterSet(characterSet);
        this->character->SetTransform(At(position));
        // Resource, mapping, character set and transform are all in place before activation; the
        // base animation is started on the active entity.
        this->character->OnActivate();
        this->character->SetBaseAnimation("idle", 0.0, 0.0, 0.0f, false);
        this->Frame(0.0);
        this->util = GfxCharEnhancementUtil::Create();
        this->util->SetCharEntity(this->character);
    }
    /// a plain attachment of a resource on a joint, attached to the level
    void Attach(const char* joint, const char* resource, const matrix44& offset = matrix44())
    {
        // The 0 means that no ready entity is passed, so the helper creates one from the resource.
        // The last false asks for a plain entity; with true the helper creates a CharEntity, as
        // the rider test does.
        this->util->AddAttachment(joint, resource, 0, offset, true, false);
    }
    /// the visibility of every attachment, one letter each: v visible, h hidden
    std::string Visibility() const
    {
        std::string flags;
        const Util::Array<Ptr<Graphics::Entity>> entities = this->util->GetAttachmentEntities();
        for (IndexT i = 0; i < entities.Size(); i++)
        {
            flags += entities[i]->GetVisible() ? 'v' : 'h';
        }
        return flags;
    }

    Ptr<GfxCharEnhancementUtil> util;
};

TEST_F(GfxCharEnhancementUtilTest, AttachmentAppearsAtOffsetTimesJointTimesHalfTurnTimesTransformAfterTheFirstUpdate)
{
    this->Make(vector3(5, 0, 0));
    matrix44 offset;
    offset.Translate(vector3(0, 0, 2));
    this->Attach("child", "test/sword", offset);
    const Util::Array<Ptr<Graphics::Entity>> entities = this->util->GetAttachmentEntities();
    ASSERT_EQ(entities.Size(), 1);
    EXPECT_EQ(entities[0]->GetResourceName(), nString("test/sword"));
    EXPECT_TRUE(entities[0]->IsActive());
    // The entity is already active in the level at this point, but it is not shown until an update
    // has placed it.
    EXPECT_FALSE(entities[0]->GetVisible());
    ASSERT_EQ(this->character->GetAttachedEntities().Size(), 1);
    EXPECT_EQ(this->character->GetAttachedEntities()[0], entities[0]);

    this->util->UpdateAttachments();
    EXPECT_TRUE(entities[0]->GetVisible());
    // child at (0, 1, 0) in skeleton space; offset z 2 turns to -2, then the entity's x 5
    matrix44 expected;
    // Traced through: the offset (0, 0, 2) on the joint gives (0, 1, 2), the half turn about y
    // makes it (0, 1, -2), and the hero's position moves it to (5, 1, -2). The half turn also
    // stays in the rotation of the expected matrix.
    expected.RotateY(std::numbers::pi_v<float>);
    expected.Translate(vector3(5, 1, -2));
    ExpectMatrixNear(entities[0]->GetTransform(), expected);

    // a joint the character lacks adds nothing
    this->Attach("nose", "test/sword");
    EXPECT_EQ(this->util->GetAttachmentEntities().Size(), 1);
    // Both lists are checked, since a failed attach must not leave an entity on the character that
    // the helper does not know.
    EXPECT_EQ(this->character->GetAttachedEntities().Size(), 1);
}

TEST_F(GfxCharEnhancementUtilTest, FilterMatchesJointResourceEntityAndType)
{
    this->Make(vector3(0, 0, 0));
    this->Attach("root", "test/sword");
    this->Attach("child", "test/shield");
    Ptr<Graphics::Entity> light = Graphics::LightEntity::Create();
    // Here the entity is supplied by the caller and the resource name is empty, so this attachment
    // can be matched by joint, entity or type, but not by a resource name.
    this->util->AddAttachment("child", "", light, matrix44(), false, false);
    this->util->UpdateAttachments();
    struct Case
    {
        const char* joint;
        const char* resource;
        bool byEntity;
        int type;
        // Expected Visibility string after hiding, in the order sword, shield, light.
        const char* hidden;
    };
    // All criteria must match, and empty ones are open: "child" with "test/sword" hides nothing,
    // as the sword sits on the root. A joint name the character lacks counts as open too, so
    // "nose" hides all three instead of none. Type 4 accepts every type here, 0 matches the sword
    // and the shield, 1 matches the light, and 2 matches none of them.
    const Case cases[] = {
        { "", "", false, 4, "hhh" },           { "nose", "", false, 4, "hhh" },
        { "child", "", false, 4, "vhh" },      { "root", "", false, 4, "hvv" },
        { "", "test/sword", false, 4, "hvv" }, { "child", "test/sword", false, 4, "vvv" },
        { "", "", true, 4, "vvh" },            { "", "", false, 0, "hhv" },
        { "", "", false, 1, "vvh" },           { "child", "", false, 2, "vvv" },
    };
    for (const Case& c : cases)
    {
        // Everything is shown again first, because a hidden attachment would otherwise carry over
        // into the next case.
        this->util->ShowAttachment("", "", 0, GfxCharEnhancementUtil::AnyType);
        Graphics::Entity* entity = c.byEntity ? light.get() : nullptr;
        this->util->HideAttachment(c.joint, c.resource, entity, c.type);
        EXPECT_EQ(this->Visibility(), c.hidden) << c.joint << "/" << c.resource << "/" << c.byEntity << "/" << c.type;
        // HasAttachment has to agree with the hiding: it is true exactly when the filter hid at
        // least one entity.
        EXPECT_EQ(this->util->HasAttachment(c.joint, c.resource, entity, c.type),
                  std::string(c.hidden).find('h') != std::string::npos);
    }

    // removal by the same filter; the helper's own entities leave the level
    const Ptr<Graphics::Entity> shield = this->util->GetAttachmentEntities()[1];
    // The light is on the same joint but has type 1, so it stays and moves up to index 1. The
    // pointer taken above keeps the shield alive, so its state can still be read after the
    // removal.
    this->util->RemoveAttachments("child", "", 0, 0);
    ASSERT_EQ(this->util->GetAttachmentEntities().Size(), 2);
    EXPECT_EQ(this->util->GetAttachmentEntities()[1], light);
    EXPECT_FALSE(shield->IsActive());
    EXPECT_EQ(this->character->GetAttachedEntities().Size(), 2);
    // an unknown joint with everything else open removes all
    this->util->RemoveAttachments("nose", "", 0, 4);
    EXPECT_TRUE(this->util->GetAttachmentEntities().IsEmpty());
    EXPECT_TRUE(this->character->GetAttachedEntities().IsEmpty());
}

TEST_F(GfxCharEnhancementUtilTest, HidingAllIsLatchedAndASingleHiddenAttachmentStaysHiddenThroughUpdates)
{
    this->Make(vector3(0, 0, 0));
    this->Attach("root", "test/sword");
    this->Attach("child", "test/shield");
    // showing without a preceding hide does not reveal attachments waiting for their first update
    this->util->ShowAttachments();
    EXPECT_EQ(this->Visibility(), "hh");
    this->util->UpdateAttachments();
    EXPECT_EQ(this->Visibility(), "vv");

    this->util->HideAttachments();
    // Hiding is a latch and not a counter: after two hides a single ShowAttachments reveals
    // everything.
    this->util->HideAttachments();
    EXPECT_EQ(this->Visibility(), "hh");
    // An update must not undo the latch, although it is also the call that reveals new
    // attachments.
    this->util->UpdateAttachments();
    EXPECT_EQ(this->Visibility(), "hh");
    this->util->ShowAttachments();
    EXPECT_EQ(this->Visibility(), "vv");

    this->util->HideAttachment("", "test/shield", 0, 4);
    this->util->UpdateAttachments();
    // The second update shows that the reveal happens once per attachment and does not bring back
    // one hidden on its own.
    this->util->UpdateAttachments();
    EXPECT_EQ(this->Visibility(), "vh");
}

TEST_F(GfxCharEnhancementUtilTest, AttachedCharactersFollowAnimationRequestsRawNamesOnlyForTheBase)
{
    this->Make(vector3(0, 0, 0));
    // Set before the rider is added, so that the check below proves the rider takes over the
    // hero's time factor.
    this->character->SetTimeFactor(2.0f);
    this->util->AddAttachment("child", "test/hero", 0, matrix44(), true, true);
    // A sword without animations is attached as well, so the requests also have to cope with an
    // attachment that is not a character.
    this->Attach("root", "test/sword");
    // This check has to pass before the static_cast below is valid.
    ASSERT_TRUE(this->util->GetAttachmentEntities()[0]->IsA(Graphics::CharEntity::RTTI));
    Graphics::CharEntity* rider = static_cast<Graphics::CharEntity*>(this->util->GetAttachmentEntities()[0].get());
    EXPECT_EQ(rider->GetAnimationMapping(), nString("human"));
    EXPECT_EQ(rider->GetTimeFactor(), 2.0f);
    // overlays start only on characters being drawn
    this->util->UpdateAttachments();

    Ptr<Message::GfxSetAnimation> msg = Message::GfxSetAnimation::Create();
    msg->SetBaseAnimation("walk");
    msg->SetOverlayAnimation("wave");
    msg->SetFadeTime(0.0);
    // With direct lookup the names are used raw, and only the base animation is passed on; the
    // overlay stays empty.
    msg->SetDirectLookup(true);
    this->util->SetAnimation(msg);
    EXPECT_EQ(rider->GetBaseAnimation(), nString("walk"));
    EXPECT_TRUE(rider->GetOverlayAnimation().IsEmpty());

    // The same message is sent again with only this flag changed, so the overlay that now starts
    // is due to the flag alone.
    msg->SetDirectLookup(false);
    this->util->SetAnimation(msg);
    EXPECT_EQ(rider->GetOverlayAnimation(), nString("wave"));
    EXPECT_EQ(rider->GetOverlayAnimationClip(), nString("wave"));

    Ptr<Message::GfxFadeAnimation> fade = Message::GfxFadeAnimation::Create();
    fade->SetAnimName("nod");
    fade->SetWeight(1.0f);
    this->util->FadeAnimation(fade);
    const int nod = rider->FindClip("nod");
    // The index is used in GetClipAt next, so a missing clip must end the test here.
    ASSERT_NE(nod, -1);
    // The fade request sets the weight the clip is heading for, which is why the target is
    // compared and not the current weight.
    EXPECT_EQ(rider->GetClipScheduler()->GetClipAt(nod).fadeTargetWeight, 1.0f);
}

TEST_F(GfxCharEnhancementUtilTest, SkinListsOfTheCharacterSetAreShownAndHiddenByName)
{
    const std::filesystem::path lists = this->folder.Path() / "gfxlib/test/hero/skinlists";
    std::filesystem::create_directories(lists);
    // The file is written before Make, which names the set "red". The innermost element, body,
    // supplies the name that RemSkin and AddSkin take, and it is skin 0 of the set.
    std::ofstream(lists / "red.xml") << "<skins><a><b><body/></b></a></skins>";
    this->Make(vector3(0, 0, 0), "red");
    nCharacter3Set* set = this->character->GetCharacter3Set();
    EXPECT_TRUE(this->util->RemSkin("body"));
    EXPECT_FALSE(set->IsSkinVisible(0));
    EXPECT_TRUE(this->util->AddSkin("body"));
    EXPECT_TRUE(set->IsSkinVisible(0));

    PrintCapture capture;
    // An unknown skin name is reported and returned as false; it does not end the process.
    EXPECT_FALSE(this->util->RemSkin("cape"));
    EXPECT_NE(capture.Text().find("*** RESOURCE ERROR: missing skin list 'cape' on character 'test/hero'"),
              std::string::npos);
}
} // namespace

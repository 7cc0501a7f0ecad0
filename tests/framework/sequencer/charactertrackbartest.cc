//------------------------------------------------------------------------------
//  tests/framework/sequencer/charactertrackbartest.cc
//
//  Character bars on the clip character of the graphics tests, as
//  "characters/hero" and "characters/villain". Each fade of a clip leaves
//  its target weight and fixed clip time in the character's scheduler
//  record, which nothing else changes while no frame is rendered.
//------------------------------------------------------------------------------
#include "../graphics/charfixture.h"
#include "barworld.h"
#include "graphics/animtable.h"
#include "graphics/charentity.h"
#include "sequencer/charactertrackbar.h"
#include "support/clipcharacter.h"
#include "support/tempfolder.h"

namespace
{
using namespace SequencerTest;
using Sequencer::CharacterTrackBar;

/// a character bar
std::string
Character(int start, int end, const std::string& object, const std::string& more = "")
{
    // The object comes first and "more" after it. The elements are read in document order, so an
    // attribute in "more" can override what the object has set.
    return BarOf("CharacterTrackBar", start, end, AttrOf("characterobject", object) + more);
}

// Gives each test two characters built from the same clip file and a sequence of a single track.
// Tests load bars with LoadTrack, move with Step, and read the outcome from a bar's entity or,
// through ClipOf, from its clip records.
class CharacterTrackBarTest : public BarWorld
{
protected:
    void SetUp() override
    {
        BarWorld::SetUp();
        ASSERT_TRUE(this->folder.Enter("characterbars"));
        WriteCharacterFiles(this->folder.Path());
        // A fatal assertion inside a helper function leaves just that helper, so the failure has
        // to be checked here to stop the setup as well.
        ASSERT_FALSE(this->HasFatalFailure());
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        this->animTable = Graphics::AnimTable::Create();
        ASSERT_TRUE(this->animTable->Open());
        for (const char* name : { "hero", "villain" })
        {
            // The node's name under "characters" is what the first part of a "characterobject"
            // value refers to: "hero/base/wave" finds /res/gfx/characters/hero.
            nTransformNode* node =
                static_cast<nTransformNode*>(this->kernel->New("ntransformnode", (std::string("/res/gfx/characters/") + name).c_str()));
            TestSupport::BuildClipCharacter(this->kernel, node, (this->folder.Path() / "clips.nax2").string());
            node->PreloadResources();
        }
    }

    void TearDown() override
    {
        // The sequences are cleared first, while the animation table is still open and the
        // characters their bars show still exist. The base class would do it too late, after the
        // table is closed; as the list is emptied here, it finds nothing left to clear.
        for (const Ptr<Sequencer::TrackSequencer>& s : this->loaded)
        {
            s->Clear();
        }
        this->loaded.clear();
        this->sequencer = nullptr;
        this->animTable->Close();
        this->animTable = nullptr;
        this->folder.Leave();
        BarWorld::TearDown();
    }

    /// a sequence of one track of bars
    void LoadTrack(const std::string& bars, const std::string& globals = "")
    {
        // Load also enters the sequence in the list that TearDown clears, so a test need not clear
        // it itself.
        this->sequencer = this->Load(DocOf(TrackOf(0, bars), globals));
    }

    CharacterTrackBar* BarAt(int index) const
    {
        // The cast is unchecked, so this is just for tracks that hold nothing but character bars.
        return static_cast<CharacterTrackBar*>(this->sequencer->GetTracks()[0]->GetTrackBarAt(index).get());
    }

    /// move the sequence to a frame and update its track there
    void Step(float frame)
    {
        // The position is set before the track is updated, and both get the same frame. Steps may
        // skip frames or go backwards, as the attachment test does.
        this->sequencer->SetPlaybackPosition(frame);
        UpdateTracks(this->sequencer, frame);
    }

    /// the scheduler record of a clip of a bar's character
    static const nAnimClipScheduler::Clip& ClipOf(CharacterTrackBar* bar, const char* clip)
    {
        Graphics::CharEntity* entity = bar->GetCharacterEntity();
        // The clip is looked up by name on this bar's own entity. Asking the second bar for the
        // first bar's clip therefore gives the record the second entity keeps for it, which is
        // where a blend between two bars takes place.
        const int index = entity->FindClip(clip);
        EXPECT_GE(index, 0) << clip;
        return entity->GetClipScheduler()->GetClipAt(index);
    }

    TempFolder folder;
    Ptr<Graphics::AnimTable> animTable;
    Ptr<Sequencer::TrackSequencer> sequencer;
};

TEST_F(CharacterTrackBarTest, ReadsTheCharacterIntoAHiddenEntityShownWithinItsFrames)
{
    // The value has three parts: the resource below "characters/", the character set and the clip.
    this->LoadTrack(Character(10, 20, "hero/base/walk_a", AttrOf("forceVisible", "true")));
    CharacterTrackBar* bar = this->BarAt(0);
    ASSERT_TRUE(bar->IsReady());
    Graphics::CharEntity* entity = bar->GetCharacterEntity();
    EXPECT_EQ(bar->GetCharacterResource(), nString("characters/hero"));
    EXPECT_EQ(entity->GetResourceName(), nString("characters/hero"));
    EXPECT_EQ(entity->GetCharacterSet(), nString("base"));
    EXPECT_EQ(bar->GetAnimation(), nString("walk_a"));
    EXPECT_TRUE(bar->GetDirectClipName());
    // Reading the document already puts the entity into the level, though not visible. Updates
    // then just switch its visibility: on at frame 12, off again at 25, past the bar's end at 20.
    EXPECT_TRUE(entity->IsActive());
    EXPECT_TRUE(entity->IsGlobal());
    EXPECT_FALSE(entity->GetVisible());
    this->Step(12.0f);
    EXPECT_TRUE(entity->GetVisible());
    this->Step(25.0f);
    EXPECT_FALSE(entity->GetVisible());
}

struct ObjectCase
{
    // Becomes part of the test's name, where just letters, digits and underscores are allowed.
    const char* name;
    std::string attrs;
    const char* resource;
    const char* set;
    const char* clip;
};

class CharacterObjectTest : public CharacterTrackBarTest, public testing::WithParamInterface<ObjectCase> {};

TEST_P(CharacterObjectTest, FieldsAndEntity)
{
    const ObjectCase& c = GetParam();
    this->LoadTrack(BarOf("CharacterTrackBar", 0, 10, c.attrs));
    CharacterTrackBar* bar = this->BarAt(0);
    EXPECT_EQ(bar->GetCharacterResource(), nString(c.resource));
    EXPECT_EQ(bar->GetCharacterSet(), nString(c.set));
    EXPECT_EQ(bar->GetAnimation(), nString(c.clip));
    // An entity is expected when there are both a resource and a clip, and the clip is not called
    // "empty". With "hero/base/empty" the three fields are filled and still no entity is made.
    const bool ready = (0 != *c.clip) && (nString(c.clip) != "empty") && (0 != *c.resource);
    EXPECT_EQ(bar->GetCharacterEntity() != nullptr, ready);
    EXPECT_EQ(this->NumShapes(), ready ? 1 : 0);
}

// An accepted object sets all three fields, and a "characterset" read after it replaces the set
// alone. A value that is empty or lacks one of its three parts leaves the fields as they were, so
// "rich" survives an empty object.
INSTANTIATE_TEST_SUITE_P(Values, CharacterObjectTest,
    testing::Values(ObjectCase{ "ThreeParts", AttrOf("characterobject", "hero/base/wave"), "characters/hero", "base", "wave" },
        ObjectCase{ "SkinListAfterwards", AttrOf("characterobject", "hero/base/wave") + AttrOf("characterset", "rich"), "characters/hero",
            "rich", "wave" },
        ObjectCase{ "EmptyValueChangesNothing", AttrOf("characterset", "rich") + AttrOf("characterobject", ""), "", "rich", "" },
        // fewer than three parts used to read past the pieces
        ObjectCase{ "TwoPartsChangeNothing", AttrOf("characterobject", "hero/wave"), "", "", "" },
        ObjectCase{ "EmptyPieceIsNoPart", AttrOf("characterobject", "hero//wave"), "", "", "" },
        ObjectCase{ "ClipNamedEmpty", AttrOf("characterobject", "hero/base/empty"), "characters/hero", "base", "empty" }),
    [](const testing::TestParamInfo<ObjectCase>& info) { return std::string(info.param.name); });

/// the weight and fixed time of the new clip and of the previous bar's clip
struct BlendStep
{
    float frame;
    float weight;
    float time;
    float previousWeight;
    float previousTime;
};

TEST_F(CharacterTrackBarTest, FadesFromThePreviousClipOnTheNewEntity)
{
    // The fade-in is given in frames and kept in seconds: 10 / 25 = 0.4.
    this->LoadTrack(Character(0, 10, "hero/base/walk_a") + Character(10, 30, "hero/base/wave", AttrOf("fadein", "10")));
    CharacterTrackBar* bar = this->BarAt(1);
    EXPECT_FLOAT_EQ(bar->GetFadeInTime(), 0.4f);
    // At frame 15 the new clip is 5 of 10 frames into its fade, weight 0.5, at 5 / 25 = 0.2 s. The
    // previous clip has the rest of the weight and runs on past its bar's end, at 15 / 25 = 0.6 s.
    const BlendStep steps[] = {
        { 10.0f, 0.0f, 0.0f, 1.0f, 0.4f },
        { 15.0f, 0.5f, 0.2f, 0.5f, 0.6f },
        // once the own clip is at 1, the other is set to 0 at the own clip's time
        { 20.0f, 1.0f, 0.4f, 0.0f, 0.4f },
    };
    for (const BlendStep& s : steps)
    {
        this->Step(s.frame);
        // The previous bar supplies the clip and its timing, but both records checked below belong
        // to the second bar's entity.
        ASSERT_EQ(bar->GetPreviousTrackBar(), this->BarAt(0));
        EXPECT_FLOAT_EQ(ClipOf(bar, "wave").fadeTargetWeight, s.weight) << "frame " << s.frame;
        EXPECT_FLOAT_EQ(ClipOf(bar, "wave").fixedTime, s.time) << "frame " << s.frame;
        EXPECT_FLOAT_EQ(ClipOf(bar, "walk_a").fadeTargetWeight, s.previousWeight) << "frame " << s.frame;
        EXPECT_FLOAT_EQ(ClipOf(bar, "walk_a").fixedTime, s.previousTime) << "frame " << s.frame;
        EXPECT_EQ(ClipOf(bar, "walk_a").speed, 1.0f);
        // With a fade-in time of 0 the scheduler adds no fade of its own to the weight the bar has
        // worked out for the frame.
        EXPECT_EQ(ClipOf(bar, "walk_a").fadeInTime, 0.0f);
    }
}

TEST_F(CharacterTrackBarTest, WithoutFadeInTheOwnClipIsFullAtOnce)
{
    this->LoadTrack(Character(0, 10, "hero/base/walk_a") + Character(10, 30, "hero/base/wave"));
    this->Step(10.0f);
    CharacterTrackBar* bar = this->BarAt(1);
    // No fade-in means a weight of 1 on the bar's very first frame, not a division by a length of
    // 0. The previous clip is sent to 0 in the same update.
    EXPECT_FLOAT_EQ(ClipOf(bar, "wave").fadeTargetWeight, 1.0f);
    EXPECT_EQ(ClipOf(bar, "walk_a").fadeTargetWeight, 0.0f);
    EXPECT_EQ(ClipOf(bar, "walk_a").fadeState, (int)nAnimClipScheduler::FadingOut);
}

struct TimeCase
{
    int fps;
    // Offset and speed are text because they go into the document as they are. The speed is a
    // percentage.
    const char* offset;
    const char* speed;
    float frame;
    float expected;
};

class CharacterClipTimeTest : public CharacterTrackBarTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(CharacterClipTimeTest, ClipTimeCountsTwentyFiveFramesASecond)
{
    const TimeCase& c = GetParam();
    this->LoadTrack(Character(10, 100, "hero/base/nod", AttrOf("animOffset", c.offset) + AttrOf("animSpeed", c.speed)),
        "<GlobalParameter framesPerSecond=\"" + std::to_string(c.fps) + "\"/>");
    this->Step(c.frame);
    EXPECT_NEAR(ClipOf(this->BarAt(0), "nod").fixedTime, c.expected, 1e-5f);
}

// The bar starts at frame 10, so frame 35 is 25 frames in, 25 / 25 = 1 s. With offset 5 and speed
// 50 it is (1 + 5 / 25) × 0.5 = 0.6. In the last case the bar has just begun and the offset alone
// counts, 15 / 30 = 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterClipTimeTest,
    testing::Values(TimeCase{ 25, "0", "100", 35.0f, 1.0f },
        // a 30 frames a second sequence still advances the clip by 1/25 s a frame
        TimeCase{ 30, "0", "100", 35.0f, 1.0f },
        TimeCase{ 25, "0", "50", 35.0f, 0.5f },
        // the offset (frames at the sequence's rate) is added before the speed applies
        TimeCase{ 25, "5", "50", 35.0f, 0.6f }, TimeCase{ 30, "15", "100", 10.0f, 0.5f }));

TEST_F(CharacterTrackBarTest, ABarSpanningTheLoopBlendsFromItselfAcrossTheWrap)
{
    // The loop is the selection of 20 frames, not the play length of 40. The bar fills it
    // completely, so the bar before it in time is the bar itself, one pass earlier.
    this->LoadTrack(Character(0, 20, "hero/base/wave", AttrOf("fadein", "10")),
        "<GlobalParameter repeat=\"true\" selectionStart=\"0\" selectionEnd=\"20\" playLength=\"40\"/>");
    this->Step(5.0f);
    CharacterTrackBar* bar = this->BarAt(0);
    EXPECT_EQ(bar->GetPreviousTrackBar(), bar);
    // its own clip at 0.5 is overwritten by the previous pass's at 1 − 0.5, counted 5 + 20 frames on
    EXPECT_FLOAT_EQ(ClipOf(bar, "wave").fadeTargetWeight, 0.5f);
    // (5 + 20) / 25 = 1.0. The bar's own time at frame 5 would be 0.2, and since both passes have
    // weight 0.5 here, just the time shows which one was written last.
    EXPECT_FLOAT_EQ(ClipOf(bar, "wave").fixedTime, 1.0f);
}

TEST_F(CharacterTrackBarTest, TwoCharactersNeverBlend)
{
    this->LoadTrack(Character(0, 10, "hero/base/walk_a") + Character(10, 30, "villain/base/wave", AttrOf("fadein", "10")));
    // Runs the first bar before the second, so that a previous bar does exist and is passed over
    // because its character is another one.
    this->Step(5.0f);
    this->Step(15.0f);
    CharacterTrackBar* bar = this->BarAt(1);
    EXPECT_EQ(bar->GetPreviousTrackBar(), nullptr);
    // The fade-in still applies without a partner: 5 of 10 frames give 0.5. The other clip's
    // record on this entity is never touched.
    EXPECT_FLOAT_EQ(ClipOf(bar, "wave").fadeTargetWeight, 0.5f);
    EXPECT_EQ(ClipOf(bar, "walk_a").fadeState, (int)nAnimClipScheduler::NoFade);
}

TEST_F(CharacterTrackBarTest, ReloadReplacesTheEntityAndClearRemovesIt)
{
    this->LoadTrack(Character(0, 10, "hero/base/walk_a"));
    CharacterTrackBar* bar = this->BarAt(0);
    // Keeps the old entity alive after the bar has let go of it, so that its state can be checked
    // and its address is not reused for the new one.
    Ptr<Graphics::CharEntity> first = bar->GetCharacterEntity();
    this->Step(5.0f);
    ASSERT_TRUE(Reload(bar, Character(0, 10, "villain/base/nod", Transform("graphicstrans", Constant("tx", 3.0f)))));
    EXPECT_FALSE(first->IsActive());
    // Reload takes the old entity out of the level, and OnReloaded has to follow before the bar is
    // asked for its new one.
    bar->OnReloaded();
    ASSERT_NE(bar->GetCharacterEntity(), first.get());
    EXPECT_EQ(bar->GetCharacterEntity()->GetResourceName(), nString("characters/villain"));
    ExpectPositionNear(bar->GetCharacterEntity()->GetTransform(), vector3(3.0f, 0.0f, 0.0f));
    // Still one shape: the old entity has left the level and the new one has entered it.
    EXPECT_EQ(this->NumShapes(), 1);
    this->sequencer->Clear();
    EXPECT_EQ(this->NumShapes(), 0);
}

TEST_F(CharacterTrackBarTest, AttachmentsComeByTheRoundedFrameAndGoByTheExactOne)
{
    // This node is the resource "test/obj" that the attached entity shows.
    this->Node("obj");
    this->LoadTrack(Character(0, 30, "hero/base/walk_a"));
    CharacterTrackBar* bar = this->BarAt(0);
    CharacterTrackBar::AttachmentRecord record;
    ASSERT_TRUE(nGuid::TryFromString("6ba7b810-9dad-11d1-80b4-00c04fd430c8", record.guid));
    record.entity = Graphics::Entity::Create();
    record.entity->SetResourceName("test/obj");
    record.jointName = "child";
    record.startFrame = 10;
    record.endFrame = 20;
    bar->AddAttachmentRecord(record);
    // The same guid a second time adds nothing: one entity at most is attached in the steps below,
    // and a single removal at the end leaves no record.
    bar->AddAttachmentRecord(record);
    const struct
    {
        float frame;
        bool attached;
    } steps[] = { { 5.0f, false }, { 9.5f, true }, { 15.0f, true }, { 20.4f, false }, { 15.0f, true }, { 40.0f, false } };
    // Frame 9.5 rounds to 10, so the entity is attached half a frame early. Frame 20.4 would round
    // to 20, but the exact frame is past the end and it is detached. Going back to 15 attaches it
    // again, so a record is not used up by its first run.
    for (const auto& s : steps)
    {
        this->Step(s.frame);
        EXPECT_EQ(record.entity->IsActive(), s.attached) << "frame " << s.frame;
        EXPECT_EQ(bar->GetCharacterEntity()->GetAttachedEntities().Size(), s.attached ? 1 : 0) << "frame " << s.frame;
    }
    EXPECT_TRUE(bar->HasAttachmentRecord(record.guid));
    bar->RemoveAttachmentRecord(record.guid);
    EXPECT_FALSE(bar->HasAttachmentRecord(record.guid));
}
} // namespace

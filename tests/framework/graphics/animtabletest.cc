//------------------------------------------------------------------------------
//  tests/framework/graphics/animtabletest.cc
//
//  The animation table over anims.bin files written by animsbinwrite.py:
//  loading, refusing inconsistent files, the "debug" fallbacks of cells, and
//  lookups for the character fixture's clips.
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3skinanimator.h"
#include "charfixture.h"
#include "graphics/animtable.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Gives each test its own kernel, an empty export folder and a table that is not open yet. A test
// first writes a fixture and then opens the table itself, so it can also check what Open does with
// a missing or inconsistent file.
class AnimTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The kernel is made before the file server is fetched and before the table is created;
        // TearDown goes the other way round.
        this->kernel = new nKernelServer;
        ASSERT_TRUE(this->folder.Enter("animtable"));
        std::filesystem::create_directories(this->folder.Path() / "export/anims");
        // Points "export:" at the temporary folder, so that the table's fixed name
        // export:anims/anims.bin leads to the file that Write puts there.
        nFileServer2::Instance()->SetAssign("export", (this->folder.Path().string() + "/export/").c_str());
        this->table = Graphics::AnimTable::Create();
    }

    void TearDown() override
    {
        // Tests end with the table open, closed by themselves or never opened, so it is closed
        // only if needed.
        if (this->table->IsOpen())
        {
            this->table->Close();
        }
        // The reference is dropped while the kernel still exists; deleting the kernel first would
        // leave the table to be released without it.
        this->table = nullptr;
        delete this->kernel;
        this->folder.Leave();
    }

    /// write a fixture as export:anims/anims.bin
    void Write(const char* fixture)
    {
        const std::string file = (this->folder.Path() / "export/anims/anims.bin").string();
        int status = 0;
        TestSupport::RunCommand(std::string("python3 ") + ANIMSBIN_WRITER + " " + file + " " + fixture, &status);
        // A failed assertion here ends only this helper. The failure is recorded, but the calling
        // test goes on with its next line.
        ASSERT_EQ(status, 0) << fixture;
    }

    /// the clip names of a cell, joined by spaces
    std::string Clips(const char* category, const char* animName)
    {
        // This is the only call here that looks up a cell, so one call of Clips makes one lookup,
        // which the tests that count warnings rely on. The clips of a cell are consecutive in the
        // name table: firstAnim 4 with numAnims 3 reads names 4, 5 and 6. A cell without clips
        // gives an empty string.
        const Graphics::AnimTable::AnimTableEntry& entry = this->table->GetAnimInfo(category, animName);
        std::string clips;
        for (int i = 0; i < entry.numAnims; i++)
        {
            clips += (i > 0 ? " " : "") + std::string(this->table->GetClipName(entry.firstAnim + i).Value());
        }
        return clips;
    }

    nKernelServer* kernel = nullptr;
    TempFolder folder;
    Ptr<Graphics::AnimTable> table;
};

TEST_F(AnimTableTest, ReadsCategoriesRowsAndClipRanges)
{
    this->Write("base");
    ASSERT_TRUE(this->table->Open());
    EXPECT_EQ(this->Clips("human", "walk"), "walk1 walk2 walk3");
    EXPECT_EQ(this->Clips("human", "idle"), "idle_h");
    EXPECT_EQ(this->Clips("beast", "debug"), "dbg_b");
    EXPECT_TRUE(this->table->HasAnimation("idle"));
    EXPECT_FALSE(this->table->HasAnimation("run"));
    // The same name was found while the table was open, so the change to false shows that Close
    // drops the rows.
    this->table->Close();
    EXPECT_FALSE(this->table->HasAnimation("idle"));
}

TEST_F(AnimTableTest, MissingFileLeavesTableClosed)
{
    PrintCapture prints;
    // No fixture was written, so there is no file to open. That is an ordinary failure with a
    // return value, whereas a file that exists but is inconsistent ends the process, as the bad
    // file cases show.
    EXPECT_FALSE(this->table->Open());
    EXPECT_FALSE(this->table->IsOpen());
    EXPECT_TRUE(prints.Contains("AnimTable: Failed to open anim table file 'export:anims/anims.bin'!\n")) << prints.Text();
}


TEST_F(AnimTableTest, MissingRowWarnsOnEveryLookup)
{
    this->Write("base");
    ASSERT_TRUE(this->table->Open());
    PrintCapture console;
    for (int i = 0; i < 2; i++)
    {
        // A new capture for each pass holds the warning of that pass alone. Both passes must warn,
        // because a name without a row has no cell in which the fallback could be kept.
        WarningCapture warnings;
        EXPECT_EQ(this->Clips("human", "run"), "dbg_h");
        EXPECT_EQ(warnings.Text(), "AnimTable::GetAnimInfo(): animation name 'run' not found in anims.xml") << "lookup " << i;
    }
}

TEST_F(AnimTableTest, EmptyCellIsFilledFromDebugOnce)
{
    this->Write("base");
    ASSERT_TRUE(this->table->Open());
    PrintCapture console;
    {
        WarningCapture warnings;
        // Unlike "run" above, the row "walk" exists and only its beast cell is empty. The lookup
        // answers with the clip of the category's "debug" cell.
        EXPECT_EQ(this->Clips("beast", "walk"), "dbg_b");
        EXPECT_EQ(warnings.Text(), "AnimTable::GetAnimInfo(): emtpy animinfo for anim state 'walk' in anims.xml");
    }
    // This capture starts after the first one has ended, so an empty text proves that the second
    // lookup found the cell filled and did not warn again.
    WarningCapture warnings;
    EXPECT_EQ(this->Clips("beast", "walk"), "dbg_b");
    EXPECT_EQ(warnings.Text(), "");
}

TEST_F(AnimTableTest, UnknownCategoryIsFatal)
{
    this->Write("base");
    ASSERT_TRUE(this->table->Open());
    // An unknown animation name falls back to the category's "debug" cell, but without a category
    // there is no such cell to fall back to.
    EXPECT_DEATH(this->table->GetAnimInfo("robot", "walk"), "category 'robot' not found in anims.xml");
}

// The fixture names what the writer script produces and also becomes the test's name. The message
// is a regular expression, so parentheses meant literally need a double backslash in the string.
struct BadFile
{
    const char* fixture;
    const char* message;
};

// Uses WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the one from AnimTableTest.
class AnimTableBadFileTest : public AnimTableTest, public testing::WithParamInterface<BadFile> {};

TEST_P(AnimTableBadFileTest, IsRefused)
{
    // The file is written before the death test starts, so only Open runs in the child process
    // that is expected to end.
    this->Write(GetParam().fixture);
    EXPECT_DEATH(this->table->Open(), GetParam().message);
}

const char* const NotValid = "AnimTable: 'export:anims/anims.bin' is not a valid anim table file!";

// Two cases, "trailing" and "element-size", are stopped by assertions and expect the text of the
// failed condition; the others expect the common message with the file's name.
INSTANTIATE_TEST_SUITE_P(Cases, AnimTableBadFileTest, testing::Values(
    BadFile{"bad-tag", NotValid},
    BadFile{"tiny", NotValid},
    BadFile{"trailing", "ptr == \\(buf \\+ bufSize\\)"},
    BadFile{"element-size", "entryHeader->elmSize == sizeof\\(AnimTableEntry\\)"},
    // each of these was read unchecked: out of bounds or into a wrong cell
    BadFile{"chunk-below-header", NotValid},
    BadFile{"chunk-past-end", NotValid},
    BadFile{"unterminated-string", NotValid},
    BadFile{"string-count-past-chunk", NotValid},
    BadFile{"width-not-cols", NotValid},
    BadFile{"height-not-rows", NotValid},
    BadFile{"string-index-past-table", NotValid},
    BadFile{"entries-past-chunk", NotValid},
    BadFile{"clip-past-names", NotValid}),
    [](const testing::TestParamInfo<BadFile>& info) {
        // Test names may not contain a hyphen, so "bad-tag" becomes "badtag". Fixture names must
        // still differ once their hyphens are gone.
        std::string name = info.param.fixture;
        std::erase(name, '-');
        return name;
    });
} // namespace

namespace
{
/// records of the given weights with their shares computed
Util::Array<Graphics::AnimTable::AnimInfo>
Records(const std::vector<float>& weights)
{
    Util::Array<Graphics::AnimTable::AnimInfo> infos;
    for (float weight : weights)
    {
        Graphics::AnimTable::AnimInfo info;
        // The size before the append serves as the number, so the records are called clip0, clip1
        // and so on in the order of the weights.
        info.clipName.Format("clip%d", infos.Size());
        info.weight = weight;
        infos.Append(info);
    }
    // The shares need the total of all weights, so they are computed only when the last record is
    // in.
    Graphics::AnimTable::ComputeShares(infos);
    return infos;
}

// A randomValue from 0 to 1 picks by cumulative share; a negative one means that no random choice
// was asked for, which takes the first record and warns if there are several.
struct PickCase
{
    std::vector<float> weights;
    float randomValue;
    const char* picked;
    bool warns;
};

class AnimTablePickTest : public testing::TestWithParam<PickCase> {};

TEST_P(AnimTablePickTest, PicksByWeightOnlyWithSeveralRecordsAndARandomValue)
{
    const PickCase& c = GetParam();
    Util::Array<Graphics::AnimTable::AnimInfo> infos = Records(c.weights);
    PrintCapture prints;
    EXPECT_STREQ(Graphics::AnimTable::SelectAnimInfo(infos, c.randomValue, "walk", "human").clipName.Get(), c.picked);
    // The result is compared with the flag, so a case also fails when the warning is printed
    // though none is due.
    EXPECT_EQ(prints.Contains("AnimTable::Lookup: Warning: more than one clips found but no random selection\n"
                              "AnimationName:'walk'\n AnimationMapping:'human'\n"), c.warns) << prints.Text();
}

// Weights 1, 2, 1 have the cumulative shares 0.25, 0.75 and 1.0, so 0.5 falls to clip1. With 1, 2,
// 0 the last two shares are both 1.0, and clip2 must not be picked, as it has no weight.
INSTANTIATE_TEST_SUITE_P(Cases, AnimTablePickTest, testing::Values(
    PickCase{{1.0f, 2.0f, 1.0f}, 0.0f, "clip0", false},
    PickCase{{1.0f, 2.0f, 1.0f}, 0.5f, "clip1", false},
    // 1.0 lands on the last record with a weight, even where float sums round
    PickCase{{1.0f, 2.0f, 0.0f}, 1.0f, "clip1", false},
    PickCase{{0.1f, 0.2f, 0.3f, 0.7f}, 1.0f, "clip3", false},
    PickCase{{1.0f, 2.0f}, -1.0f, "clip0", true},
    PickCase{{3.0f}, 0.9f, "clip0", false}));

TEST(AnimTableRecordTest, SharesAreCumulativeAndZeroForAZeroTotal)
{
    Util::Array<Graphics::AnimTable::AnimInfo> infos = Records({1.0f, 3.0f});
    EXPECT_FLOAT_EQ(infos[0].totalWeight, 4.0f);
    EXPECT_FLOAT_EQ(infos[0].cumulativeShare, 0.25f);
    EXPECT_FLOAT_EQ(infos[1].cumulativeShare, 1.0f);
    // With a total of 0 there is nothing to divide by; the shares must come out as 0 and not as
    // NaN.
    infos = Records({0.0f, 0.0f});
    EXPECT_EQ(infos[0].cumulativeShare, 0.0f);
    EXPECT_EQ(infos[1].cumulativeShare, 0.0f);
}

TEST(AnimTableRecordTest, HotspotsKeepNamedAndDefaultTimesAndIgnoreTheRest)
{
    Graphics::AnimTable::AnimInfo info;
    // Entries are separated by ">", and "#" parts a name from its time. "0.5" has no name and is
    // stored under "default", "hit#1.25" under its own name, and "bad#x" is dropped because its
    // time is no number.
    Graphics::AnimTable::ParseHotspots("0.5>hit#1.25>bad#x", info);
    ASSERT_EQ(info.hotspots.Size(), 2);
    EXPECT_FLOAT_EQ(info.hotspots[Util::StringAtom("default")], 0.5f);
    EXPECT_FLOAT_EQ(info.hotspots[Util::StringAtom("hit")], 1.25f);
}
} // namespace

namespace
{
class AnimTableLookupTest : public CharacterTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the character is made with its helper and looked
        // up in its table.
        CharacterTest::SetUp();
        this->character = this->NewCharacter();
    }

    /// the clip names of records, joined by spaces
    static std::string ClipNames(const Util::Array<Graphics::AnimTable::AnimInfo>& infos)
    {
        std::string names;
        for (int i = 0; i < infos.Size(); i++)
        {
            names += (i > 0 ? " " : "") + std::string(infos[i].clipName.Get());
        }
        return names;
    }
};

TEST_F(AnimTableLookupTest, ValidRecordsAreTheCharactersClipsWithGroupWeightsAndShares)
{
    // walk_c of the cell is no clip of the character
    const Util::Array<Graphics::AnimTable::AnimInfo> infos = this->animTable->LookupAll(this->character, "human", "walk");
    // The count and order are settled before the records are indexed. The shares below cover the
    // remaining two clips only: 3 / (3 + 1) = 0.75, then 1.0.
    ASSERT_EQ(ClipNames(infos), "walk_a walk_b");
    EXPECT_FLOAT_EQ(infos[0].weight, 3.0f);
    EXPECT_FLOAT_EQ(infos[1].weight, 1.0f) << "no weighting in the group";
    EXPECT_FLOAT_EQ(infos[0].totalWeight, 4.0f);
    EXPECT_FLOAT_EQ(infos[1].totalWeight, 4.0f);
    EXPECT_FLOAT_EQ(infos[0].cumulativeShare, 0.75f);
    EXPECT_FLOAT_EQ(infos[1].cumulativeShare, 1.0f);
    EXPECT_NEAR(infos[0].duration, 1.0, 1e-6);
    EXPECT_NEAR(infos[0].fadeInTime, 0.4, 1e-6);
    EXPECT_NEAR(infos[1].fadeInTime, 0.2, 1e-6);
}

// The printed text is compared whole, so an empty string demands that the lookup prints nothing.
struct LookupCase
{
    const char* animName;
    float randomValue;
    const char* clipName;
    const char* printed;
};

class AnimTableLookupPickTest : public AnimTableLookupTest, public testing::WithParamInterface<LookupCase> {};

TEST_P(AnimTableLookupPickTest, PicksARecordOfTheCharacter)
{
    const LookupCase& c = GetParam();
    PrintCapture prints;
    const Graphics::AnimTable::AnimInfo info =
        this->animTable->Lookup(this->character, "human", c.animName, c.randomValue);
    EXPECT_STREQ(info.clipName.Get(), c.clipName);
    EXPECT_EQ(prints.Text(), c.printed);
}

// The shares are 0.75 for walk_a and 1.0 for walk_b. A value equal to a share still belongs to
// that record, so 0.75 gives walk_a and 0.76 gives walk_b.
INSTANTIATE_TEST_SUITE_P(Cases, AnimTableLookupPickTest, testing::Values(
    LookupCase{ "walk", 0.0f, "walk_a", "" },
    LookupCase{ "walk", 0.75f, "walk_a", "" },
    LookupCase{ "walk", 0.76f, "walk_b", "" },
    LookupCase{ "walk", 1.0f, "walk_b", "" },
    LookupCase{ "walk", -1.0f, "walk_a",
                "AnimTable::Lookup: Warning: more than one clips found but no random selection\n"
                "AnimationName:'walk'\n AnimationMapping:'human'\n" },
    // none of the cell's clips is the character's: the category's "debug" clip stands in
    LookupCase{ "ghost", 0.5f, "dbg",
                "WARNING: no valid animation clip exists on character 'test/hero' and anim 'ghost'!\n" }));

TEST_F(AnimTableLookupTest, MissingPlaceholderClipIsFatal)
{
    // The placeholder itself is missing from the character here, so no clip is left to stand in,
    // unlike "ghost" under "human", which ends at "dbg".
    EXPECT_DEATH(this->animTable->LookupAll(this->character, "beast", "ghost"),
                 "Character 'test/hero' has no placeholder clip 'bdbg'!");
}

TEST_F(AnimTableLookupTest, ClipRecordComesFromTheClipsGroupWithItsHotspots)
{
    const Graphics::AnimTable::AnimInfo info = this->animTable->LookupClip(this->character, "wave");
    EXPECT_EQ(info.clipName, nString("wave"));
    EXPECT_NEAR(info.duration, 2.0, 1e-6);
    EXPECT_NEAR(info.fadeInTime, 0.1, 1e-6);
    EXPECT_FLOAT_EQ(info.weight, 1.0f);
    // A clip looked up by name stands alone, so its total weight is just its own weight.
    EXPECT_FLOAT_EQ(info.totalWeight, 1.0f);
    ASSERT_EQ(info.hotspots.Size(), 2);
    EXPECT_FLOAT_EQ(info.hotspots[Util::StringAtom("default")], 0.5f);
    EXPECT_FLOAT_EQ(info.hotspots[Util::StringAtom("hit")], 1.25f);
    // The "walk" cell lists walk_c too. A lookup by cell leaves out such a clip silently, but
    // asking for it by name is fatal.
    EXPECT_DEATH(this->animTable->LookupClip(this->character, "walk_c"),
                 "AnimTable: Load AnimData failed! Clip walk_c not found.");
}

TEST_F(AnimTableLookupTest, ClipOfAGroupTheAnimationLacksCountsAsMissing)
{
    // clip 5 now plays group 9 of an animation of 6 groups
    this->charNode->GetSkinAnimator()->SetClip(5, 9, "dbg9");
    // The animator has a clip of this name, yet it must not be found, because its group does not
    // exist in the animation.
    EXPECT_EQ(this->character->FindClip("dbg9"), -1);
    EXPECT_DEATH(this->animTable->LookupClip(this->character, "dbg9"),
                 "AnimTable: Load AnimData failed! Clip dbg9 not found.");
    // Clip 5 was "dbg" until it was replaced above, so the placeholder that "ghost" needs is gone
    // as well.
    EXPECT_DEATH(this->animTable->LookupAll(this->character, "human", "ghost"),
                 "Character 'test/hero' has no placeholder clip 'dbg'!");
}

TEST_F(AnimTableLookupTest, EntityWithoutCharacterHasNoValidRecords)
{
    // A node with nothing but a box gives the entity a resource to load that holds no character.
    this->Node("plain", Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    Ptr<Graphics::CharEntity> plain = Graphics::CharEntity::Create();
    plain->SetResourceName("test/plain");
    plain->SetAnimationMapping("human");
    plain->OnActivate();
    // Without a character these two calls return empty results, even for a clip name that is fatal
    // when a character lacks it. LookupAll promises at least one record and therefore asserts.
    EXPECT_TRUE(this->animTable->GetValidAnimInfos(plain, "human", "walk").IsEmpty());
    EXPECT_TRUE(this->animTable->LookupClip(plain, "wave").clipName.IsEmpty());
    EXPECT_DEATH(this->animTable->LookupAll(plain, "human", "walk"), "validAnimInfos.Size\\(\\) > 0");
    plain->OnDeactivate();
}
} // namespace

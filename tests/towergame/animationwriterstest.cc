//------------------------------------------------------------------------------
//  tests/towergame/animationwriterstest.cc
//
//  The generator's writers of animation files and of the animation table,
//  read back by the engine's own loaders: groups of keyed and constant
//  curves sample to the values written, and the cells of several
//  categories and rows name their clips.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "animationfile.h"
#include "animtablefile.h"
#include "graphics/animtable.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class AnimationWritersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // the kernel's IO server takes the "temp" folder from TMPDIR
        ASSERT_TRUE(this->folder.Enter("animationwriters"));
        std::filesystem::create_directories(this->folder.Path() / "tmp");
        this->kernel = new nKernelServer;
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        this->animServer = static_cast<nAnimationServer*>(this->kernel->New("nanimationserver", "/sys/servers/anim"));
        nFileServer2::Instance()->SetAssign("export", ((this->folder.Path() / "export").string() + "/").c_str());
    }

    void TearDown() override
    {
        this->animServer->Release();
        delete this->kernel;
        this->folder.Leave();
    }

    /// the clip names of a table cell, joined by spaces
    static std::string Clips(Graphics::AnimTable* table, const char* category, const char* animName)
    {
        const Graphics::AnimTable::AnimTableEntry& entry = table->GetAnimInfo(category, animName);
        std::string clips;
        for (int i = 0; i < entry.numAnims; i++)
        {
            clips += (i > 0 ? " " : "") + std::string(table->GetClipName(entry.firstAnim + i).Value());
        }
        return clips;
    }

    TempFolder folder;
    nKernelServer* kernel = nullptr;
    nAnimationServer* animServer = nullptr;
};

void
ExpectKey(const vector4& actual, const vector4& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-5f) << what;
}
} // namespace

TEST_F(AnimationWritersTest, GroupsOfKeyedAndConstantCurvesSampleToTheValuesWritten)
{
    using DemoData::AnimationFile;
    const vector4 turned(0.0f, 0.0f, 0.7071068f, 0.7071068f);
    // group 0: two keyed curves of three keys 0.5 s apart; group 1: a constant curve beside a keyed one, two keys
    // 1 s apart, clamped, so the second group's keys start after the first group's six
    const AnimationFile::Curve moving{ AnimationFile::Linear, vector4(),
                                       { vector4(0, 0, 0, 0), vector4(1, 2, 3, 0), vector4(2, 4, 6, 0) } };
    const AnimationFile::Curve turning{ AnimationFile::Quat, vector4(),
                                        { vector4(0, 0, 0, 1), turned, vector4(0, 0, 0, 1) } };
    const AnimationFile::Curve stepping{ AnimationFile::Step, vector4(), { vector4(5, 0, 0, 0), vector4(6, 0, 0, 0) } };
    const AnimationFile::Group first{ 3, 0.5f, 2.0f, AnimationFile::Repeat, "float=Weighting=2", { moving, turning } };
    const AnimationFile::Group second{ 2, 1.0f, 0.0f, AnimationFile::Clamp, "",
                                       { { AnimationFile::Linear, vector4(7, 8, 9, 0), {} }, stepping } };
    ASSERT_TRUE(AnimationFile::Write(this->folder.Path() / "tmp" / "two.nax2", { first, second }));
    nAnimation* anim = this->animServer->NewMemoryAnimation("");
    anim->SetFilename("temp:two.nax2");
    ASSERT_TRUE(anim->Load());
    ASSERT_EQ(anim->GetNumGroups(), 2);
    EXPECT_EQ(anim->GetGroupAt(1).GetLoopType(), nAnimation::Clamp);
    EXPECT_FLOAT_EQ(anim->GetGroupAt(0).GetFadeInFrames(), 2.0f);
    EXPECT_TRUE(anim->GetGroupAt(0).GetMetaData().Contains("Weighting"));
    vector4 keys[2];
    anim->SampleCurves(0.25f, 0, 0, 2, keys);
    ExpectKey(keys[0], vector4(0.5f, 1.0f, 1.5f, 0.0f), "halfway between the first two keys");
    anim->SampleCurves(0.5f, 0, 0, 2, keys);
    ExpectKey(keys[0], vector4(1, 2, 3, 0), "second key");
    ExpectKey(keys[1], turned, "second key");
    anim->SampleCurves(1.0f, 1, 0, 2, keys);
    ExpectKey(keys[0], vector4(7, 8, 9, 0), "constant");
    ExpectKey(keys[1], vector4(6, 0, 0, 0), "second group's second key");
    anim->Release();

    // a keyed curve whose key count differs from its group's is refused
    AnimationFile::Group unsound = second;
    unsound.numKeys = 3;
    EXPECT_TRUE(AnimationFile::Bytes({ first, unsound }).empty());
}

TEST_F(AnimationWritersTest, TableCellsOfSeveralCategoriesNameTheirClips)
{
    using DemoData::AnimTableFile;
    const AnimTableFile::Table table{ { "human", "beast" },
                                      { "debug", "walk", "idle" },
                                      { { { "dbg_h" }, { "dbg_b" } },
                                        { { "walk1", "walk2" }, { "prowl" } },
                                        { { "idle_h" }, { "rest1", "rest2", "rest3" } } } };
    ASSERT_TRUE(AnimTableFile::Write(this->folder.Path() / "export" / "anims" / "anims.bin", table));
    Ptr<Graphics::AnimTable> loaded = Graphics::AnimTable::Create();
    ASSERT_TRUE(loaded->Open());
    EXPECT_EQ(Clips(loaded, "human", "debug"), "dbg_h");
    EXPECT_EQ(Clips(loaded, "beast", "debug"), "dbg_b");
    EXPECT_EQ(Clips(loaded, "human", "walk"), "walk1 walk2");
    EXPECT_EQ(Clips(loaded, "beast", "walk"), "prowl");
    EXPECT_EQ(Clips(loaded, "human", "idle"), "idle_h");
    EXPECT_EQ(Clips(loaded, "beast", "idle"), "rest1 rest2 rest3");
    loaded->Close();

    // a row with a cell too few is refused
    AnimTableFile::Table unsound = table;
    unsound.cells[1].pop_back();
    EXPECT_TRUE(AnimTableFile::Bytes(unsound).empty());
}

//------------------------------------------------------------------------------
//  tests/framework/managers/debugmanagertest.cc
//
//  The debug flags and the watcher log of the environment variables.
//------------------------------------------------------------------------------
#include "foundation/factory.h"
#include "game/gametimesource.h"
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "managers/debugmanager.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Checks the debug manager's flag arithmetic and the text of its watcher log. The flag tests drive
// a fresh manager that starts without flags, so the expected masks follow from the calls of one
// test alone. The log tests add a kernel holding variables under /sys/var and a game time source,
// capture what WriteWatcherLog prints and compare it line by line. A last test looks at the
// manager's type record.
class DebugManagerTest : public testing::Test
{
protected:
    void SetUp() override { this->manager = Managers::DebugManager::Create(); }
    void TearDown() override { this->manager = nullptr; }

    Ptr<Managers::DebugManager> manager;
};

//------------------------------------------------------------------------------
//  Flags
//------------------------------------------------------------------------------
struct StepCase
{
    // May hold several bits at once, and even the sign bit, since the step works on the whole mask
    // and not on a single flag.
    int flags;
    int next;
};

class DebugFlagStepTest : public DebugManagerTest, public testing::WithParamInterface<StepCase>
{
};

TEST_P(DebugFlagStepTest, NextFlagShiftsUpAndWrapsPastTheCutsceneBit)
{
    // Setting adds bits to the mask; it gives exactly the wanted start value because the new
    // manager has none set.
    this->manager->SetDebugFlag(GetParam().flags, true);
    this->manager->NextDebugFlag();
    EXPECT_EQ(this->manager->GetDebugFlags(), GetParam().next);
}

// The mask is shifted left by one; a result above 512 becomes 0 and one below 1 becomes 1. So 384
// gives 768 and then 0, while 0 stays 0 under the shift and then becomes 1.
INSTANTIATE_TEST_SUITE_P(Cases, DebugFlagStepTest, testing::Values(
    StepCase{ 0, 1 },
    StepCase{ 1, 2 },
    StepCase{ 256, 512 },    // the cycle ends at 512, not 256
    StepCase{ 512, 0 },
    StepCase{ 3, 6 },        // several bits move up together
    StepCase{ 384, 0 },      // 768 is past 512
    StepCase{ 0x40000000, 1 }, // shifted into the sign bit: below the lowest flag
    StepCase{ (int)0x80000000, 1 })); // shifted out entirely

TEST_F(DebugManagerTest, StepsThroughEveryBitFromNone)
{
    std::vector<int> seen;
    // Twelve steps cover the ten flags from 1 to 512, the empty mask and the restart at 1.
    for (int i = 0; i < 12; i++)
    {
        this->manager->NextDebugFlag();
        seen.push_back(this->manager->GetDebugFlags());
    }
    EXPECT_EQ(seen, (std::vector<int>{ 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 0, 1 }));
}

TEST_F(DebugManagerTest, ToggleSetsAPartlySetMaskFullyAndClearsAFullOne)
{
    this->manager->SetDebugFlag(1, true);
    // Only bit 1 of mask 3 is set, so the toggle completes the mask instead of flipping each bit,
    // which would give 2.
    this->manager->ToggleDebugFlag(3);
    EXPECT_EQ(this->manager->GetDebugFlags(), 3);
    this->manager->SetDebugFlag(16, true);
    // The mask is now 19. Both bits of 3 are set, so they are cleared together and 16, outside the
    // mask, stays.
    this->manager->ToggleDebugFlag(3);
    EXPECT_EQ(this->manager->GetDebugFlags(), 16);
}

TEST_F(DebugManagerTest, FlagCountsAsSetOnlyWithAllItsBits)
{
    // A mask of 0 asks for no bits, so it counts as set even when no flag is.
    EXPECT_TRUE(this->manager->IsDebugFlagSet(0));
    this->manager->SetDebugFlag(2, true);
    // 6 is 4 + 2 and just 2 is set; a test for any common bit would wrongly report true.
    EXPECT_FALSE(this->manager->IsDebugFlagSet(6));
    this->manager->SetDebugFlag(2, false);
    this->manager->SetDebugFlag(4, true);
    EXPECT_FALSE(this->manager->IsDebugFlagSet(6));
    this->manager->SetDebugFlag(2, true);
    EXPECT_TRUE(this->manager->IsDebugFlagSet(6));
    EXPECT_TRUE(this->manager->IsDebugFlagSet(4));
    this->manager->SetDebugFlag(6, false);
    EXPECT_EQ(this->manager->GetDebugFlags(), 0);
}

//------------------------------------------------------------------------------
//  Watcher log
//------------------------------------------------------------------------------
class WatcherLogTest : public DebugManagerTest
{
protected:
    // The kernel has to exist before the first Env call, which creates its variable through it.
    // The order of creation matters too, as the log lists the variables in that order.
    void SetUp() override
    {
        DebugManagerTest::SetUp();
        this->kernel = new nKernelServer;
        this->gameTime = Game::GameTimeSource::Create();
        // This time appears in the header line of each expected log as 1.500000.
        this->gameTime->UpdateTime(1.5);
        this->Env("w_int")->SetI(42);
        this->Env("w_float")->SetF(0.25f);
        this->Env("w_string")->SetS("hello world");
        this->Env("w_bool")->SetB(true);
        // These values are exact in binary, so the six printed decimals show no rounding.
        this->Env("w_float4")->SetF4(vector4(1.0f, -2.0f, 0.5f, 4.0f));
        this->Env("w_object")->SetO(this->kernel->Lookup("/sys"));
        // Created without a value, so the log has to name it and print the placeholder for its
        // type.
        this->Env("w_void");
        // Its name fits w_* but it is no nenv, so its absence from the log shows that the class is
        // checked as well as the name.
        this->kernel->New("nroot", "/sys/var/w_node");
        this->Env("x_int")->SetI(-7);
    }

    // Undoes SetUp in reverse. The kernel is held by a raw pointer and has to be deleted by hand.
    void TearDown() override
    {
        this->gameTime = nullptr;
        delete this->kernel;
        DebugManagerTest::TearDown();
    }

    // The static cast holds because the object is created with class nenv. The kernel tree keeps
    // the object; callers must not delete it.
    nEnv* Env(const char* name)
    {
        return static_cast<nEnv*>(this->kernel->New("nenv", (std::string("/sys/var/") + name).c_str()));
    }

    /// the lines of a log
    std::vector<std::string> Log(const char* pattern)
    {
        // The capture must be alive before the log is written, or the text would not reach it.
        PrintCapture capture;
        this->manager->WriteWatcherLog(pattern);
        std::vector<std::string> lines;
        std::istringstream in(capture.Text());
        for (std::string line; std::getline(in, line);)
        {
            lines.push_back(line);
        }
        return lines;
    }

    nKernelServer* kernel = nullptr;
    Ptr<Game::GameTimeSource> gameTime;
};

TEST_F(WatcherLogTest, ListsMatchingVariablesWithTheirValues)
{
    EXPECT_EQ(this->Log("w_*"), (std::vector<std::string>{
                                    "**** WATCHER LOG AT GAME TIME 1.500000:",
                                    "w_int: 42",
                                    "w_float: 0.250000",
                                    "w_string: hello world",
                                    "w_bool: true",
                                    "w_float4: 1.000000,-2.000000,0.500000,4.000000",
                                    "w_object: <INVALID DATATYPE>",
                                    "w_void: <INVALID DATATYPE>",
                                    "**** END OF WATCHER LOG",
                                }));
    // The range runs backwards from j to h and still has to match the i of x_int; the question
    // mark then stands for the t.
    EXPECT_EQ(this->Log("x_[j-h]n?"), (std::vector<std::string>{ "**** WATCHER LOG AT GAME TIME 1.500000:",
                                                                "x_int: -7", "**** END OF WATCHER LOG" }));
}

TEST_F(WatcherLogTest, StarListsEveryVariableInTreeOrder)
{
    std::vector<std::string> names;
    for (const std::string& line : this->Log("*"))
    {
        // Header and footer start with four asterisks and are skipped, leaving the variable lines.
        if (0 != line.compare(0, 4, "****"))
        {
            names.push_back(line.substr(0, line.find(':')));
        }
    }
    // the kernel's own variables first; the plain object under /sys/var is no variable
    EXPECT_EQ(names, (std::vector<std::string>{ "mem_highwatersize", "mem_totalsize", "mem_totalcount", "w_int",
                                                "w_float", "w_string", "w_bool", "w_float4", "w_object", "w_void",
                                                "x_int" }));
}

TEST_F(WatcherLogTest, NoMatchGivesTheFrameLinesOnly)
{
    EXPECT_EQ(this->Log("nothing*"),
              (std::vector<std::string>{ "**** WATCHER LOG AT GAME TIME 1.500000:", "**** END OF WATCHER LOG" }));
}

TEST(DebugManagerRecordTest, TypeRecordNamesItsParentAndIsNotMadeByName)
{
    EXPECT_STREQ(Managers::DebugManager::RTTI.GetName().Get(), "Managers::DebugManager");
    // Compares addresses: a type record is identified by its object, not by an equal name.
    EXPECT_EQ(Managers::DebugManager::RTTI.GetParent(), &Game::Manager::RTTI);
    // The class is not registered with the factory by name, so the fixture makes it through its
    // static Create.
    EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists("Managers::DebugManager"));
}
} // namespace

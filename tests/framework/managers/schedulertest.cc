//------------------------------------------------------------------------------
//  tests/framework/managers/schedulertest.cc
//
//  Spreading the heartbeat elements over lines of one period.
//------------------------------------------------------------------------------
#include "util/scheduler.h"

#include <gtest/gtest.h>

#include <string>

using Game::Entity;

namespace
{
class SchedulerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->scheduler = Util::Scheduler::Create();
        for (int i = 0; i < 4; i++)
        {
            this->e[i] = Entity::Create();
            this->scheduler->Add(this->e[i]);
        }
        this->scheduler->SetLineStart(10.0);
        this->scheduler->SetPeriod(2.0);
    }

    /// the indices of the elements handed out at time t, as digits
    std::string Due(double t)
    {
        std::string out;
        while (this->scheduler->HasElementsInLine(t))
        {
            Entity* next = this->scheduler->GetNext(t);
            for (int i = 0; i < 4; i++)
            {
                if (next == this->e[i].get())
                {
                    out += char('0' + i);
                }
            }
        }
        return out;
    }

    Ptr<Util::Scheduler> scheduler;
    Ptr<Entity> e[4];
};
} // namespace

TEST_F(SchedulerTest, ElementsFallDueStrictlyAfterTheirSlot)
{
    EXPECT_EQ(Due(9.99), "");
    EXPECT_EQ(Due(10.0), "");
    EXPECT_EQ(Due(10.25), "0");
    EXPECT_EQ(Due(10.5), "");
    EXPECT_EQ(Due(10.51), "1");
    EXPECT_EQ(Due(11.6), "23");
    // the next line starts one period after this one
    EXPECT_EQ(Due(12.0), "");
    EXPECT_EQ(Due(12.01), "0");
    EXPECT_EQ(scheduler->GetLineStart(), 12.0);
}

TEST_F(SchedulerTest, ATimeJumpHandsOutAtMostOneMoreLine)
{
    EXPECT_EQ(Due(10.25), "0");
    EXPECT_EQ(Due(20.0), "1230123");
    EXPECT_EQ(scheduler->GetLineStart(), 18.0);
    EXPECT_EQ(Due(20.0), "");
    EXPECT_EQ(Due(20.01), "0");
    EXPECT_EQ(scheduler->GetLineStart(), 20.0);
}

TEST_F(SchedulerTest, ATimeThatWentBackRestartsTheLineThere)
{
    EXPECT_EQ(Due(10.51), "01");
    // within one period back the line stays
    scheduler->Rewind(8.5);
    EXPECT_EQ(scheduler->GetLineStart(), 10.0);
    // further back a new line starts at the time, so heartbeats go on
    scheduler->Rewind(3.0);
    EXPECT_EQ(scheduler->GetLineStart(), 3.0);
    EXPECT_EQ(scheduler->GetCursor(), 0);
    EXPECT_EQ(Due(3.6), "01");
    EXPECT_EQ(Due(5.01), "230");
}

TEST_F(SchedulerTest, RemovingNeitherSkipsNorRepeats)
{
    EXPECT_EQ(Due(10.51), "01");
    scheduler->Remove(e[0]);
    EXPECT_EQ(scheduler->GetCursor(), 1);
    // three left, the next is e2 at slot 1 of 3
    EXPECT_EQ(Due(10.67), "2");
    scheduler->Remove(e[3]);
    // the line is done: the next starts at 12.0 with e1
    EXPECT_EQ(Due(12.0), "");
    EXPECT_EQ(Due(12.01), "1");
    EXPECT_EQ(Due(13.01), "2");
    scheduler->Remove(e[1]);
    scheduler->Remove(e[2]);
    EXPECT_FALSE(scheduler->HasElementsInLine(100.0));
    // removing what is not there changes nothing
    scheduler->Remove(e[0]);
    scheduler->Add(e[3]);
    EXPECT_EQ(scheduler->GetCursor(), 0);
    // the rest of the old line, then one new line starting one period before the time
    EXPECT_EQ(Due(100.0), "33");
    EXPECT_EQ(scheduler->GetLineStart(), 98.0);
}

TEST_F(SchedulerTest, ClearingLeavesTheStateOfRemovingEveryElement)
{
    EXPECT_EQ(Due(10.51), "01");
    Ptr<Util::Scheduler> removed = Util::Scheduler::Create();
    for (const Ptr<Entity>& elm : e)
    {
        removed->Add(elm);
    }
    removed->SetLineStart(10.0);
    while (removed->HasElementsInLine(10.51))
    {
        removed->GetNext(10.51);
    }
    for (const Ptr<Entity>& elm : e)
    {
        removed->Remove(elm);
    }
    scheduler->Clear();
    EXPECT_EQ(scheduler->GetElements().Size(), 0);
    EXPECT_EQ(scheduler->GetCursor(), removed->GetCursor());
    EXPECT_FALSE(scheduler->HasElementsInLine(100.0));
    // clearing an empty scheduler changes nothing
    scheduler->Clear();
    EXPECT_EQ(scheduler->GetCursor(), removed->GetCursor());
    scheduler->Add(e[2]);
    EXPECT_EQ(Due(10.01), "2");
}

//------------------------------------------------------------------------------
//  tests/framework/foundation/rttitest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/rtti.h"
#include "testclasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Checks the class records: their parent links, the live instance counts and the two collections
// that list them. The linked list holds a record for as long as the record exists, while the array
// takes it in at its first allocation and keeps it when the count is back to zero. These are
// shared across the process, so tests compare with values taken beforehand or use records of their
// own. NumRttiArrayEntries goes through the whole array without stopping at a match, so a record
// entered twice would show as 2.
int
NumRttiArrayEntries(const Foundation::Rtti* rtti)
{
    int count = 0;
    for (const Foundation::Rtti* entry : Foundation::Rtti::GetRttiArray())
    {
        count += (entry == rtti) ? 1 : 0;
    }
    return count;
}
} // namespace

TEST(FrameworkRttiTest, ChildRecordBuiltBeforeItsParentKeepsTheParent)
{
    // Puppy's and Dog's records are constructed before Animal's
    EXPECT_EQ(Zoo::Puppy::RTTI.GetParent(), &Zoo::Dog::RTTI);
    // A child needs just the address of its parent's record, which is fixed before that record is
    // constructed, so the link holds whichever is built first.
    EXPECT_EQ(Zoo::Dog::RTTI.GetParent(), &Zoo::Animal::RTTI);
    EXPECT_EQ(Zoo::Animal::RTTI.GetParent(), &Foundation::RefCounted::RTTI);
    EXPECT_EQ(Foundation::RefCounted::RTTI.GetParent(), nullptr);
    EXPECT_EQ(Zoo::Animal::RTTI.GetName(), "Zoo::Animal");
    EXPECT_EQ(Zoo::Animal::RTTI.GetInstanceSize(), (int)sizeof(Zoo::Animal));
}

TEST(FrameworkRttiTest, IsAWalksUpTheParentChain)
{
    Ptr<Zoo::Puppy> puppy = Zoo::Puppy::Create();
    EXPECT_TRUE(puppy->IsA(Zoo::Puppy::RTTI));
    EXPECT_TRUE(puppy->IsA(Zoo::Dog::RTTI));
    EXPECT_TRUE(puppy->IsA(Zoo::Animal::RTTI));
    EXPECT_TRUE(puppy->IsA(Foundation::RefCounted::RTTI));
    EXPECT_FALSE(puppy->IsA(Zoo::Cat::RTTI));

    // IsInstanceOf asks for the exact class, so unlike IsA it says no for a parent.
    EXPECT_TRUE(puppy->IsInstanceOf(Zoo::Puppy::RTTI));
    EXPECT_FALSE(puppy->IsInstanceOf(Zoo::Dog::RTTI));

    Ptr<Zoo::Dog> dog = Zoo::Dog::Create();
    // The walk goes upwards only: a Dog is not a Puppy, though a Puppy is a Dog.
    EXPECT_FALSE(dog->IsA(Zoo::Puppy::RTTI));
    EXPECT_EQ(dog->GetRtti(), &Zoo::Dog::RTTI);
}

TEST(FrameworkRttiTest, CountsLiveInstancesOfExactlyItsClass)
{
    int dogsBefore = Zoo::Dog::RTTI.GetNumInstances();
    int puppiesBefore = Zoo::Puppy::RTTI.GetNumInstances();
    {
        Ptr<Zoo::Dog> a = Zoo::Dog::Create();
        Ptr<Zoo::Dog> b = Zoo::Dog::Create();
        Ptr<Zoo::Dog> c = Zoo::Dog::Create();
        Ptr<Zoo::Puppy> puppy = Zoo::Puppy::Create();
        a = 0;
        // Three dogs less the one just released leave 2. The puppy counts for its own class and
        // not for its parent.
        EXPECT_EQ(Zoo::Dog::RTTI.GetNumInstances(), dogsBefore + 2);
        EXPECT_EQ(Zoo::Puppy::RTTI.GetNumInstances(), puppiesBefore + 1);
        // Several allocations still make a single entry.
        EXPECT_EQ(NumRttiArrayEntries(&Zoo::Dog::RTTI), 1);
        EXPECT_TRUE(Zoo::Dog::RTTI.IsAddedToRttiArray());
    }
    EXPECT_EQ(Zoo::Dog::RTTI.GetNumInstances(), dogsBefore);
    // The count has fallen back, but the entry stays.
    EXPECT_EQ(NumRttiArrayEntries(&Zoo::Dog::RTTI), 1);
}

TEST(FrameworkRttiTest, ClassWithoutInstancesIsNotInTheRttiArray)
{
    // nothing in the tests ever makes a Cat
    EXPECT_FALSE(Zoo::Cat::RTTI.IsAddedToRttiArray());
    EXPECT_EQ(NumRttiArrayEntries(&Zoo::Cat::RTTI), 0);
}

TEST(FrameworkRttiTest, RttiArrayListsRecordsOnceInTheOrderOfFirstInstances)
{
    // records of their own, so no other test has allocated through them
    static Foundation::Rtti earlier("Test::EarlierRecord", 0, 0, 16);
    // Static, because the entries of both records are still in the array when the test ends, so
    // the records have to outlive it.
    static Foundation::Rtti later("Test::LaterRecord", 0, 0, 16);
    SizeT sizeBefore = Foundation::Rtti::GetRttiArray().Size();

    void* laterMem = later.AllocInstanceMemory();
    void* earlierMem = earlier.AllocInstanceMemory();
    void* laterMem2 = later.AllocInstanceMemory();
    const Util::Array<Foundation::Rtti*>& rttis = Foundation::Rtti::GetRttiArray();
    // Three allocations, but only two records that are new to the array.
    ASSERT_EQ(rttis.Size(), sizeBefore + 2);
    // Comes first because it allocated first, although it was constructed second.
    EXPECT_EQ(rttis[sizeBefore], &later);
    EXPECT_EQ(rttis[sizeBefore + 1], &earlier);
    EXPECT_EQ(later.GetNumInstances(), 2);

    later.FreeInstanceMemory(laterMem);
    later.FreeInstanceMemory(laterMem2);
    earlier.FreeInstanceMemory(earlierMem);
    EXPECT_EQ(later.GetNumInstances(), 0);
    // Freeing the last instance does not take a record out again.
    EXPECT_EQ(rttis.Size(), sizeBefore + 2);
}

TEST(FrameworkRttiTest, SnapshotRemembersCountsAndSilentDumpReportsRecordCount)
{
    Ptr<Zoo::Dog> dog = Zoo::Dog::Create();
    // Taken while the dog is alive, so releasing it further down brings the count below the
    // remembered one.
    int numRecords = Foundation::Rtti::SnapshotInstanceCounts();
    EXPECT_EQ(numRecords, Foundation::Rtti::GetRttiArray().Size());
    EXPECT_EQ(Zoo::Dog::RTTI.GetLastNumInstances(), Zoo::Dog::RTTI.GetNumInstances());
    // no class changed since the snapshot, so nothing is printed
    EXPECT_EQ(Foundation::Rtti::DumpRefCountChanges(1), numRecords);
    // no class has that many live instances
    EXPECT_EQ(Foundation::Rtti::DumpInstanceCounts(1000000), numRecords);

    dog = 0;
    // a drop is no growth: still silent
    EXPECT_EQ(Foundation::Rtti::DumpRefCountChanges(1), numRecords);
}

TEST(FrameworkRttiTest, RecordListHoldsTheLiveRecordsNewestFirst)
{
    /// the records of the list, newest first
    auto listed = []() {
        std::vector<const Foundation::Rtti*> records;
        for (const Foundation::Rtti* r = Foundation::Rtti::GetFirstRecord(); 0 != r; r = r->GetNextRecord())
        {
            records.push_back(r);
        }
        return records;
    };
    // The list already holds the records of the linked-in classes, so the local ones are checked
    // against this starting state.
    const std::vector<const Foundation::Rtti*> before = listed();
    EXPECT_NE(std::find(before.begin(), before.end(), &Zoo::Dog::RTTI), before.end());
    {
        Foundation::Rtti first("Test::FirstLocal", 0, 0, 8);
        // Held by a unique_ptr so that it can be destroyed between its neighbours, which plain
        // locals cannot do because they end in reverse order.
        auto second = std::make_unique<Foundation::Rtti>("Test::SecondLocal", nullptr, nullptr, 8);
        Foundation::Rtti third("Test::ThirdLocal", 0, 0, 8);
        EXPECT_EQ(Foundation::Rtti::GetFirstRecord(), &third);
        // a record from the middle leaves the list
        second.reset();
        // With the middle record gone the third must link straight to the first, followed by the
        // older records in unchanged order.
        std::vector<const Foundation::Rtti*> expected = { &third, &first };
        expected.insert(expected.end(), before.begin(), before.end());
        EXPECT_EQ(listed(), expected);
    }
    // At the end of the block the third record goes first, from the head of the list, and then the
    // first one, which restores the old list.
    EXPECT_EQ(listed(), before);
}

TEST(FrameworkRttiDeathTest, RecordChecksItsArguments)
{
    EXPECT_DEATH(Foundation::Rtti("", 0, 0, 8), "className.IsValid\\(\\)");
    // Raw storage makes the address of the record known before it is constructed, so the record
    // can be handed itself as its parent.
    alignas(Foundation::Rtti) unsigned char place[sizeof(Foundation::Rtti)];
    const Foundation::Rtti* self = reinterpret_cast<const Foundation::Rtti*>(place);
    EXPECT_DEATH(new (place) Foundation::Rtti("Test::Self", 0, self, 8), "parentClass != this");
}

TEST(FrameworkRttiDeathTest, FreeingMoreInstancesThanAllocatedFails)
{
    Foundation::Rtti rtti("Test::Unused", 0, 0, 16);
    // Nothing was allocated through this record, so its count is 0 and the check fires before any
    // memory matters.
    EXPECT_DEATH(rtti.FreeInstanceMemory(0), "this->numInstances >= 1");
    // A record may be constructed with size 0; only allocating through it fails.
    Foundation::Rtti sizeless("Test::Sizeless", 0, 0, 0);
    EXPECT_DEATH(sizeless.AllocInstanceMemory(), "this->instanceSize > 0");
}

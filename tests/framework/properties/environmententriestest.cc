//------------------------------------------------------------------------------
//  tests/framework/properties/environmententriestest.cc
//
//  Removal by swap keeps every remaining entry reachable by id and by guid.
//------------------------------------------------------------------------------
#include "properties/environmententries.h"
#include "util/nstring.h"

#include <gtest/gtest.h>

namespace EnvironmentEntriesTest
{
// The tests fill it by position as Entry{value, id, guid}, so the order of the fields matters.
struct Entry
{
    int value = 0;
    Util::StringAtom id;
    nGuid guid;
};

nGuid
GuidOf(int n)
{
    nString text;
    // Pads the number to the twelve digits of a guid's last group: 7 becomes 000000000007.
    text.Format("00000000-0000-0000-0000-%012d", n);
    return nGuid::FromString(text);
}

Util::StringAtom
IdOf(int n)
{
    nString text;
    text.Format("obj_%d", n);
    return Util::StringAtom(text.Get());
}

TEST(EnvironmentEntries, RemovalKeepsTheOthersFoundByIdAndGuid)
{
    // removal orders hitting the first, a middle and the last entry
    const int orders[][5] = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {1, 3, 0, 4, 2}, {2, 0, 4, 1, 3}};
    // With the last entry swapped into the gap, the order {1, 3, 0, 4, 2} runs like this: 0 1 2 3
    // 4 becomes 0 4 2 3, then 0 4 2, then 2 4, then 2, then nothing.
    for (const auto& order : orders)
    {
        Properties::EnvironmentEntries<Entry> entries;
        for (int n = 0; n < 5; n++)
        {
            // The value differs per entry, so a key that leads to the wrong slot after a swap
            // shows up even though Has still answers true.
            entries.Add(Entry{100 + n, IdOf(n), GuidOf(n + 1)});
        }
        bool removed[5] = {};
        for (int step : order)
        {
            entries.Remove(IdOf(step));
            removed[step] = true;
            // All five are looked up after each step: the removed keys must be gone and the moved
            // entry must be found in its new slot.
            for (int n = 0; n < 5; n++)
            {
                SCOPED_TRACE(testing::Message() << "removed " << step << ", looking up " << n);
                EXPECT_EQ(entries.Has(IdOf(n)), !removed[n]);
                EXPECT_EQ(entries.Has(GuidOf(n + 1)), !removed[n]);
                if (!removed[n])
                {
                    EXPECT_EQ(entries.Get(IdOf(n)).value, 100 + n);
                    EXPECT_EQ(entries.Get(GuidOf(n + 1)).value, 100 + n);
                }
            }
        }
        EXPECT_TRUE(entries.IsEmpty());
    }
}

TEST(EnvironmentEntries, ClearForgetsEveryKey)
{
    Properties::EnvironmentEntries<Entry> entries;
    entries.Add(Entry{1, IdOf(1), GuidOf(1)});
    entries.Add(Entry{2, IdOf(2), GuidOf(2)});
    EXPECT_FALSE(entries.IsEmpty());
    entries.Clear();
    EXPECT_TRUE(entries.IsEmpty());
    // One entry is looked up by id and the other by guid, so that both kinds of key are covered.
    EXPECT_FALSE(entries.Has(IdOf(1)));
    EXPECT_FALSE(entries.Has(GuidOf(2)));
}
} // namespace EnvironmentEntriesTest

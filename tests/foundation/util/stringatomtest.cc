//------------------------------------------------------------------------------
//  tests/foundation/util/stringatomtest.cc
//------------------------------------------------------------------------------
#include "util/globalstringatomtable.h"
#include "util/localstringatomtable.h"
#include "util/stringatom.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
/// number of texts in the global table
SizeT
NumGlobalTexts()
{
    // The global table is shared by the tests of one process, so callers compare with a count
    // taken beforehand instead of expecting a fixed number.
    return Util::GlobalStringAtomTable::Instance()->GetDebugInfo().strings.Size();
}

/// run a function on a new thread that has its own local atom table
template<class FUNC> void
RunOnAtomThread(FUNC func)
{
    // The local table is built before func runs and destroyed after it, both on the new thread.
    // Joining before the return keeps the captured references valid.
    std::thread thread([&] {
        Util::LocalStringAtomTable localTable;
        func();
    });
    thread.join();
}
} // namespace

TEST(StringAtomTest, EqualTextsShareOnePointer)
{
    Util::StringAtom first("atomtest-equal");
    // The std::string holds its own copy of the characters, so the second atom is made from a
    // different address than the first and has to be found by content.
    std::string sameText = "atomtest-equal";
    Util::StringAtom second(sameText.c_str());
    Util::StringAtom other("atomtest-other");
    EXPECT_EQ(first.Value(), second.Value());
    EXPECT_NE(first.Value(), sameText.c_str()) << "the atom holds the table's copy";
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first != other);
    EXPECT_STREQ(first.Value(), "atomtest-equal");
}

TEST(StringAtomTest, ConvertsFromAndToString)
{
    Util::String text("atomtest-from-a-string-longer-than-the-local-buffer");
    Util::StringAtom fromString(text);
    Util::StringAtom fromCString(text.AsCharPtr());
    EXPECT_EQ(fromString.Value(), fromCString.Value());
    EXPECT_STREQ(fromString.AsString().AsCharPtr(), text.AsCharPtr());
    Util::StringAtom assigned;
    assigned = Util::String("atomtest-assigned");
    EXPECT_TRUE(assigned == "atomtest-assigned");
    // An empty string turns the atom into the null atom, and AsString then gives an empty string.
    assigned = Util::String();
    EXPECT_FALSE(assigned.IsValid());
    EXPECT_TRUE(assigned.AsString().IsEmpty());
}

TEST(StringAtomTest, ComparesWithCStringByContent)
{
    Util::StringAtom atom("Atomtest-Case");
    EXPECT_TRUE(atom == "Atomtest-Case");
    // Case matters, and so does length: the prefix in the next line is not equal either.
    EXPECT_TRUE(atom != "atomtest-case");
    EXPECT_TRUE(atom != "Atomtest-Cas");
    // A null C string is accepted by the comparison and differs from an atom that holds text.
    EXPECT_TRUE(atom != (const char*)nullptr);
}

TEST(StringAtomTest, EmptyOrNullTextGivesNullAtomWithoutTouchingTables)
{
    SizeT before = NumGlobalTexts();
    Util::StringAtom empty("");
    Util::StringAtom null((const char*)nullptr);
    Util::StringAtom defaulted;
    EXPECT_EQ(NumGlobalTexts(), before);
    for (const Util::StringAtom* atom : { &empty, &null, &defaulted })
    {
        EXPECT_FALSE(atom->IsValid());
        EXPECT_EQ(atom->Value(), nullptr);
        EXPECT_TRUE(*atom != "") << "the null atom equals no text";
    }
    // Null atoms equal each other because both hold a null pointer, although neither equals the
    // empty text.
    EXPECT_TRUE(empty == defaulted);
    Util::StringAtom valid("atomtest-valid");
    EXPECT_TRUE(valid.IsValid());
    valid.Clear();
    EXPECT_FALSE(valid.IsValid());
}

TEST(StringAtomTest, OrdersByPointerValue)
{
    Util::StringAtom a("atomtest-order-b");
    Util::StringAtom b("atomtest-order-a");
    // Which text lies lower depends on where the table stored it, so the expected order is
    // computed from the addresses. Casting to integers avoids a relational comparison of unrelated
    // pointers.
    bool aBelow = (uintptr_t)a.Value() < (uintptr_t)b.Value();
    EXPECT_EQ(a < b, aBelow);
    EXPECT_EQ(b > a, aBelow);
    EXPECT_EQ(b < a, !aBelow);
    // The order is strict: an atom is neither below nor above itself.
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a > a);
}

TEST(StringAtomTest, AtomFromOtherThreadIsPointerEqualAndStoredOnce)
{
    SizeT before = NumGlobalTexts();
    const char* fromA = nullptr;
    const char* fromB = nullptr;
    // The atom dies within the statement and just its pointer leaves the thread. Comparing it
    // later shows whether both threads were given the same global text.
    RunOnAtomThread([&] { fromA = Util::StringAtom("atomtest-crossthread").Value(); });
    EXPECT_EQ(NumGlobalTexts(), before + 1);
    RunOnAtomThread([&] { fromB = Util::StringAtom("atomtest-crossthread").Value(); });
    // The second thread starts with an empty local table, yet finds the text in the global one, so
    // the count stays at one more than before.
    EXPECT_EQ(NumGlobalTexts(), before + 1);
    EXPECT_EQ(fromA, fromB);
    EXPECT_EQ(Util::StringAtom("atomtest-crossthread").Value(), fromA);
}

TEST(StringAtomTest, ConcurrentThreadsInternEachTextOnce)
{
    const int numThreads = 8;
    const int numTexts = 200;
    SizeT before = NumGlobalTexts();
    // Sized before the threads start, so the outer vector never reallocates and each thread
    // appends to its own inner vector without a lock.
    std::vector<std::vector<const char*>> results(numThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < numThreads; t++)
    {
        // The thread number is captured by value because the loop goes on changing t while the
        // thread runs.
        threads.emplace_back([&results, t] {
            Util::LocalStringAtomTable localTable;
            // 7 and 200 share no factor, so i * 7 modulo 200 reaches each index exactly once, and
            // t * 31 shifts the start: thread 0 begins 0, 7, 14 and thread 1 begins 31, 38, 45.
            for (int i = 0; i < numTexts; i++)
            {
                // every thread walks the texts in another order
                int index = (i * 7 + t * 31) % numTexts;
                std::string text = "atomtest-concurrent-" + std::to_string(index);
                const char* first = Util::StringAtom(text.c_str()).Value();
                const char* again = Util::StringAtom(text.c_str()).Value();
                // A mismatch is recorded as null, which fails the comparison with a valid atom on
                // the main thread later.
                results[t].push_back((first == again) ? first : nullptr);
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    // Eight threads asked for the same 200 texts, so the table grows by 200 and not by 1600.
    EXPECT_EQ(NumGlobalTexts(), before + numTexts);
    for (int t = 0; t < numThreads; t++)
    {
        for (int i = 0; i < numTexts; i++)
        {
            // The same formula as in the threads tells which text thread t handled in step i.
            int index = (i * 7 + t * 31) % numTexts;
            std::string text = "atomtest-concurrent-" + std::to_string(index);
            ASSERT_EQ(results[t][i], Util::StringAtom(text.c_str()).Value()) << "thread " << t << " text " << index;
        }
    }
}

TEST(StringAtomTest, DebugInfoListsSortedTextsAndSizes)
{
    Util::GlobalStringAtomTable::DebugInfo before = Util::GlobalStringAtomTable::Instance()->GetDebugInfo();
    // The texts are added out of order, so the sorted listing can't come from insertion order.
    const char* texts[] = { "atomtest-debug-zz", "atomtest-debug-a", "atomtest-debug-\xc3\xa9" };
    SizeT addedBytes = 0;
    for (const char* text : texts)
    {
        Util::StringAtom atom(text);
        // The terminator is stored too, and the exact sum expected below leaves no room for
        // padding between texts.
        addedBytes += (SizeT)strlen(text) + 1;
    }
    Util::GlobalStringAtomTable::DebugInfo after = Util::GlobalStringAtomTable::Instance()->GetDebugInfo();
    EXPECT_EQ(after.strings.Size(), before.strings.Size() + 3);
    EXPECT_EQ(after.usedSize, before.usedSize + addedBytes);
    EXPECT_EQ(after.chunkSize, 32768);
    EXPECT_GE(after.numChunks, 1);
    // The allocated size counts whole chunks, including the part not yet used.
    EXPECT_EQ(after.allocSize, after.chunkSize * after.numChunks);
    // Starts at 1 to compare neighbours; demanding strictly less also rules out duplicates.
    for (IndexT i = 1; i < after.strings.Size(); i++)
    {
        // byte order with bytes as unsigned values, so the 0xc3 text sorts last
        ASSERT_LT(strcmp(after.strings[i - 1], after.strings[i]), 0) << "index " << i;
    }
}

TEST(StringAtomTest, TextsKeepTheirAddressWhenNewChunksAreAdded)
{
    Util::GlobalStringAtomTable::DebugInfo before = Util::GlobalStringAtomTable::Instance()->GetDebugInfo();
    std::vector<std::string> texts;
    std::vector<Util::StringAtom> atoms;
    for (int i = 0; i < 80; i++)
    {
        // The index keeps the texts distinct although the fill letter repeats after 26. Each text
        // takes 1018 or 1019 bytes with its terminator, so 32 of them fit an empty chunk.
        texts.push_back("atomtest-chunk-" + std::to_string(i) + "-" + std::string(1000, (char)('a' + i % 26)));
        atoms.push_back(Util::StringAtom(texts.back().c_str()));
    }
    Util::GlobalStringAtomTable::DebugInfo after = Util::GlobalStringAtomTable::Instance()->GetDebugInfo();
    // 80 KB of text needs at least two more 32 KB chunks
    EXPECT_GE(after.numChunks, before.numChunks + 2);
    EXPECT_EQ(after.allocSize, after.chunkSize * after.numChunks);
    for (size_t i = 0; i < texts.size(); i++)
    {
        EXPECT_STREQ(atoms[i].Value(), texts[i].c_str());
        // Looking a text up again must give the old address, even though chunks were added after
        // it was stored.
        EXPECT_EQ(Util::StringAtom(texts[i].c_str()).Value(), atoms[i].Value());
    }
}

TEST(StringAtomDeathTest, ThreadWithoutLocalTableCannotMakeAtoms)
{
    // This thread skips the local table that RunOnAtomThread would create, so its singleton
    // pointer is still null when the atom asks for it.
    EXPECT_DEATH({
        std::thread thread([] { Util::StringAtom atom("atomtest-nolocal"); });
        thread.join();
    }, "0 != Singleton");
}

TEST(StringAtomDeathTest, SecondLocalTableOnOneThreadFails)
{
    // Other tests make atoms on this thread without any setup, so a table already exists here and
    // a second one is refused.
    EXPECT_DEATH({ Util::LocalStringAtomTable second; }, "0 == Singleton");
}

//------------------------------------------------------------------------------
//  tests/registry/foundationstaticstest.cc
//
//  Statics of the foundation and engine units as start-up leaves them: the
//  IO server's three locks, the XML library's white-space setting and the
//  character's shared key buffers, which no test of this executable fills.
//------------------------------------------------------------------------------
#include "character/ncharacter2.h"
#include "core/sysfunc.h"
#include "io/ioserver.h"
#include "system/systeminfo.h"
#include "threading/win360/win360criticalsection.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

// Compares static state with what start-up must have left there. The lock and key buffer tests
// each gather references or pointers into a local table of named rows, loop over it with the name
// in the failure text, and compare addresses to show how the objects lie relative to each other.
// The XML test also parses a small document to see the setting take effect.
TEST(FoundationStaticsTest, IoServerLocksSpinOnlyOnMachinesWithSeveralProcessors)
{
    // On a single core a spinning waiter only keeps the lock's holder from running, so no spin is
    // expected there; two or more cores expect 4096.
    const int expected = (Core::SysFunc::GetSystemInfo()->GetNumCpuCores() > 1) ? 4096 : 0;
    const struct
    {
        const char* name;
        const Win360::Win360CriticalSection& lock;
    } locks[] = {
        { "assignRegistryCritSect", IO::IoServer::GetAssignRegistryCritSect() },
        { "schemeRegistryCritSect", IO::IoServer::GetSchemeRegistryCritSect() },
        { "archiveFileSystemCritSect", IO::IoServer::GetArchiveFileSystemCritSect() },
    };
    for (const auto& l : locks)
    {
        EXPECT_EQ(l.lock.GetSpinCount(), expected) << l.name;
    }
    // One lock returned three times would pass the loop above, so the addresses must differ
    // pairwise.
    EXPECT_NE(&locks[0].lock, &locks[1].lock);
    EXPECT_NE(&locks[1].lock, &locks[2].lock);
    EXPECT_NE(&locks[0].lock, &locks[2].lock);
}

TEST(FoundationStaticsTest, EveryXmlDocumentHasItsWhiteSpaceCondensed)
{
    EXPECT_TRUE(TiXmlBase::IsWhiteSpaceCondensed());
    // a document parsed without the IO layer's reader is condensed too
    TiXmlDocument doc;
    doc.Parse("<a>  hello \n\t world  </a>");
    ASSERT_NE(nullptr, doc.RootElement());
    // Blanks at both ends are dropped, and the run of space, newline, tab and space between the
    // words becomes one space.
    EXPECT_STREQ(doc.RootElement()->GetText(), "hello world");
}

TEST(FoundationStaticsTest, CharacterKeyBuffersAreZeroBeforeTheFirstEvaluation)
{
    const struct
    {
        const char* name;
        const vector4* keys;
    } buffers[] = {
        { "keys", nCharacter2::GetKeyBuffer() },
        { "first samples", nCharacter2::GetSampleBuffer(0) },
        { "second samples", nCharacter2::GetSampleBuffer(1) },
    };
    EXPECT_EQ(buffers[1].keys + nCharacter2::MaxCurves, buffers[2].keys) << "the sample halves are one block";
    for (const auto& b : buffers)
    {
        int nonZero = 0;
        for (int i = 0; i < nCharacter2::MaxCurves; i++)
        {
            const vector4& k = b.keys[i];
            // A key counts once however many of its components are set; NaN counts as non-zero,
            // -0.0f does not.
            nonZero += ((0.0f != k.x) || (0.0f != k.y) || (0.0f != k.z) || (0.0f != k.w)) ? 1 : 0;
        }
        EXPECT_EQ(nonZero, 0) << b.name;
    }
}

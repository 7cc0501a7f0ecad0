//------------------------------------------------------------------------------
//  tests/foundation/io/schemeregistrytest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "http/httpnzstream.h"
#include "http/httpstream.h"
#include "io/assignregistry.h"
#include "io/filestream.h"
#include "io/memorystream.h"
#include "io/schemeregistry.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The registry is tested on its own, without an IO server. It is a singleton, so TearDown has to
// release it before the next test calls Create().
class SchemeRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->registry = IO::SchemeRegistry::Create();
        this->registry->Setup();
    }

    void TearDown() override
    {
        this->registry = nullptr;
    }

    Ptr<IO::SchemeRegistry> registry;
};

// Compares the addresses of the RTTI objects, so it is the very class that must match, not a
// related one. Scheme names are case-sensitive: "FILE" is unknown although "file" is registered.
TEST_F(SchemeRegistryTest, SetupRegistersTheStandardSchemes)
{
    struct SchemeCase
    {
        const char* scheme;
        const Core::Rtti* streamClass;
    };
    const SchemeCase cases[] = {
        { "file", &IO::FileStream::RTTI },
        { "http", &Http::HttpStream::RTTI },
        { "httpnz", &Http::HttpNzStream::RTTI },
    };
    for (const SchemeCase& c : cases)
    {
        ASSERT_TRUE(this->registry->IsUriSchemeRegistered(c.scheme)) << c.scheme;
        EXPECT_EQ(&this->registry->GetStreamClassByUriScheme(c.scheme), c.streamClass) << c.scheme;
    }
    EXPECT_FALSE(this->registry->IsUriSchemeRegistered("zip"));
    EXPECT_FALSE(this->registry->IsUriSchemeRegistered("FILE"));
}

// One UnregisterUriScheme call must be enough to forget the scheme. Had the first registration
// been kept beside the second, an entry would remain.
TEST_F(SchemeRegistryTest, RegisteringASchemeAgainKeepsOnlyTheSecondClass)
{
    this->registry->RegisterUriScheme("mem", IO::FileStream::RTTI);
    this->registry->RegisterUriScheme("mem", IO::MemoryStream::RTTI);
    EXPECT_EQ(&this->registry->GetStreamClassByUriScheme("mem"), &IO::MemoryStream::RTTI);
    this->registry->UnregisterUriScheme("mem");
    EXPECT_FALSE(this->registry->IsUriSchemeRegistered("mem"));
}

TEST_F(SchemeRegistryTest, ListsSchemesInSortedOrder)
{
    this->registry->RegisterUriScheme("zz", IO::MemoryStream::RTTI);
    this->registry->RegisterUriScheme("abc", IO::MemoryStream::RTTI);
    Util::Array<Util::String> schemes = this->registry->GetAllRegisteredUriSchemes();
    // The three schemes from Setup() plus the two added here, which are registered in reverse
    // order to show the sorting.
    const char* const expected[] = { "abc", "file", "http", "httpnz", "zz" };
    // Stops the test on a wrong count, so the loop cannot index past the expected array.
    ASSERT_EQ(schemes.Size(), 5);
    for (IndexT i = 0; i < schemes.Size(); i++)
    {
        EXPECT_EQ(std::string(schemes[i].AsCharPtr()), expected[i]) << "index " << i;
    }
}

TEST_F(SchemeRegistryTest, DiscardForgetsEverySchemeAndDestroyingAValidRegistryDiscardsIt)
{
    this->registry->Discard();
    EXPECT_FALSE(this->registry->IsValid());
    EXPECT_FALSE(this->registry->IsUriSchemeRegistered("file"));
    // A discarded registry can be set up again. It is then released while still valid, so the
    // destructor has to do the discarding itself and clear the singleton.
    this->registry->Setup();
    this->registry = nullptr;
    EXPECT_FALSE(IO::SchemeRegistry::HasInstance());
}

using SchemeRegistryDeathTest = SchemeRegistryTest;

// Unknown schemes are a caller's error both for removal and for lookup, so IsUriSchemeRegistered
// has to be asked first. Setup() and Create() fail here because SetUp has already called both.
TEST_F(SchemeRegistryDeathTest, MisuseFailsItsAssertion)
{
    // AssignRegistry has RTTI but is no stream class, which is what gets it refused.
    EXPECT_DEATH(this->registry->RegisterUriScheme("reg", IO::AssignRegistry::RTTI), "classRtti.IsDerivedFrom\\(Stream::RTTI\\)");
    EXPECT_DEATH(this->registry->RegisterUriScheme("", IO::FileStream::RTTI), "uriScheme.IsValid\\(\\)");
    EXPECT_DEATH(this->registry->UnregisterUriScheme("nothing"), "this->schemeRegistry.Contains\\(uriScheme\\)");
    EXPECT_DEATH(this->registry->GetStreamClassByUriScheme("nothing"), "InvalidIndex != keyValuePairIndex");
    EXPECT_DEATH(this->registry->Setup(), "!this->IsValid\\(\\)");
    EXPECT_DEATH(IO::SchemeRegistry::Create(), "0 == Singleton");
}
} // namespace

//------------------------------------------------------------------------------
//  tests/foundation/core/coreservertest.cc
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "core/ptr.h"
#include "io/console.h"
#include "util/localstringatomtable.h"

#include <gtest/gtest.h>
#include <thread>

// Takes Core::CoreServer through creation, Open, Trigger, Close and release, and watches the
// IO::Console that exists only while the server is open. The server lives as long as a Ptr holds
// it, and its instance pointer belongs to one thread. Because a second server on the same thread
// fails an assertion, a test must let go of its server before the next one can create another.
TEST(CoreServerTest, OpenCreatesConsoleAndCloseReleasesIt)
{
    Ptr<Core::CoreServer> coreServer = Core::CoreServer::Create();
    EXPECT_EQ(Core::CoreServer::Instance(), coreServer.get());
    EXPECT_TRUE(coreServer->GetCompanyName() == "Ostwen Labs GmbH");
    EXPECT_TRUE(coreServer->GetAppName() == "Halcyr3");
    EXPECT_TRUE(coreServer->GetRootDirectory() == "home:");
    EXPECT_FALSE(IO::Console::HasInstance());
    coreServer->Open();
    ASSERT_TRUE(IO::Console::HasInstance());
    EXPECT_TRUE(IO::Console::Instance()->IsOpen());
    coreServer->Trigger();
    coreServer->Close();
    EXPECT_FALSE(IO::Console::HasInstance());
    EXPECT_FALSE(coreServer->IsOpen());
    // Close leaves the server object alive, so the instance goes away only with this last
    // reference.
    coreServer = nullptr;
    EXPECT_FALSE(Core::CoreServer::HasInstance());
}

TEST(CoreServerTest, ReleasingOpenServerClosesIt)
{
    Ptr<Core::CoreServer> coreServer = Core::CoreServer::Create();
    coreServer->SetAppName("Tarnhold");
    EXPECT_TRUE(coreServer->GetAppName() == "Tarnhold");
    coreServer->Open();
    // Close is left out on purpose here: dropping the only reference has to remove the console as
    // well as the server.
    coreServer = nullptr;
    EXPECT_FALSE(IO::Console::HasInstance());
    EXPECT_FALSE(Core::CoreServer::HasInstance());
}

TEST(CoreServerTest, EachThreadHasItsOwnServer)
{
    Ptr<Core::CoreServer> mainServer = Core::CoreServer::Create();
    bool otherHadNone = false;
    bool otherGotOwn = false;
    std::thread other([&] {
        // Declared before otherServer and therefore destroyed after it, so the table outlasts the
        // server on this thread.
        Util::LocalStringAtomTable localTable;
        otherHadNone = !Core::CoreServer::HasInstance();
        Ptr<Core::CoreServer> otherServer = Core::CoreServer::Create();
        otherGotOwn = (Core::CoreServer::Instance() == otherServer.get()) && (otherServer.get() != mainServer.get());
    });
    // The two flags are plain bools, so they may be read only once the thread has been joined.
    other.join();
    EXPECT_TRUE(otherHadNone);
    EXPECT_TRUE(otherGotOwn);
    EXPECT_EQ(Core::CoreServer::Instance(), mainServer.get());
    EXPECT_EQ(Core::CoreServer::RTTI.GetFourCC(), Util::FourCC('CORS'));
}

TEST(CoreServerDeathTest, SecondServerOnOneThreadFails)
{
    Ptr<Core::CoreServer> coreServer = Core::CoreServer::Create();
    EXPECT_DEATH(Core::CoreServer::Create(), "0 == Singleton");
}

//------------------------------------------------------------------------------
//  tests/framework/foundation/servertest.cc
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "foundation/halcyr3runtime.h"
#include "foundation/server.h"
#include "kernel/nkernelserver.h"

#include <gtest/gtest.h>

// Each death statement runs in a child process, so a server made there leaves no singleton behind
// in the test process and the next case starts clean of it. The expected strings are regular
// expressions searched for in the child's error output.
TEST(FoundationServerDeathTest, OpenAndCloseOnlyInTurn)
{
    EXPECT_DEATH(
        {
            Foundation::Server server("Vendor", "Title", "Id");
            server.Close();
        },
        "this->isOpen");
    EXPECT_DEATH(
        {
            Foundation::Server server("Vendor", "Title", "Id");
            server.Open();
            server.Open();
        },
        "!this->isOpen");
    // Neither server is opened: the second constructor alone has to stop the program while the
    // first object is still in scope.
    EXPECT_DEATH(
        {
            Foundation::Server server("Vendor", "Title", "Id");
            Foundation::Server other("Vendor", "Title", "Id");
        },
        "0 == Server::Singleton");
    // NumResourcePoolTypes is one past the last valid type, the smallest value the upper bound
    // rejects. The parentheses are escaped because the pattern is a regular expression.
    EXPECT_DEATH(
        {
            Foundation::Server server("Vendor", "Title", "Id");
            server.GetResourcePool(Foundation::Server::NumResourcePoolTypes);
        },
        "\\(type >= 0\\) && \\(type < NumResourcePoolTypes\\)");
}

TEST(FoundationServerTest, CloseReleasesTheServersTheVideoServerGoesWithTheKernel)
{
    Foundation::Server server("Vendor", "Title", "Id");
    EXPECT_EQ(server.GetKernelServer(), nKernelServer::Instance());
    ASSERT_TRUE(server.Open());
    server.Close();
    // The kernel has to outlive Close for these lookups, so the server object stays in scope until
    // the test ends.
    nKernelServer* kernel = nKernelServer::Instance();
    for (const char* path : { "/sys/servers/gfx", "/sys/servers/fog", "/sys/servers/scene", "/sys/servers/variable",
                              "/sys/servers/resource", "/sys/servers/input", "/sys/servers/anim",
                              "/sys/servers/audio", "/sys/servers/particle2", "/sys/servers/shadow",
                              "/sys/servers/capture", "/res/gfx", "/res/gui" })
    {
        EXPECT_EQ(nullptr, kernel->Lookup(path)) << path;
    }
    EXPECT_NE(nullptr, kernel->Lookup("/sys/servers/video"));
}

TEST(Halcyr3RuntimeTest, RegisteredAndCheckedEachFrame)
{
    EXPECT_TRUE(Core::Factory::Instance()->ClassExists("Halcyr3::Halcyr3Runtime"));
    // The same class must be found by its four-character code as well as by its name.
    EXPECT_TRUE(Core::Factory::Instance()->ClassExists('H3RT'));
    Ptr<Halcyr3::Halcyr3Runtime> runtime = Halcyr3::Halcyr3Runtime::Create();
    // The failing call happens in the child process, so the runtime here is still unopened when
    // Open follows.
    EXPECT_DEATH(runtime->OnFrame(), "this->isValid");
    runtime->Open();
    runtime->OnFrame();
    EXPECT_TRUE(runtime->IsValid());
    runtime->Close();
    EXPECT_FALSE(runtime->IsValid());
}

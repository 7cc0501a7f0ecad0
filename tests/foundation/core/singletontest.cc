//------------------------------------------------------------------------------
//  tests/foundation/core/singletontest.cc
//------------------------------------------------------------------------------
#include "core/singleton.h"

#include <gtest/gtest.h>
#include <thread>

namespace SingletonTest
{
// Checks the singleton macros with one class that has a single instance per process and one that
// has an instance per thread. The constructor and destructor of each class run the macros that set
// and clear the instance pointer, so Instance is valid exactly while an object lives. Asking for a
// missing instance or building a second one fails an assertion.
class Server
{
    DeclareSingleton(Server);

public:
    Server()
    {
        ConstructSingleton;
    }
    ~Server()
    {
        // Without this step HasInstance would stay true after the object is gone and the next
        // construction would fail.
        DestructSingleton;
    }
};

class ThreadServer
{
    DeclareThreadLocalSingleton(ThreadServer);

public:
    ThreadServer()
    {
        ConstructSingleton;
    }
    ~ThreadServer()
    {
        DestructSingleton;
    }
};

// Defines the static pointer that the macro inside the class only declares.
ImplementSingleton(SingletonTest::Server);
ImplementThreadLocalSingleton(SingletonTest::ThreadServer);
} // namespace SingletonTest

using SingletonTest::Server;
using SingletonTest::ThreadServer;

TEST(SingletonTest, InstanceLivesFromConstructionToDestruction)
{
    EXPECT_FALSE(Server::HasInstance());
    {
        Server server;
        EXPECT_TRUE(Server::HasInstance());
        EXPECT_EQ(Server::Instance(), &server);
    }
    EXPECT_FALSE(Server::HasInstance());
}

TEST(SingletonTest, EachThreadHasItsOwnPerThreadInstance)
{
    ThreadServer mainServer;
    // Starts out as the main instance, so the inequality below fails if the thread never stores
    // its own.
    ThreadServer* otherInstance = &mainServer;
    bool otherHadNoneBefore = false;
    std::thread other([&otherInstance, &otherHadNoneBefore]() {
        otherHadNoneBefore = !ThreadServer::HasInstance();
        ThreadServer server;
        otherInstance = ThreadServer::Instance();
    });
    // After the join the thread's server is already destroyed, so otherInstance may be compared
    // but not dereferenced.
    other.join();
    EXPECT_TRUE(otherHadNoneBefore);
    EXPECT_NE(otherInstance, &mainServer);
    EXPECT_EQ(ThreadServer::Instance(), &mainServer);
}

TEST(SingletonDeathTest, AccessWithoutInstanceAndSecondInstanceFail)
{
    EXPECT_DEATH(Server::Instance(), "0 != Singleton");
    // Stays alive while the next statement runs, which is why building second must fail.
    Server first;
    EXPECT_DEATH({ Server second; }, "0 == Singleton");
    EXPECT_DEATH(ThreadServer::Instance(), "0 != Singleton");
}

//------------------------------------------------------------------------------
//  tests/framework/remote/remoteenvironmenttest.cc
//
//  "createentity" for the category "_Environment" on the environment test
//  world: a new object from an existing graphics resource, no blueprint
//  needed; templates that leave the data folders or name nothing refused.
//------------------------------------------------------------------------------
#include "../managers/enventityfixture.h"
#include "remote/commands/createentity.h"
#include "util/cmdlineargs.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class RemoteEnvironmentTest : public EnvEntityFixture
{
protected:
    /// run a command line through the handler as the server does
    static bool Run(const std::string& line)
    {
        Ptr<Remote::CreateEntity> handler = Remote::CreateEntity::Create();
        return handler->HandleCommand(CmdLineArgs(line.c_str(), CmdLineArgs::PrintErrors));
    }
};

TEST_F(RemoteEnvironmentTest, AnEnvironmentObjectNeedsNoBlueprintButAnExistingResource)
{
    this->OpenWorld();
    const SizeT numRows = this->envTable->GetNumRows();
    EXPECT_TRUE(Run("createentity category=_Environment template=test/rock id=stone_9 "
                    "transform=\"1 0 0 0 0 1 0 0 0 0 1 0 0 0 9 1\""));
    EXPECT_TRUE(this->envEntityManager->ExistsEnvironmentObject("stone_9"));
    EXPECT_EQ(this->envTable->GetNumRows(), numRows + 1);

    const char* refused[] = { "../../../outside/rock", "test/../test/rock", "test/missing", "c:test/rock",
                              "test\\rock", "rock" };
    for (const char* templateName : refused)
    {
        EXPECT_FALSE(Run(std::string("createentity category=_Environment id=bad template=") + templateName))
            << templateName;
    }
    EXPECT_FALSE(this->envEntityManager->ExistsEnvironmentObject("bad"));
    EXPECT_EQ(this->envTable->GetNumRows(), numRows + 1);
}
} // namespace

#pragma once
//------------------------------------------------------------------------------
//  A physics world with a graphics server that records debug shapes and a
//  debug manager whose flags the tests set.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"
#include "managers/debugmanager.h"
#include "physics/level.h"
#include "physics/server.h"
#include "support/materialsfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PhysicsTest
{
class DebugDrawFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// the shape types and colours the server's debug drawing drew, as "<type> <r> <g> <b> <a>"
    std::vector<std::string> Drawn();

    nKernelServer* kernel = nullptr;
    nGfxServer2* gfx = nullptr;
    MaterialsFile::Data materials;
    Ptr<Managers::DebugManager> debugManager;
    Ptr<Physics::Server> server;
    Ptr<Physics::Level> level;
};
} // namespace PhysicsTest

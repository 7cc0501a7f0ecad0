//------------------------------------------------------------------------------
//  tests/framework/physics/debugdrawfixture.cc
//------------------------------------------------------------------------------
#include "debugdrawfixture.h"

#include <cstdio>

namespace PhysicsTest
{
void
DebugDrawFixture::SetUp()
{
    // The kernel comes first because the graphics server is created through it. The materials are
    // entered before the physics server opens, and the level is handed over once the server is
    // open.
    this->kernel = new nKernelServer;
    this->gfx = static_cast<nGfxServer2*>(this->kernel->New("nd3d9server", "/sys/servers/gfx"));
    ASSERT_TRUE(this->materials.Enter());
    this->debugManager = Managers::DebugManager::Create();
    this->server = Physics::Server::Create();
    this->server->Open();
    this->level = Physics::Level::Create();
    this->server->SetLevel(this->level);
}

void
DebugDrawFixture::TearDown()
{
    // Runs in the reverse order: the server lets go of the level before the level and then the
    // server are dropped, and the kernel goes last because the graphics server came from it.
    this->server->SetLevel(nullptr);
    this->level = nullptr;
    this->server->Close();
    this->server = nullptr;
    this->debugManager = nullptr;
    this->materials.Leave();
    this->gfx->Release();
    delete this->kernel;
}

std::vector<std::string>
DebugDrawFixture::Drawn()
{
    this->server->RenderDebug();
    std::vector<std::string> drawn;
    for (int i = 0; i < this->gfx->GetNumDrawnShapes(); i++)
    {
        const nGfxServer2::DrawnShape& shape = this->gfx->GetDrawnShape(i);
        char text[64];
        // %g prints whole numbers without decimals, so an opaque magenta shape reads "<type> 1 0 1
        // 1".
        snprintf(text, sizeof(text), "%d %g %g %g %g", (int)shape.type, shape.color.x, shape.color.y,
                 shape.color.z, shape.color.w);
        drawn.push_back(text);
    }
    return drawn;
}
} // namespace PhysicsTest

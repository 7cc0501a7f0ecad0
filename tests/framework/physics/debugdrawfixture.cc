//------------------------------------------------------------------------------
//  tests/framework/physics/debugdrawfixture.cc
//------------------------------------------------------------------------------
#include "debugdrawfixture.h"

namespace PhysicsTest
{
void
DebugDrawFixture::SetUp()
{
    this->kernel = new nKernelServer;
    this->recording = std::make_unique<RecordingGfx>(this->kernel);
    ASSERT_TRUE(this->recording->Open());
    this->gfx = this->recording->Get();
    this->gfx->SetTransform(nGfxServer2::View, matrix44());
    this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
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
    this->server->SetLevel(nullptr);
    this->level = nullptr;
    this->server->Close();
    this->server = nullptr;
    this->debugManager = nullptr;
    this->materials.Leave();
    this->recording.reset();
    delete this->kernel;
}

std::vector<std::string>
DebugDrawFixture::Drawn()
{
    this->recording->Log().Clear();
    this->server->RenderDebug();
    return this->recording->DrawnShapes();
}
} // namespace PhysicsTest

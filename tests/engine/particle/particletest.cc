//------------------------------------------------------------------------------
//  tests/engine/particle/particletest.cc
//------------------------------------------------------------------------------
#include "particletest.h"
#include "variable/nvariableserver.h"

#include <cstdlib>

// Implements the fixture that particle tests use to run emitters without drawing them. A test
// fills a curve table, gets an emitter on a fixture mesh, steps it with TriggerEach(), then calls
// RenderFrame() before Vertices() reads back what was written. Meshes loaded on the way are
// collected in loadedMeshes and released in TearDown().
void
ParticleTest::SetUp()
{
    SceneRenderTest::SetUp();
    this->server = nParticleServer2::Instance();
    this->server->Open();
    std::srand(1);
}

void
ParticleTest::TearDown()
{
    // A test may have closed the server itself, so it is closed here only if still open.
    if (this->server->IsOpen())
    {
        this->server->Close();
    }
    for (nMesh2* mesh : this->loadedMeshes)
    {
        mesh->Release();
    }
    SceneRenderTest::TearDown();
}

nMesh2*
ParticleTest::LoadMesh(const char* fixture)
{
    nMesh2* mesh = this->gfx->NewMesh(("emitter_" + std::string(fixture)).c_str());
    mesh->SetFilename(Nvx2Fixtures::Name(fixture).c_str());
    mesh->SetVertexUsage(nMesh2::CpuOnly);
    mesh->SetIndexUsage(nMesh2::CpuOnly);
    EXPECT_TRUE(mesh->Load()) << fixture;
    // A fixture loaded twice is entered twice, so each NewMesh() is matched by one Release().
    this->loadedMeshes.push_back(mesh);
    return mesh;
}

nParticle2Emitter*
ParticleTest::Emitter(CurveTable& table, const char* fixture)
{
    nParticle2Emitter* emitter = this->server->NewParticleEmitter();
    emitter->SetStaticCurvePtr(table.values);
    emitter->SetEmitterMesh(this->LoadMesh(fixture));
    emitter->SetIsSetUp(true);
    return emitter;
}

void
ParticleTest::TriggerEach(nParticle2Emitter* emitter, float from, float to, float step)
{
    // The margin of a thousandth of a step keeps the end time in when rounding lands just above
    // it: 0 to 1 in steps of 0.1 triggers 11 times. The step must be positive, or the loop does
    // not reach its end.
    for (int i = 0; from + (float)i * step <= to + step * 0.001f; i++)
    {
        emitter->Trigger(from + (float)i * step);
    }
}

void
ParticleTest::RenderFrame(nParticle2Emitter* emitter, float time)
{
    this->server->BeginParticles();
    emitter->Render(time);
    this->server->EndParticles();
}

std::vector<float>
ParticleTest::Vertices(const nParticle2Emitter* emitter)
{
    nMesh2* mesh = this->server->GetParticleMesh().GetMesh();
    const float* data = mesh->LockVertices(0);
    const int width = nParticle2Emitter::VertexWidth;
    // The emitter's part of the shared mesh is copied out before the unlock. With first vertex 8
    // and count 4, the floats from 8 * width up to but not including 12 * width are taken.
    std::vector<float> vertices(data + emitter->GetFirstVertex() * width,
                                data + (emitter->GetFirstVertex() + emitter->GetVertexCount()) * width);
    mesh->UnlockVertices();
    return vertices;
}

nRenderContext*
ParticleTest::ParticleContext(nSceneNode* rootNode, float time)
{
    nRenderContext* context = this->Context(rootNode);
    nVariableServer* vars = nVariableServer::Instance();
    context->AddVariable(nVariable(vars->GetVariableHandleByName("time"), time));
    context->AddVariable(nVariable(vars->GetVariableHandleByName("wind"), nFloat4{ 0.0f, 0.0f, 0.0f, 0.0f }));
    // The root is told of the context only after both variables are in it.
    rootNode->RenderContextCreated(context);
    return context;
}

void
ParticleTest::SetTime(nRenderContext* context, float time)
{
    // The variable is used without a null check, so the context must already hold "time", as one
    // from ParticleContext() does.
    context->GetVariable(nVariableServer::Instance()->GetVariableHandleByName("time"))->SetFloat(time);
}

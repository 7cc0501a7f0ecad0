//------------------------------------------------------------------------------
//  tests/engine/particle/nparticleserver2test.cc
//------------------------------------------------------------------------------
#include "particletest.h"

using ParticleServerTest = ParticleTest;
using P = nParticle2Emitter;

// Emitters sit in the server in creation order. Removing the first of three moves b from index 1
// to 0 and c from 2 to 1, so an index taken before a delete does not hold after it.
TEST_F(ParticleServerTest, DeletingKeepsTheOrderAndAnUnknownEmitterChangesNothing)
{
    nParticle2Emitter* a = this->server->NewParticleEmitter();
    nParticle2Emitter* b = this->server->NewParticleEmitter();
    nParticle2Emitter* c = this->server->NewParticleEmitter();
    // Not made through the server, so its address matches no entry and the delete reports -1 with
    // the count still at 3.
    nParticle2Emitter stranger;
    EXPECT_EQ(this->server->DeleteParticleEmitter(&stranger), -1);
    EXPECT_EQ(this->server->GetNumEmitters(), 3);
    this->server->DeleteParticleEmitter(a);
    ASSERT_EQ(this->server->GetNumEmitters(), 2);
    EXPECT_EQ(this->server->GetEmitterAt(0), b);
    EXPECT_EQ(this->server->GetEmitterAt(1), c);
    // Closing with b and c still registered is allowed and empties the list.
    this->server->Close();
    EXPECT_EQ(this->server->GetNumEmitters(), 0);
    EXPECT_FALSE(this->server->IsOpen());
}

TEST_F(ParticleServerTest, TheSharedMeshIsMadeAtTheFirstFrameAndReused)
{
    EXPECT_FALSE(this->server->GetParticleMesh().IsValid());
    this->server->BeginParticles();
    EXPECT_TRUE(this->server->InBeginParticles());
    this->server->EndParticles();
    EXPECT_FALSE(this->server->InBeginParticles());
    // Kept to compare with the mesh after the second frame; an equal pointer there shows that no
    // new mesh was made.
    nMesh2* mesh = this->server->GetParticleMesh().GetMesh();
    EXPECT_STREQ(mesh->GetName(), "particles_abefg");
    EXPECT_EQ(mesh->GetVertexComponents(), 2091);
    EXPECT_EQ(mesh->GetNumVertices(), 45000);
    EXPECT_EQ(mesh->GetVertexWidth(), P::VertexWidth);
    this->server->BeginParticles();
    this->server->EndParticles();
    EXPECT_EQ(this->server->GetParticleMesh().GetMesh(), mesh);
    // an end without a begun frame (the device frame failed) is harmless
    this->server->EndParticles();
}

TEST_F(ParticleServerTest, EmittersBeyondTheMeshGetWhatIsLeftInWholeQuads)
{
    CurveTable table;
    table.Set(P::EmissionFrequency, 5000.0f);
    table.Set(P::ParticleLifeTime, 1.0f);
    table.Set(P::ParticleVelocityFactor, 1.0f);
    nParticle2Emitter* first = this->Emitter(table);
    nParticle2Emitter* second = this->Emitter(table);
    nParticle2Emitter* third = this->Emitter(table);
    for (nParticle2Emitter* emitter : { first, second, third })
    {
        emitter->Trigger(0.0f);
        emitter->Trigger(0.99f);
        // Two emitters with 4900 particles each would need 2 * 4900 * 6 = 58800 vertices, more
        // than the 45000 of the mesh, so the second is sure to be cut short.
        ASSERT_GE(emitter->GetNumParticles(), 4900);
    }
    this->server->BeginParticles();
    // The order of these calls decides who gets space. With 5000 particles the first takes 30000
    // vertices, the second gets the remaining 15000, or 2500 quads, and the third finds nothing.
    first->Render(1.0f);
    second->Render(1.0f);
    third->Render(1.0f);
    this->server->EndParticles();
    EXPECT_EQ(first->GetVertexCount(), first->GetNumParticles() * 6);
    EXPECT_EQ(second->GetFirstVertex(), first->GetVertexCount());
    EXPECT_EQ(second->GetVertexCount(), (45000 - first->GetVertexCount()) / 6 * 6);
    EXPECT_EQ(third->GetVertexCount(), 0);
}

TEST_F(ParticleServerTest, ADisabledServerStopsEveryEmitter)
{
    CurveTable table;
    table.Set(P::EmissionFrequency, 10.0f);
    table.Set(P::ParticleLifeTime, 10.0f);
    nParticle2Emitter* emitter = this->Emitter(table);
    this->server->SetEnabled(false);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    EXPECT_EQ(emitter->GetMaxParticleCount(), 0);
    // The same emitter then runs through the same times, so having been disabled leaves no lasting
    // mark on it.
    this->server->SetEnabled(true);
    TriggerEach(emitter, 0.0f, 1.0f, 0.1f);
    EXPECT_GT(emitter->GetNumParticles(), 0);
}

TEST_F(ParticleServerTest, MisuseFails)
{
    EXPECT_DEATH(this->server->Open(), "!this->IsOpen\\(\\)");
    EXPECT_DEATH(this->server->DeleteParticleEmitter(nullptr), "0 != emitter");
    this->server->Close();
    EXPECT_DEATH(this->server->Close(), "this->IsOpen\\(\\)");
    EXPECT_DEATH(this->server->NewParticleEmitter(), "this->IsOpen\\(\\)");
    // The closed server object still exists and holds the singleton, so a second one cannot be
    // made even now.
    EXPECT_DEATH(this->kernel->New("nparticleserver2", "/sys/servers/particle3"), "0 == Singleton");
}

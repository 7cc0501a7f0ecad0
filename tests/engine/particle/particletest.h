#pragma once
//------------------------------------------------------------------------------
//  ParticleTest
//
//  The scene render fixture with the particle server open, a constant-by-
//  column curve table, CPU-only emitter meshes from the nvx2 fixtures, and
//  helpers that run emitters, read back the vertices they wrote and give
//  render contexts the "time" and "wind" variables.
//------------------------------------------------------------------------------
#include "engine/scene/scenerendertest.h"
#include "particle/nparticle2emitter.h"
#include "particle/nparticleserver2.h"

#include <vector>

/// a static curve table whose columns are set row range by row range
struct CurveTable
{
    /// set a column on the rows from..to (inclusive)
    void Set(int column, float value, int from = 0, int to = nParticle2Emitter::NumCurveRows - 1)
    {
        for (int row = from; row <= to; row++)
        {
            this->values[row * nParticle2Emitter::CurveTypeCount + column] = value;
        }
    }

    float values[nParticle2Emitter::NumCurveRows * nParticle2Emitter::CurveTypeCount] = {};
};

class ParticleTest : public SceneRenderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a CPU-only mesh of an nvx2 fixture, released by the fixture
    nMesh2* LoadMesh(const char* fixture);
    /// a set-up emitter of the server on a table and a fixture mesh
    nParticle2Emitter* Emitter(CurveTable& table, const char* fixture = "emitter");
    /// Trigger at each time from..to (inclusive) in steps
    static void TriggerEach(nParticle2Emitter* emitter, float from, float to, float step);
    /// Render between the server's BeginParticles and EndParticles
    void RenderFrame(nParticle2Emitter* emitter, float time);
    /// the vertices the emitter's last Render wrote, VertexWidth floats each
    std::vector<float> Vertices(const nParticle2Emitter* emitter);

    /// a render context of a root with the "time" and "wind" variables, announced to the root
    nRenderContext* ParticleContext(nSceneNode* rootNode, float time);
    /// set a context's "time"
    static void SetTime(nRenderContext* context, float time);

    nParticleServer2* server = nullptr;
    std::vector<nMesh2*> loadedMeshes;
};

//------------------------------------------------------------------------------
//  demodata/effects.cc
//------------------------------------------------------------------------------
#include "effects.h"
#include "kernel/nkernelserver.h"
#include "mathlib/envelopecurve.h"
#include "mathlib/vector3envelopecurve.h"
#include "particle/nparticle2emitter.h"
#include "particle/nparticleshapenode2.h"
#include "scene/ntransformnode.h"
#include "tools/nmeshbuilder.h"

#include <cstdio>
#include <cstdlib>

namespace DemoData
{
namespace
{
/// the emitter mesh's resource and file names
const char* const EmitterMesh = "meshes:demo/effects_emitter.nvx2";
// The same mesh as a path below the export folder. Write saves it here while WriteScene stores the
// resource name in each particle node, so the two strings must change together.
const char* const EmitterFile = "meshes/demo/effects_emitter.nvx2";
/// the half edge of every effect's box
const float EffectExtent = 12.0f;

/// a curve from a birth value over a peak (reached at a tenth of the life, held to three quarters) to a death value
nEnvelopeCurve
Curve(const float (&v)[3])
{
    // The peak value is passed twice, which makes the flat middle part. The death value may lie
    // above the peak: smoke of size 2 is born at 0.8, holds 2 and swells to 2.8 as it dies.
    return nEnvelopeCurve(v[0], v[1], v[1], v[2], 0.1f, 0.75f, 0.0f, 0.0f, 0);
}

/// a constant curve
nEnvelopeCurve
Constant(float value)
{
    // With four equal values the two positions in between make no difference to the result.
    return nEnvelopeCurve(value, value, value, value, 0.2f, 0.8f, 0.0f, 0.0f, 0);
}

/// grey smoke of a brightness
Effects::Layer
Smoke(float duration, float frequency, float lifeTime, float velocity, float size, float grey)
{
    // The values follow the order of Layer's fields, so a field added or moved there must be
    // followed in each of these helpers. The negative gravity makes the smoke drift upwards,
    // because WriteScene flips the sign.
    return { duration,
             frequency,
             lifeTime,
             velocity,
             35.0f,
             { 0.4f * size, size, 1.4f * size },
             { 0.5f, 0.6f, 0.0f },
             { { grey, grey, grey }, { grey * 0.8f, grey * 0.8f, grey * 0.8f } },
             -0.3f,
             1.0f };
}

/// a burst of hot particles in all directions, yellow turning to a colour
Effects::Layer
Burst(float frequency, float lifeTime, float velocity, float size, float r, float g, float b)
{
    // The emission is a short pulse: a frequency of 300 over 0.15 seconds gives about 45
    // particles. The spread of 180 degrees from straight up covers the whole sphere. The colour
    // passed in is only the one at death; at birth it is the same yellow for all bursts.
    return { 0.15f,
             frequency,
             lifeTime,
             velocity,
             180.0f,
             { 0.5f * size, size, 0.3f * size },
             { 1.0f, 0.9f, 0.0f },
             { { 1.0f, 0.9f, 0.5f }, { r, g, b } },
             0.0f,
             2.0f };
}

/// water drops thrown up that fall back
Effects::Layer
Splash(float frequency, float velocity, float size)
{
    // Positive gravity pulls the drops down. Without air resistance, a drop thrown straight up at
    // 9 is highest after 9 / 9.8 = 0.92 seconds, so with a life of 1.2 seconds it vanishes on its
    // way down.
    return { 0.25f,
             frequency,
             1.2f,
             velocity,
             25.0f,
             { 0.3f * size, size, 0.6f * size },
             { 0.8f, 0.7f, 0.0f },
             { { 0.8f, 0.9f, 1.0f }, { 0.5f, 0.7f, 0.9f } },
             9.8f,
             0.2f };
}

/// sparks rising in a column of a colour
Effects::Layer
Column(float duration, float r, float g, float b)
{
    // The spread of 12 degrees keeps the column narrow and the negative gravity keeps it rising.
    // The sparks are born white and take on the given colour later.
    return { duration,
             60.0f,
             1.0f,
             5.0f,
             12.0f,
             { 0.6f, 0.5f, 0.1f },
             { 1.0f, 0.9f, 0.0f },
             { { 1.0f, 1.0f, 1.0f }, { r, g, b } },
             -1.0f,
             0.5f };
}
} // namespace

// Built on the first call and shared from then on. Write makes one scene per entry and
// GameTables::EffectSheets one row per entry, so an effect added here reaches both the files and
// the bank table.
const std::vector<Effects::Effect>&
Effects::All()
{
    // The number after the name goes into the bank table, while the durations inside the layers go
    // into the scene. Nothing ties them together: the smoke bomb has 10 seconds in both places,
    // and changing one means changing the other.
    static const std::vector<Effect> effects = {
        { "tower_muzzle_smoke", 1.5f, { Smoke(0.3f, 60.0f, 1.2f, 3.0f, 0.8f, 0.75f) } },
        { "projectile_explosion", 2.0f,
          { Burst(300.0f, 0.6f, 9.0f, 1.2f, 0.9f, 0.3f, 0.05f), Smoke(0.4f, 50.0f, 1.6f, 2.0f, 2.0f, 0.3f) } },
        // dense for as long as the bank keeps it, then its particles live out their life
        { "projectile_smokebomb", 10.0f,
          { { 10.0f, 40.0f, 3.0f, 1.5f, 70.0f, { 3.0f, 5.0f, 6.0f }, { 1.0f, 1.0f, 0.0f },
              { { 0.85f, 0.85f, 0.85f }, { 0.7f, 0.7f, 0.72f } }, 0.0f, 1.5f } } },
        { "projectile_flak", 1.2f,
          { Burst(200.0f, 0.4f, 12.0f, 0.6f, 0.2f, 0.2f, 0.2f), Smoke(0.2f, 40.0f, 0.9f, 1.5f, 1.0f, 0.2f) } },
        { "projectile_watersplash", 2.0f, { Splash(240.0f, 9.0f, 0.6f) } },
        { "watersplash_capsule", 2.0f, { Splash(160.0f, 6.0f, 0.5f) } },
        { "punk_mark", 3.0f, { Column(3.0f, 1.0f, 0.2f, 0.1f) } },
        { "tower_teleport", 2.0f, { Column(1.5f, 0.3f, 0.6f, 1.0f), Burst(150.0f, 0.5f, 4.0f, 0.5f, 0.3f, 0.6f, 1.0f) } },
        { "tower_explosion", 3.0f,
          { Burst(500.0f, 0.9f, 12.0f, 1.8f, 0.9f, 0.25f, 0.05f), Smoke(1.0f, 60.0f, 2.5f, 2.5f, 3.0f, 0.25f) } },
        { "tower_rubble_disappear", 2.0f, { Smoke(1.0f, 50.0f, 1.5f, 1.0f, 1.5f, 0.55f) } },
    };
    return effects;
}

// Compares names exactly, one after the other. The reference points into the static list and stays
// valid until the program ends. An unknown name ends the program, so callers get no result to
// test.
const Effects::Effect&
Effects::Find(const std::string& name)
{
    for (const Effect& effect : All())
    {
        if (effect.name == name)
        {
            return effect;
        }
    }
    std::fprintf(stderr, "demodata: no effect '%s'\n", name.c_str());
    std::abort();
}

// Keeps the plain pointer, so the kernel must outlive this object. The lookup comes first so that
// a kernel that already has a variable server is not given a second one.
Effects::Effects(nKernelServer* kernel) :
    kernel(kernel)
{
    // the particle nodes look up their variables when they are made
    if (!this->kernel->Lookup("/sys/servers/variable"))
    {
        this->kernel->New("nvariableserver", "/sys/servers/variable");
    }
}

// Writes the mesh before the scenes that refer to it and stops at the first failure; files written
// up to then stay on disk.
bool
Effects::Write(const std::filesystem::path& exportFolder) const
{
    nMeshBuilder builder;
    builder.SetPackNormals(true);
    // All three vertices share the origin, so particles start from a single point, and the upward
    // normal is the direction that the layers' spread is measured from.
    for (int i = 0; i < 3; i++)
    {
        nMeshBuilder::Vertex v;
        v.SetCoord(vector3(0.0f, 0.0f, 0.0f));
        v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
        builder.AddVertex(v);
    }
    // The triangle has no area; it only ties the three vertices together into a mesh.
    nMeshBuilder::Triangle t;
    t.SetVertexIndices(0, 1, 2);
    builder.AddTriangle(t);
    const std::filesystem::path mesh = exportFolder / EmitterFile;
    std::error_code error;
    // This form reports a failure in the error code instead of throwing, and a folder that already
    // exists is no error. Saving is not tried when the folder could not be made.
    std::filesystem::create_directories(mesh.parent_path(), error);
    if (error || !builder.Save(mesh.c_str()))
    {
        std::fprintf(stderr, "demodata: cannot write the mesh '%s'\n", mesh.c_str());
        return false;
    }
    for (const Effect& effect : All())
    {
        if (!this->WriteScene(exportFolder, effect))
        {
            return false;
        }
    }
    return true;
}

// Builds the effect as a node tree in the kernel, saves the tree's root as one file and releases
// it again, so no effect's nodes remain when the next one is built.
bool
Effects::WriteScene(const std::filesystem::path& exportFolder, const Effect& effect) const
{
    const std::string path = "/tools/demodata/" + effect.name;
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    // A centre and half edges: the box reaches from -12 to 12 on each axis. The root and its
    // layers share it.
    const bbox3 box(vector3(0.0f, 0.0f, 0.0f), vector3(EffectExtent, EffectExtent, EffectExtent));
    root->SetLocalBox(box);
    // While the root is the current directory, the relative names "layer0", "layer1" and so on
    // create children of it. Each push needs its pop below.
    this->kernel->PushCwd(root);
    for (size_t i = 0; i < effect.layers.size(); i++)
    {
        const Layer& layer = effect.layers[i];
        const std::string name = "layer" + std::to_string(i);
        nParticleShapeNode2* node = static_cast<nParticleShapeNode2*>(this->kernel->New("nparticleshapenode2", name.c_str()));
        node->SetShader("particle");
        node->SetMesh(EmitterMesh);
        node->SetLocalBox(box);
        node->SetEmissionDuration(layer.duration);
        node->SetLoop(false);
        // A layer counts gravity as positive downwards and the node takes the opposite sign: 9.8
        // for water becomes -9.8, and -0.3 for smoke becomes 0.3, which lifts it.
        node->SetGravity(-layer.gravity);
        node->SetActivityDistance(500.0f);
        node->SetParticleVelocityRandomize(0.5f);
        node->SetParticleSizeRandomize(0.3f);
        node->SetParticleRotationRandomize(1.0f);
        node->SetRandomRotDir(true);
        // The node takes a curve for each of these values, so plain layer numbers are wrapped in
        // constant ones. Size and opacity are the two that change here.
        node->SetCurve(nParticle2Emitter::EmissionFrequency, Constant(layer.frequency));
        node->SetCurve(nParticle2Emitter::ParticleLifeTime, Constant(layer.lifeTime));
        node->SetCurve(nParticle2Emitter::ParticleStartVelocity, Constant(layer.velocity));
        node->SetCurve(nParticle2Emitter::ParticleRotationVelocity, Constant(30.0f));
        node->SetCurve(nParticle2Emitter::ParticleSize, Curve(layer.size));
        // Starting the spread at zero fills the whole cone up to the layer's angle, not just its
        // rim.
        node->SetCurve(nParticle2Emitter::ParticleSpreadMin, Constant(0.0f));
        node->SetCurve(nParticle2Emitter::ParticleSpreadMax, Constant(layer.spread));
        node->SetCurve(nParticle2Emitter::ParticleAlpha, Curve(layer.alpha));
        node->SetCurve(nParticle2Emitter::ParticleAirResistance, Constant(layer.airResistance));
        node->SetCurve(nParticle2Emitter::ParticleVelocityFactor, Constant(1.0f));
        node->SetCurve(nParticle2Emitter::ParticleMass, Constant(1.0f));
        node->SetCurve(nParticle2Emitter::TimeManipulator, Constant(1.0f));
        const vector3 birth(layer.rgb[0][0], layer.rgb[0][1], layer.rgb[0][2]);
        const vector3 death(layer.rgb[1][0], layer.rgb[1][1], layer.rgb[1][2]);
        // The birth colour holds for the first 0.3 of the curve, blends until 0.7 and then stays
        // at the death colour. Smoke of grey 0.75 ends at 0.6 and is about 0.675 halfway.
        node->SetRGBCurve(nVector3EnvelopeCurve(birth, birth, death, death, 0.3f, 0.7f));
    }
    // Leaves the root before it is released, so the kernel's current directory does not stay on a
    // node that is going away.
    this->kernel->PopCwd();
    const std::filesystem::path file = exportFolder / "gfxlib" / "effects" / (effect.name + ".hx2");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = !error && root->SaveAs(file.c_str());
    // Released whether or not the save worked; the message below needs only the file path.
    root->Release();
    if (!saved)
    {
        std::fprintf(stderr, "demodata: cannot write the effect '%s'\n", file.c_str());
    }
    return saved;
}
} // namespace DemoData

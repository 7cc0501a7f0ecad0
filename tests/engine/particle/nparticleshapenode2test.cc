//------------------------------------------------------------------------------
//  tests/engine/particle/nparticleshapenode2test.cc
//
//  The particle shape node on the recording scene server: emitters per render
//  context, the settings it hands them, its draws, its commands and saved
//  object files (decoded independently).
//------------------------------------------------------------------------------
#include "particletest.h"
#include "kernel/nclass.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmdproto.h"
#include "particle/nparticleshapenode2.h"
#include "support/lastlines.h"
#include "util/nhashlist.h"
#include "variable/nvariableserver.h"

using P = nParticle2Emitter;

/// a shader that keeps the swing matrix and the first switch it is given
class nParamShader : public nShader2
{
public:
    // Records one parameter and drops the others without passing them to the base class, so the
    // shader can be handed to RenderShader without a loaded effect.
    virtual void SetMatrix(nShaderState::ParamId p, const matrix44& val) override
    {
        if (nShaderState::Swing == p)
        {
            this->swing = val;
        }
    }
    virtual void SetBool(nShaderState::ParamId p, bool val) override
    {
        if (nShaderState::Switch0 == p)
        {
            // Stored as 0 or 1 so that a switch set to false can be told from one that was not set
            // at all.
            this->switch0 = val ? 1 : 0;
        }
    }

    matrix44 swing;
    // Stays -1 until SetBool is called for Switch0.
    int switch0 = -1;
};

// Names nshader2 as the superclass. The class must still be registered with the kernel under its
// own name before a test can create one.
nImplementEngineClass(nParamShader, "nshader2");

namespace
{
using TestSupport::LastLines;

/// a constant curve
nEnvelopeCurve
ConstantCurve(float value)
{
    // With four equal key values the key positions 0.2 and 0.8 make no difference, and the zero
    // frequency and amplitude add no modulation.
    return nEnvelopeCurve(value, value, value, value, 0.2f, 0.8f, 0.0f, 0.0f, 0);
}

/// the argument letters of the node's commands for the object file decoder
const char* const ParticleFormats =
    "\"SEMD\": \"f\", \"SLOP\": \"b\", \"SACD\": \"f\", \"SROF\": \"b\", \"SBBO\": \"b\", \"SRMN\": \"f\", \"SRMX\": \"f\","
    "\"SGRV\": \"f\", \"SPST\": \"f\", \"STTX\": \"i\", \"SSTS\": \"b\", \"SPCT\": \"f\", \"SSDT\": \"i\", \"SVAF\": \"b\","
    "\"STDL\": \"f\", \"SCVC\": 14 * \"f\", \"SCVR\": \"f\", \"SCVS\": \"f\", \"SCVT\": \"f\", \"SCVU\": \"b\","
    "**{t: 8 * \"f\" + \"i\" for t in [\"SCVA\", \"SCVB\", \"SCVD\", \"SCVE\", \"SCVF\", \"SCVH\", \"SCVJ\", \"SCVL\","
    "\"STMM\", \"SCVM\", \"SCVN\", \"SCVQ\", \"SEVI\"]}";
} // namespace

class ParticleShapeNodeTest : public ParticleTest
{
protected:
    /// a node below the scene root emitting one particle per 0.1 s that stays where it is born
    nParticleShapeNode2* Node(const char* name, const vector3& pos)
    {
        nParticleShapeNode2* node = this->New<nParticleShapeNode2>("nparticleshapenode2", ("/scene/" + std::string(name)).c_str());
        node->SetShader("shape");
        node->SetMesh(Nvx2Fixtures::Name("emitter").c_str());
        node->SetPosition(pos);
        // The start velocity curve is left at its default of zero, so without gravity nothing
        // moves a particle. Tests can then compare particle positions with the node position
        // directly.
        node->SetGravity(0.0f);
        // Simulates one second ahead at the first trigger, so a single frame is enough to see 10 *
        // 1 = 10 particles.
        node->SetPrecalcTime(1.0f);
        // Frequency times lifetime gives the emitter its capacity: 10 per second * 10 seconds =
        // 100 particles. The long lifetime also keeps particles from expiring within a test.
        node->SetCurve(P::EmissionFrequency, ConstantCurve(10.0f));
        node->SetCurve(P::ParticleLifeTime, ConstantCurve(10.0f));
        node->SetCurve(P::ParticleSize, ConstantCurve(1.0f));
        return node;
    }

    /// the index of the first group of a node
    int GroupOf(nSceneNode* node) const
    {
        // The groups are those of the last frame, so the index holds until the next one is built.
        for (int i = 0; i < this->sceneServer->GetNumGroups(); i++)
        {
            if (this->sceneServer->GetGroupAt(i).sceneNode == node)
            {
                return i;
            }
        }
        // The node was not attached in the last frame. Callers that pass the result straight to
        // GetGroupAt must have rendered the node first.
        return -1;
    }
};

TEST_F(ParticleShapeNodeTest, EachContextRunsItsOwnEmitterOnTheNodesTable)
{
    nParticleShapeNode2* node = this->Node("smoke", vector3(0.0f, 0.0f, -5.0f));
    nRenderContext* a = this->ParticleContext(this->root, 2.0f);
    nRenderContext* b = this->ParticleContext(this->root, 3.0f);
    // The emitters are there as soon as the contexts are created, before a frame has run.
    ASSERT_EQ(this->server->GetNumEmitters(), 2);
    // Drops what setup has logged, so that the draw counts below belong to this one frame.
    this->Log().Clear();
    this->Frame({ a, b });

    nParticle2Emitter* emitterA = node->GetEmitter(a);
    nParticle2Emitter* emitterB = node->GetEmitter(b);
    ASSERT_NE(emitterA, emitterB);
    for (nParticle2Emitter* emitter : { emitterA, emitterB })
    {
        // Both emitters point at the table inside the node instead of holding copies, so a rebuilt
        // table reaches them all and the node must outlive their use of it.
        EXPECT_EQ(emitter->GetStaticCurvePtr(), node->GetStaticCurves());
        EXPECT_EQ(emitter->GetName(), node->GetFullName());
        EXPECT_EQ(emitter->GetMaxParticleCount(), 100);
        // precalc 1: five steps of two particles
        EXPECT_EQ(emitter->GetNumParticles(), 10);
        EXPECT_TRUE(emitter->GetTransform().GetPosition().IsEqual(vector3(0.0f, 0.0f, -5.0f), 0.0f));
        EXPECT_EQ(emitter->GetTileTexture(), 1) << "tile 0 reaches the emitter as 1";
    }
    // The two contexts have different times, 2 and 3. Each emitter has to follow its own context's
    // clock although both were rendered in one frame.
    EXPECT_FLOAT_EQ(emitterA->GetLastStepTime(), 2.0f);
    EXPECT_FLOAT_EQ(emitterB->GetLastStepTime(), 3.0f);
    EXPECT_TRUE(node->GetEmitterPosition().IsEqual(vector3(0.0f, 0.0f, -5.0f), 1e-5f));
    for (nParticle2Emitter* emitter : { emitterA, emitterB })
    {
        // Ten particles of six vertices are 60 vertices, or 20 triangles. The emitters share one
        // vertex buffer, so their first vertices differ and each string matches one draw.
        const std::string draw = "DrawPrimitive(4, " + std::to_string(emitter->GetFirstVertex()) + ", 20)";
        EXPECT_EQ(this->Log().Count(draw.c_str()), 1) << draw << "\n" << this->Log().ToString();
    }

    // Destroying a context must remove its emitter from the node and from the server, and leave
    // the other context's emitter as the same object, now at index 0.
    node->RenderContextDestroyed(a);
    EXPECT_EQ(node->GetEmitter(a), nullptr);
    EXPECT_EQ(node->GetEmitter(b), emitterB);
    ASSERT_EQ(this->server->GetNumEmitters(), 1);
    EXPECT_EQ(this->server->GetEmitterAt(0), emitterB);
}

TEST_F(ParticleShapeNodeTest, ParticleGroupsDrawUntransformedAndSortByTheirParticleCentres)
{
    // Placed between the two particle nodes. If the particle positions were compared with plain
    // shapes, far at 30 would come before this one at 20; since both particle groups count as
    // distance 0, this one is drawn first.
    this->Shape("plain", "shape", vector3(0.0f, 0.0f, -20.0f));
    this->Node("near", vector3(0.0f, 0.0f, -10.0f));
    nParticleShapeNode2* far = this->Node("far", vector3(0.0f, 0.0f, -30.0f));
    this->Frame({ this->ParticleContext(this->root, 1.0f) });
    // the particle groups stand at the origin, nearer than the plain shape; their particles order them
    const std::vector<std::string> expected = { "plain", "far", "near" };
    EXPECT_EQ(this->BucketNames(ShapeBucket), expected);
    EXPECT_TRUE(far->GetEmitterPosition().IsEqual(vector3(0.0f, 0.0f, -30.0f), 1e-5f));
    // The particles are already placed in world space by their emitter. Applying the node's matrix
    // again would move them from -30 to -60.
    EXPECT_EQ(this->sceneServer->GetGroupAt(this->GroupOf(far)).modelTransform, matrix44::identity);
}

TEST_F(ParticleShapeNodeTest, AnInvisibleNodeNeitherTriggersNorDrawsButDrawsUntransformed)
{
    nParticleShapeNode2* node = this->Node("hidden", vector3(0.0f, 0.0f, -5.0f));
    node->SetInvisible(true);
    nRenderContext* context = this->ParticleContext(this->root, 1.0f);
    this->Log().Clear();
    this->Frame({ context });
    nParticle2Emitter* emitter = node->GetEmitter(context);
    // The emitter was made with the context, but a null table shows that the hidden node handed it
    // no settings at all.
    EXPECT_EQ(emitter->GetStaticCurvePtr(), nullptr);
    EXPECT_EQ(emitter->GetNumParticles(), 0);
    EXPECT_EQ(this->Log().Count("DrawPrimitive(*"), 0) << this->Log().ToString();
    // The group is attached even when hidden, so its transform has to be the identity in this case
    // too.
    EXPECT_EQ(this->sceneServer->GetGroupAt(this->GroupOf(node)).modelTransform, matrix44::identity);

    node->SetInvisible(false);
    // The time has not moved on since the hidden frame. The ten particles come from the
    // precalculation, which the first real trigger still has ahead of it.
    this->Frame({ context });
    EXPECT_EQ(emitter->GetNumParticles(), 10);
}

TEST_F(ParticleShapeNodeTest, ANewCurveRebuildsTheTableAndTheEmittersKeepTheirCapacity)
{
    nParticleShapeNode2* node = this->Node("sparks", vector3(0.0f, 0.0f, -5.0f));
    nRenderContext* context = this->ParticleContext(this->root, 1.0f);
    this->Frame({ context });
    EXPECT_EQ(node->GetStaticCurves()[P::EmissionFrequency], 10.0f);
    node->SetCurve(P::EmissionFrequency, ConstantCurve(50.0f));
    // SetCurve leaves the sampled table alone until the next frame, so reading the table right
    // after a change gives the old value.
    EXPECT_EQ(node->GetStaticCurves()[P::EmissionFrequency], 10.0f);
    // A small step forward in the same context, so the emitter that already runs meets the new
    // table instead of being started afresh.
    SetTime(context, 1.1f);
    this->Frame({ context });
    EXPECT_EQ(node->GetStaticCurves()[P::EmissionFrequency], 50.0f);
    // A fresh emitter would be sized for 50 * 10 = 500 particles. The running one keeps the 100 it
    // was given at its start.
    EXPECT_EQ(node->GetEmitter(context)->GetMaxParticleCount(), 100);
}

TEST_F(ParticleShapeNodeTest, TheShaderGetsTheParentMatrixAsSwingAndTheBillboardSwitch)
{
    // Has to come before New below, which looks the class up by this name.
    nRegisterEngineClass(nParamShader, "nparamshader");
    // An offset on the parent makes its matrix differ from that of the node, so the test can tell
    // which of the two is sent.
    this->root->SetPosition(vector3(1.0f, 2.0f, 3.0f));
    nParticleShapeNode2* node = this->Node("smoke", vector3(0.0f, 0.0f, -5.0f));
    node->SetBillboardOrientation(false);
    nRenderContext* context = this->ParticleContext(this->root, 1.0f);
    // The frame triggers the emitter and places it; the node is then asked again by hand to fill
    // the recording shader.
    this->Frame({ context });
    nParamShader* shader = this->New<nParamShader>("nparamshader", "/paramshader");
    EXPECT_TRUE(node->RenderShader(this->sceneServer, shader, context));
    // The parent's position, not the world position of the node, which would be (1, 2, -2).
    EXPECT_TRUE(shader->swing.GetPosition().IsEqual(vector3(1.0f, 2.0f, 3.0f), 0.0f));
    // Zero means that the switch was set to false; -1 would mean that the node left it out.
    EXPECT_EQ(shader->switch0, 0);
    // the emitter sits where the parent puts the node
    EXPECT_TRUE(node->GetEmitter(context)->GetTransform().GetPosition().IsEqual(vector3(1.0f, 2.0f, -2.0f), 1e-6f));
    shader->Release();
}

TEST_F(ParticleShapeNodeTest, ADefaultNodeRunsWithoutParticles)
{
    nParticleShapeNode2* node = this->New<nParticleShapeNode2>("nparticleshapenode2", "/scene/default");
    node->SetShader("shape");
    node->SetMesh(Nvx2Fixtures::Name("emitter").c_str());
    EXPECT_EQ(node->GetGravity(), -9.81f);
    EXPECT_EQ(node->GetActivityDistance(), 10.0f);
    EXPECT_TRUE(node->GetRenderOldestFirst());
    EXPECT_EQ(node->GetTileTexture(), 0);
    // The emitter picks its birth places from the mesh vertices on the CPU, so they must be
    // readable there.
    EXPECT_EQ(node->GetMeshUsage(), nMesh2::CpuOnly);
    nRenderContext* context = this->ParticleContext(this->root, 0.0f);
    // Several frames at growing times, so that both the start and the later steps run with an
    // empty table.
    for (float t : { 0.0f, 0.5f, 1.0f })
    {
        SetTime(context, t);
        this->Frame({ context });
    }
    nParticle2Emitter* emitter = node->GetEmitter(context);
    // The defaults are a looping node with a duration of 10, yet with emission and lifetime curves
    // of zero there is nothing to emit and the emitter counts as finished.
    EXPECT_TRUE(emitter->IsFinished());
    EXPECT_EQ(emitter->GetMaxParticleCount(), 0);
    // With no particle to ask, the age has to come back as zero instead of being read from an
    // empty buffer.
    EXPECT_EQ(emitter->GetOldestParticleAge(), 0.0f);
}

TEST_F(ParticleShapeNodeTest, ContextsWithoutTimeOrWindFail)
{
    this->Node("smoke", vector3(0.0f, 0.0f, -5.0f));
    nVariableServer* vars = nVariableServer::Instance();
    nRenderContext* noTime = this->Context(this->root);
    // The context is filled by hand so that exactly one of the two required variables is absent;
    // here it has wind but no time.
    noTime->AddVariable(nVariable(vars->GetVariableHandleByName("wind"), nFloat4{ 0.0f, 0.0f, 0.0f, 0.0f }));
    this->root->RenderContextCreated(noTime);
    // The death check runs the frame in a child process, so the aborted frame leaves this process
    // ready for the second check.
    EXPECT_DEATH(this->Frame({ noTime }), "No 'time' variable provided by application!");
    nRenderContext* noWind = this->Context(this->root);
    noWind->AddVariable(nVariable(vars->GetVariableHandleByName("time"), 1.0f));
    this->root->RenderContextCreated(noWind);
    EXPECT_DEATH(this->Frame({ noWind }), "No 'wind' variable provided by application!");
}

TEST_F(ParticleShapeNodeTest, TheCommandTableListsTheCommandsInRegistrationOrder)
{
    // Each pair is the prototype, with result letter, name and argument letters, and the
    // four-letter id written to object files. Changing an id or its arguments makes saved files
    // unreadable, so both are pinned here.
    const std::vector<std::pair<std::string, std::string>> expected = {
        { "v_setinvisible_b", "SINV" },
        { "v_setemissionduration_f", "SEMD" },
        { "v_setloop_b", "SLOP" },
        { "v_setactivitydistance_f", "SACD" },
        { "v_setrenderoldestfirst_b", "SROF" },
        { "v_setbillboardorientation_b", "SBBO" },
        { "v_setstartrotationmin_f", "SRMN" },
        { "v_setstartrotationmax_f", "SRMX" },
        { "v_setgravity_f", "SGRV" },
        { "v_setparticlestretch_f", "SPST" },
        { "v_settiletexture_i", "STTX" },
        { "v_setstretchtostart_b", "SSTS" },
        { "v_setprecalctime_f", "SPCT" },
        { "v_setstretchdetail_i", "SSDT" },
        { "v_setviewanglefade_b", "SVAF" },
        { "v_setstartdelay_f", "STDL" },
        { "v_setemissionfrequency_ffffffffi", "SCVA" },
        { "v_setparticlelifetime_ffffffffi", "SCVB" },
        { "v_setparticlergb_ffffffffffffff", "SCVC" },
        { "v_setparticlespreadmin_ffffffffi", "SCVD" },
        { "v_setparticlespreadmax_ffffffffi", "SCVE" },
        { "v_setparticlestartvelocity_ffffffffi", "SCVF" },
        { "v_setparticlerotationvelocity_ffffffffi", "SCVH" },
        { "v_setparticlesize_ffffffffi", "SCVJ" },
        { "v_setparticlemass_ffffffffi", "SCVL" },
        { "v_settimemanipulator_ffffffffi", "STMM" },
        { "v_setparticlealpha_ffffffffi", "SCVM" },
        { "v_setparticlevelocityfactor_ffffffffi", "SCVN" },
        { "v_setparticleairresistance_ffffffffi", "SCVQ" },
        { "v_setemittervelocityinfluence_ffffffffi", "SEVI" },
        { "v_setparticlevelocityrandomize_f", "SCVR" },
        { "v_setparticlerotationrandomize_f", "SCVS" },
        { "v_setparticlesizerandomize_f", "SCVT" },
        { "v_setrandomrotdir_b", "SCVU" },
    };
    std::vector<std::pair<std::string, std::string>> actual;
    nClass* cl = this->kernel->FindClass("nparticleshapenode2");
    EXPECT_STREQ(cl->GetProperName(), "nParticleShapeNode2");
    // Walks the list from its head, which yields the commands in the order in which they were
    // added.
    for (nHashNode* n = cl->GetCmdList()->GetHead(); n; n = n->GetSucc())
    {
        const nCmdProto* proto = static_cast<nCmdProto*>(n);
        const uint id = proto->GetId();
        // The id packs its four letters with the first in the highest byte: 0x53454D44 unpacks to
        // S, E, M, D. The final zero ends the string.
        const char fourcc[5] = { (char)(id >> 24), (char)(id >> 16), (char)(id >> 8), (char)id, 0 };
        actual.emplace_back(proto->GetProtoDef(), fourcc);
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(ParticleShapeNodeTest, ADefaultNodeSavesEveryCommandInSaveOrder)
{
    nParticleShapeNode2* node = this->New<nParticleShapeNode2>("nparticleshapenode2", "/default");
    // Floats are printed with eight significant digits, so the float nearest 0.8 reads 0.80000001
    // while the one nearest 0.2 still reads 0.2.
    const std::string curve = " 0 0 0 0 0.2 0.80000001 0 0 0";
    // The save order is not the registration order: SCVM comes before SCVL and STMM here. SINV is
    // absent, so 33 of the 34 commands are written.
    const std::vector<std::string> expected = {
        "SCVA" + curve, "SCVB" + curve, "SCVD" + curve, "SCVE" + curve, "SCVF" + curve, "SCVH" + curve, "SCVJ" + curve,
        "SCVM" + curve, "SCVL" + curve, "STMM" + curve, "SCVN" + curve, "SCVQ" + curve, "SEVI" + curve,
        "SCVC 1 1 1 1 1 1 1 1 1 1 1 1 0.2 0.80000001", "SEMD 10", "SLOP 1", "SACD 10", "SROF 1", "SBBO 1", "SRMN 0",
        "SRMX 0", "SGRV -9.8100004", "SPST 0", "STTX 0", "SSTS 0", "SCVR 0", "SCVS 0", "SCVT 0", "SPCT 0", "SCVU 0",
        "SSDT 0", "SVAF 0", "STDL 0",
    };
    // The formats are the inside of a Python dictionary that maps each id to its argument letters,
    // because the binary file does not say how to read them. A new command needs an entry there.
    const std::string decoded = this->SaveAndDecodeWith(node, "default.hx2", ParticleFormats);
    // The line just before the 33 belongs to a base class, which shows that no further particle
    // command was written ahead of them.
    EXPECT_EQ(LastLines(decoded, 34)[0].substr(0, 4), "SNVS") << decoded;
    EXPECT_EQ(LastLines(decoded, 33), expected) << decoded;
    node->Release();
}

TEST_F(ParticleShapeNodeTest, SavingAndLoadingKeepsEverySettingButTheInvisibleFlag)
{
    nParticleShapeNode2* node = this->New<nParticleShapeNode2>("nparticleshapenode2", "/saved");
    // Set to true so that the false found after loading shows the flag was left out of the file.
    // Each plain setting below also gets a value other than its default, so a lost one is noticed.
    this->Run(node, "setinvisible", { true });
    this->Run(node, "setemissionduration", { 3.0f });
    this->Run(node, "setloop", { false });
    this->Run(node, "setactivitydistance", { 40.0f });
    this->Run(node, "setrenderoldestfirst", { false });
    this->Run(node, "setbillboardorientation", { false });
    this->Run(node, "setstartrotationmin", { 0.5f });
    this->Run(node, "setstartrotationmax", { 1.5f });
    this->Run(node, "setgravity", { -2.0f });
    this->Run(node, "setparticlestretch", { 0.25f });
    this->Run(node, "settiletexture", { 4 });
    this->Run(node, "setstretchtostart", { true });
    this->Run(node, "setprecalctime", { 2.0f });
    this->Run(node, "setstretchdetail", { 3 });
    this->Run(node, "setviewanglefade", { true });
    this->Run(node, "setstartdelay", { 0.75f });
    this->Run(node, "setparticlevelocityrandomize", { 0.1f });
    this->Run(node, "setparticlerotationrandomize", { 0.2f });
    this->Run(node, "setparticlesizerandomize", { 0.3f });
    this->Run(node, "setrandomrotdir", { true });
    // This list and curveTypes run in parallel: entry i of one names the curve that entry i of the
    // other selects. Both must keep the same order and the 13 entries the loops count on.
    const char* curveCommands[] = { "setemissionfrequency", "setparticlelifetime", "setparticlespreadmin",
                                    "setparticlespreadmax", "setparticlestartvelocity", "setparticlerotationvelocity",
                                    "setparticlesize", "setparticlealpha", "setparticlemass", "settimemanipulator",
                                    "setparticlevelocityfactor", "setparticleairresistance", "setemittervelocityinfluence" };
    const int curveTypes[] = { P::EmissionFrequency, P::ParticleLifeTime, P::ParticleSpreadMin, P::ParticleSpreadMax,
                               P::ParticleStartVelocity, P::ParticleRotationVelocity, P::ParticleSize, P::ParticleAlpha,
                               P::ParticleMass, P::TimeManipulator, P::ParticleVelocityFactor, P::ParticleAirResistance,
                               P::EmitterVelocityInfluence };
    for (int i = 0; i < 13; i++)
    {
        const float f = (float)i;
        // The values depend on i so that two swapped curves show up: curve 3 gets keys 3, 4, 5, 6
        // and modulation 1, curve 4 gets 4, 5, 6, 7 and modulation 0.
        this->Run(node, curveCommands[i], { f, f + 1, f + 2, f + 3, 0.1f, 0.6f, 2.0f, 0.5f, i % 2 });
    }
    std::vector<TestArg> rgb;
    for (int i = 0; i < 12; i++)
    {
        // Twelve different values, three for each of the four colour keys, so a mixed-up channel
        // or key is noticed.
        rgb.push_back((float)i / 12.0f);
    }
    // The two key positions complete the 14 arguments of the command.
    rgb.push_back(0.3f);
    rgb.push_back(0.7f);
    this->Run(node, "setparticlergb", rgb);
    ASSERT_TRUE(node->SaveAs(this->TempPath("saved.hx2").c_str()));
    // Released before loading, so that the values checked below can come from the file alone.
    node->Release();

    nParticleShapeNode2* loaded = static_cast<nParticleShapeNode2*>(this->kernel->Load(this->TempPath("saved.hx2").c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->GetInvisible());
    EXPECT_EQ(loaded->GetEmissionDuration(), 3.0f);
    EXPECT_FALSE(loaded->GetLoop());
    EXPECT_EQ(loaded->GetActivityDistance(), 40.0f);
    EXPECT_FALSE(loaded->GetRenderOldestFirst());
    EXPECT_FALSE(loaded->GetBillboardOrientation());
    EXPECT_EQ(loaded->GetStartRotationMin(), 0.5f);
    EXPECT_EQ(loaded->GetStartRotationMax(), 1.5f);
    EXPECT_EQ(loaded->GetGravity(), -2.0f);
    EXPECT_EQ(loaded->GetParticleStretch(), 0.25f);
    EXPECT_EQ(loaded->GetTileTexture(), 4);
    EXPECT_TRUE(loaded->GetStretchToStart());
    EXPECT_EQ(loaded->GetPrecalcTime(), 2.0f);
    EXPECT_EQ(loaded->GetStretchDetail(), 3);
    EXPECT_TRUE(loaded->GetViewAngleFade());
    EXPECT_EQ(loaded->GetStartDelay(), 0.75f);
    // Compared without a tolerance: the file has to keep the full precision of values such as 0.1
    // that have no exact binary form.
    EXPECT_EQ(loaded->GetParticleVelocityRandomize(), 0.1f);
    EXPECT_EQ(loaded->GetParticleRotationRandomize(), 0.2f);
    EXPECT_EQ(loaded->GetParticleSizeRandomize(), 0.3f);
    EXPECT_TRUE(loaded->GetRandomRotDir());
    for (int i = 0; i < 13; i++)
    {
        const nEnvelopeCurve& c = loaded->GetCurve(curveTypes[i]);
        const float f = (float)i;
        EXPECT_EQ(std::vector<float>(c.keyFrameValues, c.keyFrameValues + 4), (std::vector<float>{ f, f + 1, f + 2, f + 3 }))
            << curveCommands[i];
        EXPECT_EQ(c.keyPos0, 0.1f);
        EXPECT_EQ(c.keyPos1, 0.6f);
        EXPECT_EQ(c.frequency, 2.0f);
        EXPECT_EQ(c.amplitude, 0.5f);
        EXPECT_EQ(c.modulationFunc, i % 2);
    }
    const nVector3EnvelopeCurve& colour = loaded->GetRGBCurve();
    for (int i = 0; i < 4; i++)
    {
        // Key i takes the values from 3 * i on. For key 2 that is 6 / 12 = 0.5 for x and 8 / 12
        // for z.
        EXPECT_EQ(colour.keyFrameValues[i].x, (float)(3 * i) / 12.0f);
        EXPECT_EQ(colour.keyFrameValues[i].z, (float)(3 * i + 2) / 12.0f);
    }
    EXPECT_EQ(colour.keyPos0, 0.3f);
    EXPECT_EQ(colour.keyPos1, 0.7f);
    loaded->Release();
}

TEST_F(ParticleShapeNodeTest, BadCurveTypesFail)
{
    nParticleShapeNode2* node = this->New<nParticleShapeNode2>("nparticleshapenode2", "/bad");
    // The count is the first index past the last curve, so this and -1 are the nearest wrong
    // values on either side of the valid range.
    EXPECT_DEATH(node->SetCurve(P::CurveTypeCount, ConstantCurve(1.0f)), "curveType < nParticle2Emitter::CurveTypeCount");
    EXPECT_DEATH(node->SetCurve(-1, ConstantCurve(1.0f)), "curveType >= 0");
    node->Release();
}

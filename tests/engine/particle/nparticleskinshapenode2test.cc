//------------------------------------------------------------------------------
//  tests/engine/particle/nparticleskinshapenode2test.cc
//
//  The particle skin shape node on the recording scene server: the emitter
//  mesh it builds and shares, the vertices it poses from the skeleton its
//  animator hands it, invisible nodes, wrong meshes, and its commands.
//------------------------------------------------------------------------------
#include "particletest.h"
#include "character/ncharacter3set.h"
#include "character/ncharskeleton.h"
#include "character/ncharskeletontemplate.h"
#include "gfx2/nmeshgroup.h"
#include "kernel/nclass.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmdproto.h"
#include "particle/nparticleskinshapenode2.h"
#include "scene/nanimator.h"
#include "support/lastlines.h"
#include "util/nhashlist.h"
#include "variable/nvariableserver.h"

#include <algorithm>
#include <cstring>

using P = nParticle2Emitter;

/// a skin animator that hands its node a fixed skeleton and counts its calls
class nPoseAnimator : public nAnimator
{
public:
    // The cast is unchecked, so this animator may be attached to skin shape nodes alone. The
    // skeleton is passed on as it is, null included.
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* /*renderContext*/) override
    {
        this->calls++;
        static_cast<nSkinShapeNode*>(sceneNode)->SetCharSkeleton(this->skeleton);
    }

    // Borrowed from the test, which has to keep the skeleton alive for as long as frames are
    // rendered.
    const nCharSkeleton* skeleton = nullptr;
    // Lets a test see that the animator ran even when the node draws nothing.
    int calls = 0;
};

nImplementEngineClass(nPoseAnimator, "nanimator");

namespace
{
using TestSupport::LastLines;

/// the word a skin vertex copies into the emitter mesh, a packed direction
const uint DirectionWord = 0x11223344u;

/// a skin vertex: position, direction word, an unused word, joint index with noise in the upper bytes
struct SkinVertex
{
    vector3 pos;
    int joint;
};

/// group 0: three vertices at (1, 2, 3) on joints 0-2; group 1: three spread vertices on joints 2, 0, 1
const SkinVertex SkinVertices[] = {
    { vector3(1, 2, 3), 0 }, { vector3(1, 2, 3), 1 }, { vector3(1, 2, 3), 2 },
    { vector3(1, 0, 0), 2 }, { vector3(0, 1, 0), 0 }, { vector3(0, 0, 1), 1 },
};
// The second triangle runs backwards and counts from the start of the mesh, not of its group. A
// copy that sorted the indices or made them relative to the group would differ.
const ushort SkinIndices[] = { 0, 1, 2, 5, 4, 3 };
} // namespace

class ParticleSkinShapeNodeTest : public ParticleTest
{
protected:
    // The base fixture has to be up first, since the class is registered with the kernel it
    // provides.
    void SetUp() override
    {
        ParticleTest::SetUp();
        nRegisterEngineClass(nPoseAnimator, "nposeanimator");
        this->charSet = new nCharacter3Set;
    }

    void TearDown() override
    {
        // Meshes and nodes made by the test must go while the servers they belong to still exist,
        // so they are released before the base class tears those down.
        for (nRoot* obj : this->objects)
        {
            obj->Release();
        }
        ParticleTest::TearDown();
        // Render contexts hold a raw pointer to the character set, so it is released last, after
        // the base class has cleaned up.
        this->charSet->Release();
    }

    /// a loaded CPU-only skin mesh that a node naming the file finds under the node's usage
    nMesh2* SkinMesh(const char* file, int mask = nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::JIndicesUB4)
    {
        // The name has to be the one the node asks for when it loads its mesh. The node then
        // shares this filled mesh and does not look for a file on disk.
        nMesh2* mesh = this->gfx->NewMesh(nString(file) + "_2");
        mesh->SetVertexUsage(nMesh2::CpuOnly);
        mesh->SetIndexUsage(nMesh2::CpuOnly);
        // The default components add up to six words: three for the position and one each for the
        // normal, the texture coordinate and the joint indices.
        mesh->SetVertexComponents(mask);
        mesh->SetNumVertices(6);
        mesh->SetNumIndices(6);
        // Creates the buffers from the sizes and components set above, which is why those come
        // first and the vertices are written afterwards.
        EXPECT_TRUE(mesh->Load());
        float* v = mesh->LockVertices(0);
        const int width = mesh->GetVertexWidth();
        for (int i = 0; i < 6; i++)
        {
            const SkinVertex& s = SkinVertices[i];
            // The vertex width counts floats, so vertices of a wider layout also land in the right
            // place with their extra words left unset.
            float* vertex = v + i * width;
            vertex[0] = s.pos.x;
            vertex[1] = s.pos.y;
            vertex[2] = s.pos.z;
            // The joint sits in the lowest byte under noise: joint 2 becomes 0xabcdef02. Code that
            // used the whole word as an index would go far out of range.
            const uint words[3] = { DirectionWord, 0xdeadbeefu, 0xabcdef00u | (uint)s.joint };
            // Copied as raw bits, because assigning the words to floats would convert their values
            // and change the patterns.
            memcpy(vertex + 3, words, sizeof(words));
        }
        mesh->UnlockVertices();
        memcpy(mesh->LockIndices(0), SkinIndices, sizeof(SkinIndices));
        mesh->UnlockIndices();
        mesh->SetNumGroups(2);
        mesh->GetGroup(0).numVertices = 3;
        mesh->GetGroup(0).numIndices = 3;
        // Group 1 starts at 3 in both buffers, so code that ignores the first vertex or first
        // index picks up the data of group 0.
        mesh->GetGroup(1).firstVertex = 3;
        mesh->GetGroup(1).numVertices = 3;
        mesh->GetGroup(1).firstIndex = 3;
        mesh->GetGroup(1).numIndices = 3;
        // Set on the source so that a box copied to the emitter mesh can be told from a default
        // one.
        mesh->GetGroup(1).bbox.Set(vector3(0.5f, 0.5f, 0.5f), vector3(0.5f, 0.5f, 0.5f));
        mesh->SetFilename(file);
        // Marks the hand-filled mesh as loaded, so that a node asking for it uses these contents.
        mesh->SetState(nResource::Valid);
        // TearDown releases what is listed here.
        this->objects.push_back(mesh);
        return mesh;
    }

    /// three root joints at the origin, posed by a translation each and joint 2 scaled by 2
    void Pose(nCharSkeleton& skeleton, const vector3 (&moves)[3])
    {
        // The skeleton is set up from the fixture's template, which outlives the skeletons that
        // the tests keep on their stacks.
        skeleton.Setup(&this->templ);
        for (int i = 0; i < 3; i++)
        {
            skeleton.GetJointAt(i).SetTranslate(moves[i]);
        }
        // Makes joint 2 differ in more than its position, so the order of scaling and moving can
        // be checked: x = 1 moved by 10 gives 2 + 10 = 12, not 22.
        skeleton.GetJointAt(2).SetScale(vector3(2, 2, 2));
        // Turns the translations and scales into joint matrices, so it must follow the last change
        // to a joint.
        skeleton.Evaluate();
    }

    /// a node under the scene root on a skin mesh file and group, animated by a new animator of a skeleton
    nParticleSkinShapeNode2* Node(const char* name, const char* file, int group, const nCharSkeleton* skeleton)
    {
        const std::string path = std::string("/anims/") + name;
        nPoseAnimator* animator = this->New<nPoseAnimator>("nposeanimator", path.c_str());
        animator->skeleton = skeleton;
        auto* node = this->New<nParticleSkinShapeNode2>("nparticleskinshapenode2", ("/scene/" + std::string(name)).c_str());
        node->SetShader("shape");
        node->SetMesh(file);
        node->SetGroupIndex(group);
        // The animator is given by path and was created above under that same path.
        node->SetSkinAnimator(path.c_str());
        node->SetGravity(0.0f);
        node->SetPrecalcTime(1.0f);
        // A constant 10 for both frequency and lifetime. With one second of precalculation the
        // first frame yields 10 particles, and none of them expires during a test.
        const nEnvelopeCurve ten(10.0f, 10.0f, 10.0f, 10.0f, 0.2f, 0.8f, 0.0f, 0.0f, 0);
        node->SetCurve(P::EmissionFrequency, ten);
        node->SetCurve(P::ParticleLifeTime, ten);
        return node;
    }

    /// a particle context that also carries the character set
    nRenderContext* SkinContext(float time)
    {
        nRenderContext* context = this->ParticleContext(this->root, time);
        const nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName("charSetPointer");
        // Stored as an untyped pointer without taking over ownership, hence the separate release
        // in TearDown.
        context->AddVariable(nVariable(h, (void*)this->charSet));
        return context;
    }

    /// true when both hold the same bits in their first num words (a vertex never posed may hold a NaN)
    static bool SameWords(const std::vector<float>& a, const std::vector<float>& b, size_t num)
    {
        // A NaN is not equal to itself, so comparing floats would report a difference where
        // nothing changed. The size checks keep the comparison inside both vectors.
        return (a.size() >= num) && (b.size() >= num) && (0 == memcmp(a.data(), b.data(), num * sizeof(float)));
    }

    /// the emitter mesh's vertices, four words each
    static std::vector<float> Vertices(nMesh2* mesh)
    {
        const float* v = mesh->LockVertices(0);
        // The factor 4 is the vertex width of the emitter mesh: a position and one word for the
        // direction. The words are copied so that they stay valid after unlocking.
        std::vector<float> words(v, v + mesh->GetNumVertices() * 4);
        mesh->UnlockVertices();
        return words;
    }

    /// the emitter mesh's indices
    static std::vector<ushort> Indices(nMesh2* mesh)
    {
        const ushort* i = mesh->LockIndices(0);
        std::vector<ushort> indices(i, i + mesh->GetNumIndices());
        mesh->UnlockIndices();
        return indices;
    }

    nCharSkeletonTemplate templ;
    nCharacter3Set* charSet = nullptr;
    std::vector<nRoot*> objects;

public:
    ParticleSkinShapeNodeTest()
    {
        this->templ.BeginJoints(3);
        for (int i = 0; i < 3; i++)
        {
            nString name;
            name.Format("j%d", i);
            // Parent -1 makes each joint a root with a neutral rest pose, so its matrix comes from
            // the translation and scale given in Pose and from nothing else.
            this->templ.SetJoint(i, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), name);
        }
    }
};

TEST_F(ParticleSkinShapeNodeTest, GroupVerticesFollowTheJointOfTheirLowByteAndKeepTheirDirectionWord)
{
    nMesh2* skin = this->SkinMesh("skin6");
    nCharSkeleton skeleton;
    this->Pose(skeleton, { vector3(10, 0, 0), vector3(0, 20, 0), vector3(0, 0, 30) });
    nParticleSkinShapeNode2* node = this->Node("fire", "skin6", 1, &skeleton);
    nRenderContext* context = this->SkinContext(1.0f);

    // The mesh exists before the first frame, since creating the context loads the node's
    // resources.
    nMesh2* mesh = node->GetEmitterMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetName(), std::string("skin6_pssn2"));
    EXPECT_EQ(mesh->GetVertexComponents(), 5);
    EXPECT_EQ(mesh->GetVertexWidth(), 4);
    EXPECT_EQ(mesh->GetVertexUsage(), nMesh2::CpuOnly);
    // The whole skin mesh is mirrored, not just the three vertices of group 1, so group ranges and
    // indices can be taken over unchanged.
    EXPECT_EQ(mesh->GetNumVertices(), 6);
    ASSERT_EQ(mesh->GetNumGroups(), 2);
    EXPECT_EQ(mesh->GetGroup(1).firstVertex, 3);
    EXPECT_EQ(mesh->GetGroup(1).firstIndex, 3);
    EXPECT_TRUE(mesh->GetGroup(1).bbox.vmin.IsEqual(skin->GetGroup(1).bbox.vmin, 0.0f));
    EXPECT_EQ(Indices(mesh), std::vector<ushort>(std::begin(SkinIndices), std::end(SkinIndices)));

    // Taken before the frame, as the vertices hold no posed data yet and their values cannot be
    // predicted.
    const std::vector<float> before = Vertices(mesh);
    this->Frame({ context });
    std::vector<float> v = Vertices(mesh);
    // group 0 is not this node's: left as it was
    EXPECT_TRUE(SameWords(v, before, 12));
    // (1,0,0) on joint 2 scaled by 2 then moved; (0,1,0) on joint 0; (0,0,1) on joint 1
    const vector3 expected[3] = { vector3(2, 0, 30), vector3(10, 1, 0), vector3(0, 20, 1) };
    for (int i = 0; i < 3; i++)
    {
        // Group 1 starts at vertex 3, so its vertices begin at words 12, 16 and 20.
        const float* w = &v[(size_t)(3 + i) * 4];
        EXPECT_TRUE(vector3(w[0], w[1], w[2]).IsEqual(expected[i], 1e-5f)) << "vertex " << 3 + i;
        uint word;
        // Read back as bits, since the fourth word is a packed direction and not a number.
        memcpy(&word, w + 3, sizeof(word));
        EXPECT_EQ(word, DirectionWord);
    }
    nParticle2Emitter* emitter = node->GetEmitter(context);
    EXPECT_EQ(emitter->GetEmitterMesh(), mesh);
    EXPECT_EQ(emitter->GetNumParticles(), 10);
}

// Both nodes write group 0 of the same mesh, so the second pose overwrites the first. The result
// is right only if each node triggers its emitter straight after posing, before the other one
// poses.
TEST_F(ParticleSkinShapeNodeTest, NodesOnOneSkinFileShareTheEmitterMeshAndEachEmitsFromItsOwnPose)
{
    this->SkinMesh("shared");
    nCharSkeleton right, up;
    this->Pose(right, { vector3(10, 0, 0), vector3(10, 0, 0), vector3(10, 0, 0) });
    this->Pose(up, { vector3(0, 20, 0), vector3(0, 20, 0), vector3(0, 20, 0) });
    nParticleSkinShapeNode2* a = this->Node("a", "shared", 0, &right);
    nParticleSkinShapeNode2* b = this->Node("b", "shared", 0, &up);
    nRenderContext* context = this->SkinContext(1.0f);
    ASSERT_NE(a->GetEmitterMesh(), nullptr);
    EXPECT_EQ(a->GetEmitterMesh(), b->GetEmitterMesh());
    this->Frame({ context });
    // every vertex of group 0 sits at (1, 2, 3); joint 2 doubles it before the move,
    // so a particle is born between (1, 2, 3) + move and (2, 4, 6) + move
    const vector3 fromRight = a->GetEmitter(context)->GetAveragePosition();
    const vector3 fromUp = b->GetEmitter(context)->GetAveragePosition();
    EXPECT_EQ(a->GetEmitter(context)->GetNumParticles(), 10);
    EXPECT_EQ(b->GetEmitter(context)->GetNumParticles(), 10);
    // Had this node emitted from the other pose, x would be at most 2 instead of at least 11, and
    // y at least 22. The average of points within the bounds stays within them too.
    EXPECT_TRUE(fromRight.x >= 11.0f && fromRight.x <= 12.0f && fromRight.y >= 2.0f && fromRight.y <= 4.0f) << fromRight.x << " " << fromRight.y;
    EXPECT_TRUE(fromUp.x >= 1.0f && fromUp.x <= 2.0f && fromUp.y >= 22.0f && fromUp.y <= 24.0f) << fromUp.x << " " << fromUp.y;
}

TEST_F(ParticleSkinShapeNodeTest, AnInvisibleNodeAnimatesButNeitherPosesNorEmits)
{
    this->SkinMesh("skin6");
    nCharSkeleton skeleton;
    this->Pose(skeleton, { vector3(10, 0, 0), vector3(0, 20, 0), vector3(0, 0, 30) });
    nParticleSkinShapeNode2* node = this->Node("hidden", "skin6", 1, &skeleton);
    node->SetInvisible(true);
    nRenderContext* context = this->SkinContext(1.0f);
    this->Log().Clear();
    // The mesh is there although the node is hidden; a bitwise copy shows whether the frame
    // touches it.
    const std::vector<float> before = Vertices(node->GetEmitterMesh());
    this->Frame({ context });
    // The animator still runs and the node still takes its skeleton, so the node is ready for
    // posing as soon as it is shown.
    EXPECT_GE(static_cast<nPoseAnimator*>(this->kernel->Lookup("/anims/hidden"))->calls, 1);
    EXPECT_EQ(node->GetCharSkeleton(), &skeleton);
    const std::vector<float> after = Vertices(node->GetEmitterMesh());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(SameWords(after, before, before.size()));
    EXPECT_EQ(node->GetEmitter(context)->GetStaticCurvePtr(), nullptr);
    EXPECT_EQ(this->Log().Count("DrawPrimitive(*"), 0) << this->Log().ToString();
}

TEST_F(ParticleSkinShapeNodeTest, ReloadingFindsTheEmitterMeshAgainAndAnEmptyOneIsRebuilt)
{
    this->SkinMesh("skin6");
    nCharSkeleton skeleton;
    this->Pose(skeleton, { vector3(10, 0, 0), vector3(0, 20, 0), vector3(0, 0, 30) });
    nParticleSkinShapeNode2* a = this->Node("a", "skin6", 1, &skeleton);
    nParticleSkinShapeNode2* b = this->Node("b", "skin6", 1, &skeleton);
    nRenderContext* context = this->SkinContext(1.0f);
    nMesh2* shared = a->GetEmitterMesh();
    // Gives up the reference of one node. The other still holds the mesh, so the reload must find
    // it by name and not build a second one.
    a->UnloadResources();
    EXPECT_EQ(a->GetEmitterMesh(), nullptr);
    ASSERT_TRUE(a->LoadResources());
    EXPECT_EQ(a->GetEmitterMesh(), shared) << "b kept the mesh alive";

    // contents lost: the next visible frame rebuilds the layout and the indices
    shared->UnloadResource();
    // The sizes are given again before the load, which then creates buffers without contents and
    // leaves the mesh Empty instead of Valid.
    shared->SetNumVertices(6);
    shared->SetNumIndices(6);
    shared->LoadResource();
    ASSERT_EQ(shared->GetState(), nResource::Empty);
    this->Frame({ context });
    // Both nodes have to end up on a filled mesh, whichever of them meets the empty one first.
    for (nParticleSkinShapeNode2* node : { a, b })
    {
        nMesh2* mesh = node->GetEmitterMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetState(), nResource::Valid);
        ASSERT_EQ(mesh->GetNumGroups(), 2);
        EXPECT_EQ(Indices(mesh), std::vector<ushort>(std::begin(SkinIndices), std::end(SkinIndices)));
    }
}

TEST_F(ParticleSkinShapeNodeTest, ASkinMeshNotSixWordsWideFails)
{
    // One more texture coordinate makes the vertices seven words wide, which breaks the fixed
    // layout that the posing code reads.
    this->SkinMesh("wide", nMesh2::Coord | nMesh2::NormalUB4N | nMesh2::Uv0S2 | nMesh2::JIndicesUB4 | nMesh2::Uv1S2);
    nCharSkeleton skeleton;
    this->Pose(skeleton, { vector3(0, 0, 0), vector3(0, 0, 0), vector3(0, 0, 0) });
    this->Node("wide", "wide", 0, &skeleton);
    // The context is created inside the checked statement, so the failure may come from loading
    // the resources as well as from the frame.
    EXPECT_DEATH(this->Frame({ this->SkinContext(1.0f) }), "srcMesh->GetVertexWidth\\(\\) == 6");
}

TEST_F(ParticleSkinShapeNodeTest, AMissingSkeletonFails)
{
    this->SkinMesh("skin6");
    // The path is changed to one where no animator exists, so nothing hands the node a skeleton
    // before it has to pose its vertices.
    this->Node("bare", "skin6", 0, nullptr)->SetSkinAnimator("/anims/none");
    EXPECT_DEATH(this->Frame({ this->SkinContext(1.0f) }), "0 != charSkeleton");
}

TEST_F(ParticleSkinShapeNodeTest, TheCommandsAreThePlainNodesWithoutTheVelocityInfluenceCurve)
{
    nClass* cl = this->kernel->FindClass("nparticleskinshapenode2");
    EXPECT_STREQ(cl->GetProperName(), "nParticleSkinShapeNode2");
    // The superclass is a skin shape node, not the plain particle node, so the particle commands
    // have to be registered for this class as well and the two lists can drift apart.
    EXPECT_STREQ(cl->GetSuperClass()->GetName(), "ncharacter3skinshapenode");
    nClass* plain = this->kernel->FindClass("nparticleshapenode2");
    std::vector<std::string> own, plainOwn;
    for (nHashNode* n = cl->GetCmdList()->GetHead(); n; n = n->GetSucc())
    {
        own.push_back(static_cast<nCmdProto*>(n)->GetProtoDef());
    }
    for (nHashNode* n = plain->GetCmdList()->GetHead(); n; n = n->GetSucc())
    {
        const std::string proto = static_cast<nCmdProto*>(n)->GetProtoDef();
        // The one command that the skin node lacks is left out, so the 34 of the plain node become
        // the 33 expected below, compared in order.
        if (proto != "v_setemittervelocityinfluence_ffffffffi")
        {
            plainOwn.push_back(proto);
        }
    }
    EXPECT_EQ(own.size(), 33u);
    EXPECT_EQ(own, plainOwn);
    // Looked up by id and by name, since object files use the one and scripts the other.
    EXPECT_EQ(cl->FindCmdById('SEVI'), nullptr);
    EXPECT_EQ(cl->FindCmdByName("setemittervelocityinfluence"), nullptr);

    // a default node writes the skin node's commands, then 32 particle commands
    auto* node = this->New<nParticleSkinShapeNode2>("nparticleskinshapenode2", "/default");
    this->objects.push_back(node);
    // One curve differs from the defaults so that the save is seen to write real values. They are
    // all sums of powers of two and print exactly, without rounding digits.
    node->SetCurve(P::ParticleSize, nEnvelopeCurve(1.0f, 2.0f, 3.0f, 4.0f, 0.25f, 0.75f, 0.5f, 0.125f, 1));
    const std::string curve = " 0 0 0 0 0.2 0.80000001 0 0 0";
    // The skin animator line belongs to the superclass, so it comes before the particle commands.
    // These follow in the order of the plain node, without SEVI.
    const std::vector<std::string> expected = {
        "SSKA ", "SCVA" + curve, "SCVB" + curve, "SCVD" + curve, "SCVE" + curve, "SCVF" + curve, "SCVH" + curve,
        "SCVJ 1 2 3 4 0.25 0.75 0.5 0.125 1", "SCVM" + curve, "SCVL" + curve, "STMM" + curve, "SCVN" + curve,
        "SCVQ" + curve, "SCVC 1 1 1 1 1 1 1 1 1 1 1 1 0.2 0.80000001", "SEMD 10", "SLOP 1", "SACD 10", "SROF 1",
        "SBBO 1", "SRMN 0", "SRMX 0", "SGRV -9.8100004", "SPST 0", "STTX 0", "SSTS 0", "SCVR 0", "SCVS 0", "SCVT 0",
        "SPCT 0", "SCVU 0", "SSDT 0", "SVAF 0", "STDL 0",
    };
    const std::string formats =
        "\"SSKA\": \"s\", \"SSCT\": \"s\", \"SEMD\": \"f\", \"SLOP\": \"b\", \"SACD\": \"f\", \"SROF\": \"b\","
        "\"SBBO\": \"b\", \"SRMN\": \"f\", \"SRMX\": \"f\", \"SGRV\": \"f\", \"SPST\": \"f\", \"STTX\": \"i\","
        "\"SSTS\": \"b\", \"SPCT\": \"f\", \"SSDT\": \"i\", \"SVAF\": \"b\", \"STDL\": \"f\", \"SCVC\": 14 * \"f\","
        "\"SCVR\": \"f\", \"SCVS\": \"f\", \"SCVT\": \"f\", \"SCVU\": \"b\", **{t: 8 * \"f\" + \"i\" for t in "
        "[\"SCVA\", \"SCVB\", \"SCVD\", \"SCVE\", \"SCVF\", \"SCVH\", \"SCVJ\", \"SCVL\", \"STMM\", \"SCVM\","
        "\"SCVN\", \"SCVQ\"]}";
    const std::string decoded = this->SaveAndDecodeWith(node, "skin.hx2", formats);
    EXPECT_EQ(LastLines(decoded, 33), expected) << decoded;

    // loading the file back restores the curve through the shared handlers
    EXPECT_EQ(this->Run(node, "setparticlesize", { 5.0f, 6.0f, 7.0f, 8.0f, 0.1f, 0.9f, 0.0f, 0.0f, 0 }), "");
    // Index 3 is the last of the four key values. It was 4 before the command, so 8 shows that the
    // curve was replaced.
    EXPECT_EQ(node->GetCurve(P::ParticleSize).keyFrameValues[3], 8.0f);
}

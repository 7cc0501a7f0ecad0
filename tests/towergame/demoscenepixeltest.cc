//------------------------------------------------------------------------------
//  tests/towergame/demoscenepixeltest.cc
//
//  The demo set's effects on the OpenGL device. The expectations compare a
//  pixel of one frame with the same pixel of another, so they hold whatever
//  the exact colours of the set are.
//------------------------------------------------------------------------------
#include "demoscenetest.h"
#include "graphics/resource.h"
#include "particle/nparticleserver2.h"
#include "scene/nshapenode.h"
#include "vfx/graphicseffect.h"
#include "effects.h"

#include <cstdlib>

namespace
{
/// how many chunks of a placed resource's "model" shape lie wholly outside the camera's view, and how many it has
std::pair<int, int>
ChunksOutsideTheView(Graphics::Entity* entity, Graphics::CameraEntity* camera)
{
    nShapeNode* model = dynamic_cast<nShapeNode*>(entity->GetResource()->GetNode()->Find("model"));
    nMesh2* mesh = model ? model->GetMeshObject() : nullptr;
    if (!mesh)
    {
        return { 0, 0 };
    }
    const nMeshGroup& group = mesh->GetGroup(model->GetGroupIndex());
    const matrix44 modelViewProjection = entity->GetTransform() * camera->GetViewProjection();
    int outside = 0;
    for (int i = group.firstChunk; i < group.firstChunk + group.numChunks; i++)
    {
        outside += (bbox3::Outside == mesh->GetChunk(i).bbox.GetClipStatus(modelViewProjection)) ? 1 : 0;
    }
    return { outside, group.numChunks };
}
} // namespace

TEST_F(DemoScenePixelTest, TheGroundDrawnOnlyInItsChunksInTheViewGivesThePictureOfTheWholeGround)
{
    // the night level's hills and fires from a tower, across the lake, down onto the ground's edge and grazing it
    this->Light("nightlevel");
    Ptr<Graphics::Entity> ground = this->Place("levels/nightlevel_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Place("levels/nightlevel_sky", vector3(0.0f, 0.0f, 0.0f));
    this->Place("towers/tower_01", vector3(20.0f, 0.0f, 20.0f));
    const struct
    {
        vector3 from, at;
    } views[] = {
        { vector3(0.0f, 12.0f, 0.0f), vector3(60.0f, 4.0f, 80.0f) },
        { vector3(0.0f, 12.0f, 0.0f), vector3(0.0f, -3.0f, 90.0f) },
        { vector3(-200.0f, 40.0f, -200.0f), vector3(-250.0f, 0.0f, -230.0f) },
        { vector3(100.0f, 1.5f, -30.0f), vector3(-100.0f, 1.0f, 10.0f) },
    };
    double t = 0.5;
    for (const auto& v : views)
    {
        this->Look(v.from, v.at);
        const auto [outside, chunks] = ChunksOutsideTheView(ground, this->level->GetCamera());
        EXPECT_GT(outside, 0) << "the view at " << v.at.x << " " << v.at.z << " leaves out no chunk";
        EXPECT_LT(outside, chunks) << "the view at " << v.at.x << " " << v.at.z << " shows no ground";
        nShapeNode::SetChunkCulling(false);
        // a view's first frame is not yet steady: it differs from the next frame of the same time
        this->Frame(t);
        const std::vector<uint8_t> whole = this->Frame(t);
        nShapeNode::SetChunkCulling(true);
        const std::vector<uint8_t> culled = this->Frame(t);
        // no tolerance: a chunk left out lies wholly outside one plane of the view volume
        EXPECT_EQ(culled, whole) << "the view at " << v.at.x << " " << v.at.z << ", " << outside << " chunks left out";
        t += 0.5;
    }
}

TEST_F(DemoScenePixelTest, ASmokeRoundsCloudHidesItsImpactForItsLifetimeAndThenGoes)
{
    this->Light("level01");
    this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Look(vector3(0.0f, 8.0f, 18.0f), vector3(0.0f, 0.0f, 0.0f));
    nParticleServer2::Instance()->Open();
    this->vfxServer = VFX::VfxServer::Create();
    this->vfxServer->Open();
    const std::pair<int, int> impact = this->Projected(vector3(0.0f, 0.5f, 0.0f));
    const int ground = Luminance(this->Frame(0.5), impact);

    const DemoData::Effects::Effect& smoke = DemoData::Effects::Find("projectile_smokebomb");
    Ptr<VFX::GraphicsEffect> effect = VFX::GraphicsEffect::Create();
    effect->SetResourceName(("effects/" + smoke.name).c_str());
    effect->SetDuration(smoke.seconds);
    effect->SetTransform(At(vector3(0.0f, 0.0f, 0.0f)));
    this->vfxServer->SetTime(1.0);
    this->vfxServer->AttachEffect(effect);
    double t = 1.0;
    for (; t < 1.0 + smoke.seconds; t += 0.5)
    {
        this->AdvanceGameTime(0.5);
        const std::vector<uint8_t> pixels = this->Frame(t);
        if (t >= 2.0)
        {
            EXPECT_GT(std::abs(Luminance(pixels, impact) - ground), 40) << "the impact shows through at " << t;
        }
    }
    for (; t < 1.0 + smoke.seconds + 6.0; t += 0.5)
    {
        this->AdvanceGameTime(0.5);
        this->Frame(t);
    }
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 0);
    EXPECT_NEAR(Luminance(this->Frame(t), impact), ground, 2) << "the cloud is gone";
}

TEST_F(DemoScenePixelTest, TheTornlobersSkinnedBodyMovesItsLimbsAsItRuns)
{
    // the game's engine start creates the animation server that the skin animator asks for the clip; the kernel
    // releases it at the end
    nKernelServer::Instance()->New("nanimationserver", "/sys/servers/anim");
    this->Light("level01");
    this->Place("tornlobers/Esmeralda", vector3(0.0f, 0.0f, 0.0f));
    // from the sunlit side, where the swinging legs and arms change the outline
    this->Look(vector3(-6.0f, 1.5f, 0.0f), vector3(0.0f, 1.4f, 0.0f));
    // a new character shows the first pose of its clip in its first frame, and runs from the second on
    this->Frame(2.0);
    const std::vector<uint8_t> legsTogether = this->Frame(2.5);
    const std::vector<uint8_t> sameTime = this->Frame(2.5);
    const std::vector<uint8_t> legsApart = this->Frame(2.75);
    const std::pair<int, int> chest = this->Projected(vector3(0.0f, 1.65f, 0.0f));
    EXPECT_GT(Difference(legsTogether, legsTogether, chest, { 0, 0 }), 40) << "the body stands out from the sky";
    EXPECT_EQ(legsTogether, sameTime) << "a pose is a function of the clip's time";
    int changed = 0;
    for (int y = 0; y < Size; y++)
    {
        for (int x = 0; x < Size; x++)
        {
            changed += (Difference(legsTogether, legsApart, { x, y }, { x, y }) > 40) ? 1 : 0;
        }
    }
    EXPECT_GE(changed, 6) << "a quarter of a stride later the limbs stand elsewhere";
}

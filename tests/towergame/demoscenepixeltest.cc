//------------------------------------------------------------------------------
//  tests/towergame/demoscenepixeltest.cc
//
//  The demo set's effects on the OpenGL device. The expectations compare a
//  pixel of one frame with the same pixel of another, so they hold whatever
//  the exact colours of the set are.
//------------------------------------------------------------------------------
#include "demoscenetest.h"
#include "particle/nparticleserver2.h"
#include "vfx/graphicseffect.h"
#include "effects.h"

#include <cstdlib>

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

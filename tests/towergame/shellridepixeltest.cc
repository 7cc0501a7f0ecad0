//------------------------------------------------------------------------------
//  tests/towergame/shellridepixeltest.cc
//
//  Riding a shell of the demo set on the OpenGL device: a shot entity made
//  from the set's template of each ammunition kind is launched from every
//  start spot of both match levels towards the level's centre and flies
//  under the physics server (a flak shell inside its trigger's glow, as on
//  the host); while Control is held and the shot has the focus, its camera
//  property places the view. Each picture of the ride
//  must be the picture of the world alone from the same camera, so that
//  nothing drawn with the shot covers the lens, whatever the direction of
//  the flight.
//------------------------------------------------------------------------------
#include "attrids/frameworkattrids.h"
#include "demoscenetest.h"
#include "game/server.h"
#include "graphics/cameraentity.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "message/entitymessages.h"
#include "physics/level.h"
#include "physics/server.h"
#include "support/audiobanks.h"
#include "support/audioworld.h"
#include "worldtables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
/// the physics and input step of the ride, in simulated seconds
const double StepTime = 1.0 / 30.0;
/// the flight times after the launch at which the ride's pictures are taken: just after the release, on the
/// way up and high over the level
const double SampleTimes[] = { 0.1, 0.6, 1.4 };
/// the launch: speed, elevation in radians, and the muzzle's height and distance ahead of the spot
const float LaunchSpeed = 40.0f;
const float LaunchElevation = 0.35f;
const float MuzzleHeight = 6.0f;
const float MuzzleAhead = 5.0f;

struct RideCase
{
    const char* level;
    /// the template of the shot in the category "Projectile"
    const char* kind;
};

/// a picture of the ride, the camera it was taken with and how far the camera had come from the muzzle
struct Sample
{
    double time;
    double flight;
    float travelled;
    matrix44 view;
    std::vector<uint8_t> pixels;
};

class ShellRidePixelTest : public DemoScenePixelTest, public testing::WithParamInterface<RideCase>
{
protected:
    void SetUp() override
    {
        DemoScenePixelTest::SetUp();
        const std::string physics = (Set / "export/physics").string();
        nFileServer2::Instance()->SetAssign("physics", (physics + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physics).c_str()));
        // the set's databases, blueprints and categories
        this->dbServer = Db2::DbServer::Create();
        ASSERT_TRUE(this->dbServer->OpenStaticDatabase("export:db/static.db4"));
        ASSERT_TRUE(this->dbServer->OpenGameDatabase("export:db/game.db4"));
        this->factoryManager = Managers::FactoryManager::Create();
        ASSERT_TRUE(this->factoryManager->ParseBluePrints());
        this->categoryManager = Managers::CategoryManager::Create();
        this->categoryManager->OnActivate();
        this->categoryManager->LoadLevelInstances(GetParam().level);
        this->gameServer = Game::Server::Create();
        ASSERT_TRUE(this->gameServer->Open());
        this->physicsServer = Physics::Server::Create();
        ASSERT_TRUE(this->physicsServer->Open());
        this->physicsLevel = Physics::Level::Create();
        this->physicsServer->SetLevel(this->physicsLevel);
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);
        this->inputServer = Input2::InputServer::Create();
        this->inputServer->Open();
        ASSERT_TRUE(this->audio.Enter(this->kernel, AudioBanks::EffectCues({ "unused" })));
        this->postEffects = PostEffects::PostEffectsServer::Create();
        this->vfxServer = VFX::VfxServer::Create();
        this->vfxServer->Open();
        ASSERT_TRUE(this->gameServer->Start());
    }

    void TearDown() override
    {
        if (this->entityManager.isvalid())
        {
            this->entityManager->RemoveAllEntities();
        }
        this->audio.Leave();
        if (this->inputServer.isvalid())
        {
            this->inputServer->Close();
        }
        this->inputServer = nullptr;
        if (this->gameServer.isvalid() && this->gameServer->IsStarted())
        {
            this->gameServer->Stop();
        }
        if (this->gameServer.isvalid() && this->gameServer->IsOpen())
        {
            this->gameServer->Close();
        }
        this->focusManager = nullptr;
        this->entityManager = nullptr;
        this->gameServer = nullptr;
        if (this->physicsServer.isvalid() && this->physicsServer->IsOpen())
        {
            this->physicsServer->SetLevel(nullptr);
            this->physicsServer->Close();
        }
        this->physicsLevel = nullptr;
        this->physicsServer = nullptr;
        DemoScenePixelTest::TearDown();
    }

    /// the start spots of every match size, each once
    static std::vector<vector3> StartSpots()
    {
        std::vector<vector3> spots;
        for (int teams = 1; teams <= DemoData::WorldTables::MaxTeams; teams++)
        {
            for (int team = 0; team < teams; team++)
            {
                const vector3 spot = DemoData::WorldTables::StartPosition(teams, team);
                bool known = false;
                for (const vector3& other : spots)
                {
                    known = known || spot.IsEqual(other, 0.01f);
                }
                if (!known)
                {
                    spots.push_back(spot);
                }
            }
        }
        return spots;
    }

    /// one simulated step with Control held: input, physics, the shot's camera and the focus
    void Step()
    {
        this->now += StepTime;
        this->AdvanceGameTime(StepTime);
        this->physicsServer->SetTime(this->now);
        this->inputServer->BeginFrame();
        Input2::InputEvent control;
        control.SetType(Input2::InputEvent::KeyDown);
        control.SetKey(Input2::Key::Control);
        this->inputServer->PutEvent(control);
        this->entityManager->OnFrame();
        this->focusManager->OnFrame();
        this->inputServer->EndFrame();
    }

    /// the difference of the brightest and the darkest pixel of a frame
    static int Contrast(const std::vector<uint8_t>& pixels)
    {
        int darkest = 255;
        int brightest = 0;
        for (int y = 0; y < Size; y++)
        {
            for (int x = 0; x < Size; x++)
            {
                darkest = std::min(darkest, Luminance(pixels, { x, y }));
                brightest = std::max(brightest, Luminance(pixels, { x, y }));
            }
        }
        return brightest - darkest;
    }

    /// the pixels of a frame of the ride that differ visibly from the world's frame
    static int Covered(const std::vector<uint8_t>& ride, const std::vector<uint8_t>& world)
    {
        int covered = 0;
        for (int y = 0; y < Size; y++)
        {
            for (int x = 0; x < Size; x++)
            {
                covered += (Difference(ride, world, { x, y }, { x, y }) > 24) ? 1 : 0;
            }
        }
        return covered;
    }

    /// render the frame of a time twice and keep the second: a view's first frame is not yet steady
    std::vector<uint8_t> SteadyFrame(double t)
    {
        this->Frame(t);
        return this->Frame(t);
    }

    /// launch a shot of the case's kind from a spot towards the level's centre, ride it and take its pictures
    std::vector<Sample> Ride(const vector3& spot)
    {
        vector3 ahead = -spot;
        ahead.Normalize();
        const vector3 muzzle = spot + vector3(0.0f, MuzzleHeight, 0.0f) + ahead * MuzzleAhead;
        const vector3 velocity =
            (ahead * std::cos(LaunchElevation) + vector3(0.0f, std::sin(LaunchElevation), 0.0f)) * LaunchSpeed;
        Ptr<Game::Entity> shot = Managers::FactoryManager::Instance()->CreateEntityByTemplate(
            "Projectile", GetParam().kind, Game::Entity::LivePool);
        shot->SetTransform(At(muzzle), true);
        this->entityManager->AttachEntity(shot);
        Ptr<Message::ApplyImpulseAtPos> impulse = Message::ApplyImpulseAtPos::Create();
        impulse->SetImpulse(velocity);
        impulse->SetPosition(muzzle);
        impulse->SetMultiplyByMass(true);
        shot->GetDispatcher()->HandleMessage(impulse);
        // the match client hands the own last shot the focus while Control is held
        this->focusManager->SetFocusEntity(shot);

        // on the host a flak shell flies inside its trigger volume, which is drawn as a glow around it
        Ptr<Graphics::Entity> trigger;
        if (std::string(GetParam().kind) == "Flak")
        {
            trigger = this->Place("towers/antiprojectile", muzzle);
        }

        std::vector<Sample> samples;
        const double launch = this->now;
        for (double at : SampleTimes)
        {
            while (this->now - launch < at)
            {
                this->Step();
            }
            EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), shot.get());
            if (trigger.isvalid())
            {
                trigger->SetTransform(shot->GetTransform());
            }
            const matrix44 view = this->level->GetCamera()->GetTransform();
            const float travelled = (view.GetPosition() - muzzle).Length();
            samples.push_back({ this->now, this->now - launch, travelled, view, this->SteadyFrame(this->now) });
        }
        if (trigger.isvalid())
        {
            this->level->RemoveEntity(trigger);
        }
        this->entityManager->DeleteEntity(shot);
        this->entityManager->OnFrame();
        return samples;
    }

    Ptr<Game::Server> gameServer;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    Ptr<Input2::InputServer> inputServer;
    AudioWorld audio;
    double now = 0.0;
};
} // namespace

TEST_P(ShellRidePixelTest, ARideFromEveryStartSpotShowsTheWorldAsTheCameraSeesItWithoutTheShot)
{
    const RideCase& c = GetParam();
    this->Light(c.level);
    this->Place(std::string("levels/") + c.level + "_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Place(std::string("levels/") + c.level + "_sky", vector3(0.0f, 0.0f, 0.0f));
    // the game's own camera: its near plane lies within the shell's length
    nCamera2 camera;
    camera.SetAspectRatio(1.0f);
    this->level->GetCamera()->SetCamera(camera);

    for (const vector3& spot : StartSpots())
    {
        const std::vector<Sample> ride = this->Ride(spot);
        for (const Sample& sample : ride)
        {
            this->level->GetCamera()->SetTransform(sample.view);
            const std::vector<uint8_t> world = this->SteadyFrame(sample.time);
            const std::string where = "from the spot " + std::to_string((int)std::lround(spot.x)) + " " +
                                      std::to_string((int)std::lround(spot.z)) + ", " + std::to_string(sample.flight) +
                                      " s after the launch";
            // the camera rides the flying shot, and the world it looks at is not one flat colour
            EXPECT_GT(sample.travelled, 0.5f * LaunchSpeed * (float)sample.flight) << where;
            EXPECT_GT(Contrast(world), 8) << where;
            const int covered = Covered(sample.pixels, world);
            EXPECT_EQ(covered, 0) << where << ": " << covered << " of " << Size * Size << " pixels covered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ShellRidePixelTest, testing::Values(
    RideCase{ "level01", "Projectile" }, RideCase{ "level01", "Smoke" }, RideCase{ "level01", "Flak" },
    RideCase{ "nightlevel", "Projectile" }, RideCase{ "nightlevel", "Smoke" }, RideCase{ "nightlevel", "Flak" }),
    [](const testing::TestParamInfo<RideCase>& info) { return std::string(info.param.level) + info.param.kind; });

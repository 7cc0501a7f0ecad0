//------------------------------------------------------------------------------
//  tests/towergame/shotreachtest.cc
//
//  The towers of the demo set reach each other: on every match level, a
//  tower on one of the two deployable spots of different teams that lie
//  farthest apart lands an explosive shell on a tower on the other at some
//  barrel pitch within the towers' aim limits and some power within their
//  fire power range. The shell flies as in the game: its own physics
//  composite in a physics level stepped frame by frame, launched by the
//  impulse a tower of the set's tuning gives it at that pitch and power;
//  it lands where its path first meets the ground or the far tower's
//  collide shapes.
//------------------------------------------------------------------------------
#include "attr/typedattrid.h"
#include "db2/dbserver.h"
#include "db2/valuetable.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "loader/userprofile.h"
#include "managers/categorymanager.h"
#include "physics/collidecategory.h"
#include "physics/composite.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/level.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "properties/towerproperty.h"
#include "support/demoprogram.h"
#include "support/tempfolder.h"
#include "worldtables.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
const float DegreesToRadians = 3.1415927f / 180.0f;
/// the game's frame time in the bots' and the tests' runs
const double FrameTime = 1.0 / 30.0;
/// a shell that has not landed after this long is lost
const double MaxFlightTime = 20.0;
/// the pitch step of the search, in degrees
const float PitchStep = 0.25f;
/// the fire powers tried, as fractions of the way from the least to the most
const float PowerSteps[] = { 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f };
const vector3 Up(0.0f, 1.0f, 0.0f);

/// the tower tuning the reach depends on
struct Tuning
{
    /// radians; positive pitch turns the barrel down
    float minPitch = 0.0f;
    float maxPitch = 0.0f;
    float minPower = 0.0f;
    float maxPower = 0.0f;
    vector3 barrelOffset;
    nString towerPhysics;
    nString shellPhysics;
};

/// two deployable spots on the ground
struct SpotPair
{
    vector3 from;
    vector3 to;
    int teams = 0;
};

/// what became of one shell
enum Landing
{
    OnTarget,
    Elsewhere,
    Lost,
};

class ShotReachTest : public testing::TestWithParam<std::string>
{
protected:
    static void SetUpTestSuite()
    {
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("shotreach"));
        Set = Folder->Path() / "game";
        std::string output;
        ASSERT_EQ(DemoProgram::Generate(Set, "", &output), 0) << output;
    }

    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

    void SetUp() override
    {
        this->kernel = new nKernelServer;
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        const std::string user = (Folder->Path() / "user").string();
        const std::pair<const char*, std::string> assigns[] = {
            { "data", Set.string() + "/data" },
            { "export", Set.string() + "/export" },
            { "user", user },
            { "meshes", Set.string() + "/export/meshes" },
            { "physics", Set.string() + "/export/physics" },
        };
        for (const auto& [name, path] : assigns)
        {
            nFileServer2::Instance()->SetAssign(name, (path + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(name, ("file:///" + path).c_str()));
        }
        this->dbServer = Db2::DbServer::Create();
        ASSERT_TRUE(this->dbServer->OpenStaticDatabase("export:db/static.db4"));
        this->profile = Loader::UserProfile::Create();
        this->profile->SetName("default");
        ASSERT_TRUE(this->dbServer->OpenUserProfileDatabase(this->profile));
        this->categoryManager = Managers::CategoryManager::Create();
        this->categoryManager->OnActivate();
        this->physics = Physics::Server::Create();
        ASSERT_TRUE(this->physics->Open());
        this->level = Physics::Level::Create();
        this->physics->SetLevel(this->level);
    }

    void TearDown() override
    {
        if (this->physics.isvalid() && this->physics->IsOpen())
        {
            this->physics->SetLevel(nullptr);
            this->physics->Close();
        }
        this->level = nullptr;
        this->physics = nullptr;
        if (this->categoryManager.isvalid() && this->categoryManager->IsActive())
        {
            this->categoryManager->OnDeactivate();
        }
        this->categoryManager = nullptr;
        if (this->dbServer.isvalid())
        {
            this->dbServer->CloseAllDatabases();
            this->dbServer = nullptr;
        }
        this->profile = nullptr;
        delete this->kernel;
    }

    /// the towers' and the explosive shell's tuning from their templates
    Tuning ReadTuning() const
    {
        Tuning tuning;
        const Ptr<Db2::ValueTable>& towers = this->categoryManager->GetTemplateTable("Tower");
        tuning.minPitch = towers->GetFloat(Attr::FloatAttrId(nString("TowerAimDegrees_MinY")), 0) * DegreesToRadians;
        tuning.maxPitch = towers->GetFloat(Attr::FloatAttrId(nString("TowerAimDegrees_MaxY")), 0) * DegreesToRadians;
        tuning.minPower = towers->GetFloat(Attr::FloatAttrId(nString("TowerFirePower_Min")), 0);
        tuning.maxPower = towers->GetFloat(Attr::FloatAttrId(nString("TowerFirePower_Max")), 0);
        tuning.barrelOffset = towers->GetVector3(Attr::Vector3AttrId(nString("TowerBarrelOffset")), 0);
        tuning.towerPhysics = towers->GetString(Attr::StringAttrId(nString("Physics")), 0);
        const Ptr<Db2::ValueTable>& shots = this->categoryManager->GetTemplateTable("Projectile");
        for (IndexT row = 0; row < shots->GetNumRows(); row++)
        {
            if (shots->GetString(Attr::StringAttrId(nString("Id")), row) == "Projectile")
            {
                tuning.shellPhysics = shots->GetString(Attr::StringAttrId(nString("Physics")), row);
            }
        }
        return tuning;
    }

    /// a static physics entity of a resource and collide category at a transform, attached to the level
    Ptr<Physics::Entity> AddStatic(const std::string& resource, uint32_t category, const matrix44& transform)
    {
        Ptr<Physics::Entity> entity = Physics::Entity::Create();
        entity->SetResourceName(resource.c_str());
        entity->SetTransform(transform);
        entity->SetCollideCategory(category);
        entity->SetCollideMask(Physics::GetCollideMaskForCategory(category));
        this->level->AttachEntity(entity);
        return entity;
    }

    /// the corners of a team's deployment area on the ground plane, from its collide shapes
    std::vector<vector3> AreaCorners(const std::string& levelName, int teams, int team)
    {
        const std::string resource =
            "deploymentareas/" + levelName + "_" + std::to_string(teams) + "_" + std::to_string(team);
        Ptr<Physics::Entity> area = this->AddStatic(resource, Physics::DeploymentArea, matrix44());
        std::vector<vector3> corners;
        Physics::Composite* composite = area->GetComposite();
        for (int i = 0; composite && (i < composite->GetNumShapes()); i++)
        {
            Physics::Shape* shape = composite->GetShapeAt(i);
            const bbox3& box = shape->GetBoundingBox();
            for (float x : { box.vmin.x, box.vmax.x })
            {
                for (float z : { box.vmin.z, box.vmax.z })
                {
                    vector3 corner = shape->GetTransform().TransformCoord(vector3(x, box.vmax.y, z));
                    corners.push_back(vector3(corner.x, 0.0f, corner.z));
                }
            }
        }
        this->level->RemoveEntity(area);
        return corners;
    }

    /// the two deployable spots of different teams farthest apart on a level, over every number of teams
    SpotPair FarthestSpots(const std::string& levelName)
    {
        SpotPair farthest;
        float best = -1.0f;
        for (int teams = 2; teams <= DemoData::WorldTables::MaxTeams; teams++)
        {
            std::vector<std::vector<vector3>> areas;
            for (int team = 0; team < teams; team++)
            {
                areas.push_back(this->AreaCorners(levelName, teams, team));
                EXPECT_FALSE(areas.back().empty()) << levelName << " " << teams << " " << team;
            }
            for (int a = 0; a < teams; a++)
            {
                for (int b = a + 1; b < teams; b++)
                {
                    for (const vector3& p : areas[a])
                    {
                        for (const vector3& q : areas[b])
                        {
                            if ((q - p).Length() > best)
                            {
                                best = (q - p).Length();
                                farthest = SpotPair{ p, q, teams };
                            }
                        }
                    }
                }
            }
        }
        return farthest;
    }

    /// a point on the ground below a point of the ground plane
    vector3 OnGround(const vector3& p)
    {
        Physics::FilterSet ground;
        ground.SetCollideBits(Physics::Environment);
        const Physics::ContactPoint* contact =
            this->physics->GetClosestContactAlongRay(vector3(p.x, 200.0f, p.z), vector3(0.0f, -400.0f, 0.0f), ground);
        EXPECT_NE(contact, nullptr) << "no ground at " << p.x << " " << p.z;
        return contact ? contact->GetPosition() : p;
    }

    /// where a shell fired from a tower standing at a transform lands
    Landing Fire(const Tuning& tuning, const matrix44& tower, float pitch, float power, Physics::Entity* target)
    {
        vector3 direction = tower.GetZAxis();
        direction.Rotate(tower.GetXAxis(), pitch);
        direction.Normalize();
        // where the shot leaves the barrel, and how far ahead of it the shell appears, as the tower property has them
        const vector3& offset = Properties::TowerProperty::InitialMuzzleOffset;
        vector3 muzzle = tower.GetXAxis() * offset.x + tower.GetYAxis() * offset.y + tower.GetZAxis() * offset.z;
        muzzle.Rotate(tower.GetXAxis(), pitch);
        muzzle = muzzle + tower.GetPosition() + tuning.barrelOffset;
        const vector3 spawnPos = muzzle + direction * Properties::TowerProperty::ProjectileDistance;

        Ptr<Physics::Entity> shell = Physics::Entity::Create();
        shell->SetResourceName(tuning.shellPhysics);
        matrix44 at;
        at.SetPosition(spawnPos);
        shell->SetTransform(at);
        // its path is tested against the world by rays: no contact turns it aside first
        shell->SetCollideCategory(Physics::Projectile);
        shell->SetCollideMask(Physics::None);
        this->level->AttachEntity(shell);
        shell->ApplyImpulseAtPos(direction * power, spawnPos, true);

        Physics::FilterSet world;
        world.SetCollideBits(Physics::Environment | Physics::Tower);
        Landing landing = Lost;
        vector3 last = spawnPos;
        for (double t = 0.0; (Lost == landing) && (t < MaxFlightTime); t += FrameTime)
        {
            this->time += FrameTime;
            this->physics->SetTime(this->time);
            this->physics->Trigger();
            const vector3 now = shell->GetTransform().GetPosition();
            const Physics::ContactPoint* contact = this->physics->GetClosestContactAlongRay(last, now - last, world);
            if (contact)
            {
                landing = (contact->GetEntity() == target) ? OnTarget : Elsewhere;
            }
            last = now;
        }
        this->level->RemoveEntity(shell);
        return landing;
    }

    static TempFolder* Folder;
    static std::filesystem::path Set;
    nKernelServer* kernel = nullptr;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Loader::UserProfile> profile;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Physics::Server> physics;
    Ptr<Physics::Level> level;
    double time = 0.0;
};

TempFolder* ShotReachTest::Folder = nullptr;
std::filesystem::path ShotReachTest::Set;

/// a tower at a spot turned toward another, as the deployment turns it
matrix44
TowerAt(const vector3& spot, const vector3& facing)
{
    matrix44 m;
    m.SetPosition(spot);
    const vector3 d(facing.x - spot.x, 0.0f, facing.z - spot.z);
    m.LookAt(spot - d, Up);
    return m;
}
} // namespace

TEST_P(ShotReachTest, TheFarthestEnemySpotIsInReachWithinTheAimLimitsAndFirePowers)
{
    const std::string levelName = GetParam();
    const Tuning tuning = this->ReadTuning();
    ASSERT_LT(tuning.minPitch, tuning.maxPitch);
    ASSERT_LT(0.0f, tuning.minPower);
    ASSERT_LE(tuning.minPower, tuning.maxPower);
    ASSERT_FALSE(tuning.shellPhysics.IsEmpty());

    this->AddStatic("levels/" + levelName + "_ground", Physics::Environment, matrix44());
    const SpotPair spots = this->FarthestSpots(levelName);
    ASSERT_GT(spots.teams, 0);
    const vector3 from = this->OnGround(spots.from);
    const vector3 to = this->OnGround(spots.to);
    const matrix44 tower = TowerAt(from, to);
    // a placed tower is locked where it stands
    Ptr<Physics::Entity> target = this->AddStatic(tuning.towerPhysics.Get(), Physics::Tower, TowerAt(to, from));
    target->Lock();

    // a level barrel at full power falls short: the reach takes the barrel's rise
    EXPECT_EQ(this->Fire(tuning, tower, 0.0f, tuning.maxPower, target), Elsewhere)
        << levelName << ": " << (to - from).Length() << " m";

    int hits = 0;
    float firstPitch = 0.0f;
    float firstPower = 0.0f;
    for (float fraction : PowerSteps)
    {
        const float power = tuning.minPower + fraction * (tuning.maxPower - tuning.minPower);
        for (float pitch = tuning.minPitch; pitch <= tuning.maxPitch; pitch += PitchStep * DegreesToRadians)
        {
            if (OnTarget != this->Fire(tuning, tower, pitch, power, target))
            {
                continue;
            }
            if (0 == hits)
            {
                firstPitch = pitch;
                firstPower = power;
            }
            hits++;
        }
        if (hits > 0)
        {
            break;
        }
    }
    EXPECT_GT(hits, 0) << levelName << ": nothing reaches " << (to - from).Length() << " m from (" << from.x << ", "
                       << from.z << ") to (" << to.x << ", " << to.z << ") with " << spots.teams << " teams";
    std::printf("%s: %.1f m with %d teams; %d pitches hit at power %.1f, the first %.2f degrees above the horizon\n",
                levelName.c_str(), (to - from).Length(), spots.teams, hits, firstPower, -firstPitch / DegreesToRadians);
}

INSTANTIATE_TEST_SUITE_P(MatchLevels, ShotReachTest, testing::ValuesIn(DemoData::WorldTables::MatchLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

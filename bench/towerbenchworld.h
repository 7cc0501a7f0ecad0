#pragma once
//------------------------------------------------------------------------------
//  TowerBenchWorld
//
//  What the tower benchmarks share: the game categories "Tower",
//  "Projectile", "Simpler" and "Capsule" in a static and a game database,
//  with a playable tower template, the three shot kinds and the capsule,
//  and the sound and visual-effects servers the towers' effects play on.
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "kernel/nkernelserver.h"
#include "support/materialsfile.h"
#include "vfx/vfxserver.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace TowerBenchWorld
{
/// the columns of every category after Id
inline const char* const Columns =
    "Name TEXT, Transform BLOB, ColorID INTEGER, TornloberOffset BLOB, FirePowerBarStartAngle REAL, "
    "TowerCameraPosition BLOB, TowerCameraOffset BLOB, TowerCameraLookatDirection BLOB, ProjectileID INTEGER, "
    "CurrentAmmo INTEGER, MaxAmmunition INTEGER, ReloadTime REAL, ChargeTimeModifier REAL, Damage INTEGER, "
    "Pickable TEXT, SoundResource TEXT, DefaultAmmunition TEXT, Health INTEGER, TowerAimDegrees_MaxX REAL, "
    "TowerAimDegrees_MinX REAL, TowerAimDegrees_MaxY REAL, TowerAimDegrees_MinY REAL, TowerAimScaleX REAL, "
    "TowerAimScaleY REAL, TowerTurnRateX REAL, TowerTurnRateY REAL, TowerFirePower_Min REAL, "
    "TowerFirePower_Max REAL, TowerFirePower_Tweak REAL, TowerRecoilTime REAL, TowerBarrelOffset BLOB, "
    "TowerFireShakeIntensity REAL, TowerFireShakeRange REAL, TowerFireShakeDuration REAL, Physics TEXT, "
    "Graphics TEXT, PhysicCategory TEXT, VelocityVector BLOB, RubbleName TEXT, IdOfEntityToFocusWhenDone INTEGER";

/// run a statement; a failure ends the program
inline void
Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (SQLITE_OK != sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error))
    {
        n_error("TowerBenchWorld: %s\n", error);
    }
}

/// write static.db4 and game.db4 into a folder; shots and capsules name physics "shot" and "capsule" and
/// the graphics "bench/shot" and "bench/capsule"
inline void
WriteDatabases(const std::filesystem::path& dir)
{
    const char* const categories[] = { "Tower", "Projectile", "Simpler", "Capsule" };
    sqlite3* db = nullptr;
    sqlite3_open((dir / "static.db4").c_str(), &db);
    Exec(db, "CREATE TABLE _Categories (CategoryName TEXT, IsVirtualCategory INTEGER, IsSpecialCategory INTEGER, "
             "CategoryTemplateTable TEXT, CategoryInstanceTable TEXT)");
    for (const char* category : categories)
    {
        const std::string name(category);
        Exec(db, "INSERT INTO _Categories VALUES ('" + name + "', 0, 0, '_Template_" + name + "', '_Instance_" + name +
                     "')");
        Exec(db, "CREATE TABLE _Template_" + name + " (Id TEXT, " + Columns + ")");
    }
    Exec(db, "INSERT INTO _Template_Tower (Id, DefaultAmmunition, Health, TowerAimDegrees_MaxX, TowerAimDegrees_MinX, "
             "TowerAimDegrees_MaxY, TowerAimDegrees_MinY, TowerAimScaleX, TowerAimScaleY, TowerTurnRateX, "
             "TowerTurnRateY, TowerFirePower_Min, TowerFirePower_Max, TowerFirePower_Tweak, TowerRecoilTime, "
             "Pickable) VALUES ('Tower', 'Projectile', 100, 90, -90, 45, -10, 0.01, 0.01, 1, 1, 20, 100, 30, 1, "
             "'Tower')");
    for (const char* kind : { "Projectile", "Smoke", "Flak" })
    {
        Exec(db, std::string("INSERT INTO _Template_Projectile (Id, CurrentAmmo, MaxAmmunition, ReloadTime, "
                             "ChargeTimeModifier, Physics, Graphics, PhysicCategory, Pickable) VALUES ('") +
                     kind + "', 2, 2, 3, 1.5, 'shot', 'bench/shot', 'Projectile', 'None')");
    }
    Exec(db, "INSERT INTO _Template_Capsule (Id, Physics, Graphics, PhysicCategory, Pickable) VALUES "
             "('Capsule', 'capsule', 'bench/capsule', 'Capsule', 'None')");
    sqlite3_close(db);

    sqlite3_open((dir / "game.db4").c_str(), &db);
    for (const char* category : categories)
    {
        Exec(db, std::string("CREATE TABLE _Instance_") + category +
                     " (Id TEXT, Guid BLOB PRIMARY KEY, _Level TEXT, _Layers TEXT, " + Columns + ")");
    }
    sqlite3_close(db);
}

/// the engine sound server, the framework audio server and the visual-effects server with a bank
/// that names the muzzle smoke (as a resource; none when empty)
class EffectServers
{
public:
    EffectServers(nKernelServer* kernel, const std::filesystem::path& dataFolder, const char* smokeResource)
    {
        this->soundServer = kernel->New("nxactsoundserver3", "/sys/servers/audio");
        this->audioServer = Audio::AudioServer::Create();
        this->audioServer->Open();
        this->vfxServer = VFX::VfxServer::Create();
        this->vfxServer->Open();
        MaterialsFile::Worksheet effects{ "effects", { { "Name", "File", "Timeout" } } };
        if (*smokeResource)
        {
            effects.rows.push_back({ "tower_muzzle_smoke", smokeResource, "1" });
        }
        MaterialsFile::Write(dataFolder / "tables/effects.xml", { effects });
        this->vfxServer->LoadEffectBank("data:tables/effects.xml");
    }

    ~EffectServers()
    {
        this->vfxServer->Close();
        this->vfxServer = nullptr;
        this->audioServer->Close();
        this->audioServer = nullptr;
        this->soundServer->Release();
    }

    /// the visual-effects server
    VFX::VfxServer* Vfx() const { return this->vfxServer; }

private:
    nRoot* soundServer;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<VFX::VfxServer> vfxServer;
};
} // namespace TowerBenchWorld

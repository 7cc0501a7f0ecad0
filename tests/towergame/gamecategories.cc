//------------------------------------------------------------------------------
//  tests/towergame/gamecategories.cc
//------------------------------------------------------------------------------
#include "gamecategories.h"

namespace
{
/// columns of every game category, with their SQL types and template values
const std::vector<std::vector<std::string>> GameColumns = {
    { "Name", "TEXT", "''" },
    { "Transform", "BLOB", "M(0, 0, 0)" },
    { "ColorID", "INTEGER", "0" },
    { "TornloberOffset", "BLOB", "V3(0, 13, 0)" },
    { "TowerCameraPosition", "BLOB", "V3(0, 0, 0)" },
    { "TowerCameraOffset", "BLOB", "V3(0, 0, 0)" },
    { "TowerCameraLookatDirection", "BLOB", "V3(0, 0, 0)" },
    { "FirePowerBarStartAngle", "REAL", "0.0" },
    { "CameraFocus", "INTEGER", "1" },
    { "InputFocus", "INTEGER", "0" },
    { "OccupyingTower", "INTEGER", "0" },
    { "HasArrived", "INTEGER", "1" },
    { "ProjectileID", "INTEGER", "0" },
    { "IdOfEntityToFocusWhenDone", "INTEGER", "0" },
    { "CurrentAmmo", "INTEGER", "2" },
    { "MaxAmmunition", "INTEGER", "2" },
    { "ReloadTime", "REAL", "3.0" },
    { "ChargeTimeModifier", "REAL", "1.5" },
    { "Damage", "INTEGER", "0" },
    { "Pickable", "TEXT", "'None'" },
    { "RubbleName", "TEXT", "''" },
    { "MaxVelocity", "REAL", "10.0" },
    { "CameraDefaultTheta", "REAL", "0.0" },
    { "CameraLowStop", "REAL", "0.0" },
    { "CameraHighStop", "REAL", "0.0" },
    { "CameraDistance", "REAL", "0.0" },
    { "CameraMinDistance", "REAL", "0.0" },
    { "SoundResource", "TEXT", "''" },
    { "DefaultAmmunition", "TEXT", "'Projectile'" },
    { "Health", "INTEGER", "100" },
    { "TowerAimDegrees_MaxX", "REAL", "90.0" },
    { "TowerAimDegrees_MinX", "REAL", "-90.0" },
    { "TowerAimDegrees_MaxY", "REAL", "45.0" },
    { "TowerAimDegrees_MinY", "REAL", "-10.0" },
    { "TowerAimScaleX", "REAL", "0.01" },
    { "TowerAimScaleY", "REAL", "0.01" },
    { "TowerTurnRateX", "REAL", "1.0" },
    { "TowerTurnRateY", "REAL", "1.0" },
    { "TowerFirePower_Min", "REAL", "20.0" },
    { "TowerFirePower_Max", "REAL", "100.0" },
    { "TowerFirePower_Tweak", "REAL", "30.0" },
    { "TowerRecoilTime", "REAL", "1.0" },
    { "TowerBarrelOffset", "BLOB", "V3(0, 2, 0)" },
    { "TowerFireShakeIntensity", "REAL", "0.01" },
    { "TowerFireShakeRange", "REAL", "50.0" },
    { "TowerFireShakeDuration", "REAL", "0.005" },
};
} // namespace

namespace GameCategories
{
// Builds both tables of one category from the shared column list, so an entry added to GameColumns
// reaches the template and the instance table of each category added through here. The ids in
// templates become rows of the template table only; no instance row is made.
void
Add(WorldTest::WorldData& world, const std::string& name, const std::vector<std::string>& templates)
{
    // The table names derive from the category name: "Tower" gives "_Template_Tower" and
    // "_Instance_Tower". The two lookups below must spell them the same way as this registration.
    world.AddCategory(name, "_Template_" + name, "_Instance_" + name);
    WorldTest::TableData& templateTable = world.StaticTable("_Template_" + name);
    WorldTest::TableData& instanceTable = world.GameTable("_Instance_" + name);
    // A row starts with a single cell, its quoted id, and relies on the AddColumn calls below for
    // its other values. An empty list leaves the table without rows but still with its columns,
    // and a repeated id is pushed again, as nothing here filters duplicates.
    for (const std::string& id : templates)
    {
        templateTable.rows.push_back({ WorldTest::Quote(id) });
    }
    // Each entry must hold name, SQL type and value in that order, since the indexing below is
    // unchecked.
    for (const std::vector<std::string>& column : GameColumns)
    {
        // The value goes in as written, because text entries such as 'None' already carry their
        // SQL quotes, unlike the ids above.
        templateTable.AddColumn(column[0], column[1], column[2]);
        instanceTable.AddColumn(column[0], column[1], "");
    }
}
} // namespace GameCategories

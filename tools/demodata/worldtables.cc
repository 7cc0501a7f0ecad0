//------------------------------------------------------------------------------
//  demodata/worldtables.cc
//------------------------------------------------------------------------------
#include "worldtables.h"
#include "sky.h"
#include "vegetation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace DemoData
{
namespace
{
/// the columns of every entity table with their zero values
const std::vector<std::pair<const char*, const char*>> EntityColumns = {
    { "Id", "" },
    { "Name", "" },
    { "Transform", "0 0 0" },
    { "Graphics", "" },
    { "Physics", "" },
    { "PhysicCategory", "" },
    { "Pickable", "None" },
    { "ColorID", "0" },
    { "TornloberOffset", "0 0 0" },
    { "TowerCameraPosition", "0 0 0" },
    { "TowerCameraOffset", "0 0 0" },
    { "TowerCameraLookatDirection", "0 0 0" },
    { "FirePowerBarStartAngle", "0" },
    { "CameraFocus", "0" },
    { "InputFocus", "0" },
    { "OccupyingTower", "0" },
    { "HasArrived", "0" },
    { "ProjectileID", "0" },
    { "IdOfEntityToFocusWhenDone", "0" },
    { "CurrentAmmo", "0" },
    { "MaxAmmunition", "0" },
    { "ReloadTime", "0" },
    { "ChargeTimeModifier", "0" },
    { "Damage", "0" },
    { "RubbleName", "" },
    { "MaxVelocity", "0" },
    { "CameraDefaultTheta", "0" },
    { "CameraLowStop", "0" },
    { "CameraHighStop", "0" },
    { "CameraDistance", "0" },
    { "CameraMinDistance", "0" },
    { "SoundResource", "" },
    { "DefaultAmmunition", "Projectile" },
    { "Health", "0" },
    { "Destructable", "0" },
    { "DestroyedGraphics", "" },
    { "TowerAimDegrees_MaxX", "0" },
    { "TowerAimDegrees_MinX", "0" },
    { "TowerAimDegrees_MaxY", "0" },
    { "TowerAimDegrees_MinY", "0" },
    { "TowerAimScaleX", "0" },
    { "TowerAimScaleY", "0" },
    { "TowerTurnRateX", "0" },
    { "TowerTurnRateY", "0" },
    { "TowerFirePower_Min", "0" },
    { "TowerFirePower_Max", "0" },
    { "TowerFirePower_Tweak", "0" },
    { "TowerRecoilTime", "0" },
    { "TowerBarrelOffset", "0 0 0" },
    { "TowerCameraShake", "0 0 0" },
    { "TowerFireShakeIntensity", "0" },
    { "TowerFireShakeRange", "0" },
    { "TowerFireShakeDuration", "0" },
};

/// the tuning of the towers
const std::vector<std::pair<std::string, std::string>> TowerTuning = {
    { "Graphics", "towers/tower_01_red" },
    { "Physics", "towers/tower_01" },
    { "PhysicCategory", "Tower" },
    { "TornloberOffset", "0 6 0" },
    { "TowerCameraPosition", "0 8 -14" },
    { "TowerCameraOffset", "0 2 0" },
    { "TowerCameraLookatDirection", "0 -0.2 1" },
    { "FirePowerBarStartAngle", "0" },
    { "Health", "100" },
    { "DefaultAmmunition", "Projectile" },
    { "TowerAimDegrees_MaxX", "180" },
    { "TowerAimDegrees_MinX", "-180" },
    // a positive pitch turns the barrel down: it rises up to 45 degrees above the horizon, as high as the
    // farthest shot needs, and dips 10 below it
    { "TowerAimDegrees_MaxY", "10" },
    { "TowerAimDegrees_MinY", "-45" },
    // radians per unit of mouse motion (a tenth of a count): 0.04 degrees a count; the aim's kick on firing,
    // power * 0.05 units, stays within 1.2 degrees on each axis at the full power of 60
    { "TowerAimScaleX", "0.007" },
    { "TowerAimScaleY", "0.007" },
    { "TowerTurnRateX", "2" },
    { "TowerTurnRateY", "2" },
    { "TowerFirePower_Min", "10" },
    { "TowerFirePower_Max", "60" },
    { "TowerFirePower_Tweak", "25" },
    { "ChargeTimeModifier", "1.5" },
    { "TowerRecoilTime", "0.5" },
    { "TowerBarrelOffset", "0 4.5 0" },
    { "TowerCameraShake", "0.2 0.2 0.2" },
    // the game multiplies the shake's intensity and duration by the fire power (10 to 60)
    { "TowerFireShakeIntensity", "0.005" },
    { "TowerFireShakeRange", "60" },
    { "TowerFireShakeDuration", "0.01" },
};

/// the shots: template, graphics, collide category, damage, shells and reload seconds
struct ShotData
{
    // The fields are text because SetTemplate writes them into table cells unchanged. The id
    // becomes the row's Id and Name in the "Projectile" templates.
    const char* id;
    // Written to both Graphics and Physics, so a shot's model and its collide resource share one
    // name.
    const char* graphics;
    const char* category;
    const char* damage;
    // Fills both MaxAmmunition and CurrentAmmo, so a template starts with its full count of
    // shells.
    const char* ammunition;
    const char* reload;
};
// The first entry's id must stay "Projectile": the towers' DefaultAmmunition names it, and the
// scripted variant overwrites the Damage of that row, ending the program if the row is not there.
const ShotData Shots[] = {
    { "Projectile", "projectiles/projectile", "Projectile", "60", "5", "3" },
    { "Smoke", "projectiles/smoke", "Projectile", "10", "3", "4" },
    { "Flak", "projectiles/flak", "DummyProjectile", "30", "4", "2" },
};

/// the plain shot's damage in scripted matches: at least a tower's health
const char* const ScriptedShotDamage = "100";

/// the radius of the circle the start positions stand on
const float StartRadius = 40.0f;
/// where the fly camera starts: how far behind its deployment area's centre, how high, and its pitch in
/// degrees (negative looks down)
const float StartCameraBack = 22.0f;
const float StartCameraHeight = 18.0f;
const float StartCameraPitch = -35.0f;
/// the centre of the camera walls
const char* const CameraBoxCenter = "0 20 0";

/// the columns of the light table after Guid, _Level and _Layers
const std::vector<const char*> LightColumns = {
    "Id", "Name", "Transform", "LightType", "LightColor", "LightIntensity", "LightRange", "LightAmbient",
    "LightCastShadows", "LightShadowIntensity", "LightFlickerEnable", "LightFlickerFrequency",
    "LightFlickerIntensity", "LightFlickerPosition",
};
/// how dark the lights' shadows are
const char* const ShadowIntensity = "0.6";

/// the environment object whose graphics the post effects give the sky's textures
const char* const SkyObjectId = "|Level|Environment|sky_1";


/// the text of a number
std::string
Text(float value)
{
    // A float printed with %g takes at most 12 characters, as in "-1.17549e-38", so 32 bytes hold
    // it with room to spare. The six significant digits also round away the float's error: 0.95f
    // comes out as "0.95".
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

/// the text of a vector4
std::string
Text(const vector4& v)
{
    // Components are parted by single spaces in the order x, y, z, w, so the day sun's colour
    // becomes "1 0.95 0.85 1".
    return Text(v.x) + " " + Text(v.y) + " " + Text(v.z) + " " + Text(v.w);
}
} // namespace

// The order of the list matters twice. Sun() returns a level's first directional entry, and
// AddLights numbers names and guids by position, so an entry put in the middle renames the lights
// after it. A level listed in Ambiences() needs a directional light here.
const std::vector<WorldTables::Light>&
WorldTables::Lights()
{
    // Built on the first call and kept until the program ends, so references handed out by Sun()
    // stay valid. The three point lights stand 120 degrees apart on a circle of radius 14 (-7 = 14
    // cos 120, 12.1 is about 14 sin 120), inside the night level's crate ring of radius 18.
    static const std::vector<Light> lights = {
        { "startscreen_level", vector3(0.0f, 60.0f, 0.0f), 150.0f, -50.0f, nLight::Directional,
          vector4(1.0f, 0.95f, 0.85f, 1.0f), 1.0f, vector4(0.35f, 0.38f, 0.45f, 1.0f), true, false },
        { "level01", vector3(0.0f, 60.0f, 0.0f), 150.0f, -50.0f, nLight::Directional,
          vector4(1.0f, 0.95f, 0.85f, 1.0f), 1.0f, vector4(0.35f, 0.38f, 0.45f, 1.0f), true, false },
        // a pale moon low in the sky, and the braziers burning by the middle of the field
        { "nightlevel", vector3(0.0f, 60.0f, 0.0f), -60.0f, -35.0f, nLight::Directional,
          vector4(0.22f, 0.26f, 0.4f, 1.0f), 1.0f, vector4(0.05f, 0.06f, 0.1f, 1.0f), true, false },
        { "nightlevel", vector3(14.0f, 3.0f, 0.0f), 0.0f, 0.0f, nLight::Point, vector4(1.0f, 0.55f, 0.2f, 1.0f),
          22.0f, vector4(), false, true },
        { "nightlevel", vector3(-7.0f, 3.0f, 12.1f), 0.0f, 0.0f, nLight::Point, vector4(1.0f, 0.55f, 0.2f, 1.0f),
          22.0f, vector4(), false, true },
        { "nightlevel", vector3(-7.0f, 3.0f, -12.1f), 0.0f, 0.0f, nLight::Point, vector4(1.0f, 0.55f, 0.2f, 1.0f),
          22.0f, vector4(), false, true },
    };
    return lights;
}

// Searches the list from the front and returns a reference into it, not a copy. AmbienceBubble
// relies on this to give a level's bubble the same direction, colour and ambient as its light.
const WorldTables::Light&
WorldTables::Sun(const std::string& level)
{
    for (const Light& light : Lights())
    {
        if ((light.level == level) && (nLight::Directional == light.type))
        {
            return light;
        }
    }
    // A reference cannot stand for "none found", so a level without a directional light ends the
    // program here with its name on stderr.
    std::fprintf(stderr, "demodata: the level '%s' has no sun\n", level.c_str());
    std::abort();
}

// One entry a level, since the level name alone makes the bubble's Id. The list must not be empty:
// AddAmbiences takes its column names from the first entry.
const std::vector<WorldTables::Ambience>&
WorldTables::Ambiences()
{
    // by day a light haze and a faint glow of the bright sky; by night a dark blue mist, thick on the ground,
    // greyed and cooled colours and a glow around what the fires light; the start screen is a clear day
    static const std::vector<Ambience> ambiences = {
        { "startscreen_level", 1.05f, vector4(1.0f, 1.0f, 1.0f, 1.0f),
          { 0.8f, 0.5f, 0.75f, 0.4f, 0.5f, vector4(1.0f, 0.95f, 0.85f, 1.0f) }, vector4(0.45f, 0.52f, 0.61f, 1.0f),
          { vector4(0.8f, 0.84f, 0.9f, 1.0f), 80.0f, 600.0f, 15.0f, 0.15f },
          { vector4(0.72f, 0.8f, 0.92f, 1.0f), 200.0f, 1000.0f, 300.0f, 0.25f } },
        { "nightlevel", 0.65f, vector4(0.85f, 0.92f, 1.12f, 1.0f),
          { 0.45f, 0.8f, 0.9f, 0.5f, 0.3f, vector4(1.0f, 0.8f, 0.6f, 1.0f) }, vector4(0.08f, 0.1f, 0.2f, 1.0f),
          { vector4(0.06f, 0.08f, 0.14f, 1.0f), 10.0f, 140.0f, 12.0f, 0.7f },
          { vector4(0.04f, 0.05f, 0.1f, 1.0f), 40.0f, 260.0f, 150.0f, 0.8f } },
        { "level01", 1.0f, vector4(1.02f, 1.0f, 0.97f, 1.0f),
          { 0.85f, 0.3f, 0.75f, 0.3f, 0.5f, vector4(1.0f, 0.95f, 0.85f, 1.0f) }, vector4(0.45f, 0.52f, 0.61f, 1.0f),
          { vector4(0.8f, 0.84f, 0.9f, 1.0f), 60.0f, 500.0f, 20.0f, 0.2f },
          { vector4(0.72f, 0.8f, 0.92f, 1.0f), 150.0f, 900.0f, 400.0f, 0.3f } },
    };
    return ambiences;
}

// Returns the bubble's cells as pairs of column name and text. The names and their order must not
// depend on the ambience: AddAmbiences builds the header from one call and fills the rows by
// position, so a pair added for some levels alone would shift the cells behind it.
std::vector<std::pair<std::string, std::string>>
WorldTables::AmbienceBubble(const Ambience& ambience)
{
    // Ends the program when the level has no directional light, so Lights() must be extended
    // before Ambiences() when a level is added.
    const Light& sun = Sun(ambience.level);
    const std::string name = ambience.level + "_ambience";
    // a sphere around the sun's place that holds the whole level, chosen wherever no other bubble holds the
    // camera; it turns as the sun does, which is where the post effects let the sun shine from
    return {
        { "Id", name },
        { "Name", name },
        { "Transform", sun.Transform() },
        { "PEDefaultEntity", "1" },
        { "PEShapeType", "BigSphere" },
        { "PEFadeTime", "2" },
        { "AmbienceBubbleEnabled", "1" },
        { "AmbienceBubblePriority", "0" },
        { "Saturation", Text(ambience.saturation) },
        { "Balance", Text(ambience.balance) },
        { "BloomScale", Text(ambience.bloom.scale) },
        { "BloomColor", Text(ambience.bloom.colour) },
        { "BrightPassThreshold", Text(ambience.bloom.threshold) },
        { "SkyBloomScale", Text(ambience.bloom.skyScale) },
        { "SkyBloomFade", Text(ambience.bloom.skyFade) },
        { "SkyBrightPassThreshold", Text(ambience.bloom.skyThreshold) },
        { "FocusDist", "0" },
        { "FocusLength", "5000" },
        { "SkyTexture", Sky::TextureFile(ambience.level) },
        { "SkyContrast", "1" },
        { "SkyBrightness", "0" },
        { "LightColor", Text(sun.colour) },
        { "LightIntensity", "1" },
        { "LightAmbient", Text(sun.ambient) },
        { "LightOppositeColor", Text(ambience.lightOpposite) },
        { "BackLightFactor", "0" },
        { "LightShadowIntensity", ShadowIntensity },
        { "PrimFogColor", Text(ambience.primaryFog.colour) },
        { "PrimFogNearDist", Text(ambience.primaryFog.nearDistance) },
        { "PrimFogFarDist", Text(ambience.primaryFog.farDistance) },
        { "PrimFogHeight", Text(ambience.primaryFog.height) },
        { "PrimFogIntensity", Text(ambience.primaryFog.intensity) },
        { "FogColor", Text(ambience.fog.colour) },
        { "FogNearDist", Text(ambience.fog.nearDistance) },
        { "FogFarDist", Text(ambience.fog.farDistance) },
        { "FogHeight", Text(ambience.fog.height) },
        { "FogIntensity", Text(ambience.fog.intensity) },
        { "FogConeAngle", "0" },
    };
}

// Joins position, yaw and pitch into one Transform cell. Point lights write their zero angles too,
// so the first brazier gives "14 3 0 0 0".
std::string
WorldTables::Light::Transform() const
{
    // Five numbers of at most 12 characters, four spaces and the end mark make 65 bytes, which
    // fits.
    char text[96];
    std::snprintf(text, sizeof(text), "%g %g %g %g %g", this->position.x, this->position.y, this->position.z,
                  this->yaw, this->pitch);
    return text;
}

// The constructor builds the levels in this order, so swapping them changes the guids. The names
// also form the resource names "levels/<name>_ground" and "levels/<name>_sky". AddLevels keeps its
// own list of names, so a new match level has to be entered there as well to get its level rows.
const std::vector<std::string>&
WorldTables::MatchLevels()
{
    static const std::vector<std::string> levels = { "nightlevel", "level01" };
    return levels;
}

// Spreads the teams evenly around the centre at ground height. The number of teams must be above
// zero, as it is the divisor, and teams count from 0.
vector3
WorldTables::StartPosition(int teams, int team)
{
    // A full turn in radians shared among the teams: team 1 of 4 gets 1.5708, a quarter turn.
    const float angle = 6.2831853f * (float)team / (float)teams;
    // Sine on x and minus cosine on z put team 0 at (0, 0, -40) for any number of teams. Of two
    // teams the second stands opposite at z = 40, and team 1 of 4 stands at x = 40.
    return vector3(StartRadius * std::sin(angle), 0.0f, -StartRadius * std::cos(angle));
}

// The constructor turns each pair into a row of "_Attributes". The name has to match the column in
// EntityColumns that it describes.
std::vector<std::pair<std::string, std::string>>
WorldTables::DynamicAttributes()
{
    return { { "Pickable", "string" } };
}

// The order of the steps is binding, because Table() ends the program when a table is not there
// yet. "_Categories" comes before any category, AddLevels makes the environment table, and
// AddGameTemplates makes the "Simple", "Obstacle" and "StartPos" tables that AddMatchLevel fills.
// One guid counter runs through all steps, so reordering them also renumbers the instances.
WorldTables::WorldTables(Variant variant) :
    nextGuid(1)
{
    TableData attributes{ "_Attributes", { "AttrName", "AttrType", "AttrReadWrite", "AttrDynamic" } };
    for (const auto& [name, type] : DynamicAttributes())
    {
        attributes.AddRow({ name, type, "1", "1" });
    }
    this->staticTables.push_back(attributes);
    // Starts with columns alone; AddCategoryRow adds a row for each category registered later.
    this->staticTables.push_back(TableData(
        "_Categories",
        { "CategoryName", "IsVirtualCategory", "IsSpecialCategory", "CategoryTemplateTable", "CategoryInstanceTable" }));
    this->gameTables.push_back(TableData("_Globals", { "CurrentLevel" }, { { "" } }));
    this->AddLevels();
    this->AddLights();
    this->AddGameTemplates(variant);
    for (const std::string& level : MatchLevels())
    {
        this->AddMatchLevel(level);
    }
    this->AddAmbiences();
    this->AddLocale();
    this->AddCategoryRow("Tree", "", "_Instance_Tree");
    // The counter is passed by reference, so the trees' guids carry on after those of the
    // ambiences and any step added behind this one would carry on after the trees.
    this->gameTables.push_back(Vegetation::TreeTable(this->nextGuid));
}

// Returns a reference into the vector. Adding a table to the same vector may move its elements and
// leave the reference dangling, so finish with it before the next push_back, as the callers here
// do.
TableData&
WorldTables::Table(std::vector<TableData>& tables, const std::string& name)
{
    for (TableData& table : tables)
    {
        if (table.name == name)
        {
            return table;
        }
    }
    std::fprintf(stderr, "demodata: no table '%s'\n", name.c_str());
    std::abort();
}

// Registers a category and creates the tables asked for: templates among the static tables,
// instances among the game tables. A table not wanted leaves its name blank in the category row.
// "Obstacle", for one, gets "_Instance_Obstacle" and no template table. The ids in templates have
// no effect when withTemplates is false.
void
WorldTables::AddCategory(const std::string& name, bool withTemplates, bool withInstances,
                         const std::vector<std::string>& templates)
{
    const std::string templateTable = withTemplates ? "_Template_" + name : "";
    const std::string instanceTable = withInstances ? "_Instance_" + name : "";
    this->AddCategoryRow(name, templateTable, instanceTable);
    if (withTemplates)
    {
        TableData table{ templateTable };
        for (const auto& [column, value] : EntityColumns)
        {
            table.AddColumn(column, value);
        }
        for (const std::string& id : templates)
        {
            std::vector<std::string> row;
            // A row starts with the zero value of each column, in the same order as the header, so
            // a template whose cells nobody sets is still complete.
            for (const auto& column : EntityColumns)
            {
                row.push_back(column.second);
            }
            // Relies on Id and Name being the first two entries of EntityColumns; moving them
            // there would put the id into the wrong cells.
            row[0] = id;
            row[1] = id;
            table.rows.push_back(row);
        }
        this->staticTables.push_back(table);
    }
    if (withInstances)
    {
        // Three columns stand before the entity columns here, so Id is at index 3, not 0 as in a
        // template table. AddInstance builds its rows in this same layout.
        TableData table{ instanceTable, { "Guid", "_Level", "_Layers" } };
        table.primaryColumn = 0;
        for (const auto& column : EntityColumns)
        {
            table.columns.push_back(column.first);
        }
        this->gameTables.push_back(table);
    }
}

void
WorldTables::AddCategoryRow(const std::string& name, const std::string& templateTable, const std::string& instanceTable)
{
    this->Table(this->staticTables, "_Categories").AddRow({ name, "0", "0", templateTable, instanceTable });
}

// Overwrites one cell of a template made earlier by AddCategory, so a later call for the same cell
// wins. An unknown category, id or column ends the program, which keeps a misspelt name in the
// tuning lists from going unnoticed.
void
WorldTables::SetTemplate(const std::string& category, const std::string& templateId, const std::string& column,
                         const std::string& value)
{
    TableData& table = this->Table(this->staticTables, "_Template_" + category);
    const int index = table.ColumnIndex(column);
    for (std::vector<std::string>& row : table.rows)
    {
        // A negative index means the column does not exist. Testing it before the row is touched
        // lets both a missing column and a missing id fall through to the one message below.
        if ((index >= 0) && (row[0] == templateId))
        {
            row[index] = value;
            return;
        }
    }
    std::fprintf(stderr, "demodata: no template '%s' or column '%s' in '%s'\n", templateId.c_str(), column.c_str(),
                 category.c_str());
    std::abort();
}

// Builds a row from the zero values, then sets Id, Name and Transform, then applies the given
// pairs, so a pair overrides what came before it. Nothing is copied from the category's template:
// a crate's Health would read "0" if its instance did not give "50".
void
WorldTables::AddInstance(const std::string& category, const std::string& name, const std::string& level,
                         const std::string& transform, const std::vector<std::pair<std::string, std::string>>& values)
{
    TableData& table = this->Table(this->gameTables, "_Instance_" + category);
    // Guid, level and layers come first to match the header AddCategory wrote. Taking the guid
    // advances the shared counter, so no two rows added this way have the same one.
    std::vector<std::string> row = { std::to_string(this->nextGuid++), level, "" };
    for (const auto& column : EntityColumns)
    {
        row.push_back(column.second);
    }
    // These three lookups need no check, because the columns are fixed entries of EntityColumns;
    // names in the caller's pairs are checked below.
    row[table.ColumnIndex("Id")] = name;
    row[table.ColumnIndex("Name")] = name;
    row[table.ColumnIndex("Transform")] = transform;
    for (const auto& [column, value] : values)
    {
        const int index = table.ColumnIndex(column);
        // Without this test a misspelt column would index the row with a negative number.
        if (index < 0)
        {
            std::fprintf(stderr, "demodata: no column '%s' in '%s'\n", column.c_str(), table.name.c_str());
            std::abort();
        }
        row[index] = value;
    }
    table.rows.push_back(row);
}

void
WorldTables::AddLevels()
{
    this->AddCategoryRow("Levels", "_Template_Levels", "");
    TableData levelTemplates{ "_Template_Levels", { "Id", "Name", "FatLevel" } };
    TableData levels{ "_Instance_Levels", { "Id", "Name", "Center", "Extents", "_Layers", "NavMesh" } };
    levels.primaryColumn = 0;
    // Each name gets a template row and an instance row with the same centre and extents, so a
    // change of the box applies to all of them.
    for (const char* level : { "_dummy_", "startscreen_level", "nightlevel", "level01" })
    {
        levelTemplates.AddRow({ level, level, "0" });
        levels.AddRow({ level, level, "0 10 0", "250 40 250", "", "" });
    }
    this->staticTables.push_back(levelTemplates);
    this->gameTables.push_back(levels);

    this->AddCategoryRow("_Environment", "", "_Instance__Environment");
    TableData environment{ "_Instance__Environment", { "Guid", "_Level", "_Layers", "_ID", "Graphics", "AnimPath",
                                                       "Transform" } };
    environment.primaryColumn = 0;
    // Must be in place before the first AddEnvironment call below, which looks the table up by
    // name.
    this->gameTables.push_back(environment);

    this->AddCategory("MenuCamera", false, true);
    // the start screen: a red and a green tower on the ground before the menu camera
    this->AddInstance("MenuCamera", "menu_maincamera", "startscreen_level", "0 12 -40");
    this->AddEnvironment("startscreen_level", "levels/startscreen_level_ground", "0 0 0");
    // The sky is given a fixed id in place of a generated one, because the post effects look for
    // that name. The match levels' skies use the same id; their rows differ by level and guid.
    this->AddEnvironment("startscreen_level", "levels/startscreen_level_sky", "0 0 0", SkyObjectId);
    // The fourth number is the turn about the up axis in degrees. The two towers mirror each other
    // across x = 0, in place as well as in turn.
    this->AddEnvironment("startscreen_level", "towers/tower_01_red", "-6 0 0 30");
    this->AddEnvironment("startscreen_level", "towers/tower_01_green", "6 0 0 -30");
}

void
WorldTables::AddLights()
{
    this->AddCategoryRow("Light", "", "_Instance_Light");
    TableData table{ "_Instance_Light", { "Guid", "_Level", "_Layers" } };
    table.primaryColumn = 0;
    // Three leading columns and the 14 of LightColumns make 17, and each row below lists 17 cells
    // by position. A new column needs its cell at the same place in the row.
    table.columns.insert(table.columns.end(), LightColumns.begin(), LightColumns.end());
    int index = 0;
    for (const Light& light : Lights())
    {
        // The index runs on across the levels and does not restart: the braziers of the night
        // level are "nightlevel_light_3" to "nightlevel_light_5".
        const std::string name = light.level + "_light_" + std::to_string(index++);
        // The type is stored as the number of its nLight value. The flicker's frequency, intensity
        // and position are written for steady lights too, whose enable cell is "0".
        table.AddRow({ std::to_string(this->nextGuid++), light.level, "", name, name, light.Transform(),
                       std::to_string((int)light.type), Text(light.colour), "1", Text(light.range),
                       Text(light.ambient), light.castShadows ? "1" : "0", ShadowIntensity,
                       light.flicker ? "1" : "0", "6", "0.35", "0.25" });
    }
    this->gameTables.push_back(table);
}

void
WorldTables::AddAmbiences()
{
    this->AddCategoryRow("AmbienceBubble", "", "_Instance_AmbienceBubble");
    TableData table{ "_Instance_AmbienceBubble", { "Guid", "_Level", "_Layers" } };
    table.primaryColumn = 0;
    // Builds the first ambience's bubble for its column names alone; the loop below builds it
    // again for the values.
    for (const auto& column : AmbienceBubble(Ambiences().front()))
    {
        table.columns.push_back(column.first);
    }
    for (const Ambience& ambience : Ambiences())
    {
        std::vector<std::string> row = { std::to_string(this->nextGuid++), ambience.level, "" };
        for (const auto& column : AmbienceBubble(ambience))
        {
            row.push_back(column.second);
        }
        table.rows.push_back(row);
    }
    this->gameTables.push_back(table);
}

// Each category is created with its template ids before SetTemplate touches it, since that call
// ends the program on a missing row. The variant's changes come after the common values they
// replace.
void
WorldTables::AddGameTemplates(Variant variant)
{
    this->AddCategory("Simple", true, true);
    this->AddCategory("Simpler", true, true);
    this->AddCategory("Tower", true, true, { "Tower" });
    for (const auto& [column, value] : TowerTuning)
    {
        this->SetTemplate("Tower", "Tower", column, value);
    }
    this->SetTemplate("Tower", "Tower", "Pickable", "Tower");
    // Has to follow the tuning loop, which sets both turn rates to "2" and would otherwise undo
    // these zeros.
    if (Scripted == variant)
    {
        this->SetTemplate("Tower", "Tower", "TowerTurnRateX", "0");
        this->SetTemplate("Tower", "Tower", "TowerTurnRateY", "0");
    }

    // The ids are collected first because AddCategory needs them all at once to make the rows that
    // the next loop fills.
    std::vector<std::string> shots;
    for (const ShotData& shot : Shots)
    {
        shots.push_back(shot.id);
    }
    this->AddCategory("Projectile", true, true, shots);
    for (const ShotData& shot : Shots)
    {
        // Values from the shot's entry are mixed with ones shared by all shots. The smoke shot,
        // for instance, gets damage 10, three shells and a reload time of 4, with the common
        // MaxVelocity of 80. RubbleName names the "DestroyedTower" template added further down.
        for (const auto& [column, value] : std::vector<std::pair<const char*, const char*>>{
                 { "Graphics", shot.graphics },
                 { "Physics", shot.graphics },
                 { "PhysicCategory", shot.category },
                 { "Pickable", "Projectile" },
                 { "Damage", shot.damage },
                 { "MaxAmmunition", shot.ammunition },
                 { "CurrentAmmo", shot.ammunition },
                 { "ReloadTime", shot.reload },
                 { "ChargeTimeModifier", "1.5" },
                 { "MaxVelocity", "80" },
                 { "RubbleName", "DestroyedTower" } })
        {
            this->SetTemplate("Projectile", shot.id, column, value);
        }
    }
    // Comes after the loop so that 100 replaces the plain shot's 60; smoke and flak keep their
    // damage. Raising the towers' Health in the tuning calls for raising this value with it.
    if (Scripted == variant)
    {
        this->SetTemplate("Projectile", "Projectile", "Damage", ScriptedShotDamage);
    }

    this->AddCategory("AntiProjectile", true, true, { "AntiProjectile" });
    this->SetTemplate("AntiProjectile", "AntiProjectile", "Graphics", "towers/antiprojectile");
    this->SetTemplate("AntiProjectile", "AntiProjectile", "Physics", "towers/antiprojectile");
    this->SetTemplate("AntiProjectile", "AntiProjectile", "PhysicCategory", "AntiProjectile");
    this->SetTemplate("AntiProjectile", "AntiProjectile", "Pickable", "AntiProjectile");

    this->AddCategory("Capsule", true, true, { "Capsule" });
    this->SetTemplate("Capsule", "Capsule", "Graphics", "capsules/capsule");
    this->SetTemplate("Capsule", "Capsule", "Physics", "capsules/capsule");
    this->SetTemplate("Capsule", "Capsule", "PhysicCategory", "Capsule");
    this->SetTemplate("Capsule", "Capsule", "Pickable", "Capsule");
    this->SetTemplate("Capsule", "Capsule", "MaxVelocity", "12");

    this->AddCategory("DestroyedTower", true, true, { "DestroyedTower" });
    this->SetTemplate("DestroyedTower", "DestroyedTower", "Graphics", "towers/tower_rubble");
    this->SetTemplate("DestroyedTower", "DestroyedTower", "Physics", "towers/tower_rubble");
    this->SetTemplate("DestroyedTower", "DestroyedTower", "PhysicCategory", "SmallObstacle");
    this->SetTemplate("DestroyedTower", "DestroyedTower", "Pickable", "SmallObstacle");

    this->AddCategory("Tornlober", true, true, { "Esmeralda", "Balthazar" });
    // The names must match the template ids in the line above, letter for letter. They also end
    // the resource name, as in "tornlobers/Esmeralda".
    for (const char* tornlober : { "Esmeralda", "Balthazar" })
    {
        this->SetTemplate("Tornlober", tornlober, "Graphics", std::string("tornlobers/") + tornlober);
        this->SetTemplate("Tornlober", tornlober, "MaxVelocity", "6");
    }

    this->AddCategory("FreeCamera", true, true, { "FreeCamera" });
    // The same centre as the camera walls of the match levels, so the template's place is inside
    // the boxes if they are moved together.
    this->SetTemplate("FreeCamera", "FreeCamera", "Transform", CameraBoxCenter);
    // Obstacles and start positions have no templates, so their instance rows must carry every
    // value that differs from zero. Both tables have to exist before AddMatchLevel runs.
    this->AddCategory("Obstacle", false, true);
    this->AddCategory("StartPos", false, true);
}

// Adds a piece of scenery. Its row has the environment table's own seven columns, so it cannot go
// through AddInstance, which writes the entity columns.
void
WorldTables::AddEnvironment(const std::string& level, const std::string& graphics, const std::string& transform,
                            const std::string& id)
{
    // Drawn even when an id is given, as the Guid cell needs it. Without an id the guid makes the
    // name unique: the start screen's ground takes guid 2, after the menu camera's 1, and is
    // called "startscreen_level_2".
    const std::string guid = std::to_string(this->nextGuid++);
    this->Table(this->gameTables, "_Instance__Environment")
        .AddRow({ guid, level, "", id.empty() ? level + "_" + guid : id, graphics, "", transform });
}

// Fills tables that AddLevels and AddGameTemplates have made. Object names such as "Water" and the
// start positions repeat from level to level; the level cell and the guid tell the rows apart.
void
WorldTables::AddMatchLevel(const std::string& level)
{
    this->AddEnvironment(level, "levels/" + level + "_ground", "0 0 0");
    this->AddEnvironment(level, "levels/" + level + "_sky", "0 0 0", SkyObjectId);
    // its surface a little above the ground's, which it covers
    this->AddInstance("Simple", "Water", level, "0 -0.45 90",
                      { { "Graphics", "levels/water" }, { "Physics", "levels/water" },
                        { "PhysicCategory", "Obstacle" }, { "Pickable", "Obstacle" } });
    for (const char* box : { "FlyCamBox", "SpectateCamBox" })
    {
        // The first letter chooses the resource, which works as long as just one box name begins
        // with F. The box name itself becomes the collide category.
        const std::string resource = std::string("levels/") + (box[0] == 'F' ? "flycambox" : "spectatecambox");
        this->AddInstance("Simple", std::string(box) + "_" + level, level, CameraBoxCenter,
                          { { "Graphics", resource }, { "Physics", resource }, { "PhysicCategory", box } });
    }
    // the night level keeps six crates close around the middle, the day level eight in a wider ring
    const bool night = (level == "nightlevel");
    // Any level other than "nightlevel" gets the day layout of eight crates at radius 25. Both
    // rings lie inside the start circle of radius 40.
    const int crates = night ? 6 : 8;
    const float ring = night ? 18.0f : 25.0f;
    for (int i = 0; i < crates; i++)
    {
        // The half step turns the ring so that no crate stands at angle 0. At night the crates
        // come at 30, 90, 150 degrees and so on, between the directions of the braziers at 0, 120
        // and 240; the first is written as "15.588 1 9.000".
        const float angle = 6.2831853f * ((float)i + 0.5f) / (float)crates;
        char at[64];
        std::snprintf(at, sizeof(at), "%.3f 1 %.3f", ring * std::cos(angle), ring * std::sin(angle));
        this->AddInstance("Obstacle", level + "_obstacle_" + std::to_string(i), level, at,
                          { { "Graphics", "obstacles/crate" },
                            { "Physics", "obstacles/crate" },
                            { "PhysicCategory", "Obstacle" },
                            { "Pickable", "Obstacle" },
                            { "Destructable", "1" },
                            { "Health", "50" },
                            { "DestroyedGraphics", "obstacles/crate_destroyed" } });
    }
    // Each possible number of teams gets its own set of positions, because the spacing depends on
    // it. The names hold both numbers: "startpos_4_1" is the second of four teams. A level thus
    // gets 1 + 2 + ... + MaxTeams rows.
    for (int teams = 1; teams <= MaxTeams; teams++)
    {
        for (int team = 0; team < teams; team++)
        {
            // behind and above the team's deployment area, facing the centre, looking down at the area
            const vector3 p = StartPosition(teams, team);
            // The arguments are the direction from the position to the centre, with yaw 0 along
            // +z, converted to degrees. A team at x = 40, z = 0 gets -90.
            const float yaw = std::atan2(-p.x, -p.z) * 180.0f / 3.14159265f;
            // Scaling the position moves the camera straight away from the centre: 1 + 22 / 40 =
            // 1.55, and 1.55 * 40 = 62, which is 22 behind the area. The height is not scaled.
            const float outward = 1.0f + StartCameraBack / StartRadius;
            char at[64];
            std::snprintf(at, sizeof(at), "%.3f %.3f %.3f %.3f %.3f", p.x * outward, StartCameraHeight,
                          p.z * outward, yaw, StartCameraPitch);
            this->AddInstance("StartPos", "startpos_" + std::to_string(teams) + "_" + std::to_string(team), level,
                              at);
        }
    }
}

// The texts go into a table group of their own, apart from the static and game tables, each under
// the id it is looked up by.
void
WorldTables::AddLocale()
{
    TableData locale{ "_Locale", { "LocaId", "LocaText" } };
    locale.AddRow({ "sui_game_title", "Tarnhold" });
    locale.AddRow({ "sui_ready", "Ready" });
    this->localeTables.push_back(locale);
}
} // namespace DemoData

#pragma once
//------------------------------------------------------------------------------
//  DemoData::WorldTables
//
//  The tables of the demo world: the static database (attributes declared
//  at run time, categories, level and entity templates), the game database
//  (levels, globals, the entities of every level) and the locale database.
//  Levels: "_dummy_", "startscreen_level" (the menu camera before ground
//  and two towers) and the match
//  levels "nightlevel" and "level01", each with ground, water, obstacles,
//  the fly and spectate camera walls, a start position for every team
//  of every team count from one to eight. The start screen and each match
//  level have an ambience bubble covering the whole level that drives its
//  sun (or moon), sky, fog, glow and colour grade. The variant for scripted matches
//  turns no tower by itself (turn rates 0, so a shot leaves along the
//  tower's own axis) and destroys a tower with one plain shot.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "tabledata.h"

#include <string>
#include <vector>

namespace DemoData
{
class WorldTables
{
public:
    /// a light of a level; a directional light shines along its z axis, which a negative pitch tips down
    struct Light
    {
        std::string level;
        vector3 position;
        /// degrees about the up axis and the side axis
        float yaw;
        float pitch;
        nLight::Type type;
        vector4 colour;
        /// how far a point light reaches
        float range;
        /// what a directional light adds everywhere
        vector4 ambient;
        bool castShadows;
        bool flicker;
        /// the placement as the tables write it
        std::string Transform() const;
    };
    /// the lights of every level: a sun (or moon) each, and fires flickering by night
    static const std::vector<Light>& Lights();
    /// a level's sun (or moon), its directional light; the level must have one
    static const Light& Sun(const std::string& level);
    /// a fog layer: its colour, where it begins and where it is full, how high it reaches and how strong it is
    struct Fog
    {
        vector4 colour;
        float nearDistance;
        float farDistance;
        float height;
        float intensity;
    };
    /// the glow of the bright parts: above which brightness the scene and the sky glow, how strongly, how much
    /// of the sky's glow reaches over what stands before it, and in which colour
    struct Bloom
    {
        float threshold;
        float scale;
        float skyThreshold;
        float skyScale;
        float skyFade;
        vector4 colour;
    };
    /// the look of a level that its ambience bubble gives the post effects; the light it gives the level's
    /// sun is the sun's own
    struct Ambience
    {
        std::string level;
        /// the colour grade: 0 grey to 1 as drawn, and a factor per colour channel
        float saturation;
        vector4 balance;
        Bloom bloom;
        /// the colour of the sun's back light
        vector4 lightOpposite;
        /// the low ground fog and the fog of the distance
        Fog primaryFog;
        Fog fog;
    };
    /// the ambiences of the start screen and the match levels
    static const std::vector<Ambience>& Ambiences();
    /// the columns of an ambience bubble's row after Guid, _Level and _Layers, with their values
    static std::vector<std::pair<std::string, std::string>> AmbienceBubble(const Ambience& ambience);
    /// the match levels, in the order of their indices
    static const std::vector<std::string>& MatchLevels();
    /// the largest number of teams in a match
    static const int MaxTeams = 8;
    /// where a team's start position stands: on a circle around the level's centre
    static vector3 StartPosition(int teams, int team);
    /// the names and types of the attributes declared by the static database
    static std::vector<std::pair<std::string, std::string>> DynamicAttributes();

    /// the kinds of the set
    enum Variant
    {
        Play,
        Scripted,
    };

    /// build the tables of a variant
    explicit WorldTables(Variant variant = Play);

    std::vector<TableData> staticTables;
    std::vector<TableData> gameTables;
    std::vector<TableData> localeTables;

private:
    /// a table of the static or game database by name; it must exist
    TableData& Table(std::vector<TableData>& tables, const std::string& name);
    /// a category: its row, a template table (the entity columns, one row per template) when asked
    /// and an instance table (the entity columns after Guid, _Level and _Layers) when asked
    void AddCategory(const std::string& name, bool withTemplates, bool withInstances,
                     const std::vector<std::string>& templates = {});
    /// a "_Categories" row
    void AddCategoryRow(const std::string& name, const std::string& templateTable, const std::string& instanceTable);
    /// set a value of a template row
    void SetTemplate(const std::string& category, const std::string& templateId, const std::string& column,
                     const std::string& value);
    /// append an instance: name, level, placement and further column values
    void AddInstance(const std::string& category, const std::string& name, const std::string& level,
                     const std::string& transform, const std::vector<std::pair<std::string, std::string>>& values = {});
    /// the levels and their globals
    void AddLevels();
    /// the lights of the levels: a sun (or moon) each, and flickering fires at night
    void AddLights();
    /// the ambience bubbles of the levels
    void AddAmbiences();
    /// the templates of the game's entities
    void AddGameTemplates(Variant variant);
    /// an environment object of a level: its graphics (and physics of the same name), placement and id (empty:
    /// one made of the level's name and the object's guid)
    void AddEnvironment(const std::string& level, const std::string& graphics, const std::string& transform,
                        const std::string& id = "");
    /// the entities of a match level
    void AddMatchLevel(const std::string& level);
    /// the text table
    void AddLocale();

    int nextGuid;
};
} // namespace DemoData

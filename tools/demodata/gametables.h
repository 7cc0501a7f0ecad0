#pragma once
//------------------------------------------------------------------------------
//  DemoData::GameTables
//
//  The XML tables of "data:tables": the blueprints of every category the
//  game creates or loads, the visual effects bank and the physics material
//  table (both as SpreadsheetML workbooks).
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>
#include <vector>

namespace DemoData
{
class GameTables
{
public:
    /// one worksheet: its name and its rows of cell texts
    struct Worksheet
    {
        std::string name;
        std::vector<std::vector<std::string>> rows;
    };
    /// one blueprint: category, entity class and property names
    struct BluePrint
    {
        const char* type;
        const char* cppClass;
        std::vector<const char*> properties;
    };

    /// the blueprints
    static const std::vector<BluePrint>& BluePrints();
    /// the effect names with the graphics resources they play and their seconds
    static std::vector<Worksheet> EffectSheets();
    /// the physics materials with their densities, frictions and bounces
    static std::vector<Worksheet> MaterialSheets();
    /// the text of "blueprints.xml"
    static std::string BluePrintsXml();
    /// the SpreadsheetML text of a workbook, cell texts escaped
    static std::string SpreadsheetXml(const std::vector<Worksheet>& sheets);
    /// write blueprints.xml, effects.xml and materials.xml into "<dataFolder>/tables"; false when one fails
    static bool Write(const std::filesystem::path& dataFolder);
};
} // namespace DemoData

//------------------------------------------------------------------------------
//  demodata/gametables.cc
//------------------------------------------------------------------------------
#include "gametables.h"
#include "effects.h"
#include "textfile.h"

#include <cstdio>

namespace DemoData
{
namespace
{
/// the physics materials: name and density
const std::vector<std::pair<const char*, const char*>> Materials = {
    { "Metal", "7.8" }, { "Wood", "0.7" },  { "Character", "1" }, { "Probe", "1" },    { "Pickable", "1" },
    { "NavMapBorder", "1" }, { "Stone", "2.5" }, { "Ground", "2" }, { "Water", "1" },
};


/// a text with the XML special characters escaped
std::string
Escaped(const std::string& text)
{
    // Each input character is looked at once and the result is never scanned again, so the "&" of
    // an inserted "&lt;" is not escaped a second time: "a<b" becomes "a&lt;b". Other bytes, UTF-8
    // sequences included, pass through unchanged.
    std::string result;
    for (char c : text)
    {
        switch (c)
        {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c; break;
        }
    }
    return result;
}
} // namespace

const std::vector<GameTables::BluePrint>&
GameTables::BluePrints()
{
    // The order of the properties here is their order in the XML. An empty list, as for StartPos,
    // still gives an Entity element, just without Property lines.
    static const std::vector<BluePrint> blueprints = {
        { "Simple", "Entity", { "GraphicsProperty", "PhysicsProperty" } },
        { "Simpler", "Entity", { "TransformableProperty", "GraphicsProperty" } },
        { "Tower", "Entity", { "PhysicsProperty", "TowerProperty", "TowerInputProperty", "TowerCameraProperty" } },
        { "Projectile", "Entity", { "ProjectilePhysicsProperty", "GraphicsProperty", "ProjectileCameraProperty" } },
        { "AntiProjectile", "Entity", { "AntiProjectilePhysicsProperty", "GraphicsProperty" } },
        { "Capsule", "Entity", { "CapsuleProperty", "PhysicsProperty", "GraphicsProperty" } },
        { "DestroyedTower", "Entity", { "DestroyedTowerProperty", "GraphicsProperty" } },
        { "Tornlober", "Entity", { "TransformableProperty", "GraphicsProperty", "ChaseCameraProperty", "TornloberProperty" } },
        { "FreeCamera", "Entity", { "SpectateCameraProperty" } },
        { "Obstacle", "Entity", { "ObstacleProperty", "GraphicsProperty", "PhysicsProperty" } },
        { "StartPos", "Entity", {} },
        { "Light", "Entity", { "LightProperty" } },
        { "AmbienceBubble", "Entity", { "AmbienceBubbleProperty" } },
        { "MenuCamera", "Entity", {} },
    };
    return blueprints;
}

std::vector<GameTables::Worksheet>
GameTables::EffectSheets()
{
    // The first row holds the column titles and the effects follow directly below it.
    Worksheet effects{ "effects", { { "Name", "File", "Timeout" } } };
    for (const Effects::Effect& effect : Effects::All())
    {
        char seconds[32];
        // "%g" drops trailing zeros: 1.5 gives "1.5" and 2.0 gives "2".
        std::snprintf(seconds, sizeof(seconds), "%g", effect.seconds);
        // The file is named without folder root or extension; Effects::WriteScene saves the
        // matching scene as "gfxlib/effects/<name>.hx2".
        effects.rows.push_back({ effect.name, "effects/" + effect.name, seconds });
    }
    return { effects };
}

std::vector<GameTables::Worksheet>
GameTables::MaterialSheets()
{
    // In all three sheets of this workbook an empty row follows the titles, so the materials start
    // in the third row.
    Worksheet materials{ "materials", { { "Name", "Density" }, { "", "" } } };
    // The empty first title is the corner of a square table, with materials across and down.
    // Column i + 1 belongs to material i, and nine materials make rows of ten cells.
    std::vector<std::string> titles = { "" };
    for (const auto& [name, density] : Materials)
    {
        materials.rows.push_back({ name, density });
        titles.push_back(name);
    }
    Worksheet friction{ "friction", { titles, std::vector<std::string>(titles.size()) } };
    // Copies the two heading rows, so it has to come before the loop that adds the friction
    // values.
    Worksheet bounce{ "bouncyness", friction.rows };
    for (const auto& material : Materials)
    {
        // One row serves both sheets. It goes into friction filled with 0.6, then its values are
        // overwritten with 0.2 for the bounce sheet. The fill starts at the second cell to keep
        // the material's name in the first.
        std::vector<std::string> row(titles.size(), "0.6");
        row[0] = material.first;
        friction.rows.push_back(row);
        std::fill(row.begin() + 1, row.end(), "0.2");
        bounce.rows.push_back(row);
    }
    return { materials, friction, bounce };
}

// Names go into the attributes unescaped. That works as long as the blueprint table holds none of
// the characters that Escaped replaces.
std::string
GameTables::BluePrintsXml()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BluePrints>\n";
    for (const BluePrint& blueprint : BluePrints())
    {
        xml += std::string("    <Entity type=\"") + blueprint.type + "\" cppclass=\"" + blueprint.cppClass + "\">\n";
        for (const char* property : blueprint.properties)
        {
            xml += std::string("        <Property type=\"") + property + "\"/>\n";
        }
        xml += "    </Entity>\n";
    }
    return xml + "</BluePrints>\n";
}

// Cells carry no index, so their place in the row decides their column; empty texts are therefore
// written as cells too. Numbers are also typed as strings, "0.6" for example.
std::string
GameTables::SpreadsheetXml(const std::vector<Worksheet>& sheets)
{
    std::string xml = "<?xml version=\"1.0\"?>\n"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                      " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n";
    for (const Worksheet& sheet : sheets)
    {
        xml += " <Worksheet ss:Name=\"" + Escaped(sheet.name) + "\">\n  <Table>\n";
        for (const std::vector<std::string>& row : sheet.rows)
        {
            xml += "   <Row>";
            for (const std::string& cell : row)
            {
                xml += "<Cell><Data ss:Type=\"String\">" + Escaped(cell) + "</Data></Cell>";
            }
            xml += "</Row>\n";
        }
        xml += "  </Table>\n </Worksheet>\n";
    }
    return xml + "</Workbook>\n";
}

// Stops at the first file that fails, leaving earlier ones in place and later ones unwritten.
bool
GameTables::Write(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path tables = dataFolder / "tables";
    return TextFile::Write(tables / "blueprints.xml", BluePrintsXml()) &&
           TextFile::Write(tables / "effects.xml", SpreadsheetXml(EffectSheets())) &&
           TextFile::Write(tables / "materials.xml", SpreadsheetXml(MaterialSheets()));
}
} // namespace DemoData

//------------------------------------------------------------------------------
//  demodata/navigation.cc
//------------------------------------------------------------------------------
#include "navigation.h"
#include "navigation/map.h"
#include "scenes.h"
#include "terrain.h"
#include "worldtables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace DemoData
{
// Turns a level's table rows and height field into a walkable grid and saves it as a navigation
// map. Write goes through the match levels and stops at the first that fails; for each, Build gets
// the blocked circles from Obstacles once, asks UnderWater about the points those circles leave
// free, joins walkable points by triangles and adds the linked ones to the map as nodes. The
// helpers in the unnamed namespace find rows by level, values by column name and boxes by graphics
// resource. Build's arrays share one numbering of the grid points, row times side plus column.
const float NavigationMaps::Spacing = 2.5f;
const float NavigationMaps::HalfEdge = 125.0f;

namespace
{
/// sets the standard output aside while it lives: saving a map reports the border build there, and the generator
/// keeps quiet
class QuietOutput
{
public:
    QuietOutput() :
        saved(-1)
    {
        // Text still buffered belongs to the real output, so it must leave before the descriptor
        // is switched.
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0)
        {
            // The duplicate keeps the real output open while descriptor 1 points at the null
            // device. If that device cannot be opened, saved stays -1 and the output is left as it
            // was.
            this->saved = dup(STDOUT_FILENO);
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~QuietOutput()
    {
        // Flushing before the switch back sends what was printed meanwhile to the null device;
        // later it would show up on the restored output.
        std::fflush(stdout);
        if (this->saved >= 0)
        {
            dup2(this->saved, STDOUT_FILENO);
            close(this->saved);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int saved;
};

/// the room kept free around an obstacle's footprint
const float Clearance = 1.0f;
/// the footprint radius of an obstacle whose graphics hold no boxes
const float DefaultFootprint = 1.5f;

/// the rows of a game table of a level
std::vector<const std::vector<std::string>*>
LevelRows(const WorldTables& tables, const std::string& tableName, const std::string& level)
{
    // The pointers refer to rows inside the tables, so they hold only while the tables live and
    // their rows stay unchanged.
    std::vector<const std::vector<std::string>*> rows;
    for (const TableData& table : tables.gameTables)
    {
        const int levelColumn = table.ColumnIndex("_Level");
        if ((table.name != tableName) || (levelColumn < 0))
        {
            continue;
        }
        for (const std::vector<std::string>& row : table.rows)
        {
            if (row[levelColumn] == level)
            {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

/// the translation of a table's placement text
vector3
Position(const std::string& transform)
{
    vector3 p;
    // Only the first three numbers are read and whatever follows them is ignored. Text with fewer
    // than three gives the zero vector, not a partly filled one.
    return (3 == std::sscanf(transform.c_str(), "%f %f %f", &p.x, &p.y, &p.z)) ? p : vector3();
}

/// the boxes of a graphics resource of the set, none when it has no boxes
std::vector<Scenes::Box>
Boxes(const std::string& resource)
{
    for (const Scenes::Resource& r : Scenes::GraphicsResources())
    {
        if (r.name == resource)
        {
            return r.boxes;
        }
    }
    return {};
}

/// a value of a row by column name, empty when the table has no such column
std::string
Value(const WorldTables& tables, const std::string& tableName, const std::vector<std::string>& row,
      const std::string& column)
{
    for (const TableData& table : tables.gameTables)
    {
        const int index = table.ColumnIndex(column);
        // The index is looked up in the table of the same name, so the row has to come from that
        // table for the column to fit.
        if ((table.name == tableName) && (index >= 0))
        {
            return row[index];
        }
    }
    return std::string();
}
} // namespace

std::vector<NavigationMaps::Blocked>
NavigationMaps::Obstacles(const WorldTables& tables, const std::string& level)
{
    std::vector<Blocked> blocked;
    for (const std::vector<std::string>* row : LevelRows(tables, "_Instance_Obstacle", level))
    {
        float radius = 0.0f;
        for (const Scenes::Box& box : Boxes(Value(tables, "_Instance_Obstacle", *row, "Graphics")))
        {
            // The box centre's distance from the origin plus the box's half diagonal bounds the
            // box at whatever angle the obstacle stands about the vertical axis. A centred box
            // with half sizes 3 and 4 reaches 5, which makes a blocked radius of 6 with the
            // clearance.
            const float reach = std::sqrt(box.center.x * box.center.x + box.center.z * box.center.z) +
                                std::sqrt(box.halfSize.x * box.halfSize.x + box.halfSize.z * box.halfSize.z);
            radius = std::max(radius, reach);
        }
        // A radius still at zero means that no box was found; the default then gives 1.5 + 1 =
        // 2.5.
        blocked.push_back({ Position(Value(tables, "_Instance_Obstacle", *row, "Transform")),
                            ((radius > 0.0f) ? radius : DefaultFootprint) + Clearance });
    }
    return blocked;
}

bool
NavigationMaps::UnderWater(const WorldTables& tables, const std::string& level, float x, float z)
{
    for (const std::vector<std::string>* row : LevelRows(tables, "_Instance_Simple", level))
    {
        const std::string graphics = Value(tables, "_Instance_Simple", *row, "Graphics");
        if (graphics != "levels/water")
        {
            continue;
        }
        const vector3 at = Position(Value(tables, "_Instance_Simple", *row, "Transform"));
        for (const Scenes::Box& box : Boxes(graphics))
        {
            const vector3 c = at + box.center;
            // The point must lie within the box seen from above, edges included, and the ground
            // strictly below the box's top, which counts as the water surface. The box is moved by
            // the placement's translation only.
            if ((std::fabs(x - c.x) <= box.halfSize.x) && (std::fabs(z - c.z) <= box.halfSize.z) &&
                (Terrain::Height(level, x, z) < c.y + box.halfSize.y))
            {
                return true;
            }
        }
    }
    return false;
}

Ptr<Navigation::Map>
NavigationMaps::Build(const WorldTables& tables, const std::string& level)
{
    // 250 / 2.5 gives 100 cells along an edge and so 101 points, as both ends carry one. Rounding
    // keeps a float quotient just under 100 from losing a cell.
    const int cells = (int)std::lround(2.0f * HalfEdge / Spacing);
    const int side = cells + 1;
    const std::vector<Blocked> obstacles = Obstacles(tables, level);
    auto walkableAt = [&](int column, int row) {
        const float x = -HalfEdge + Spacing * (float)column;
        const float z = -HalfEdge + Spacing * (float)row;
        for (const Blocked& b : obstacles)
        {
            // Comparing squares avoids the root. A point exactly on the circle stays walkable.
            if ((x - b.center.x) * (x - b.center.x) + (z - b.center.z) * (z - b.center.z) < b.radius * b.radius)
            {
                return false;
            }
        }
        // The water test walks the tables anew for each point, so it comes last, after the circles
        // have ruled out what they can.
        return !UnderWater(tables, level, x, z);
    };
    std::vector<bool> walkable((size_t)side * side);
    for (int row = 0; row < side; row++)
    {
        for (int column = 0; column < side; column++)
        {
            walkable[(size_t)row * side + column] = walkableAt(column, row);
        }
    }
    // the links are the sides of the walkable triangles, two per grid cell, so every link borders a triangle
    std::vector<std::set<size_t>> links((size_t)side * side);
    for (int row = 0; row < cells; row++)
    {
        for (int column = 0; column < cells; column++)
        {
            const size_t a = (size_t)row * side + column;
            // Both triangles share the diagonal from a to a + side + 1. With 101 points to a side,
            // cell 0 gives 0, 1, 102 and 0, 102, 101.
            const size_t triangles[2][3] = { { a, a + 1, a + side + 1 }, { a, a + side + 1, a + side } };
            for (const size_t* t : triangles)
            {
                if (!walkable[t[0]] || !walkable[t[1]] || !walkable[t[2]])
                {
                    continue;
                }
                for (int i = 0; i < 3; i++)
                {
                    // Links are entered in both directions, and the sets absorb the sides that
                    // neighbouring triangles have in common.
                    links[t[i]].insert(t[(i + 1) % 3]);
                    links[t[(i + 1) % 3]].insert(t[i]);
                }
            }
        }
    }
    std::vector<int32_t> index((size_t)side * side, -1);
    int32_t count = 0;
    for (size_t i = 0; i < links.size(); i++)
    {
        // Nodes are numbered without gaps. A walkable point that belongs to no complete triangle
        // has no links and gets no node either.
        index[i] = links[i].empty() ? -1 : count++;
    }
    Ptr<Navigation::Map> map = Navigation::Map::Create();
    for (size_t i = 0; i < links.size(); i++)
    {
        if (index[i] < 0)
        {
            continue;
        }
        Util::Array<int32_t> neighbours;
        for (size_t n : links[i])
        {
            // This index is never -1: links run both ways, so a linked point has at least one link
            // itself.
            neighbours.Append(index[n]);
        }
        const float x = -HalfEdge + Spacing * (float)(i % side);
        const float z = -HalfEdge + Spacing * (float)(i / side);
        // Nodes are added in the same ascending order in which they were numbered above; the
        // neighbour indices depend on that.
        map->AddNode(vector3(x, Terrain::Height(level, x, z), z), neighbours, 0.0f, false);
    }
    return map;
}

bool
NavigationMaps::Write(const WorldTables& tables, const std::filesystem::path& exportFolder)
{
    const std::filesystem::path folder = exportFolder / "navigation";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& level : WorldTables::MatchLevels())
    {
        const std::filesystem::path file = folder / (level + ".map");
        const Ptr<Navigation::Map> map = Build(tables, level);
        bool saved = false;
        {
            QuietOutput quiet;
            // A folder that could not be created is caught here, so the first level reports it and
            // saving is not tried. A folder that already exists is no error.
            saved = !error && map->Save(file.string().c_str());
        }
        if (!saved)
        {
            std::fprintf(stderr, "demodata: cannot write the navigation map '%s'\n", file.c_str());
            return false;
        }
    }
    return true;
}
} // namespace DemoData

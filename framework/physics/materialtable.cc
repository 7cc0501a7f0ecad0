//------------------------------------------------------------------------------
//  physics/materialtable.cc
//------------------------------------------------------------------------------
#include "physics/materialtable.h"
#include "util/fixedarray.h"
#include "xml/nxmlspreadsheet.h"

namespace
{
// Loads material densities and per-pair friction, bounce and sound from a spreadsheet, then
// answers lookups by material type. A type is the material's position in the materials sheet. Pair
// values sit in one flat square array, filled in both orders so that lookups need not sort their
// arguments. Setup must run first, since the count is zero until then and the range asserts would
// fail.
const char* const FileName = "data:tables/materials.xml";

struct Material
{
    nString name;
    float density = 0.0f;
};

struct MaterialPair
{
    float friction = 0.0f;
    float bounce = 0.0f;
    nString sound;
};

/// write one value of a pair sheet into a pair
typedef void (*PairSetter)(MaterialPair& pair, const nString& cell);

/// the loaded table, made on first use
struct Data
{
    int materialCount = 0;
    Util::FixedArray<Material> materials;
    Util::FixedArray<MaterialPair> materialPairs;
};

Data&
TheData()
{
    static Data data;
    return data;
}

/// the table of a name; a fatal error when the file lacks it
const nXmlTable*
RequireTable(const nXmlSpreadSheet& sheet, const char* name)
{
    const nXmlTable* table = sheet.FindTable(name);
    if (nullptr == table)
    {
        n_error("Physics::MaterialTable::Setup(): table '%s' missing in '%s'!", name, FileName);
    }
    return table;
}

/// the pair record of two material types
MaterialPair&
Pair(int t0, int t1)
{
    Data& data = TheData();
    n_assert(t0 >= 0 && t0 < data.materialCount);
    n_assert(t1 >= 0 && t1 < data.materialCount);
    // Rows of the square lie one after another: with 3 materials, pair (1, 2) is record 5 and its
    // mirror (2, 1) is record 7.
    return data.materialPairs[t0 * data.materialCount + t1];
}

/// read the materials sheet
void
ReadMaterials(const nXmlTable* table)
{
    if (table->NumRows() < 2)
    {
        n_error("Physics::MaterialTable::Setup(): table 'materials' of '%s' has %d rows, at least 2 expected!",
                FileName, table->NumRows());
    }
    Data& data = TheData();
    // The first two rows hold no materials, so a sheet of 5 rows gives 3 materials and 9 pair
    // records.
    data.materialCount = table->NumRows() - 2;
    data.materials = Util::FixedArray<Material>(data.materialCount);
    // Fresh arrays replace the old ones, so a repeated Setup keeps no values from the previous
    // load.
    data.materialPairs = Util::FixedArray<MaterialPair>(data.materialCount * data.materialCount);
    for (int row = 2; row < table->NumRows(); row++)
    {
        Material& material = data.materials[row - 2];
        material.name = table->Cell(row, "Name").Get();
        material.density = table->Cell(row, "Density").Get().AsFloat();
    }
}

/// the material type a title cell of a pair sheet names; a fatal error when none
int
TitleToMaterialType(const nXmlTable* table, int row, int column)
{
    const nString& title = table->Cell(row, column).Get();
    // Titles are matched by name against the materials already read, not by their position in the
    // pair sheet.
    int t = Physics::MaterialTable::StringToMaterialType(title.Get());
    if (-1 == t)
    {
        n_error("Physics::MaterialTable::Setup(): table '%s' of '%s', cell (%d, %d): '%s' names no material!",
                table->GetName().Get(), FileName, row, column, title.Get());
    }
    return t;
}

/// read the upper triangle of a pair sheet into both orders of each pair
void
ReadPairTable(const nXmlTable* table, PairSetter setter)
{
    int materialCount = TheData().materialCount;
    // One title column comes on top of the materials, and two leading rows: 3 materials need
    // exactly 5 rows and 4 columns.
    if ((table->NumRows() != materialCount + 2) || (table->NumColumns() != materialCount + 1))
    {
        n_error("Physics::MaterialTable::Setup(): table '%s' of '%s' has %d rows and %d columns, %d and %d expected!",
                table->GetName().Get(), FileName, table->NumRows(), table->NumColumns(), materialCount + 2, materialCount + 1);
    }
    for (int r = 2; r < table->NumRows(); r++)
    {
        int t0 = TitleToMaterialType(table, r, 0);
        // Starts on the diagonal: row 2 reads from column 1, row 3 from column 2. With 3 materials
        // that is 3 + 2 + 1 = 6 cells, and whatever stands below the diagonal is ignored.
        for (int c = r - 1; c < table->NumColumns(); c++)
        {
            int t1 = TitleToMaterialType(table, 0, c);
            const nString& cell = table->Cell(r, c).Get();
            // The two calls write mirrored records; on the diagonal both hit the same one.
            setter(Pair(t0, t1), cell);
            setter(Pair(t1, t0), cell);
        }
    }
}
} // namespace

namespace Physics
{
void
MaterialTable::Setup()
{
    nXmlSpreadSheet materialDb;
    materialDb.SetFilename(FileName);
    materialDb.Open(nXmlSpreadSheet::Read);
    n_assert(materialDb.IsOpen());
    // The materials come first because the pair sheets are checked against their count and resolve
    // titles by their names.
    ReadMaterials(RequireTable(materialDb, "materials"));
    ReadPairTable(RequireTable(materialDb, "friction"),
        [](MaterialPair& pair, const nString& cell) { pair.friction = cell.AsFloat(); });
    ReadPairTable(RequireTable(materialDb, "bouncyness"),
        [](MaterialPair& pair, const nString& cell) { pair.bounce = cell.AsFloat(); });
    // This sheet is optional: without it the sound names stay empty, while a missing friction or
    // bounce sheet is an error.
    const nXmlTable* soundTable = materialDb.FindTable("sound");
    if (soundTable)
    {
        ReadPairTable(soundTable, [](MaterialPair& pair, const nString& cell) { pair.sound = cell; });
    }
    materialDb.Close();
}

int
MaterialTable::GetNumMaterials()
{
    return TheData().materialCount;
}

// Searches linearly, so the first of several equal names wins. A null name is compared as an empty
// one, and -1 means no match.
int
MaterialTable::StringToMaterialType(const char* name)
{
    const Data& data = TheData();
    const char* wanted = name ? name : "";
    for (int i = 0; i < data.materialCount; i++)
    {
        if (data.materials[i].name == wanted)
        {
            return i;
        }
    }
    return -1;
}

nString
MaterialTable::MaterialTypeToString(int t)
{
    // Accepts the -1 that StringToMaterialType returns for unknown names; other values outside the
    // table assert.
    if (-1 == t)
    {
        return "InvalidMaterial";
    }
    n_assert(t >= 0 && t < TheData().materialCount);
    return TheData().materials[t].name;
}

// Unlike MaterialTypeToString, this does not accept -1.
float
MaterialTable::GetDensity(int t)
{
    n_assert(t >= 0 && t < TheData().materialCount);
    return TheData().materials[t].density;
}

float
MaterialTable::GetFriction(int t0, int t1)
{
    return Pair(t0, t1).friction;
}

float
MaterialTable::GetBounce(int t0, int t1)
{
    return Pair(t0, t1).bounce;
}

// The reference points into the table, so it must not be kept across another Setup, which replaces
// the records.
const nString&
MaterialTable::GetCollisionSound(int t0, int t1)
{
    return Pair(t0, t1).sound;
}

} // namespace Physics

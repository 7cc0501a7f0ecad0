//------------------------------------------------------------------------------
//  tests/framework/physics/materialtabletest.cc
//------------------------------------------------------------------------------
#include "physics/materialtable.h"
#include "physics/server.h"
#include "support/materialsfile.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
using MaterialsFile::Worksheet;

/// a pair sheet of a name with its rows
Worksheet
Pairs(const char* name, std::vector<std::vector<std::string>> rows)
{
    // Row 0 holds the column titles, row 1 is skipped by the reader, and from row 2 on column 0
    // names the material. The rows are taken by value so that they can be moved into the sheet.
    return Worksheet{ name, std::move(rows) };
}

/// the materials A (1.5) and B ("2.5kg")
Worksheet
MaterialsAB()
{
    // The row "ignored" sits in the skipped second row and must not become a material, so A gets
    // index 0 and B index 1.
    return Worksheet{ "materials", { { "Name", "Density" }, { "ignored", "9" }, { "A", "1.5" }, { "B", "2.5kg" } } };
}

/// a friction sheet of A and B whose row B holds 0.4 left of the diagonal
Worksheet
FrictionAB()
{
    // The four values differ from one another, so a value read from the wrong cell shows up in the
    // result.
    return Pairs("friction", { { "", "A", "B" }, { "", "", "" }, { "A", "0.3", "0.6" }, { "B", "0.4", "0.7" } });
}

/// a bounce sheet of A and B with rows and columns in the other order
Worksheet
BounceBA()
{
    // The diagonal is that of the sheet as laid out, not of the material indices. Here the pair A
    // and B comes from B's row, where the cell is "x", and the 0.9 in A's row is the one left of
    // the diagonal.
    return Pairs("bouncyness", { { "", "B", "A" }, { "", "", "" }, { "B", "0.2", "x" }, { "A", "0.9", "0.05" } });
}

// Gives each test its own stay in the data environment, entered in SetUp and left in TearDown. A
// test first writes the material file and then calls the static MaterialTable::Setup, which reads
// it.
class MaterialTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test writes files
        // without the environment. TearDown is still called.
        ASSERT_TRUE(this->data.Enter());
    }
    void TearDown() override
    {
        this->data.Leave();
    }

    /// write the material file and check it with an independent XML parser
    void WriteTable(const std::vector<Worksheet>& sheets)
    {
        const std::filesystem::path file = this->data.DataFolder() / "tables/materials.xml";
        MaterialsFile::Write(file, sheets);
        // Needs xmllint on the path, since a command that cannot be found gives a non-zero status
        // too. An assertion that fails here returns from this helper, not from the test that
        // called it.
        ASSERT_EQ(0, std::system(("xmllint --noout " + file.string()).c_str()));
    }

    MaterialsFile::Data data;
};

TEST_F(MaterialTableTest, ReadsDensitiesAndTheUpperTriangleOfEachPairSheetByName)
{
    this->WriteTable({ MaterialsAB(), FrictionAB(), BounceBA(),
                       Pairs("sound", { { "", "A", "B" }, { "", "", "" }, { "A", "clang", "" }, { "B", "x", "thud" } }) });
    // The table is static state without an object, so Setup must follow the write; the queries
    // below read what it stored.
    Physics::MaterialTable::Setup();

    ASSERT_EQ(Physics::MaterialTable::GetNumMaterials(), 2);
    const int a = Physics::MaterialTable::StringToMaterialType("A");
    const int b = Physics::MaterialTable::StringToMaterialType("B");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetDensity(a), 1.5f);
    // the longest leading number counts
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetDensity(b), 2.5f);

    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetFriction(a, a), 0.3f);
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetFriction(b, b), 0.7f);
    // the 0.4 left of the diagonal is not read: both orders come from A's row
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetFriction(a, b), 0.6f);
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetFriction(b, a), 0.6f);

    // B is material 1 but stands in the first row and column of its sheet, so a lookup by position
    // instead of by title would return 0.05 here.
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetBounce(b, b), 0.2f);
    // a cell that is no number reads as 0
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetBounce(a, b), 0.0f);
    EXPECT_FLOAT_EQ(Physics::MaterialTable::GetBounce(a, a), 0.05f);

    EXPECT_STREQ(Physics::MaterialTable::GetCollisionSound(a, a).Get(), "clang");
    // B's row holds "x" for this pair, but that cell is left of the diagonal. The answer comes
    // from A's row, where the cell is empty.
    EXPECT_TRUE(Physics::MaterialTable::GetCollisionSound(b, a).IsEmpty());
    EXPECT_STREQ(Physics::MaterialTable::GetCollisionSound(b, b).Get(), "thud");

    EXPECT_STREQ(Physics::MaterialTable::MaterialTypeToString(b).Get(), "B");
    // The value -1 works in both directions: it turns into this fixed name, and an unknown name,
    // one in the wrong case or a null pointer turns into -1.
    EXPECT_STREQ(Physics::MaterialTable::MaterialTypeToString(-1).Get(), "InvalidMaterial");
    EXPECT_EQ(Physics::MaterialTable::StringToMaterialType("a"), -1);
    EXPECT_EQ(Physics::MaterialTable::StringToMaterialType(nullptr), -1);
}

TEST_F(MaterialTableTest, NamesAreCaseSensitiveAndTheSoundSheetIsOptional)
{
    MaterialsFile::WriteStandard(this->data.DataFolder());
    Physics::MaterialTable::Setup();
    const int wood = Physics::MaterialTable::StringToMaterialType("Wood");
    EXPECT_NE(wood, -1);
    EXPECT_EQ(Physics::MaterialTable::StringToMaterialType("wood"), -1);
    // A pair without a sound gives an empty string, not an error.
    EXPECT_TRUE(Physics::MaterialTable::GetCollisionSound(wood, wood).IsEmpty());
}

TEST_F(MaterialTableTest, ATableOfTwoRowsHasNoMaterials)
{
    // The title row and the skipped row leave 2 - 2 = 0 materials. A pair sheet needs two rows
    // more and one column more than there are materials, so two rows of one cell are the right
    // size here.
    this->WriteTable({ Worksheet{ "materials", { { "Name", "Density" }, { "", "" } } },
                       Pairs("friction", { { "" }, { "" } }), Pairs("bouncyness", { { "" }, { "" } }) });
    Physics::MaterialTable::Setup();
    EXPECT_EQ(Physics::MaterialTable::GetNumMaterials(), 0);
    EXPECT_EQ(Physics::MaterialTable::StringToMaterialType("Wood"), -1);
}

// One broken file: `name` becomes the suffix of the test's name, `sheets` is the content to write,
// and `message` is a regular expression that the output of the dying process must match.
struct MalformedMaterialsCase
{
    const char* name;
    std::vector<Worksheet> sheets;
    const char* message;
};

// Takes the data environment and WriteTable from the fixture and adds the parameter through
// WithParamInterface, because the fixture itself is not parameterised.
class MaterialTableDeathTest : public MaterialTableTest, public testing::WithParamInterface<MalformedMaterialsCase>
{
};

TEST_P(MaterialTableDeathTest, MalformedFilesStopNamingTableAndCell)
{
    this->WriteTable(GetParam().sheets);
    // The file is written before this line, in the parent process; the child that dies finds it on
    // disk.
    EXPECT_DEATH(Physics::MaterialTable::Setup(), GetParam().message);
}

// For two materials a pair sheet needs 2 + 2 = 4 rows and 2 + 1 = 3 columns, which are the sizes
// quoted in the messages. Cells are given as row and column counted from 0, so 'Z' in the title
// row is (0, 2) and 'b' in the last row is (3, 0). The sound sheet may be left out, but once
// present it is held to the same size. Parentheses are escaped because the messages are regular
// expressions.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialTableDeathTest,
    testing::Values(
        MalformedMaterialsCase{ "OneRow", { Worksheet{ "materials", { { "Name", "Density" } } }, FrictionAB(), BounceBA() },
                       "table 'materials' of 'data:tables/materials.xml' has 1 rows, at least 2 expected" },
        MalformedMaterialsCase{ "NoFriction", { MaterialsAB(), BounceBA() }, "table 'friction' missing" },
        MalformedMaterialsCase{ "NoBounce", { MaterialsAB(), FrictionAB() }, "table 'bouncyness' missing" },
        MalformedMaterialsCase{ "PairSheetTooShort",
                       { MaterialsAB(), Pairs("friction", { { "", "A", "B" }, { "", "", "" }, { "A", "1", "1" } }),
                         BounceBA() },
                       "table 'friction' .* has 3 rows and 3 columns, 4 and 3 expected" },
        MalformedMaterialsCase{ "SoundSheetTooNarrow",
                       { MaterialsAB(), FrictionAB(), BounceBA(),
                         Pairs("sound", { { "", "A" }, { "", "" }, { "A", "" }, { "B", "" } }) },
                       "table 'sound' .* has 4 rows and 2 columns, 4 and 3 expected" },
        MalformedMaterialsCase{ "UnknownColumnTitle",
                       { MaterialsAB(),
                         Pairs("friction", { { "", "A", "Z" }, { "", "", "" }, { "A", "1", "1" }, { "B", "1", "1" } }),
                         BounceBA() },
                       "table 'friction' .*, cell \\(0, 2\\): 'Z' names no material" },
        MalformedMaterialsCase{ "UnknownRowTitle",
                       { MaterialsAB(), FrictionAB(),
                         Pairs("bouncyness", { { "", "B", "A" }, { "", "", "" }, { "B", "1", "1" }, { "b", "1", "1" } }) },
                       "table 'bouncyness' .*, cell \\(3, 0\\): 'b' names no material" },
        MalformedMaterialsCase{ "NoDensityColumn", { Worksheet{ "materials", { { "Name" }, { "" }, { "A" } } } },
                       "invalid column title 'Density'" }),
    [](const testing::TestParamInfo<MalformedMaterialsCase>& info) { return std::string(info.param.name); });

TEST_F(MaterialTableTest, MissingFileStops)
{
    // Returns false without throwing if there is no such file, so the test does not depend on
    // whether the data folder came with one.
    std::filesystem::remove(this->data.DataFolder() / "tables/materials.xml");
    EXPECT_DEATH(Physics::MaterialTable::Setup(), "failed to open file 'data:tables/materials.xml'");
}

TEST_F(MaterialTableTest, TheServerNeedsWoodAndMetal)
{
    Ptr<Physics::Server> server = Physics::Server::Create();
    this->WriteTable({ MaterialsAB(), FrictionAB(), BounceBA() });
    // Both materials are missing from this table, so the message also shows that Wood is looked up
    // first. The failed Open happens in a child process, which leaves this server unopened for the
    // second attempt.
    EXPECT_DEATH(server->Open(), "names no material 'Wood'");
    // One material calls for pair sheets of 3 rows and 2 columns. The table is well formed, so
    // Open gets past reading it and past Wood, and stops at Metal.
    this->WriteTable({ Worksheet{ "materials", { { "Name", "Density" }, { "", "" }, { "Wood", "1" } } },
                       Pairs("friction", { { "", "Wood" }, { "", "" }, { "Wood", "1" } }),
                       Pairs("bouncyness", { { "", "Wood" }, { "", "" }, { "Wood", "1" } }) });
    EXPECT_DEATH(server->Open(), "names no material 'Metal'");
}
} // namespace

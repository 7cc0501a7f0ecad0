//------------------------------------------------------------------------------
//  tests/framework/loader/entityloaderbasetest.cc
//
//  The layer check every entity loader applies to its rows.
//------------------------------------------------------------------------------
#include "attr/typedattrid.h"
#include "core/ptr.h"
#include "db2/valuetable.h"
#include "loader/entityloaderbase.h"

#include <gtest/gtest.h>

namespace
{
// Tests the layer check in two steps: first the match of a semicolon-separated layer text against
// the active names, then the check that reads such a text from a table row. Both tests call static
// functions of the loader base, so they open no server or database. The helper turns a braced list
// of names into the array type those functions take.
Util::Array<nString> Layers(std::initializer_list<const char*> names)
{
    Util::Array<nString> layers;
    for (const char* name : names)
    {
        layers.Append(name);
    }
    return layers;
}

struct LayerCase
{
    const char* layers;
    // The list refers to an array of names that lives as long as the `cases` element it was
    // written in, so a case must not be copied out of the test.
    std::initializer_list<const char*> active;
    bool expected;
};
} // namespace

TEST(EntityLoaderBaseTest, ARowIsInLayersWhenOneOfItsLayersIsActive)
{
    // Names match whole and by case: 'Alp' does not find 'Alpha', nor 'a' the layer 'A'. Empty
    // parts do not disturb the match, so 'A;;B' still finds B.
    const LayerCase cases[] = {
        { "A;B", { "B" }, true },
        { "A;B", { "C" }, false },
        { "A;B", {}, false },
        { "A;;B", { "B" }, true },
        { ";A;", { "A" }, true },
        { "A;B", { "a", "b" }, false },
        { "Alpha", { "Alp" }, false },
        { "Al", { "Alpha" }, false },
        { "A;B", { "C", "A" }, true },
        { ";;", { "" }, false },
    };
    for (const LayerCase& c : cases)
    {
        EXPECT_EQ(Loader::EntityLoaderBase::IsInLayers(c.layers, Layers(c.active)), c.expected) << c.layers;
    }
}

TEST(EntityLoaderBaseTest, RowsWithoutLayersOrWithoutTheColumnAlwaysPass)
{
    Ptr<Db2::ValueTable> table = Db2::ValueTable::Create();
    Ptr<Db2::ValueTable> plain = Db2::ValueTable::Create();
    Attr::StringAttrId layersId("_Layers");
    Attr::StringAttrId idId("Id");
    table->BeginAddColumns();
    table->AddColumn(idId);
    table->AddColumn(layersId);
    table->EndAddColumns();
    plain->BeginAddColumns();
    plain->AddColumn(idId);
    plain->EndAddColumns();
    // Fills rows 0, 1 and 2; with B active, 'A;B' passes and 'C' is turned away.
    for (const char* layers : { "", "A;B", "C" })
    {
        table->SetString(layersId, table->AddRow(), layers);
    }
    plain->AddRow();

    Util::Array<nString> active = Layers({ "B" });
    EXPECT_TRUE(Loader::EntityLoaderBase::CheckLayers(table, 0, active));
    EXPECT_TRUE(Loader::EntityLoaderBase::CheckLayers(table, 1, active));
    EXPECT_FALSE(Loader::EntityLoaderBase::CheckLayers(table, 2, active));
    // Without the '_Layers' column the row passes even though the list of active layers is empty.
    EXPECT_TRUE(Loader::EntityLoaderBase::CheckLayers(plain, 0, Util::Array<nString>()));
}

//------------------------------------------------------------------------------
//  managers/categorymanager.cc
//------------------------------------------------------------------------------
#include "managers/categorymanager.h"
#include "application/app.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/dbserver.h"
#include "db2/filterset.h"
#include "db2/reader.h"
#include "db2/table.h"
#include "game/entity.h"
#include "kernel/nguid.h"
#include "managers/factorymanager.h"

namespace Managers
{
// Keeps one record per entity category in an array, and two dictionaries hold positions in that
// array: one from category name, one from attribute id. Activation fills the array and the
// template datasets from the static database; a later level load replaces the instance datasets
// from the game database and rebuilds the attribute index. Creation and copying append rows to
// these in-memory tables and return entries that point at them, and saving commits them. Searches
// look through the loaded rows first and then let the database add the matches it has beyond
// those. The level functions work on datasets of their own, apart from the loaded ones.
FrameworkImplementClass(Managers::CategoryManager, Game::Manager);
ImplementSingleton(Managers::CategoryManager);

namespace
{
// Built on the first call and shared by later ones. Being a function-local static, it does not
// depend on the order in which globals of other translation units are initialized.
const Attr::StringAttrId&
IdAttr()
{
    static const Attr::StringAttrId id("Id");
    return id;
}

const Attr::StringAttrId&
LevelAttr()
{
    static const Attr::StringAttrId id("_Level");
    return id;
}

const Attr::AttrId&
GuidAttr()
{
    static const Attr::AttrId id("Guid");
    return id;
}

// Asks the server on each call instead of keeping the pointer, so callers work with the game
// database the server has at that moment.
const Ptr<Db2::Database>&
GameDatabase()
{
    return Db2::DbServer::Instance()->GetGameDatabase();
}

/// a dataset over all columns of a table, filtered on one attribute and queried
Ptr<Db2::Dataset>
QueryTable(const Ptr<Db2::Table>& table, const Attr::Attribute& filterAttr)
{
    // Columns and filter have to be in place before PerformQuery, because they decide what the
    // query fetches.
    Ptr<Db2::Dataset> dataset = table->CreateDataset();
    dataset->AddAllTableColumns();
    dataset->Filter()->AddEqualCheck(filterAttr);
    dataset->PerformQuery(false);
    return dataset;
}
} // namespace

//------------------------------------------------------------------------------
CategoryManager::Category::Category() :
    isVirtual(false),
    isSpecial(false)
{
}

// Ask HasTemplateDataset first: a category with an empty template table name gets no dataset, and
// neither do the ones after a table that failed to load.
const Ptr<Db2::Dataset>&
CategoryManager::Category::GetTemplateDataset() const
{
    n_assert(this->HasTemplateDataset());
    return this->templateDataset;
}

// The instance dataset is set by LoadLevelInstances, so this asserts for every category until a
// level has been loaded.
const Ptr<Db2::Dataset>&
CategoryManager::Category::GetInstanceDataset() const
{
    n_assert(this->HasInstanceDataset());
    return this->instanceDataset;
}

// The result of a lookup without a match. IsValid tests the table pointer, which stays null here;
// the row index is not part of that test.
CategoryManager::Entry::Entry() :
    rowIndex(InvalidIndex)
{
}

// Holds a reference to the shared table and a row number, not a copy of the row, so a value
// written through GetValues is seen by every other entry of the same row.
CategoryManager::Entry::Entry(const nString& c, const Ptr<Db2::ValueTable>& v, IndexT r) :
    category(c),
    values(v),
    rowIndex(r)
{
}

//------------------------------------------------------------------------------
CategoryManager::CategoryManager() :
    categoryArray(0, 8),
    inBeginAddCategoryAttrs(false),
    curCategoryIndex(InvalidIndex)
{
    ConstructSingleton;
}

// The manager has to be deactivated before its last reference goes.
CategoryManager::~CategoryManager()
{
    n_assert(!this->IsActive());
    DestructSingleton;
}

void
CategoryManager::OnActivate()
{
    n_assert(Db2::DbServer::Instance()->IsStaticDatabaseOpen());
    Game::Manager::OnActivate();
    this->error.Clear();
    // Templates need the category records, so they are loaded after them and skipped when that
    // fails. Activation itself completes either way; the caller learns of a failure from GetError.
    if (this->LoadCategories())
    {
        this->LoadTemplates();
    }
    // Created even when loading failed, and afresh on each activation, so dummy rows do not carry
    // over from an earlier one.
    this->dummyValues = Db2::ValueTable::Create();
}

void
CategoryManager::OnDeactivate()
{
    // Drops the manager's references to the datasets without committing them. Pending instance
    // changes have to be written with SaveInstances before this, as it finds no categories
    // afterwards. The cleared array is also what LoadCategories asserts on the next activation.
    this->categoryArray.Clear();
    this->categoryIndex.Clear();
    this->attrIndex.Clear();
    Game::Manager::OnDeactivate();
}

//------------------------------------------------------------------------------
bool
CategoryManager::LoadCategories()
{
    static const Attr::StringAttrId nameId("CategoryName");
    static const Attr::BoolAttrId virtualId("IsVirtualCategory");
    static const Attr::BoolAttrId specialId("IsSpecialCategory");
    static const Attr::StringAttrId templateId("CategoryTemplateTable");
    static const Attr::StringAttrId instanceId("CategoryInstanceTable");

    // Rows are appended, so a second load without a deactivation in between would list the
    // categories twice.
    n_assert(this->categoryArray.IsEmpty());
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetStaticDatabase();
    // an empty file opens as a database without tables
    if (!db->HasTable("_Categories"))
    {
        this->error = Db2::DataError(db->GetFilename(), "no table '_Categories'");
        return false;
    }
    Ptr<Db2::Reader> reader = Db2::DbFactory::Instance()->CreateReader();
    reader->SetDatabase(db);
    reader->SetTableName("_Categories");
    if (!reader->Open())
    {
        this->error =
            Db2::DataError(db->GetFilename(), "CategoryManager::LoadCategories(): error opening _Category table!");
        return false;
    }
    SizeT numRows = reader->GetNumRows();
    if (numRows > 0)
    {
        this->categoryArray.Reserve(numRows);
        this->categoryIndex.Reserve(numRows);
    }
    for (IndexT rowIndex = 0; rowIndex < numRows; rowIndex++)
    {
        reader->SetToRow(rowIndex);
        Category cat;
        cat.name = reader->GetString(nameId);
        cat.isVirtual = reader->GetBool(virtualId);
        cat.isSpecial = reader->GetBool(specialId);
        cat.templateTableName = reader->GetString(templateId);
        cat.instanceTableName = reader->GetString(instanceId);
        // One unnamed row fails the whole load. Both containers are emptied again, so no half-read
        // category list stays behind.
        if (cat.name.IsEmpty())
        {
            nString reason;
            reason.Format("table '_Categories', row %d: the category has no name", rowIndex);
            this->error = Db2::DataError(db->GetFilename(), reason);
            reader->Close();
            this->categoryArray.Clear();
            this->categoryIndex.Clear();
            return false;
        }
        this->categoryArray.Append(cat);
        // The index of a category is its position in the array: the third row is appended at 2,
        // which is Size() 3 minus 1. attrIndex and curCategoryIndex store the same numbers, so
        // categories must not be reordered or removed one by one while they are in use.
        this->categoryIndex.Add(cat.name, this->categoryArray.Size() - 1);
    }
    reader->Close();
    return true;
}

// Shared by the template and the instance load, which pass their own database. A missing table
// 'Foo' of category 'Bar' gives "no table 'Foo' for the category 'Bar'" with the file name of that
// database.
bool
CategoryManager::CheckTable(const Ptr<Db2::Database>& db, const Category& cat, const nString& tableName)
{
    if (db->HasTable(tableName))
    {
        return true;
    }
    this->error = Db2::DataError(db->GetFilename(), "no table '" + tableName + "' for the category '" + cat.name + "'");
    return false;
}

// Reads whole tables, with no filter. An empty table name is a normal category without templates
// and is skipped. At a missing table the loop ends, so categories before it have their template
// dataset and later ones do not.
bool
CategoryManager::LoadTemplates()
{
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetStaticDatabase();
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        Category& cat = this->categoryArray[i];
        if (cat.templateTableName.IsValid())
        {
            if (!this->CheckTable(db, cat, cat.templateTableName))
            {
                return false;
            }
            Ptr<Db2::Dataset> dataset = db->GetTableByName(cat.templateTableName)->CreateDataset();
            dataset->AddAllTableColumns();
            dataset->PerformQuery(false);
            cat.templateDataset = dataset;
        }
    }
    return true;
}

// Each category's dataset is replaced, so uncommitted changes to the previous level's rows have to
// be saved first. When a table is missing, categories before it already hold the new level, later
// ones keep what they had, and the attribute index stays empty.
bool
CategoryManager::LoadLevelInstances(const nString& levelName)
{
    this->attrIndex.Clear();
    this->error.Clear();
    const Ptr<Db2::Database>& db = GameDatabase();
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        Category& cat = this->categoryArray[i];
        if (cat.instanceTableName.IsValid())
        {
            if (!this->CheckTable(db, cat, cat.instanceTableName))
            {
                return false;
            }
            cat.instanceDataset =
                QueryTable(db->GetTableByName(cat.instanceTableName), Attr::Attribute(LevelAttr(), levelName));
        }
    }
    // Has to follow the loop, because AddCategoryAttr adds columns just to categories that have an
    // instance dataset. The index pass after it may meet attributes that are already listed, which
    // AddToAttrIndex ignores.
    FactoryManager::Instance()->SetupCategoryAttrs();
    this->BuildAttrIndex();
    return true;
}

const Db2::DataError&
CategoryManager::GetError() const
{
    return this->error;
}

// Goes by the columns of the database tables, not by those of the loaded value tables. It adds to
// the index without clearing it, so attributes registered earlier in the level load remain.
void
CategoryManager::BuildAttrIndex()
{
    const Ptr<Db2::Database>& db = GameDatabase();
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        const Category& cat = this->categoryArray[i];
        if (cat.instanceTableName.IsValid())
        {
            const Ptr<Db2::Table>& table = db->GetTableByName(cat.instanceTableName);
            for (IndexT col = 0; col < table->GetNumColumns(); col++)
            {
                this->AddToAttrIndex(table->GetColumn(col).GetAttrId(), i);
            }
        }
    }
}

// Keeps each list free of duplicates, so a search visits a category once. If categories 0 and 2
// both have the attribute, its list becomes {0, 2}, and adding 2 again changes nothing.
void
CategoryManager::AddToAttrIndex(const Attr::AttrId& attrId, IndexT catIndex)
{
    IndexT listIndex = this->attrIndex.FindIndex(attrId);
    if (InvalidIndex == listIndex)
    {
        Util::Array<IndexT> list;
        list.Append(catIndex);
        this->attrIndex.Add(attrId, list);
        return;
    }
    // A reference, so the append below changes the list inside the dictionary and not a copy.
    Util::Array<IndexT>& list = this->attrIndex.ValueAtIndex(listIndex);
    if (InvalidIndex == list.FindIndex(catIndex))
    {
        list.Append(catIndex);
    }
}

//------------------------------------------------------------------------------
bool
CategoryManager::HasCategory(const nString& categoryName) const
{
    return this->categoryIndex.Contains(categoryName);
}

// Does no check of its own; callers make sure of the name with HasCategory. The reference points
// into categoryArray and must not be kept past OnDeactivate.
const CategoryManager::Category&
CategoryManager::GetCategory(const nString& categoryName) const
{
    return this->categoryArray[this->categoryIndex[categoryName]];
}

CategoryManager::Category&
CategoryManager::CategoryAt(const nString& categoryName)
{
    return this->categoryArray[this->categoryIndex[categoryName]];
}

bool
CategoryManager::HasTemplateTable(const nString& categoryName) const
{
    n_assert(categoryName.IsValid());
    // The order matters: GetCategory may be called just for a name that exists, and the short
    // circuit ensures that. An unknown name therefore gives false, while an empty one asserts.
    return this->HasCategory(categoryName) && this->GetCategory(categoryName).HasTemplateDataset();
}

void
CategoryManager::ExitWithoutTable(const nString& categoryName, const char* kind)
{
    // the game asks for its categories by name: one the static database lacks is damaged data
    nString reason;
    // One message serves both cases, an unknown name and a known category without the dataset. For
    // a category Foo and kind "a template" it ends in "Invalid Category Foo, no category of that
    // name with a template table".
    reason.Format("table '_Categories': Invalid Category %s, no category of that name with %s table",
                  categoryName.Get(), kind);
    Application::App::ExitOnDataError(Db2::DbServer::Instance()->GetStaticDatabase()->GetFilename(), reason);
}

// A missing table ends the program, so code that can do without one asks HasTemplateTable first.
const Ptr<Db2::ValueTable>&
CategoryManager::GetTemplateTable(const nString& categoryName) const
{
    if (!this->HasTemplateTable(categoryName))
    {
        ExitWithoutTable(categoryName, "a template");
    }
    return this->GetCategory(categoryName).GetTemplateDataset()->Values();
}

bool
CategoryManager::HasInstanceTable(const nString& categoryName) const
{
    n_assert(categoryName.IsValid());
    return this->HasCategory(categoryName) && this->GetCategory(categoryName).HasInstanceDataset();
}

// Also ends the program for a category that has an instance table but whose rows no level load has
// fetched yet. HasInstanceTable is the test to make beforehand.
const Ptr<Db2::ValueTable>&
CategoryManager::GetInstanceTable(const nString& categoryName) const
{
    if (!this->HasInstanceTable(categoryName))
    {
        ExitWithoutTable(categoryName, "an instance");
    }
    return this->GetCategory(categoryName).GetInstanceDataset()->Values();
}

// Sums the loaded tables, not the database: tables of 10 and 5 rows and one category without a
// dataset give 15. Rows of other levels count once a database search has brought them in.
SizeT
CategoryManager::GetNumInstances() const
{
    SizeT num = 0;
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        if (this->categoryArray[i].HasInstanceDataset())
        {
            num += this->categoryArray[i].instanceDataset->Values()->GetNumRows();
        }
    }
    return num;
}

//------------------------------------------------------------------------------
void
CategoryManager::BeginAddCategoryAttrs(const nString& categoryName)
{
    // The begin and end calls form a bracket around AddCategoryAttr and cannot be nested, since
    // there is one current category at a time.
    n_assert(!this->inBeginAddCategoryAttrs);
    n_assert(categoryName.IsValid());
    n_assert(this->HasCategory(categoryName));
    this->inBeginAddCategoryAttrs = true;
    this->curCategoryIndex = this->categoryIndex[categoryName];
    const Category& cat = this->categoryArray[this->curCategoryIndex];
    // A category without an instance dataset is accepted; the three calls of the bracket then
    // leave out the table work.
    if (cat.HasInstanceDataset())
    {
        cat.instanceDataset->Values()->BeginAddColumns();
    }
}

void
CategoryManager::AddCategoryAttr(const Attr::AttrId& attrId)
{
    n_assert(this->inBeginAddCategoryAttrs);
    const Category& cat = this->categoryArray[this->curCategoryIndex];
    if (cat.HasInstanceDataset())
    {
        // The column goes into both the value table in memory and the database table's column
        // list, each tested separately because either may have it already. Until the table's
        // column is committed, SearchDatabase skips the category for this attribute.
        const Ptr<Db2::ValueTable>& values = cat.instanceDataset->Values();
        if (!values->HasColumn(attrId))
        {
            values->AddColumn(attrId, true);
        }
        const Ptr<Db2::Table>& table = cat.instanceDataset->GetTable();
        if (!table->HasColumn(attrId))
        {
            table->AddColumn(Db2::Column(attrId, Db2::Column::Default));
        }
    }
    // Indexed right away, so the attribute leads searches to this category without waiting for
    // BuildAttrIndex.
    this->AddToAttrIndex(attrId, this->curCategoryIndex);
}

void
CategoryManager::EndAddCategoryAttrs()
{
    n_assert(this->inBeginAddCategoryAttrs);
    const Category& cat = this->categoryArray[this->curCategoryIndex];
    if (cat.HasInstanceDataset())
    {
        cat.instanceDataset->Values()->EndAddColumns();
    }
    // curCategoryIndex keeps its old value; this flag alone tells whether it may be used.
    this->inBeginAddCategoryAttrs = false;
}

void
CategoryManager::UpdateAttrIndex(const nString& categoryName)
{
    // catIndex has two meanings here: first the position of the name within the dictionary, then,
    // after ValueAtIndex, the position of the category in categoryArray. The assert has to stand
    // between the two.
    IndexT catIndex = this->categoryIndex.FindIndex(categoryName);
    n_assert(InvalidIndex != catIndex);
    catIndex = this->categoryIndex.ValueAtIndex(catIndex);
    const Ptr<Db2::Table>& table = this->categoryArray[catIndex].GetInstanceDataset()->GetTable();
    for (IndexT col = 0; col < table->GetNumColumns(); col++)
    {
        this->AddToAttrIndex(table->GetColumn(col).GetAttrId(), catIndex);
    }
}

//------------------------------------------------------------------------------
CategoryManager::Entry
CategoryManager::CreateNewInstance(const nString& categoryName, const Util::Array<Attr::Attribute>& attrs)
{
    n_assert(categoryName.IsValid());
    const Category& cat = this->GetCategory(categoryName);
    n_assert(cat.HasInstanceDataset());
    const Ptr<Db2::ValueTable>& values = cat.GetInstanceDataset()->Values();
    // The row exists in memory until SaveInstances commits the dataset.
    IndexT rowIndex = values->AddRow();
    for (IndexT i = 0; i < attrs.Size(); i++)
    {
        // A missing column is added to the value table alone; the database table and attrIndex are
        // not changed here. When attrs names an id twice, the later value stands.
        if (!values->HasColumn(attrs[i].GetAttrId()))
        {
            values->AddColumn(attrs[i].GetAttrId(), true);
        }
        values->SetAttr(attrs[i], rowIndex);
    }
    return Entry(categoryName, values, rowIndex);
}

// Callers may use the result without testing for InvalidIndex, because a missing id ends the
// program here. Use GetTemplateById where a miss is acceptable.
IndexT
CategoryManager::FindTemplateRow(const Category& cat, const nString& id) const
{
    const Ptr<Db2::ValueTable>& templValues = cat.GetTemplateDataset()->Values();
    n_assert_text(templValues->HasColumn(IdAttr()), "templValues->HasColumn(Attr::Id)");
    IndexT rowIndex = templValues->FindRowIndexByAttr(Attr::Attribute(IdAttr(), id));
    if (InvalidIndex == rowIndex)
    {
        // the game asks for its templates by id: one the static database lacks is damaged data
        nString reason;
        reason.Format("table '%s': CategoryManager::CreateInstance(): template id '%s' not found in category '%s'!",
                      cat.GetTemplateTableName().Get(), id.Get(), cat.GetName().Get());
        Application::App::ExitOnDataError(Db2::DbServer::Instance()->GetStaticDatabase()->GetFilename(), reason);
    }
    return rowIndex;
}

CategoryManager::Entry
CategoryManager::CreateInstanceFromTemplate(const nString& categoryName, const nString& id)
{
    n_assert(categoryName.IsValid());
    n_assert(id.IsValid());
    if (!this->HasCategory(categoryName))
    {
        n_error("CategoryManager::CreateInstanceFromTemplate: invalid cateory '%s'!", categoryName.Get());
    }
    const Category& cat = this->GetCategory(categoryName);
    n_assert(cat.HasTemplateDataset());
    n_assert(cat.HasInstanceDataset());
    IndexT templRow = this->FindTemplateRow(cat, id);
    const Ptr<Db2::ValueTable>& values = cat.GetInstanceDataset()->Values();
    // The last argument is the one CopyInstanceToCategory passes as createMissingColumns. With
    // false, template columns that the instance table lacks do not add columns to it.
    IndexT rowIndex = values->CopyExtRow(cat.GetTemplateDataset()->Values().GetRaw(), templRow, false);
    return Entry(categoryName, values, rowIndex);
}

// Like CreateInstanceFromTemplate, but the template and the new row may belong to different
// categories. Both have to exist, the source with templates and the target with a loaded instance
// dataset.
CategoryManager::Entry
CategoryManager::CreateInstance(const nString& categoryName, const nString& id, const nString& targetCategory)
{
    n_assert(categoryName.IsValid());
    n_assert(id.IsValid());
    n_assert(targetCategory.IsValid());
    const Category& srcCat = this->GetCategory(categoryName);
    const Category& dstCat = this->GetCategory(targetCategory);
    n_assert(srcCat.HasTemplateDataset());
    n_assert(dstCat.HasInstanceDataset());
    IndexT templRow = this->FindTemplateRow(srcCat, id);
    const Ptr<Db2::ValueTable>& values = dstCat.GetInstanceDataset()->Values();
    IndexT rowIndex = values->CopyExtRow(srcCat.GetTemplateDataset()->Values().GetRaw(), templRow, false);
    // The entry names the target, not the template's category, because DeleteInstance finds the
    // dataset through the entry's category name.
    return Entry(targetCategory, values, rowIndex);
}

// Works on the entry's own table without looking up a category, so it serves dummy entries as
// well.
CategoryManager::Entry
CategoryManager::CopyInstance(const Entry& source)
{
    n_assert(source.IsValid());
    IndexT rowIndex = source.GetValues()->CopyRow(source.GetRowIndex());
    return Entry(source.GetCategory(), source.GetValues(), rowIndex);
}

CategoryManager::Entry
CategoryManager::CopyInstanceToCategory(const Entry& source, const nString& targetCategory,
                                        bool createMissingColumns)
{
    n_assert(source.IsValid());
    n_assert(targetCategory.IsValid());
    const Category& dstCat = this->GetCategory(targetCategory);
    n_assert(dstCat.HasInstanceDataset());
    const Ptr<Db2::ValueTable>& values = dstCat.GetInstanceDataset()->Values();
    IndexT rowIndex =
        values->CopyExtRow(source.GetValues().GetRaw(), source.GetRowIndex(), createMissingColumns);
    // The copy can bring new columns just in this mode, so the index is left alone otherwise.
    if (createMissingColumns)
    {
        this->UpdateAttrIndex(targetCategory);
    }
    return Entry(targetCategory, values, rowIndex);
}

// The rows sit in a table that belongs to no category, which keeps them out of searches,
// GetNumInstances and SaveInstances. The table exists from OnActivate on.
CategoryManager::Entry
CategoryManager::CreateDummyInstance()
{
    IndexT rowIndex = this->dummyValues->AddRow();
    return Entry("_Dummy", this->dummyValues, rowIndex);
}

// Resolves the dataset by category name, so the entry has to carry the name of a loaded category;
// a dummy entry's "_Dummy" is not one the manager adds to its list.
const Ptr<Db2::Dataset>&
CategoryManager::InstanceDatasetOf(const Entry& entry) const
{
    const Category& cat = this->GetCategory(entry.GetCategory());
    n_assert(cat.HasInstanceDataset());
    return cat.GetInstanceDataset();
}

void
CategoryManager::DeleteInstance(const Entry& entry)
{
    // Fetched before the row is touched, so an entry of an unsuitable category asserts before
    // anything is marked as deleted.
    const Ptr<Db2::Dataset>& dataset = this->InstanceDatasetOf(entry);
    if (!entry.GetValues()->IsRowDeleted(entry.GetRowIndex()))
    {
        entry.GetValues()->DeleteRow(entry.GetRowIndex());
    }
    // Runs even when the row was already marked, and writes all deletions pending in this dataset,
    // not just that of this entry.
    dataset->CommitDeletedRows();
}

void
CategoryManager::SetInstanceEntity(const Entry& entry, Game::Entity* entity)
{
    entry.GetValues()->SetRowUserData(entry.GetRowIndex(), entity);
}

Game::Entity*
CategoryManager::GetInstanceEntity(const Entry& entry) const
{
    // The cast relies on SetInstanceEntity being the one place that sets the user data of these
    // rows; a pointer of another type stored there would be misread.
    return (Game::Entity*)entry.GetValues()->GetRowUserData(entry.GetRowIndex());
}

// Commits dataset by dataset, in category order. Dummy rows are left out because their table
// belongs to no dataset.
void
CategoryManager::SaveInstances()
{
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        if (this->categoryArray[i].HasInstanceDataset())
        {
            this->categoryArray[i].instanceDataset->CommitChanges(false);
        }
    }
}

//------------------------------------------------------------------------------
Util::Array<CategoryManager::Entry>
CategoryManager::GetInstancesByAttr(const Attr::Attribute& attr, bool onlyLoadedRows, bool firstOnly)
{
    // An attribute that no category is indexed for gives an empty result without touching a table.
    IndexT listIndex = this->attrIndex.FindIndex(attr.GetAttrId());
    if (InvalidIndex == listIndex)
    {
        return Util::Array<Entry>();
    }
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(attr);
    // Taken by value, so the list being searched stays the same whatever happens to the index
    // meanwhile.
    Util::Array<IndexT> candidates = this->attrIndex.ValueAtIndex(listIndex);
    return this->Search(candidates, attrs, onlyLoadedRows, firstOnly);
}

Util::Array<CategoryManager::Entry>
CategoryManager::GetInstancesByAttrs(const Util::Array<Attr::Attribute>& attrs, bool onlyLoadedRows,
                                     bool firstOnly)
{
    // Picks candidates by the columns of the loaded value tables instead of attrIndex, and a
    // category must have all of the attributes. Searching for A and B passes over a category that
    // has just A, since its rows could not match.
    Util::Array<IndexT> candidates;
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        const Category& cat = this->categoryArray[i];
        if (!cat.HasInstanceDataset())
        {
            continue;
        }
        const Ptr<Db2::ValueTable>& values = cat.instanceDataset->Values();
        bool hasAll = true;
        for (IndexT a = 0; hasAll && a < attrs.Size(); a++)
        {
            hasAll = values->HasColumn(attrs[a].GetAttrId());
        }
        if (hasAll)
        {
            candidates.Append(i);
        }
    }
    return this->Search(candidates, attrs, onlyLoadedRows, firstOnly);
}

Util::Array<CategoryManager::Entry>
CategoryManager::Search(const Util::Array<IndexT>& candidates, const Util::Array<Attr::Attribute>& attrs,
                        bool onlyLoadedRows, bool firstOnly)
{
    // The memory pass covers all candidates before the first database query. With firstOnly, a
    // loaded row of the last candidate therefore wins over a database row of the first, and
    // queries are avoided when any loaded row matches.
    Util::Array<Entry> result;
    Util::Array<Util::Array<IndexT>> foundRows;
    for (IndexT i = 0; i < candidates.Size(); i++)
    {
        // foundRows runs parallel to candidates: list i holds the loaded matches of candidate i,
        // which the database pass needs so as not to fetch them again. An empty list is appended
        // even for a category without matches, to keep the positions aligned.
        foundRows.Append(Util::Array<IndexT>());
        this->SearchMemory(candidates[i], attrs, firstOnly, result, foundRows.Back());
        if (firstOnly && !result.IsEmpty())
        {
            return result;
        }
    }
    if (!onlyLoadedRows)
    {
        for (IndexT i = 0; i < candidates.Size(); i++)
        {
            this->SearchDatabase(candidates[i], attrs, firstOnly, foundRows[i], result);
            if (firstOnly && !result.IsEmpty())
            {
                return result;
            }
        }
    }
    return result;
}

void
CategoryManager::SearchMemory(IndexT catIndex, const Util::Array<Attr::Attribute>& attrs, bool firstOnly,
                              Util::Array<Entry>& result, Util::Array<IndexT>& foundRows) const
{
    const Category& cat = this->categoryArray[catIndex];
    n_assert(cat.HasInstanceDataset());
    const Ptr<Db2::ValueTable>& values = cat.GetInstanceDataset()->Values();
    for (IndexT a = 0; a < attrs.Size(); a++)
    {
        const Attr::Attribute& attr = attrs[a];
        n_assert(cat.GetInstanceDataset()->Values()->HasColumn(attr.GetAttrId()));
    }
    // Replaces the content of foundRows but appends to result, which collects the matches of all
    // categories.
    foundRows = (1 == attrs.Size()) ? values->FindRowIndicesByAttr(attrs[0], firstOnly)
                                    : values->FindRowIndicesByAttrs(attrs, firstOnly);
    for (IndexT i = 0; i < foundRows.Size(); i++)
    {
        result.Append(Entry(cat.GetName(), values, foundRows[i]));
    }
}

bool
CategoryManager::SearchDatabase(IndexT catIndex, const Util::Array<Attr::Attribute>& attrs, bool firstOnly,
                                const Util::Array<IndexT>& foundRows, Util::Array<Entry>& result)
{
    const Category& cat = this->categoryArray[catIndex];
    n_assert(cat.HasInstanceDataset());
    const Ptr<Db2::Dataset>& dataset = cat.GetInstanceDataset();
    const Ptr<Db2::ValueTable>& values = dataset->Values();
    const Ptr<Db2::Table>& table = GameDatabase()->GetTableByName(cat.GetInstanceTableName());
    for (IndexT a = 0; a < attrs.Size(); a++)
    {
        const Attr::AttrId& id = attrs[a].GetAttrId();
        n_assert(cat.GetInstanceDataset()->Values()->HasColumn(attrs[a].GetAttrId()));
        // a column that exists only in memory has no rows to find in the database
        if (!table->HasColumn(id) || !table->GetColumn(id).IsCommitted())
        {
            return false;
        }
    }
    // Clears the level filter set by LoadLevelInstances, so the query reaches the rows of all
    // levels. The new filter stays on the dataset until the next search clears it.
    const Ptr<Db2::FilterSet>& filter = dataset->Filter();
    filter->Clear();
    for (IndexT a = 0; a < attrs.Size(); a++)
    {
        if (a > 0)
        {
            filter->AddAnd();
        }
        filter->AddEqualCheck(attrs[a]);
    }
    // Excludes rows the memory pass has found, which would otherwise be loaded a second time. For
    // attributes A and B and found rows 3 and 7 the filter reads: A and B and not (Guid of row 3
    // or Guid of row 7). The block makes the negation cover the whole list.
    if (!foundRows.IsEmpty())
    {
        filter->AddAnd();
        filter->AddNot();
        filter->BeginBlock();
        for (IndexT i = 0; i < foundRows.Size(); i++)
        {
            if (i > 0)
            {
                filter->AddOr();
            }
            filter->AddEqualCheck(Attr::Attribute(GuidAttr(), values->GetGuid(GuidAttr(), foundRows[i])));
        }
        filter->EndBlock();
    }
    // Has to be taken before the query, whose rows are added behind the existing ones. With 12
    // rows loaded and 3 new matches, the loop runs over rows 12 to 14.
    SizeT firstNewRow = values->GetNumRows();
    dataset->PerformQuery(true);
    for (IndexT rowIndex = firstNewRow; rowIndex < values->GetNumRows(); rowIndex++)
    {
        result.Append(Entry(cat.GetName(), values, rowIndex));
        // Limits the result, not the query: further matches are already in the value table and
        // stay there as loaded rows.
        if (firstOnly)
        {
            break;
        }
    }
    // True means that the query was made, even if it found nothing.
    return true;
}

//------------------------------------------------------------------------------
CategoryManager::Entry
CategoryManager::GetInstanceById(const nString& categoryName, const nString& id) const
{
    // Looks at loaded rows alone, without a database query. An unknown category ends the program
    // in GetInstanceTable, while an unknown id gives an empty entry.
    const Ptr<Db2::ValueTable>& values = this->GetInstanceTable(categoryName);
    IndexT rowIndex = values->FindRowIndexByAttr(Attr::Attribute(IdAttr(), id));
    return (InvalidIndex == rowIndex) ? Entry() : Entry(categoryName, values, rowIndex);
}

CategoryManager::Entry
CategoryManager::GetTemplateById(const nString& categoryName, const nString& id) const
{
    if (!this->HasTemplateTable(categoryName))
    {
        ExitWithoutTable(categoryName, "a template");
    }
    const Ptr<Db2::ValueTable>& values = this->GetTemplateTable(categoryName);
    IndexT rowIndex = values->FindRowIndexByAttr(Attr::Attribute(IdAttr(), id));
    // Unlike FindTemplateRow, a missing id is an ordinary answer here, so callers test IsValid.
    return (InvalidIndex == rowIndex) ? Entry() : Entry(categoryName, values, rowIndex);
}

CategoryManager::Entry
CategoryManager::FindTemplateByAttr(const Attr::Attribute& attr, const nString& categoryName) const
{
    // With a category name, just that category is searched. With an empty one, the candidates come
    // from attrIndex, which is filled during a level load; the attribute has to be in it, and each
    // candidate visited needs a template dataset, or GetTemplateDataset asserts.
    Util::Array<IndexT> candidates;
    if (categoryName.IsValid())
    {
        candidates.Append(this->categoryIndex[categoryName]);
    }
    else
    {
        candidates = this->attrIndex[attr.GetAttrId()];
    }
    for (IndexT i = 0; i < candidates.Size(); i++)
    {
        const Category& cat = this->categoryArray[candidates[i]];
        const Ptr<Db2::ValueTable>& values = cat.GetTemplateDataset()->Values();
        // a template table without the column has no matching row
        if (values->HasColumn(attr.GetAttrId()))
        {
            IndexT rowIndex = values->FindRowIndexByAttr(attr);
            if (InvalidIndex != rowIndex)
            {
                return Entry(cat.GetName(), values, rowIndex);
            }
        }
    }
    return Entry();
}

//------------------------------------------------------------------------------
Util::Array<Ptr<Db2::Dataset>>
CategoryManager::GetLevelDatasets(const nString& levelName) const
{
    // These datasets are separate from the ones held by the categories, so changes made through
    // them do not show in rows that are already loaded. The tables are not checked here; a level
    // load does that with CheckTable.
    Util::Array<Ptr<Db2::Dataset>> datasets;
    const Ptr<Db2::Database>& db = GameDatabase();
    for (IndexT i = 0; i < this->categoryArray.Size(); i++)
    {
        const Category& cat = this->categoryArray[i];
        if (cat.GetInstanceTableName().IsValid())
        {
            datasets.Append(
                QueryTable(db->GetTableByName(cat.GetInstanceTableName()), Attr::Attribute(LevelAttr(), levelName)));
        }
    }
    return datasets;
}

Ptr<Db2::Dataset>
CategoryManager::LevelRecordDataset(const nString& levelName, bool idOnly) const
{
    Ptr<Db2::Dataset> dataset = GameDatabase()->GetTableByName("_Instance_Levels")->CreateDataset();
    // The Id is enough to test for a record or to delete it. Copying or changing a record needs
    // all columns.
    if (idOnly)
    {
        dataset->AddColumn(IdAttr());
    }
    else
    {
        dataset->AddAllTableColumns();
    }
    dataset->Filter()->AddEqualCheck(Attr::Attribute(IdAttr(), levelName));
    dataset->PerformQuery(false);
    return dataset;
}

void
CategoryManager::DuplicateLevel(const nString& levelName, const nString& duplicateName)
{
    n_assert(levelName.IsValid());
    n_assert(duplicateName.IsValid());
    Util::Array<Ptr<Db2::Dataset>> datasets = this->GetLevelDatasets(levelName);
    for (IndexT i = 0; i < datasets.Size(); i++)
    {
        const Ptr<Db2::ValueTable>& values = datasets[i]->Values();
        // Fixed before the loop because CopyRow adds rows to the same table. With 3 rows the
        // copies become rows 3, 4 and 5; a live count would grow with each pass and the loop would
        // not end.
        SizeT numRows = values->GetNumRows();
        for (IndexT rowIndex = 0; rowIndex < numRows; rowIndex++)
        {
            IndexT copy = values->CopyRow(rowIndex);
            values->SetString(LevelAttr(), copy, duplicateName);
            // Each copy needs its own Guid, since SearchDatabase leaves out found rows by it: a
            // copy sharing its source's Guid would be left out along with the source.
            nGuid guid;
            guid.Generate();
            values->SetGuid(GuidAttr(), copy, guid);
        }
        datasets[i]->CommitChanges(false);
    }
    Ptr<Db2::Dataset> record = this->LevelRecordDataset(levelName, false);
    const Ptr<Db2::ValueTable>& valueTable = record->Values();
    // The source level must have a record in "_Instance_Levels", which is the template for the new
    // one; row 0 itself is not changed.
    n_assert(valueTable->GetNumRows());
    IndexT copy = valueTable->CopyRow(0);
    valueTable->SetString(IdAttr(), copy, duplicateName);
    record->CommitChanges(false);
}

void
CategoryManager::DeleteLevel(const nString& levelName)
{
    n_assert(levelName.IsValid());
    Util::Array<Ptr<Db2::Dataset>> datasets = this->GetLevelDatasets(levelName);
    for (IndexT i = 0; i < datasets.Size(); i++)
    {
        datasets[i]->Values()->DeleteAllRows();
        datasets[i]->CommitChanges(false);
    }
    Ptr<Db2::Dataset> record = this->LevelRecordDataset(levelName, true);
    // A level without a record is accepted, unlike in DuplicateLevel and RenameLevel, so leftover
    // instance rows can still be removed by level name.
    if (record->Values()->GetNumRows() > 0)
    {
        record->Values()->DeleteAllRows();
        record->CommitDeletedRows();
    }
}

void
CategoryManager::RenameLevel(const nString& levelName, const nString& newLevelName)
{
    n_assert(levelName.IsValid());
    n_assert(newLevelName.IsValid());
    Util::Array<Ptr<Db2::Dataset>> datasets = this->GetLevelDatasets(levelName);
    for (IndexT i = 0; i < datasets.Size(); i++)
    {
        const Ptr<Db2::ValueTable>& values = datasets[i]->Values();
        // The live row count is fine here, as renaming adds no rows.
        for (IndexT rowIndex = 0; rowIndex < values->GetNumRows(); rowIndex++)
        {
            values->SetString(LevelAttr(), rowIndex, newLevelName);
        }
        datasets[i]->CommitChanges(false);
    }
    Ptr<Db2::Dataset> record = this->LevelRecordDataset(levelName, false);
    const Ptr<Db2::ValueTable>& valueTable = record->Values();
    n_assert(valueTable->GetNumRows());
    const Ptr<Db2::Table>& table = record->GetTable();
    if (table->HasPrimaryColumn() && (table->GetPrimaryColumn().GetAttrId() == IdAttr()))
    {
        // rows are updated by their key, so a record keyed by its Id is replaced by a renamed copy
        IndexT copy = valueTable->CopyRow(0);
        valueTable->SetString(IdAttr(), copy, newLevelName);
        // Row 0 still carries the old name, the key under which its record is deleted; the copy
        // with the new name is committed together with the deletion below.
        valueTable->DeleteRow(0);
    }
    else
    {
        valueTable->SetString(IdAttr(), 0, newLevelName);
    }
    record->CommitChanges(false);
}

// Queries the database on each call and goes by the level record alone: instance rows that name
// the level do not make it exist.
bool
CategoryManager::LevelExists(const nString& levelName) const
{
    return this->LevelRecordDataset(levelName, true)->Values()->GetNumRows() > 0;
}
} // namespace Managers

#pragma once
//------------------------------------------------------------------------------
//  Managers::CategoryManager
//
//  The entity categories, read from the static database's "_Categories"
//  table. A category may have a template table in the static database
//  (ready-made attribute rows, named by "Id") and an instance table in the
//  game database (the placed entities of all levels, "_Level" names the
//  level of a row). The manager loads the templates on activation and the
//  instance rows of one level on LoadLevelInstances, hands out instance
//  rows as entries, collects the attribute columns the properties need, and
//  keeps an index from attribute id to the categories that have a column of
//  it. It also searches instance rows by attribute and manages the level
//  records of the game database.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "db2/dataerror.h"
#include "db2/dataset.h"
#include "db2/valuetable.h"
#include "game/manager.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Db2
{
class Database;
}
namespace Game
{
class Entity;
}

namespace Managers
{
class CategoryManager : public Game::Manager
{
    FrameworkDeclareClass(CategoryManager);
    DeclareSingleton(CategoryManager);

public:
    /// one row of "_Categories" with the datasets over its tables
    class Category
    {
    public:
        /// an empty category
        Category();

        /// the category name
        const nString& GetName() const;
        /// the virtual flag (kept, not interpreted)
        bool IsVirtual() const;
        /// the special flag (kept, not interpreted)
        bool IsSpecial() const;
        /// the template table name, empty when none
        const nString& GetTemplateTableName() const;
        /// the instance table name, empty when none
        const nString& GetInstanceTableName() const;
        /// true when the template dataset is set
        bool HasTemplateDataset() const;
        /// the template dataset
        const Ptr<Db2::Dataset>& GetTemplateDataset() const;
        /// true when the instance dataset is set
        bool HasInstanceDataset() const;
        /// the instance dataset
        const Ptr<Db2::Dataset>& GetInstanceDataset() const;

    private:
        friend class CategoryManager;

        nString name;
        bool isVirtual;
        bool isSpecial;
        nString templateTableName;
        nString instanceTableName;
        Ptr<Db2::Dataset> templateDataset;
        Ptr<Db2::Dataset> instanceDataset;
    };

    /// the address of one attribute row: category, table, row
    class Entry
    {
    public:
        /// an empty entry
        Entry();
        /// an entry of a row
        Entry(const nString& category, const Ptr<Db2::ValueTable>& values, IndexT rowIndex);

        /// true when the table is set
        bool IsValid() const;
        /// the category name ("_Dummy" for the dummy table)
        const nString& GetCategory() const;
        /// the table that holds the row
        const Ptr<Db2::ValueTable>& GetValues() const;
        /// the row
        IndexT GetRowIndex() const;

    private:
        nString category;
        Ptr<Db2::ValueTable> values;
        IndexT rowIndex;
    };

    /// constructor
    CategoryManager();

    /// load the categories and templates; the static database must be open; a table that cannot
    /// be read stops the loading and is kept as the error (GetError)
    void OnActivate() override;
    /// drop categories and indices
    void OnDeactivate() override;

    /// read "_Categories"; false with the error when the table is missing or cannot be read
    bool LoadCategories();
    /// load every template table; false with the error at the first one the static database lacks
    bool LoadTemplates();
    /// load the instance rows of a level, set up the category attributes, index the columns; false with
    /// the error, before the attributes are set up, when the game database lacks an instance table
    bool LoadLevelInstances(const nString& levelName);
    /// why the last activation or level load failed; empty after one that succeeded
    const Db2::DataError& GetError() const;

    /// true when a category of the name exists
    bool HasCategory(const nString& categoryName) const;
    /// the category of a name, which must exist
    const Category& GetCategory(const nString& categoryName) const;
    /// the number of categories
    SizeT GetNumCategories() const;
    /// a category by index, in "_Categories" row order
    const Category& GetCategoryByIndex(IndexT i) const;
    /// true when the category exists and has a template dataset
    bool HasTemplateTable(const nString& categoryName) const;
    /// the template value table
    const Ptr<Db2::ValueTable>& GetTemplateTable(const nString& categoryName) const;
    /// true when the category exists and has an instance dataset
    bool HasInstanceTable(const nString& categoryName) const;
    /// the instance value table
    const Ptr<Db2::ValueTable>& GetInstanceTable(const nString& categoryName) const;
    /// the rows of every instance table
    SizeT GetNumInstances() const;

    /// begin adding attribute columns to a category
    void BeginAddCategoryAttrs(const nString& categoryName);
    /// add an attribute column to the current category
    void AddCategoryAttr(const Attr::AttrId& attrId);
    /// end adding attribute columns
    void EndAddCategoryAttrs();
    /// index the database columns of a category's instance table
    void UpdateAttrIndex(const nString& categoryName);

    /// append an instance row filled with attributes
    Entry CreateNewInstance(const nString& categoryName, const Util::Array<Attr::Attribute>& attrs);
    /// append an instance row copied from a template
    Entry CreateInstanceFromTemplate(const nString& categoryName, const nString& id);
    /// append a row to the target's instance table, copied from a template of the source category
    Entry CreateInstance(const nString& categoryName, const nString& id, const nString& targetCategory);
    /// copy a row within its table
    Entry CopyInstance(const Entry& source);
    /// copy a row into another category's instance table
    Entry CopyInstanceToCategory(const Entry& source, const nString& targetCategory, bool createMissingColumns);
    /// append a row to the dummy table, which is never saved
    Entry CreateDummyInstance();
    /// delete a row and write the deletions at once
    void DeleteInstance(const Entry& entry);
    /// attach an entity to a row
    void SetInstanceEntity(const Entry& entry, Game::Entity* entity);
    /// the entity attached to a row, or null
    Game::Entity* GetInstanceEntity(const Entry& entry) const;
    /// commit the changes of every instance dataset
    void SaveInstances();

    /// instance rows whose column of the attribute has its value, in memory and optionally in the game database
    Util::Array<Entry> GetInstancesByAttr(const Attr::Attribute& attr, bool onlyLoadedRows, bool firstOnly);
    /// instance rows matching all attributes
    Util::Array<Entry> GetInstancesByAttrs(const Util::Array<Attr::Attribute>& attrs, bool onlyLoadedRows, bool firstOnly);
    /// the first loaded instance row of a category with the "Id", or an empty entry
    Entry GetInstanceById(const nString& categoryName, const nString& id) const;
    /// the first template row of a category with the "Id", or an empty entry
    Entry GetTemplateById(const nString& categoryName, const nString& id) const;
    /// the first template row matching the attribute, in one category or in the indexed ones
    Entry FindTemplateByAttr(const Attr::Attribute& attr, const nString& categoryName) const;
    /// queried datasets of every instance table, filtered on the level
    Util::Array<Ptr<Db2::Dataset>> GetLevelDatasets(const nString& levelName) const;
    /// copy a level's rows and record under a new name
    void DuplicateLevel(const nString& levelName, const nString& duplicateName);
    /// delete a level's rows and record
    void DeleteLevel(const nString& levelName);
    /// rename a level's rows and record
    void RenameLevel(const nString& levelName, const nString& newLevelName);
    /// true when "_Instance_Levels" has a record of the level
    bool LevelExists(const nString& levelName) const;

protected:
    /// destructor
    virtual ~CategoryManager();

private:
    /// end the program with the data error of a category the static database lacks, or its table of a kind
    [[noreturn]] static void ExitWithoutTable(const nString& categoryName, const char* kind);
    /// index the database columns of every instance table
    void BuildAttrIndex();
    /// add a category index to an attribute's list unless present
    void AddToAttrIndex(const Attr::AttrId& attrId, IndexT categoryIndex);
    /// keep the error of a category's table that a database lacks; false when it lacks it
    bool CheckTable(const Ptr<Db2::Database>& db, const Category& cat, const nString& tableName);
    /// the category record of an index, writable
    Category& CategoryAt(const nString& categoryName);
    /// the first template row of a category with the id; the fatal error names the category
    IndexT FindTemplateRow(const Category& cat, const nString& id) const;
    /// the entry's category's instance dataset
    const Ptr<Db2::Dataset>& InstanceDatasetOf(const Entry& entry) const;
    /// the memory pass of a search for one category
    void SearchMemory(IndexT catIndex, const Util::Array<Attr::Attribute>& attrs, bool firstOnly,
                      Util::Array<Entry>& result, Util::Array<IndexT>& foundRows) const;
    /// the database pass of a search for one category; false when it was skipped
    bool SearchDatabase(IndexT catIndex, const Util::Array<Attr::Attribute>& attrs, bool firstOnly,
                        const Util::Array<IndexT>& foundRows, Util::Array<Entry>& result);
    /// both passes over candidate categories
    Util::Array<Entry> Search(const Util::Array<IndexT>& candidates, const Util::Array<Attr::Attribute>& attrs,
                              bool onlyLoadedRows, bool firstOnly);
    /// a queried dataset over "_Instance_Levels" filtered on "Id"
    Ptr<Db2::Dataset> LevelRecordDataset(const nString& levelName, bool idOnly) const;

    Util::Array<Category> categoryArray;
    Util::Dictionary<nString, IndexT> categoryIndex;
    Util::Dictionary<Attr::AttrId, Util::Array<IndexT>> attrIndex;
    Ptr<Db2::ValueTable> dummyValues;
    bool inBeginAddCategoryAttrs;
    IndexT curCategoryIndex;
    Db2::DataError error;
};

//------------------------------------------------------------------------------
inline const nString&
CategoryManager::Category::GetName() const
{
    return this->name;
}

inline bool
CategoryManager::Category::IsVirtual() const
{
    return this->isVirtual;
}

inline bool
CategoryManager::Category::IsSpecial() const
{
    return this->isSpecial;
}

inline const nString&
CategoryManager::Category::GetTemplateTableName() const
{
    return this->templateTableName;
}

inline const nString&
CategoryManager::Category::GetInstanceTableName() const
{
    return this->instanceTableName;
}

inline bool
CategoryManager::Category::HasTemplateDataset() const
{
    return this->templateDataset.isvalid();
}

inline bool
CategoryManager::Category::HasInstanceDataset() const
{
    return this->instanceDataset.isvalid();
}

inline bool
CategoryManager::Entry::IsValid() const
{
    return this->values.isvalid();
}

inline const nString&
CategoryManager::Entry::GetCategory() const
{
    return this->category;
}

inline const Ptr<Db2::ValueTable>&
CategoryManager::Entry::GetValues() const
{
    return this->values;
}

inline IndexT
CategoryManager::Entry::GetRowIndex() const
{
    return this->rowIndex;
}

inline SizeT
CategoryManager::GetNumCategories() const
{
    return this->categoryArray.Size();
}

inline const CategoryManager::Category&
CategoryManager::GetCategoryByIndex(IndexT i) const
{
    return this->categoryArray[i];
}
} // namespace Managers

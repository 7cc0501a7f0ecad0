//------------------------------------------------------------------------------
//  managers/scripttemplatemanager.cc
//------------------------------------------------------------------------------
#include "managers/scripttemplatemanager.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "db2/reader.h"
#include "story/scripttable.h"

namespace Managers
{
// Holds a set of opened script tables by name and answers lookups of block indices by table and
// guid. OpenTable reads from the static database and adds to the set, and deactivation closes and
// forgets everything in it. The two block lookups demand that the table is open, while
// GetTableReader and HasTable can be asked about any name.
FrameworkImplementClass(Managers::ScriptTemplateManager, Game::Manager);
ImplementSingleton(Managers::ScriptTemplateManager);

ScriptTemplateManager::ScriptTemplateManager()
{
    ConstructSingleton;
}

ScriptTemplateManager::~ScriptTemplateManager()
{
    // Deactivation must come first, since that is where the tables are closed.
    n_assert(!this->IsActive());
    DestructSingleton;
}

void
ScriptTemplateManager::OnActivate()
{
    this->OnSetupTables();
    Game::Manager::OnActivate();
}

void
ScriptTemplateManager::OnDeactivate()
{
    this->CloseAllTables();
    Game::Manager::OnDeactivate();
}

bool
ScriptTemplateManager::HasBlockIndices(const nString& tableName, const nGuid& guid) const
{
    n_assert2(this->reader.Contains(tableName),
        ("ScriptTemplateManager::HasBlockIndices: missing table " + tableName).Get());
    return this->reader[tableName]->ContainsGuid(guid);
}

// Both the table and the guid must exist; ask HasBlockIndices when the guid may be missing. Do not
// keep the returned reference across a reload or close of the table.
const Util::Array<int>&
ScriptTemplateManager::GetBlockIndices(const nString& tableName, const nGuid& guid) const
{
    n_assert2(this->reader.Contains(tableName),
        ("ScriptTemplateManager::GetBlockIndices: missing table " + tableName).Get());
    n_assert2(this->reader[tableName]->ContainsGuid(guid),
        ("ScriptTemplateManager::GetBlockIndices: missing entry with guid " + guid.AsString() + " from table " +
            tableName).Get());
    return this->reader[tableName]->GetBlock(guid);
}

Db2::Reader*
ScriptTemplateManager::GetTableReader(const nString& tableName) const
{
    IndexT index = this->reader.FindIndex(tableName);
    if (InvalidIndex == index)
    {
        // A table that is not open gives null here instead of an assert, so callers have to test
        // the result.
        return nullptr;
    }
    return this->reader.ValueAtIndex(index)->GetReader().get();
}

bool
ScriptTemplateManager::HasTable(const nString& tableName) const
{
    return this->reader.Contains(tableName);
}

void
ScriptTemplateManager::OpenTable(const nString& tableName, const Attr::AttrId& blockAttrId)
{
    // A second call for the same name changes nothing, even with a different block attribute; the
    // first one stays in force.
    if (this->reader.Contains(tableName))
    {
        return;
    }
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetStaticDatabase();
    n_assert(db->HasTable(tableName));
    Ptr<Story::ScriptTable> table = Story::ScriptTable::Create();
    table->SetTableName(tableName);
    table->SetBlockAttrId(blockAttrId);
    table->Open();
    this->reader.Add(tableName, table);
}

void
ScriptTemplateManager::ReloadTable(const nString& tableName)
{
    n_assert(this->reader.Contains(tableName));
    // The same table object is closed and opened again, so its name, block attribute and place in
    // the set remain.
    Story::ScriptTable* table = this->reader[tableName];
    table->Close();
    table->Open();
}

void
ScriptTemplateManager::OnSetupTables()
{
}

void
ScriptTemplateManager::CloseAllTables()
{
    for (IndexT i = 0; i < this->reader.Size(); i++)
    {
        this->reader.ValueAtIndex(i)->Close();
    }
    this->reader.Clear();
}

// Tables that were opened by direct OpenTable calls are closed too, and they return only if
// OnSetupTables opens them.
void
ScriptTemplateManager::ReopenAllTables()
{
    this->CloseAllTables();
    this->OnSetupTables();
}
} // namespace Managers

#pragma once
//------------------------------------------------------------------------------
//  Managers::ScriptTemplateManager
//
//  Keeps the story's script tables open by table name: each table of the
//  static database is grouped into blocks by the guid of a block
//  attribute, and callers ask for a block's row indices or read the rows
//  through the table's reader. Deactivation closes every table.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"
#include "kernel/nguid.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Db2
{
class Reader;
}

namespace Story
{
class ScriptTable;
}

namespace Managers
{
class ScriptTemplateManager : public Game::Manager
{
    FrameworkDeclareClass(ScriptTemplateManager);
    DeclareSingleton(ScriptTemplateManager);

public:
    /// constructor
    ScriptTemplateManager();

    /// set up the tables, then activate
    void OnActivate() override;
    /// close every table, then deactivate
    void OnDeactivate() override;

    /// true when the open table has a block of the guid; the table must be open
    virtual bool HasBlockIndices(const nString& tableName, const nGuid& guid) const;
    /// the row indices of a block; the table must be open and have the block
    virtual const Util::Array<int>& GetBlockIndices(const nString& tableName, const nGuid& guid) const;
    /// the reader of an open table, null when the table is not open
    virtual Db2::Reader* GetTableReader(const nString& tableName) const;
    /// true when a table of the name is open
    virtual bool HasTable(const nString& tableName) const;
    /// open a table of the static database, grouped by a block attribute; an open table is kept
    virtual void OpenTable(const nString& tableName, const Attr::AttrId& blockAttrId);
    /// close and open an open table again, reading its rows anew
    virtual void ReloadTable(const nString& tableName);
    /// where an application opens its tables; opens none
    virtual void OnSetupTables();

    /// close every open table
    void CloseAllTables();
    /// close every table, then set them up again
    void ReopenAllTables();

protected:
    /// destructor
    virtual ~ScriptTemplateManager();

private:
    Util::Dictionary<nString, Ptr<Story::ScriptTable>> reader;
};
} // namespace Managers

//------------------------------------------------------------------------------
//  managers/globalattrsmanager.cc
//------------------------------------------------------------------------------
#include "managers/globalattrsmanager.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/dbserver.h"
#include "db2/reader.h"
#include "db2/table.h"
#include "db2/writer.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Managers
{
// Keeps a set of typed attributes in memory and moves it to and from a single table row of the
// game database. The setters and the two lookups work on the container alone; only LoadAttributes
// and SaveAttributes read or write the table. Loading turns each column into an attribute through
// LoadValue, which ends in the matching setter, and saving turns the attributes back into columns.
// Both need an open game database, which OnActivate checks before it loads and a direct caller has
// to ensure.
FrameworkImplementClass(Managers::GlobalAttrsManager, Game::Manager);
ImplementSingleton(Managers::GlobalAttrsManager);

namespace
{
const char* const GlobalsTable = "_Globals";
}

GlobalAttrsManager::GlobalAttrsManager()
{
    ConstructSingleton;
}

GlobalAttrsManager::~GlobalAttrsManager()
{
    DestructSingleton;
}

// Also serves as the reload after a database switch: SaveGameManager calls it again once another
// game database is open.
void
GlobalAttrsManager::OnActivate()
{
    Game::Manager::OnActivate();
    // Cleared even when no database is open, so values of an earlier game do not carry over into
    // this activation.
    this->attrs.Clear();
    if (Db2::DbServer::Instance()->IsGameDatabaseOpen())
    {
        this->LoadAttributes();
    }
}

// Like the other setters, this changes memory only. The value reaches the database at the next
// SaveAttributes and is lost if LoadAttributes or OnActivate runs before that.
void
GlobalAttrsManager::SetInt(const Attr::AttrId& attrId, int val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetFloat(const Attr::AttrId& attrId, float val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetBool(const Attr::AttrId& attrId, bool val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetVector3(const Attr::AttrId& attrId, const vector3& val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetVector4(const Attr::AttrId& attrId, const vector4& val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetString(const Attr::AttrId& attrId, const nString& val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetMatrix44(const Attr::AttrId& attrId, const matrix44& val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetGuid(const Attr::AttrId& attrId, const nGuid& val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

void
GlobalAttrsManager::SetBlob(const Attr::AttrId& attrId, const Util::Blob& val)
{
    this->attrs.SetAttr(Attr::Attribute(attrId, val));
}

bool
GlobalAttrsManager::HasAttr(const Attr::AttrId& attrId) const
{
    return this->attrs.HasAttr(attrId);
}

// The result is a reference, so do not hold it across a load, which clears the container. Ask
// HasAttr first when the id may be absent.
const Attr::Attribute&
GlobalAttrsManager::GetAttr(const Attr::AttrId& attrId) const
{
    return this->attrs.GetAttr(attrId);
}

void
GlobalAttrsManager::LoadAttributes()
{
    // The old values go before the table is opened, so both early returns below leave the
    // container empty instead of mixing two games.
    this->attrs.Clear();
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetGameDatabase();
    Ptr<Db2::Reader> reader = Db2::DbFactory::Instance()->CreateReader();
    reader->SetDatabase(db);
    reader->SetTableName(GlobalsTable);
    if (!reader->Open())
    {
        n_warning("Managers::GlobalAttrsManager: %s The global attributes keep their defaults.\n",
                  reader->GetError().Get());
        return;
    }
    // With 0 rows there is nothing to read, and with 2 the choice between them would be arbitrary.
    // The reader is already open here, so this path has to close it.
    if (1 != reader->GetNumRows())
    {
        n_warning("Managers::GlobalAttrsManager: table '%s' of '%s' has %d rows instead of one, the global "
                  "attributes keep their defaults.\n",
                  GlobalsTable, db->GetFilename().Get(), reader->GetNumRows());
        reader->Close();
        return;
    }
    reader->SetToRow(0);

    // the reader reads every column of the stored table, in the table's order
    const Ptr<Db2::Table>& table = db->GetTableByName(GlobalsTable);
    for (IndexT i = 0; i < table->GetNumColumns(); i++)
    {
        this->LoadValue(table->GetColumn(i).GetAttrId(), reader);
    }
    reader->Close();
}

// The reader must be open and set to a row. The value type of the id selects both the getter and
// the setter, so an IntType column goes through GetInt and SetInt.
void
GlobalAttrsManager::LoadValue(const Attr::AttrId& attrId, const Db2::Reader* reader)
{
    switch (attrId.GetValueType())
    {
        case Attr::IntType: this->SetInt(attrId, reader->GetInt(attrId)); break;
        case Attr::FloatType: this->SetFloat(attrId, reader->GetFloat(attrId)); break;
        case Attr::BoolType: this->SetBool(attrId, reader->GetBool(attrId)); break;
        case Attr::Vector3Type: this->SetVector3(attrId, reader->GetVector3(attrId)); break;
        case Attr::Vector4Type: this->SetVector4(attrId, reader->GetVector4(attrId)); break;
        case Attr::StringType: this->SetString(attrId, reader->GetString(attrId)); break;
        case Attr::Matrix44Type: this->SetMatrix44(attrId, reader->GetMatrix44(attrId)); break;
        case Attr::BlobType: this->SetBlob(attrId, reader->GetBlob(attrId)); break;
        case Attr::GuidType: this->SetGuid(attrId, reader->GetGuid(attrId)); break;
        // A value type without a case is skipped, and its column leaves no attribute behind.
        default: break;
    }
}

void
GlobalAttrsManager::SaveAttributes()
{
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetGameDatabase();
    // The table is rebuilt from nothing, because its columns are the attributes held now; columns
    // of attributes that are no longer held would otherwise remain.
    if (db->HasTable(GlobalsTable))
    {
        db->DeleteTable(GlobalsTable);
    }
    Ptr<Db2::Writer> writer = Db2::DbFactory::Instance()->CreateWriter();
    writer->SetDatabase(db);
    writer->SetTableName(GlobalsTable);
    const Util::Dictionary<Attr::AttrId, Attr::Attribute>& all = this->attrs.GetAttrs();
    // Without attributes there is no column to define, so the save ends with the table removed and
    // the writer never opened.
    if (all.IsEmpty())
    {
        return;
    }
    for (IndexT i = 0; i < all.Size(); i++)
    {
        writer->AddColumn(Db2::Column(all.KeyAtIndex(i), Db2::Column::Default));
    }
    // The old table is gone by now, so a failed open is treated as fatal. The call stands outside
    // the assert so that it still runs where asserts expand to nothing.
    bool success = writer->Open();
    n_assert(success);
    writer->BeginRow();
    for (IndexT i = 0; i < all.Size(); i++)
    {
        const Attr::Attribute& attr = all.ValueAtIndex(i);
        const Attr::AttrId& attrId = attr.GetAttrId();
        // Mirrors the switch in LoadValue; a new value type needs a case in both, or it is lost on
        // one of the two ways.
        switch (attr.GetValueType())
        {
            case Attr::IntType: writer->SetInt(attrId, attr.GetInt()); break;
            case Attr::FloatType: writer->SetFloat(attrId, attr.GetFloat()); break;
            case Attr::BoolType: writer->SetBool(attrId, attr.GetBool()); break;
            case Attr::Vector3Type: writer->SetVector3(attrId, attr.GetVector3()); break;
            case Attr::Vector4Type: writer->SetVector4(attrId, attr.GetVector4()); break;
            case Attr::StringType: writer->SetString(attrId, attr.GetString()); break;
            case Attr::Matrix44Type: writer->SetMatrix44(attrId, attr.GetMatrix44()); break;
            case Attr::BlobType: writer->SetBlob(attrId, attr.GetBlob()); break;
            case Attr::GuidType: writer->SetGuid(attrId, attr.GetGuid()); break;
            default: break;
        }
    }
    writer->EndRow();
    writer->Close();
}
} // namespace Managers

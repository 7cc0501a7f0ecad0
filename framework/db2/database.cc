//------------------------------------------------------------------------------
//  db2/database.cc
//------------------------------------------------------------------------------
#include "db2/database.h"
#include "db2/table.h"

namespace Db2
{
// Keeps a database's settings, error text, open flag and table list, and leaves the file itself to
// a derived class. Open has to come before any table lookup or change, and Close empties the list
// again. Attaching, detaching, beginning and ending a transaction raise an error here and need an
// override, while FailTransaction already works on the shared depth and failed flag.
FrameworkImplementClass(Db2::Database, Foundation::RefCounted);

Database::Database() :
    ignoreUnknownColumns(false),
    exclusive(false),
    accessMode(ReadWriteExisting),
    isOpen(false),
    tables(8, 8),
    transactionDepth(0),
    transactionFailed(false)
{
}

Database::~Database()
{
    // A destructor would reach only this class's Close, not an override, so the owner has to close
    // before dropping the last reference.
    n_assert(!this->IsOpen());
}

void
Database::SetFilename(const nString& n)
{
    this->filename = n;
}

const nString&
Database::GetFilename() const
{
    return this->filename;
}

void
Database::SetAccessMode(AccessMode m)
{
    this->accessMode = m;
}

Database::AccessMode
Database::GetAccessMode() const
{
    return this->accessMode;
}

void
Database::SetExclusiveMode(bool b)
{
    this->exclusive = b;
}

bool
Database::GetExclusiveMode() const
{
    return this->exclusive;
}

void
Database::SetIgnoreUnknownColumns(bool b)
{
    this->ignoreUnknownColumns = b;
}

bool
Database::GetIgnoreUnknownColumns() const
{
    return this->ignoreUnknownColumns;
}

bool
Database::IsOpen() const
{
    return this->isOpen;
}

const nString&
Database::GetError() const
{
    return this->error;
}

void
Database::SetError(const nString& err)
{
    this->error = err;
}

IndexT
Database::FindTableIndex(const nString& tableName) const
{
    n_assert(tableName.IsValid());
    n_assert(this->IsOpen());
    for (IndexT i = 0; i < this->tables.Size(); i++)
    {
        if (this->tables[i]->GetName() == tableName)
        {
            return i;
        }
    }
    return InvalidIndex;
}

bool
Database::HasTable(const nString& tableName) const
{
    return InvalidIndex != this->FindTableIndex(tableName);
}

const Ptr<Table>&
Database::GetTableByName(const nString& tableName) const
{
    // An unlisted name would make InvalidIndex the subscript, so a caller that is unsure has to
    // ask HasTable first.
    return this->tables[this->FindTableIndex(tableName)];
}

SizeT
Database::GetNumTables() const
{
    n_assert(this->IsOpen());
    return this->tables.Size();
}

const Ptr<Table>&
Database::GetTableByIndex(IndexT i) const
{
    n_assert(this->IsOpen());
    return this->tables[i];
}

bool
Database::Open()
{
    n_assert(!this->IsOpen());
    this->isOpen = true;
    return true;
}

void
Database::Close()
{
    n_assert(this->IsOpen());
    for (IndexT i = 0; i < this->tables.Size(); i++)
    {
        // Passes false where DeleteTable passes true: the table is let go but stays in the stored
        // database. This runs before Clear, which gives up the list's references.
        this->tables[i]->Disconnect(false);
    }
    this->tables.Clear();
    this->isOpen = false;
}

bool
Database::AttachDatabase(const nString& /*filename*/, const nString& /*dbName*/)
{
    n_error("Database::AttachDatabase called!");
}

void
Database::DetachDatabase(const nString& /*dbName*/)
{
    n_error("Database::DetachDatabase() called!");
}

void
Database::BeginTransaction()
{
    n_error("Database::BeginTransaction() called!");
}

bool
Database::EndTransaction()
{
    n_error("Database::EndTransaction() called!");
}

void
Database::FailTransaction(const nString& reason)
{
    if (!this->transactionFailed)
    {
        this->error = reason;
    }
    // Outside a transaction the depth is 0 and the flag stays false, so each call replaces the
    // error. At depth 1 or more the first reason sticks: after "a" and then "b" the error is still
    // "a".
    this->transactionFailed = this->transactionDepth > 0;
}

bool
Database::IsTransactionFailed() const
{
    return this->transactionFailed;
}

void
Database::AddTable(const Ptr<Table>& table)
{
    n_assert(this->IsOpen());
    n_assert(0 != table);
    n_assert(!this->HasTable(table->GetName()));
    // Listed before Connect, so a lookup by name already finds the table while it is being
    // created.
    this->tables.Append(table);
    table->Connect(this, Table::ForceCreate, false);
}

void
Database::DeleteTable(const nString& tableName)
{
    IndexT tableIndex = this->FindTableIndex(tableName);
    n_assert(InvalidIndex != tableIndex);
    // Has to come before EraseIndex, which removes the list's reference and shifts the later
    // indices.
    this->tables[tableIndex]->Disconnect(true);
    this->tables.EraseIndex(tableIndex);
}
} // namespace Db2

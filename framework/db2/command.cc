//------------------------------------------------------------------------------
//  db2/command.cc
//------------------------------------------------------------------------------
#include "db2/command.h"
#include "db2/database.h"
#include "db2/valuetable.h"

namespace Db2
{
// Holds the text, database, value table and error text that a derived statement class works from,
// and leaves running the statement to that class. CompileAndExecute goes through the virtual
// Compile, so an override that returns false stops it before Execute.
Command::~Command()
{
}

bool
Command::Compile(const Ptr<Database>& db, const nString& cmd, const Ptr<ValueTable>& valTable)
{
    n_assert(0 != db);
    n_assert(cmd.IsValid());
    this->sqlCommand = cmd;
    this->database = db;
    // A null table is accepted, and replaces the one given to an earlier Compile.
    this->valueTable = valTable;
    return true;
}

bool
Command::CompileAndExecute(const Ptr<Database>& db, const nString& cmd, const Ptr<ValueTable>& valTable)
{
    if (this->Compile(db, cmd, valTable))
    {
        return this->Execute();
    }
    return false;
}

// Changes the stored text only; Compile is not run again from here.
void
Command::SetSqlCommand(const nString& cmd)
{
    n_assert(cmd.IsValid());
    this->sqlCommand = cmd;
}

const nString&
Command::GetSqlCommand() const
{
    return this->sqlCommand;
}

const nString&
Command::GetError() const
{
    return this->error;
}

void
Command::SetError(const nString& err)
{
    this->error = err;
}

const Ptr<Database>&
Command::GetDatabase() const
{
    return this->database;
}

const Ptr<ValueTable>&
Command::GetValueTable() const
{
    return this->valueTable;
}
} // namespace Db2

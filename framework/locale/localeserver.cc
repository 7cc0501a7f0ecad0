//------------------------------------------------------------------------------
//  locale/localeserver.cc
//------------------------------------------------------------------------------
#include "locale/localeserver.h"
#include "attr/attrid.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/reader.h"
#include "foundation/calllog.h"
#include "kernel/nfile.h"
#include "kernel/nfileserver2.h"
#include "xml/nxmlspreadsheet.h"

#include <cstring>

namespace Locale
{
// Keeps a dictionary from text id to text, filled from database tables and spreadsheets, and
// answers lookups from it. A formatted lookup runs in three steps: ParseIdString learns the
// argument types from the id, the variable arguments are read by those types, and
// ParseLocalizedText fills them into the text through AppendArgument. These steps share the
// argument dictionaries and lastError as members, and the next formatted call overwrites them.
// Lookups and spreadsheet loading assert that the server is open. Ids without a text gather in a
// list that can be loaded from and saved to a log file.
FrameworkImplementClass(Locale::LocaleServer, Foundation::RefCounted);
ImplementSingleton(Locale::LocaleServer);

namespace
{
const char* const UnlocalizedTextLog = "bin:unlocalizedtext.log";
/// longest line of the unlocalized text log, the line break not counted
const int MaxLogLineLength = 1023;
/// more digits than this are no argument index
const int MaxIndexDigits = 9;

/// parse the decimal index between two positions (none at all is 0); false unless all are digits
bool
ParseIndex(const char* from, const char* to, int& index)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the loop below cannot
    // overflow.
    if ((to - from) > MaxIndexDigits)
    {
        return false;
    }
    index = 0;
    for (const char* c = from; c < to; c++)
    {
        // Signs and blanks are refused too, so an index is never negative.
        if ((*c < '0') || (*c > '9'))
        {
            return false;
        }
        // For "12" the index goes from 0 to 1 and then to 1 * 10 + 2 = 12.
        index = index * 10 + (*c - '0');
    }
    return true;
}
} // namespace

LocaleServer::LocaleServer() :
    isOpen(false)
{
    ConstructSingleton;
}

LocaleServer::~LocaleServer()
{
    // Close asserts an open server, so one that was never opened or is already closed must not
    // call it.
    if (this->isOpen)
    {
        this->Close();
    }
    DestructSingleton;
}

bool
LocaleServer::Open()
{
    n_assert(!this->IsOpen());
    Foundation::CallLog::Record("Locale::LocaleServer::Open");
    // Opening loads no texts. After a Close the dictionary stays empty until something fills it,
    // such as ReloadLocaleDatabases, which works from the remembered databases.
    this->isOpen = true;
    return true;
}

void
LocaleServer::Close()
{
    n_assert(this->IsOpen());
    Foundation::CallLog::Record("Locale::LocaleServer::Close");
    this->texts.Clear();
    this->isOpen = false;
}

void
LocaleServer::AddLocaleDatabase(const nString& dbPath, const nString& tableName)
{
    Foundation::CallLog::Record("Locale::LocaleServer::AddLocaleDatabase", dbPath + " " + tableName);
    // Remembered before loading and whatever the outcome, so a database that cannot be opened now
    // is tried again on the next reload.
    this->localeDatabases.Append(Util::KeyValuePair<nString, nString>(dbPath, tableName));
    this->OpenLocaleDatabase(dbPath, tableName);
}

void
LocaleServer::OpenLocaleDatabase(const nString& dbPath, const nString& tableName)
{
    n_assert(dbPath.IsValid());
    Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
    db->SetFilename(dbPath);
    db->SetAccessMode(Db2::Database::ReadOnly);
    db->SetExclusiveMode(true);
    db->SetIgnoreUnknownColumns(false);
    // A database that does not open is passed over without a message, and so is a missing table or
    // a reader that fails below.
    if (!db->Open())
    {
        return;
    }
    if (db->HasTable(tableName))
    {
        static const Attr::AttrId locaId("LocaId");
        static const Attr::AttrId locaText("LocaText");
        Ptr<Db2::Reader> reader = Db2::DbFactory::Instance()->CreateReader();
        reader->SetDatabase(db);
        reader->SetTableName(tableName);
        if (reader->Open())
        {
            const SizeT numRows = reader->GetNumRows();
            if (numRows > 0)
            {
                this->texts.Reserve(numRows);
            }
            // The rows go in as one bulk insert, and the dictionary is not searched until
            // EndBulkInsert has been called.
            this->texts.BeginBulkInsert();
            for (IndexT rowIndex = 0; rowIndex < numRows; rowIndex++)
            {
                reader->SetToRow(rowIndex);
                this->texts.Add(reader->GetString(locaId), reader->GetString(locaText));
            }
            this->texts.EndBulkInsert();
            reader->Close();
        }
    }
    db->Close();
}

void
LocaleServer::ReloadLocaleDatabases()
{
    this->texts.Clear();
    for (int i = 0; i < this->localeDatabases.Size(); i++)
    {
        this->OpenLocaleDatabase(this->localeDatabases[i].Key(), this->localeDatabases[i].Value());
    }
}

void
LocaleServer::AddLocaleTable(const nString& filename, const nString& textColumnTitle)
{
    n_assert(this->IsOpen());
    n_assert(filename.IsValid());
    // Names are compared as given, so the same file under another spelling of its path is not
    // recognised as already added.
    if (InvalidIndex != this->localeTableFiles.FindIndex(filename))
    {
        n_printf("Locale::LocaleServer::AddLocaleTable(): File '%s' already added skip it now.\n", filename.Get());
        return;
    }

    nXmlSpreadSheet spreadSheet;
    spreadSheet.SetFilename(filename);
    if (!spreadSheet.Open(nXmlSpreadSheet::Read))
    {
        n_error("Locale::LocaleServer::AddLocaleTable(): Can't open file '%s'!\n", filename.Get());
    }
    if (spreadSheet.NumTables() < 1)
    {
        n_error("Locale::LocaleServer::AddLocaleTable(): File '%s' doesn't contain tables.\n", filename.Get());
    }
    if (spreadSheet.NumTables() > 1)
    {
        n_warning("Locale::LocaleServer::AddLocaleTable(): Warning: File '%s' contains more than one table, "
                  "reading only the first one.\n",
                  filename.Get());
    }
    const nXmlTable* table = spreadSheet.GetTable(0);
    if (table->NumRows() < 1)
    {
        n_error("Locale::LocaleServer::AddLocaleTable(): File '%s' table 1 doesn't contain data!\n", filename.Get());
    }
    // Columns are found by title, so their order in the sheet does not matter. Both must exist, as
    // the asserts below demand.
    const int idColIndex = table->FindColumnIndex("ID");
    const int textColIndex = table->FindColumnIndex(textColumnTitle);
    n_assert(-1 != idColIndex);
    n_assert(-1 != textColIndex);

    // Row 0 holds the column titles and is no text: a sheet of 101 rows adds 100 texts, starting
    // at row 1.
    this->texts.Reserve(table->NumRows() - 1);
    for (int row = 1; row < table->NumRows(); row++)
    {
        const nString& id = table->Cell(row, idColIndex).Get();
        // The id is checked against everything loaded so far, texts from databases and other
        // spreadsheets included, not just this sheet.
        if (this->texts.Contains(id))
        {
            n_error("Locale::Server::AddLocaleTable(): ID '%s' is not unique!\n", id.Get());
        }
        nString text = table->Cell(row, textColIndex).Get();
        // A cell spells tabs and line breaks as a backslash and a letter; these two characters
        // become the real control character before the text is stored.
        text.Replace("\\t", "\t");
        text.Replace("\\n", "\n");
        this->texts.Add(id, text);
    }
    spreadSheet.Close();
    // Recorded only after the rows have been added, since a name in this list makes later calls
    // skip the file.
    this->localeTableFiles.Append(filename);
}

void
LocaleServer::AddLocaleTablesFromDirectory(const nString& directoryName, const nString& textColumnTitle)
{
    n_assert(this->IsOpen());
    n_assert(directoryName.IsValid());
    nArray<nString> files = nFileServer2::Instance()->ListMatchingFiles(directoryName, "*.xml");
    for (int i = 0; i < files.Size(); i++)
    {
        // Files that were added before are skipped by AddLocaleTable, so a directory can be passed
        // again to pick up new ones.
        this->AddLocaleTable(files[i], textColumnTitle);
    }
}

nString
LocaleServer::GetLocaleText(const nString& id)
{
    n_assert(this->IsOpen());
    // An empty id means no text is wanted: it gives an empty string and is not remembered as
    // unlocalized.
    if (id.IsEmpty())
    {
        return nString();
    }
    const IndexT index = this->texts.FindIndex(id);
    if (InvalidIndex != index)
    {
        return this->texts.ValueAtIndex(index);
    }
    // The list is searched first so that an id asked for repeatedly is stored and warned about
    // once. Ids loaded from the log count as known and give no new warning.
    if (InvalidIndex == this->unlocalizedIds.FindIndex(id))
    {
        this->unlocalizedIds.Append(id);
        n_printf("WARNING: Locale::LocaleServer: id string '%s' not found!!\n", id.Get());
    }
    // The marker is not stored among the texts, so a text loaded later for this id is found by the
    // next lookup.
    return "LOCALIZE: '" + id + "'";
}

nString
LocaleServer::GetLocaleTextFemale(const nString& id)
{
    n_assert(this->IsOpen());
    if (id.IsEmpty())
    {
        return nString();
    }
    // Searched directly in the dictionary, so a missing female form is not remembered as
    // unlocalized. Only the plain id can be, through GetLocaleText below.
    const IndexT index = this->texts.FindIndex(id + "-female");
    if (InvalidIndex != index)
    {
        return this->texts.ValueAtIndex(index);
    }
    return this->GetLocaleText(id);
}

nString
LocaleServer::GetLocaleTextFormatted(const char* idStr, ...)
{
    va_list args;
    va_start(args, idStr);
    // A null id becomes an empty string, which the list version refuses with its assert.
    nString result = this->GetLocaleTextFormattedArgList(idStr ? idStr : "", args);
    va_end(args);
    return result;
}

nString
LocaleServer::GetLocaleTextFormattedArgList(const nString& idStr, va_list args)
{
    n_assert(this->IsOpen());
    n_assert(idStr.IsValid());
    // The types must be known before any argument is read, because va_arg needs the exact type of
    // each one.
    if (!this->ParseIdString(idStr))
    {
        n_error("Locale::LocaleServer: %s", this->lastError.Get());
    }

    // the arguments up to the first index the id does not declare
    this->intArguments.Clear();
    this->stringArguments.Clear();
    // Arguments can only be read in sequence, so a gap ends the loop. With "{0:s} {2:i}" only
    // argument 0 is read, and a text that uses {2:i} then fails in AppendArgument.
    for (int index = 0; this->argumentTypes.Contains(index); index++)
    {
        const char type = this->argumentTypes[index];
        if ('i' == type)
        {
            this->intArguments.Add(index, va_arg(args, int));
        }
        else if ('s' == type)
        {
            // A null string argument is filled in as empty text.
            const char* str = va_arg(args, const char*);
            this->stringArguments.Add(index, nString(str ? str : ""));
        }
        else
        {
            // ParseIdString stores only 'i' and 's', so this branch guards against the two methods
            // drifting apart when a type is added.
            n_error("Locale::LocaleServer: Internal error!\nType '%c' of argument %d invalid.", type, index);
        }
    }

    nString result;
    // The whole id, placeholders included, is the key of the text. For an unknown id the marker is
    // parsed like a text: "hit {0:s}" with "Bob" gives "LOCALIZE: 'hit Bob'".
    if (!this->ParseLocalizedText(this->GetLocaleText(idStr), result))
    {
        n_error("Locale::LocaleServer: %s", this->lastError.Get());
    }
    return result;
}

bool
LocaleServer::ParseIdString(const nString& idStr)
{
    this->argumentTypes.Clear();
    const char* str = idStr.Get();
    for (const char* brace = strchr(str, '{'); brace; )
    {
        // The colon may lie beyond the closing brace, as in "{0} a:b". ParseIndex then meets the
        // '}' and refuses the index.
        const char* colon = strchr(brace, ':');
        if (!colon)
        {
            this->lastError.Format("Syntax error in id string '%s'! Colon missing.", str);
            return false;
        }
        int index;
        if (!ParseIndex(brace + 1, colon, index))
        {
            this->lastError.Format("Syntax error in id string '%s'! Argument index at position '%d' invalid.", str,
                                   (int)(brace - str));
            return false;
        }
        // When the id ends at the colon, this character is the terminating zero, which the type
        // test below refuses.
        const char typeText[2] = { colon[1], 0 };
        char type = typeText[0];
        // Only how the argument is passed matters here, so 'l' is kept as 's' and 'p' as 'i'. The
        // id "{0:l} has {1:p}" declares 0 as 's' and 1 as 'i'.
        if ('l' == type)
        {
            type = 's';
        }
        else if ('p' == type)
        {
            type = 'i';
        }
        if (('i' != type) && ('s' != type))
        {
            this->lastError.Format("Syntax error in id string '%s'! Type '%s' of argument %d invalid.", str, typeText,
                                   index);
            return false;
        }
        // An index may occur again if the stored type agrees: {0:i} with {0:p} is accepted, {0:i}
        // with {0:s} is an error.
        const IndexT declared = this->argumentTypes.FindIndex(index);
        if (InvalidIndex == declared)
        {
            this->argumentTypes.Add(index, type);
        }
        else if (this->argumentTypes.ValueAtIndex(declared) != type)
        {
            this->lastError.Format("Parsing error in id string '%s'! Different types for argument %d specified.", str,
                                   index);
            return false;
        }
        brace = strchr(colon, '{');
    }
    return true;
}

bool
LocaleServer::ParseLocalizedText(const nString& text, nString& result)
{
    result.Clear();
    const char* str = text.Get();
    const char* cur = str;
    // Each round copies the plain text before a brace, then the value of the placeholder. "{0:i}
    // of {1:i} keys" with 3 and 5 becomes "3", then "3 of 5", and the rest follows after the loop.
    // On failure the result keeps what was built so far.
    for (const char* brace = strchr(cur, '{'); brace; brace = strchr(cur, '{'))
    {
        result.AppendRange(cur, (int)(brace - cur));
        const char* colon = strchr(brace, ':');
        if (!colon)
        {
            this->lastError.Format("Syntax error in localized text string '%s'! Colon missing.", str);
            return false;
        }
        // The first '}' after the colon ends the placeholder, so a plural form cannot contain one.
        const char* end = strchr(colon, '}');
        if (!end)
        {
            this->lastError.Format("Syntax error in localized text string '%s'! Closing brace missing.", str);
            return false;
        }
        int index;
        if (!ParseIndex(brace + 1, colon, index))
        {
            this->lastError.Format("Syntax error in localized text string '%s'! Argument index at position '%d' invalid.",
                                   str, (int)(brace - str));
            return false;
        }
        if (!this->AppendArgument(text, index, colon + 1, end, result))
        {
            return false;
        }
        // The search resumes behind the placeholder in the source text, so braces inside an
        // inserted value are not parsed.
        cur = end + 1;
    }
    // Appends what follows the last placeholder, or the whole text when it has none.
    result.Append(cur);
    return true;
}

bool
LocaleServer::AppendArgument(const nString& text, int index, const char* type, const char* end, nString& result)
{
    const char* str = text.Get();
    // The pointer stands on the type letter. For "{0:}" that is the closing brace itself, which
    // ends in the default case.
    switch (*type)
    {
        case 'i':
            // Integers and strings lie in separate dictionaries, so a text that uses {0:i} for an
            // argument the id declared as a string fails here.
            if (!this->intArguments.Contains(index))
            {
                this->lastError.Format("Argument error in localized text string '%s'! Argument %d of type integer "
                                       "was not available in id string.",
                                       str, index);
                return false;
            }
            result.AppendInt(this->intArguments[index]);
            return true;
        case 's':
            if (!this->stringArguments.Contains(index))
            {
                this->lastError.Format("Argument error in localized text string '%s'! Argument %d of type string "
                                       "was not available in id string.",
                                       str, index);
                return false;
            }
            result.Append(this->stringArguments[index]);
            return true;
        case 'l':
            if (!this->stringArguments.Contains(index))
            {
                this->lastError.Format("Argument error in localized text string '%s'! Argument %d of type string "
                                       "was not available in id string. For localization string type is needed.",
                                       str, index);
                return false;
            }
            // The argument is itself looked up as an id. An unknown one inserts the marker and is
            // remembered, an empty one inserts nothing, and placeholders in the text found are not
            // filled.
            result.Append(this->GetLocaleText(this->stringArguments[index]));
            return true;
        case 'p':
        {
            if (!this->intArguments.Contains(index))
            {
                this->lastError.Format("Argument error in localized text string '%s'! Argument %d of type integer "
                                       "was not available in id string. For plural choice integer type is needed.",
                                       str, index);
                return false;
            }
            // the forms follow "p:" up to the closing brace
            const char* forms = type + 2;
            // Catches both "{0:p}" and "{0:p:}". Without it the length below would be -1 or 0, and
            // ChoosePlural asserts a choice that is not empty.
            if (forms >= end)
            {
                this->lastError.Format("Syntax error in localized text string '%s'! Plural forms of argument %d "
                                       "missing.",
                                       str, index);
                return false;
            }
            nString pluralChoice;
            pluralChoice.Set(forms, (int)(end - forms));
            // The chosen form is inserted as it is, without the number. To show both, a text uses
            // two placeholders: "{0:i} {0:p:key|keys}" with 5 gives "5 keys".
            result.Append(this->ChoosePlural(this->intArguments[index], pluralChoice));
            return true;
        }
        default:
        {
            const char typeText[2] = { *type, 0 };
            this->lastError.Format("Argument error in localized text string '%s'! Type '%s' of argument %d invalid.",
                                   str, typeText, index);
            return false;
        }
    }
}

nString
LocaleServer::ChoosePlural(int n, const nString& pluralChoice) const
{
    n_assert(pluralChoice.IsValid());
    Util::Array<nString> forms = pluralChoice.Tokenize("|");
    // With two forms only 1 takes the first; 0 and negative numbers take the second, as in "0
    // keys".
    if (2 == forms.Size())
    {
        return (1 == n) ? forms[0] : forms[1];
    }
    if (3 == forms.Size())
    {
        // With three forms 0 has its own: "none|one|many" gives "none" for 0, "one" for 1 and
        // "many" for the rest, negative numbers included.
        return (0 == n) ? forms[0] : ((1 == n) ? forms[1] : forms[2]);
    }
    n_error("Locale::LocaleServer: Syntax error in plural choice '%s'!", pluralChoice.Get());
}

void
LocaleServer::LoadUnlocalizedTextLog()
{
    // Cleared before the file is looked for, so without a log file the list ends up empty.
    this->unlocalizedIds.Clear();
    nFileServer2* fileServer = nFileServer2::Instance();
    if (!fileServer->FileExists(UnlocalizedTextLog))
    {
        return;
    }
    nFile* logFile = fileServer->NewFileObject();
    if (!logFile->Open(UnlocalizedTextLog, "rb"))
    {
        // The file object is released by hand on each way out, here before the error is raised.
        logFile->Release();
        n_error("Can't open %s for read/write, perhaps readonly !", UnlocalizedTextLog);
    }
    if (logFile->GetSize() > 0)
    {
        // One byte more than the longest line, for the terminating zero.
        char line[MaxLogLineLength + 1];
        while (logFile->GetS(line, sizeof(line)))
        {
            this->unlocalizedIds.Append(line);
        }
    }
    logFile->Close();
    logFile->Release();
}

void
LocaleServer::SaveUnlocalizedTextLog()
{
    nFile* logFile = nFileServer2::Instance()->NewFileObject();
    // Opening for writing empties an existing log. To keep the ids of earlier runs,
    // LoadUnlocalizedTextLog must be called before new ones are gathered and saved.
    if (!logFile->Open(UnlocalizedTextLog, "wb"))
    {
        logFile->Release();
        n_error("Can't create %s for read/write!", UnlocalizedTextLog);
    }
    for (int i = 0; i < this->unlocalizedIds.Size(); i++)
    {
        logFile->PutS(this->unlocalizedIds[i]);
        logFile->PutS("\n");
    }
    logFile->Close();
    logFile->Release();
}
} // namespace Locale

#pragma once
//------------------------------------------------------------------------------
//  Locale::LocaleServer
//
//  Turns text ids into the texts of the current language, read from tables
//  of locale databases (columns LocaId, LocaText) or from spreadsheets.
//
//  An id may declare typed arguments with placeholders {N:T...}: N is the
//  argument's index, T 'i' or 'p' for an integer, 's' or 'l' for a string.
//  Its text refers to them with {N:i} (the integer), {N:s} (the string),
//  {N:l} (the text of the string taken as an id) and {N:p:one|many} or
//  {N:p:none|one|many} (a plural form chosen by the integer).
//
//  Ids asked for without a text are remembered, each once, and can be kept
//  in the log "bin:unlocalizedtext.log".
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/keyvaluepair.h"
#include "util/nstring.h"

#include <cstdarg>

namespace Locale
{
class LocaleServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(LocaleServer);
    DeclareSingleton(LocaleServer);

public:
    /// constructor
    LocaleServer();

    /// open the server
    bool Open();
    /// drop the texts and close; the added databases and the unlocalized ids stay
    void Close();
    /// true while open
    bool IsOpen() const;

    /// remember a table of a locale database and load its texts
    void AddLocaleDatabase(const nString& dbPath, const nString& tableName);
    /// load the texts of a table of a locale database; one that does not open loads nothing
    void OpenLocaleDatabase(const nString& dbPath, const nString& tableName);
    /// drop the texts and load every added database again, in order
    void ReloadLocaleDatabases();
    /// add the texts of the first sheet of a spreadsheet: ids under "ID", texts under a column title
    void AddLocaleTable(const nString& filename, const nString& textColumnTitle);
    /// add the texts of every "*.xml" spreadsheet of a directory
    void AddLocaleTablesFromDirectory(const nString& directoryName, const nString& textColumnTitle);

    /// the text of an id; an unknown id gives "LOCALIZE: '<id>'" and a warning the first time
    nString GetLocaleText(const nString& id);
    /// the text of id + "-female" when there is one, else that of the id
    nString GetLocaleTextFemale(const nString& id);
    /// the text of an id with its declared arguments filled in: an int or a C string each, in index order
    nString GetLocaleTextFormatted(const char* idStr, ...);

    /// the ids asked for that had no text, in the order first asked
    const Util::Array<nString>& GetUnlocalizedIds() const;
    /// replace the unlocalized ids by those of the log file
    void LoadUnlocalizedTextLog();
    /// write the unlocalized ids into the log file, one a line
    void SaveUnlocalizedTextLog();

protected:
    /// destructor, closes an open server
    virtual ~LocaleServer();

private:
    /// GetLocaleTextFormatted with the arguments as a list
    nString GetLocaleTextFormattedArgList(const nString& idStr, va_list args);
    /// read the declared argument types of an id; false with lastError on a syntax error
    bool ParseIdString(const nString& idStr);
    /// fill the arguments into a text; false with lastError on a syntax or argument error
    bool ParseLocalizedText(const nString& text, nString& result);
    /// append the value of one placeholder; false with lastError when it cannot be given
    bool AppendArgument(const nString& text, int index, const char* type, const char* end, nString& result);
    /// the form of a plural choice "one|many" or "none|one|many" for a number
    nString ChoosePlural(int n, const nString& pluralChoice) const;

    Util::Dictionary<int, char> argumentTypes;
    Util::Dictionary<int, int> intArguments;
    Util::Dictionary<int, nString> stringArguments;
    nString lastError;
    bool isOpen;
    Util::Array<Util::KeyValuePair<nString, nString>> localeDatabases;
    Util::Dictionary<nString, nString> texts;
    Util::Array<nString> localeTableFiles;
    Util::Array<nString> unlocalizedIds;
};

//------------------------------------------------------------------------------
inline bool
LocaleServer::IsOpen() const
{
    return this->isOpen;
}

inline const Util::Array<nString>&
LocaleServer::GetUnlocalizedIds() const
{
    return this->unlocalizedIds;
}
} // namespace Locale

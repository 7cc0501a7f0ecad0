// Minimal: open, close and the journaled locale databases; no texts are looked up yet.
#pragma once
//------------------------------------------------------------------------------
//  Locale::LocaleServer
//
//  The localised texts of the game, read from locale database tables.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nstring.h"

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
    /// close the server
    void Close();
    /// true while open
    bool IsOpen() const;
    /// add the texts of a table of a locale database
    void AddLocaleDatabase(const nString& dbPath, const nString& tableName);
    /// the added locale databases, in the order added
    const Util::Array<nString>& GetLocaleDatabases() const;

protected:
    /// destructor
    virtual ~LocaleServer();

private:
    bool isOpen;
    Util::Array<nString> localeDatabases;
};
} // namespace Locale

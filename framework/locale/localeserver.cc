//------------------------------------------------------------------------------
//  locale/localeserver.cc
//------------------------------------------------------------------------------
#include "locale/localeserver.h"
#include "foundation/calllog.h"

namespace Locale
{
FrameworkImplementClass(Locale::LocaleServer, Foundation::RefCounted);
ImplementSingleton(Locale::LocaleServer);

LocaleServer::LocaleServer() :
    isOpen(false)
{
    ConstructSingleton;
}

LocaleServer::~LocaleServer()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

bool
LocaleServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Locale::LocaleServer::Open");
    this->isOpen = true;
    return true;
}

void
LocaleServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Locale::LocaleServer::Close");
    this->localeDatabases.Clear();
    this->isOpen = false;
}

bool
LocaleServer::IsOpen() const
{
    return this->isOpen;
}

void
LocaleServer::AddLocaleDatabase(const nString& dbPath, const nString& tableName)
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Locale::LocaleServer::AddLocaleDatabase", dbPath + " " + tableName);
    this->localeDatabases.Append(dbPath);
}

const Util::Array<nString>&
LocaleServer::GetLocaleDatabases() const
{
    return this->localeDatabases;
}
} // namespace Locale

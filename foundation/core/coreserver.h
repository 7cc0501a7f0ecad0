#pragma once
//------------------------------------------------------------------------------
//  Core::CoreServer
//
//  Opens the foundation for the calling thread: creates and opens the
//  console, and holds the company and application names and the root
//  directory. One per thread at most.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "util/stringatom.h"

namespace IO
{
class Console;
}

namespace Core
{
class CoreServer : public Core::RefCounted
{
    CoreDeclareClass(CoreServer);
    DeclareThreadLocalSingleton(CoreServer);

public:
    /// construct closed and become the calling thread's singleton
    CoreServer();
    /// destructor, closes the server when it is open
    virtual ~CoreServer();

    /// create and open the console
    void Open();
    /// release the console
    void Close();
    /// true while open
    bool IsOpen() const;
    /// per-frame update of the console
    void Trigger();

    /// set the company name
    void SetCompanyName(const Util::StringAtom& s);
    /// the company name
    const Util::StringAtom& GetCompanyName() const;
    /// set the application name
    void SetAppName(const Util::StringAtom& s);
    /// the application name
    const Util::StringAtom& GetAppName() const;
    /// set the root directory
    void SetRootDirectory(const Util::StringAtom& s);
    /// the root directory
    const Util::StringAtom& GetRootDirectory() const;

private:
    Ptr<IO::Console> console;
    Util::StringAtom companyName;
    Util::StringAtom appName;
    Util::StringAtom rootDirectory;
    bool isOpen;
};

//------------------------------------------------------------------------------
inline bool
CoreServer::IsOpen() const
{
    return this->isOpen;
}

//------------------------------------------------------------------------------
inline void
CoreServer::SetCompanyName(const Util::StringAtom& s)
{
    this->companyName = s;
}

//------------------------------------------------------------------------------
inline const Util::StringAtom&
CoreServer::GetCompanyName() const
{
    return this->companyName;
}

//------------------------------------------------------------------------------
inline void
CoreServer::SetAppName(const Util::StringAtom& s)
{
    this->appName = s;
}

//------------------------------------------------------------------------------
inline const Util::StringAtom&
CoreServer::GetAppName() const
{
    return this->appName;
}

//------------------------------------------------------------------------------
inline void
CoreServer::SetRootDirectory(const Util::StringAtom& s)
{
    this->rootDirectory = s;
}

//------------------------------------------------------------------------------
inline const Util::StringAtom&
CoreServer::GetRootDirectory() const
{
    return this->rootDirectory;
}
} // namespace Core

//------------------------------------------------------------------------------
//  navigation/navigationserver.cc
//------------------------------------------------------------------------------
#include "navigation/navigationserver.h"
#include "foundation/calllog.h"
#include "navigation/map.h"

namespace Navigation
{
FrameworkImplementClass(Navigation::NavigationServer, Foundation::RefCounted);
ImplementSingleton(Navigation::NavigationServer);

NavigationServer::NavigationServer() :
    isOpen(false)
{
    ConstructSingleton;
}

NavigationServer::~NavigationServer()
{
    this->map = nullptr;
    DestructSingleton;
}

void
NavigationServer::Open()
{
    n_assert(!IsOpen());
    Foundation::CallLog::Record("Navigation::NavigationServer::Open");
    this->isOpen = true;
}

void
NavigationServer::Close()
{
    n_assert(IsOpen());
    Foundation::CallLog::Record("Navigation::NavigationServer::Close");
    this->map = nullptr;
    this->isOpen = false;
}

bool
NavigationServer::IsOpen() const
{
    return this->isOpen;
}

void
NavigationServer::Trigger()
{
    Foundation::CallLog::Record("Navigation::NavigationServer::Trigger");
}

void
NavigationServer::ResetFrameStatistics()
{
    Foundation::CallLog::Record("Navigation::NavigationServer::ResetFrameStatistics");
}

void
NavigationServer::RenderDebug()
{
    Foundation::CallLog::Record("Navigation::NavigationServer::RenderDebug");
}
void
NavigationServer::SetMap(Map* m)
{
    n_assert(0 != m);
    this->map = m;
}

Map*
NavigationServer::GetMap() const
{
    return this->map.GetRaw();
}
} // namespace Navigation

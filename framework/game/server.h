#pragma once
//------------------------------------------------------------------------------
//  Game::Server
//
//  Container of the game world's managers. Each call is handed to the
//  managers in the order they were attached.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/array.h"

namespace Game
{
class Manager;

class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor
    Server();

    /// open the server
    virtual bool Open();
    /// start the game: OnStart of every manager, then the entity manager starts the entities
    virtual bool Start();
    /// stop the game
    virtual void Stop();
    /// deactivate and drop the managers, first attached first
    virtual void Close();
    /// the three per-frame passes over the managers
    virtual void OnFrame();
    /// OnSave of the managers and the entities, then write the global attributes and the instance rows, all
    /// in one transaction of the game database; a save the database refuses leaves it as it was, is reported
    /// once and returns false
    virtual bool Save();
    /// OnLoad of the entities, then of the managers, shown in the loader server's progress text
    virtual void Load();
    /// activate a manager and append it
    virtual void AttachManager(Manager* manager);
    /// deactivate and drop a manager; one not attached is ignored
    virtual void RemoveManager(Manager* manager);
    /// true when a manager of the class or a derived class is attached
    virtual bool HasManager(const Foundation::Rtti& type) const;
    /// the first manager of the class or a derived class, or null
    virtual Manager* FindManager(const Foundation::Rtti& type) const;
    /// OnRenderDebug of the active managers inside a batch of debug shapes
    virtual void RenderDebug();

    /// true while open
    bool IsOpen() const;
    /// true while started
    bool IsStarted() const;
    /// the managers in attach order
    const Util::Array<Ptr<Manager>>& GetManagers() const;

protected:
    /// destructor
    virtual ~Server();

private:
    bool isOpen;
    bool isStarted;
    Util::Array<Ptr<Manager>> managers;
};

//------------------------------------------------------------------------------
inline bool
Server::IsOpen() const
{
    return this->isOpen;
}

inline bool
Server::IsStarted() const
{
    return this->isStarted;
}

inline const Util::Array<Ptr<Manager>>&
Server::GetManagers() const
{
    return this->managers;
}
} // namespace Game

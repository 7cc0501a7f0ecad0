//------------------------------------------------------------------------------
//  physics/server.cc
//------------------------------------------------------------------------------
#include "physics/server.h"
#include "foundation/calllog.h"
#include "physics/level.h"
#include "physics/meshshape.h"

namespace Physics
{
FrameworkImplementClass(Physics::Server, Foundation::RefCounted);
ImplementSingleton(Physics::Server);

Server::Server() :
    isOpen(false),
    time(0.0)
{
    ConstructSingleton;
}

Server::~Server()
{
    n_assert(!this->isOpen);
    this->curLevel = nullptr;
    DestructSingleton;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Open");
    this->isOpen = true;
    return true;
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Close");
    this->curLevel = nullptr;
    this->isOpen = false;
}

bool
Server::IsOpen() const
{
    return this->isOpen;
}

void
Server::Trigger()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Trigger");
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("Physics::Server::RenderDebug");
}

void
Server::SetTime(double t)
{
    this->time = t;
}

double
Server::GetTime() const
{
    return this->time;
}
void
Server::SetLevel(Level* level)
{
    n_assert(this->isOpen);
    this->curLevel = level;
}

Level*
Server::GetLevel() const
{
    return this->curLevel.GetRaw();
}

MeshShape*
Server::CreateMeshShape(const matrix44& m, int matType, const nString& meshFilename, int meshGroupIndex,
                        int /*flags*/)
{
    MeshShape* shape = MeshShape::Create();
    shape->SetTransform(m);
    shape->SetMaterialType(matType);
    shape->SetFileName(meshFilename);
    shape->SetMeshGroupIndex(meshGroupIndex);
    return shape;
}
} // namespace Physics

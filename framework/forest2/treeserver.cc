//------------------------------------------------------------------------------
//  forest2/treeserver.cc
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "foundation/calllog.h"

namespace Forest2
{
CoreImplementClass(Forest2::TreeServer, 'TRES', Core::RefCounted);
ImplementThreadLocalSingleton(Forest2::TreeServer);

TreeServer::TreeServer() :
    isValid(false),
    isLevelOpen(false)
{
    ConstructSingleton;
}

TreeServer::~TreeServer()
{
    n_assert(!this->isValid);
    DestructSingleton;
}

void
TreeServer::Setup()
{
    n_assert(!this->isValid);
    Foundation::CallLog::Record("Forest2::TreeServer::Setup");
    this->isValid = true;
}

void
TreeServer::Discard()
{
    n_assert(this->isValid);
    Foundation::CallLog::Record("Forest2::TreeServer::Discard");
    this->isValid = false;
    this->isLevelOpen = false;
}

bool
TreeServer::IsValid() const
{
    return this->isValid;
}

void
TreeServer::OpenLevel(const bbox3& box)
{
    n_assert(this->isValid);
    n_assert(!this->isLevelOpen);
    Foundation::CallLog::Record("Forest2::TreeServer::OpenLevel");
    this->levelBox = box;
    this->isLevelOpen = true;
}

void
TreeServer::CloseLevel()
{
    Foundation::CallLog::Record("Forest2::TreeServer::CloseLevel");
    this->isLevelOpen = false;
}

bool
TreeServer::IsLevelOpen() const
{
    return this->isLevelOpen;
}
/// the text of an atom, empty for the null atom
static const char*
AtomText(const Util::StringAtom& atom)
{
    return atom.Value() ? atom.Value() : "";
}

void
TreeServer::CreateTreeInstance(const Util::StringAtom& resourceName, const Util::StringAtom& id,
                               const matrix44& /*transform*/, const Util::StringAtom& collideId)
{
    n_assert(this->isLevelOpen);
    nString entry;
    entry.Format("%s %s %s", AtomText(resourceName), AtomText(id), AtomText(collideId));
    Foundation::CallLog::Record("Forest2::TreeServer::CreateTreeInstance", entry);
}

void
TreeServer::CreateCollideShape()
{
    n_assert(this->isLevelOpen);
    Foundation::CallLog::Record("Forest2::TreeServer::CreateCollideShape");
}

void
TreeServer::BeginRender()
{
    Foundation::CallLog::Record("Forest2::TreeServer::BeginRender");
}

void
TreeServer::EndRender()
{
    Foundation::CallLog::Record("Forest2::TreeServer::EndRender");
}
} // namespace Forest2

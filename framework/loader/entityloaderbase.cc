//------------------------------------------------------------------------------
//  loader/entityloaderbase.cc
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
FrameworkImplementClass(Loader::EntityLoaderBase, Foundation::RefCounted);

EntityLoaderBase::~EntityLoaderBase()
{
}

bool
EntityLoaderBase::Load(const Util::Array<nString>& /*activeLayers*/)
{
    return false;
}
} // namespace Loader

//------------------------------------------------------------------------------
//  loader/visibilityboxloader.cc
//------------------------------------------------------------------------------
#include "loader/visibilityboxloader.h"

namespace Loader
{
FrameworkImplementClass(Loader::VisibilityBoxLoader, Loader::EntityLoaderBase);

VisibilityBoxLoader::~VisibilityBoxLoader()
{
}
} // namespace Loader

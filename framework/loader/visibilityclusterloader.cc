//------------------------------------------------------------------------------
//  loader/visibilityclusterloader.cc
//------------------------------------------------------------------------------
#include "loader/visibilityclusterloader.h"

namespace Loader
{
FrameworkImplementClass(Loader::VisibilityClusterLoader, Loader::EntityLoaderBase);

VisibilityClusterLoader::~VisibilityClusterLoader()
{
}
} // namespace Loader

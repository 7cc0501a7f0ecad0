//------------------------------------------------------------------------------
//  loader/environmentloader.cc
//------------------------------------------------------------------------------
#include "loader/environmentloader.h"

namespace Loader
{
FrameworkImplementClass(Loader::EnvironmentLoader, Loader::EntityLoaderBase);

EnvironmentLoader::~EnvironmentLoader()
{
}
} // namespace Loader

//------------------------------------------------------------------------------
//  loader/entityloader.cc
//------------------------------------------------------------------------------
#include "loader/entityloader.h"

namespace Loader
{
FrameworkImplementClass(Loader::EntityLoader, Loader::EntityLoaderBase);

EntityLoader::~EntityLoader()
{
}
} // namespace Loader

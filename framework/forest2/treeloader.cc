//------------------------------------------------------------------------------
//  forest2/treeloader.cc
//------------------------------------------------------------------------------
#include "forest2/treeloader.h"

namespace Forest2
{
FrameworkImplementClass(Forest2::TreeLoader, Loader::EntityLoaderBase);

TreeLoader::~TreeLoader()
{
}
} // namespace Forest2

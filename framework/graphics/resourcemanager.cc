//------------------------------------------------------------------------------
//  graphics/resourcemanager.cc
//------------------------------------------------------------------------------
#include "graphics/resourcemanager.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::ResourceManager, Foundation::RefCounted);
ImplementSingleton(Graphics::ResourceManager);

ResourceManager::ResourceManager() :
    lowTex(false),
    mipTest(false)
{
    ConstructSingleton;
}

ResourceManager::~ResourceManager()
{
    DestructSingleton;
}
} // namespace Graphics

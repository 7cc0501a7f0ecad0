// Minimal: the texture-loading options; no managed resources yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::ResourceManager
//
//  Loads and purges the graphics resources of the levels, with the texture
//  options it hands to the graphics server: low-resolution textures and the
//  mip-level test.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace Graphics
{
class ResourceManager : public Foundation::RefCounted
{
    FrameworkDeclareClass(ResourceManager);
    DeclareSingleton(ResourceManager);

public:
    /// constructor
    ResourceManager();

    /// load low-resolution textures
    void SetLowTex(bool b);
    /// true when low-resolution textures are loaded
    bool GetLowTex() const;
    /// colour the mip levels of loaded textures
    void SetMipTest(bool b);
    /// true when the mip levels are coloured
    bool GetMipTest() const;

protected:
    /// destructor
    virtual ~ResourceManager();

private:
    bool lowTex;
    bool mipTest;
};

//------------------------------------------------------------------------------
inline void
ResourceManager::SetLowTex(bool b)
{
    this->lowTex = b;
}

inline bool
ResourceManager::GetLowTex() const
{
    return this->lowTex;
}

inline void
ResourceManager::SetMipTest(bool b)
{
    this->mipTest = b;
}

inline bool
ResourceManager::GetMipTest() const
{
    return this->mipTest;
}
} // namespace Graphics

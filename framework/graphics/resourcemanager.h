// Minimal: open and close, the texture-loading options and their load bracket, scene resources loaded and given back; no levels, purging, fonts or render targets yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::ResourceManager
//
//  Loads and purges the graphics resources of the levels, with the texture
//  options it hands to the graphics server: low-resolution textures and the
//  mip-level test.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "graphics/resource.h"
#include "util/array.h"

namespace Graphics
{
class ResourceManager : public Foundation::RefCounted
{
    FrameworkDeclareClass(ResourceManager);
    DeclareSingleton(ResourceManager);

public:
    /// constructor
    ResourceManager();

    /// open the manager
    void Open();
    /// close the manager; every resource must have been given back
    void Close();
    /// true between Open and Close
    bool IsOpen() const;
    /// load a managed scene resource by name (category/name[/child...])
    Ptr<Resource> LoadResource(const nString& name);
    /// give a resource back
    void UnloadResource(const Ptr<Resource>& res);
    /// set the graphics server's texture hints for a load
    void BeginResourceLoad();
    /// clear the texture hints
    void EndResourceLoad();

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
    bool isOpen;
    int levelCounter;
    Util::Array<Ptr<Resource>> resources;
    bool lowTex;
    bool mipTest;
};

//------------------------------------------------------------------------------
inline bool
ResourceManager::IsOpen() const
{
    return this->isOpen;
}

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

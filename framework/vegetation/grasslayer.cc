//------------------------------------------------------------------------------
//  vegetation/grasslayer.cc
//------------------------------------------------------------------------------
#include "vegetation/grasslayer.h"
#include "vegetation/grassrenderer.h"

namespace Vegetation
{
// Ties a copied layer info to a grass library, looked up by name in the renderer's dictionary and
// created there on first use.
FrameworkImplementClass(Vegetation::GrassLayer, Foundation::RefCounted);

GrassLayer::GrassLayer()
{
}

GrassLayer::~GrassLayer()
{
    this->library = nullptr;
}

void
GrassLayer::Setup(const GrassLayerInfo& info)
{
    n_assert(!this->library.isvalid());
    this->layerInfo = info;
    Util::Dictionary<nString, Ptr<GrassLibrary>>& libraries = GrassRenderer::Instance()->GetLibraries();
    // The first layer to name a library sets it up with its own info, which loads the resource and
    // builds the patch pool; later layers take a reference to the result. Setup runs before the
    // library enters the dictionary.
    if (libraries.Contains(info.GetLibraryName()))
    {
        this->library = libraries[info.GetLibraryName()];
    }
    else
    {
        this->library = GrassLibrary::Create();
        this->library->Setup(info);
        libraries.Add(info.GetLibraryName(), this->library);
    }
}

GrassLibrary*
GrassLayer::GetLibrary() const
{
    n_assert(this->library.isvalid());
    return this->library.GetRaw();
}
} // namespace Vegetation

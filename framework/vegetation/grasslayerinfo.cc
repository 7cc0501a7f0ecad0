//------------------------------------------------------------------------------
//  vegetation/grasslayerinfo.cc
//------------------------------------------------------------------------------
#include "vegetation/grasslayerinfo.h"

namespace Vegetation
{
// Carries a layer's settings as plain values, filled in by setters and copied whole by
// GrassLayer::Setup. SetLayerName asserts that its name is not empty; the other setters store what
// they are given.
GrassLayerInfo::GrassLayerInfo() :
    channel(0)
{
}

void
GrassLayerInfo::SetChannel(int c)
{
    this->channel = c;
}

void
GrassLayerInfo::SetLayerName(const nString& n)
{
    n_assert(n.IsValid());
    this->layerName = n;
}

void
GrassLayerInfo::SetLibraryName(const nString& n)
{
    this->libraryName = n;
}

void
GrassLayerInfo::SetEntityResourceName(const nString& n)
{
    this->entityResourceName = n;
}

void
GrassLayerInfo::SetTransform(const matrix44& m)
{
    this->transform = m;
}
} // namespace Vegetation

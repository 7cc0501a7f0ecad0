#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassLayerInfo
//
//  What a terrain's grass layer attribute says: the colour channel that
//  carries the layer, the layer and library names, and the terrain entity's
//  resource name and world transform.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "util/nstring.h"

namespace Vegetation
{
class GrassLayerInfo
{
public:
    /// channel 0, identity transform, empty names
    GrassLayerInfo();

    /// set the colour channel, 0 to 3
    void SetChannel(int c);
    /// the colour channel
    int GetChannel() const;
    /// set the layer attribute name, not empty
    void SetLayerName(const nString& n);
    /// the layer attribute name
    const nString& GetLayerName() const;
    /// set the grass library's resource name
    void SetLibraryName(const nString& n);
    /// the grass library's resource name
    const nString& GetLibraryName() const;
    /// set the terrain entity's resource name
    void SetEntityResourceName(const nString& n);
    /// the terrain entity's resource name
    const nString& GetEntityResourceName() const;
    /// set the terrain entity's world transform
    void SetTransform(const matrix44& m);
    /// the terrain entity's world transform
    const matrix44& GetTransform() const;

private:
    int channel;
    nString layerName;
    nString libraryName;
    nString entityResourceName;
    matrix44 transform;
};

//------------------------------------------------------------------------------
inline int
GrassLayerInfo::GetChannel() const
{
    return this->channel;
}

inline const nString&
GrassLayerInfo::GetLayerName() const
{
    return this->layerName;
}

inline const nString&
GrassLayerInfo::GetLibraryName() const
{
    return this->libraryName;
}

inline const nString&
GrassLayerInfo::GetEntityResourceName() const
{
    return this->entityResourceName;
}

inline const matrix44&
GrassLayerInfo::GetTransform() const
{
    return this->transform;
}
} // namespace Vegetation

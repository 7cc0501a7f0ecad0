// Minimal: attached to the loader server; loads nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  Loader::VisibilityClusterLoader
//
//  Loads the visibility clusters of a level (category "VisibilityCluster").
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
class VisibilityClusterLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(VisibilityClusterLoader);

protected:
    /// destructor
    virtual ~VisibilityClusterLoader();
};
} // namespace Loader

// Minimal: attached to the loader server; loads nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  Loader::VisibilityBoxLoader
//
//  Loads the visibility boxes of a level (category "VisibilityBox").
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
class VisibilityBoxLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(VisibilityBoxLoader);

protected:
    /// destructor
    virtual ~VisibilityBoxLoader();
};
} // namespace Loader

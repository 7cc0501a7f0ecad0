// Minimal: attached to the loader server; loads nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  Loader::EnvironmentLoader
//
//  Loads the environment objects of a level (category "_Environment").
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
class EnvironmentLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(EnvironmentLoader);

protected:
    /// destructor
    virtual ~EnvironmentLoader();
};
} // namespace Loader

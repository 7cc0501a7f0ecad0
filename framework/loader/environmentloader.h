#pragma once
//------------------------------------------------------------------------------
//  Loader::EnvironmentLoader
//
//  Loads the environment objects of a level (category "_Environment")
//  through the environment entity manager, which folds static objects into
//  one entity and makes animated or physical ones entities of their own.
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
class EnvironmentLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(EnvironmentLoader);

public:
    /// build an environment object for every row of the active layers; true
    bool Load(const Util::Array<nString>& activeLayers) override;

protected:
    /// destructor
    virtual ~EnvironmentLoader();
};
} // namespace Loader

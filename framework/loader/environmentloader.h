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
    /// why a row cannot become an environment object (no id, a graphics resource or animation file that does not
    /// exist), empty for a usable row
    static nString RowProblem(Db2::ValueTable* table, IndexT rowIndex);

protected:
    /// destructor
    virtual ~EnvironmentLoader();

private:
    /// skip a row and record the first refused one as the loader's error
    void RefuseRow(Db2::ValueTable* table, IndexT rowIndex, const nString& problem);
};
} // namespace Loader

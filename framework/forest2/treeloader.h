#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeLoader
//
//  Loads the tree instances of a level (category "Tree") into the tree
//  server; trees do not become game entities.
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Forest2
{
class TreeLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(TreeLoader);

public:
    /// place a tree for every row of the active layers, then build the trees' collision; false with the
    /// first refused row (GetError) when a row's transform cannot place a tree, the other rows are placed
    bool Load(const Util::Array<nString>& activeLayers) override;

protected:
    /// destructor
    virtual ~TreeLoader();

private:
    /// report a row whose transform is refused and keep the first one as the error
    void RefuseRow(const nString& id, const nString& resourceName, const char* problem);
};
} // namespace Forest2

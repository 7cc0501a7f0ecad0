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
    /// place a tree for every row of the active layers, then build the trees' collision; true
    bool Load(const Util::Array<nString>& activeLayers) override;

protected:
    /// destructor
    virtual ~TreeLoader();
};
} // namespace Forest2

// Minimal: attached to the loader server; loads nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeLoader
//
//  Loads the tree instances of a level (category "Tree").
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Forest2
{
class TreeLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(TreeLoader);

protected:
    /// destructor
    virtual ~TreeLoader();
};
} // namespace Forest2

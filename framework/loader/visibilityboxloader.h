#pragma once
//------------------------------------------------------------------------------
//  Loader::VisibilityBoxLoader
//
//  Loads the visibility boxes of a level (category "VisibilityBox") into
//  the visibility server.
//------------------------------------------------------------------------------
#include "loader/entityloaderbase.h"

namespace Loader
{
class VisibilityBoxLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(VisibilityBoxLoader);

public:
    /// attach a box for every row, whatever its layers; true
    bool Load(const Util::Array<nString>& activeLayers) override;

protected:
    /// destructor
    virtual ~VisibilityBoxLoader();
};
} // namespace Loader

// Minimal: Load only checks that the map file can be read and is not empty; no navigation graph yet.
#pragma once
//------------------------------------------------------------------------------
//  Navigation::Map
//
//  The navigation graph of a level, loaded from a binary .map file.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Navigation
{
class Map : public Foundation::RefCounted
{
    FrameworkDeclareClass(Map);

public:
    /// load the map from a file; true on success
    bool Load(const nString& filename);
    /// the file the map was loaded from
    const nString& GetFilename() const;

protected:
    /// destructor
    virtual ~Map();

private:
    nString filename;
};
} // namespace Navigation

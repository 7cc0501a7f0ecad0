#pragma once
//------------------------------------------------------------------------------
//  Navigation::WayPointList
//
//  A named list of way points, registered with the navigation server.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Navigation
{
class WayPointList : public Foundation::RefCounted
{
    FrameworkDeclareUnrecordedClass(WayPointList);

public:
    /// constructor, unnamed
    WayPointList();

    /// set the name
    void SetName(const nString& n);
    /// the name
    const nString& GetName() const;

protected:
    /// destructor
    virtual ~WayPointList();

private:
    nString name;
};
} // namespace Navigation

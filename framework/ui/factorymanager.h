#pragma once
//------------------------------------------------------------------------------
//  UI::FactoryManager
//
//  The GUI element factory: turns the kind name of an "olGuiType" attribute
//  into a new, unbound element of the matching class.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace UI
{
class Element;

class FactoryManager : public Foundation::RefCounted
{
    FrameworkDeclareClass(FactoryManager);
    DeclareSingleton(FactoryManager);

public:
    /// constructor
    FactoryManager();

    /// a new element of a kind; an unknown kind is fatal
    virtual Ptr<Element> CreateElement(const nString& type);

protected:
    /// destructor
    virtual ~FactoryManager();
};
} // namespace UI

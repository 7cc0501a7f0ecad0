#pragma once
//------------------------------------------------------------------------------
//  Managers::BluePrint
//
//  One entity blueprint: the category it builds, the entity class and the
//  short class names of its properties, in file order.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"

namespace Managers
{
class BluePrint
{
public:
    /// the category name
    const nString& GetType() const;
    /// set the category name
    void SetType(const nString& t);
    /// the entity class name
    const nString& GetCppClass() const;
    /// set the entity class name
    void SetCppClass(const nString& c);
    /// the short property class names, in file order
    const Util::Array<nString>& GetPropertyTypes() const;
    /// append a short property class name
    void AddPropertyType(const nString& p);

private:
    nString type;
    nString cppClass;
    Util::Array<nString> propertyTypes;
};

//------------------------------------------------------------------------------
inline const nString&
BluePrint::GetType() const
{
    return this->type;
}

inline void
BluePrint::SetType(const nString& t)
{
    this->type = t;
}

inline const nString&
BluePrint::GetCppClass() const
{
    return this->cppClass;
}

inline void
BluePrint::SetCppClass(const nString& c)
{
    this->cppClass = c;
}

inline const Util::Array<nString>&
BluePrint::GetPropertyTypes() const
{
    return this->propertyTypes;
}

inline void
BluePrint::AddPropertyType(const nString& p)
{
    this->propertyTypes.Append(p);
}
} // namespace Managers

#pragma once
//------------------------------------------------------------------------------
//  Attr::AttrId
//
//  A handle on one attribute definition: copyable, compared and ordered by
//  the definition's address. A default id is invalid. Taking an id by name
//  looks the name up in the registry; an unknown name is a fatal error.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "core/debug.h"

class vector3;
class vector4;
class matrix44;
class nGuid;
namespace Util
{
class Blob;
}

namespace Attr
{
class AttrId
{
public:
    /// an invalid id
    AttrId();
    /// the id of a definition
    AttrId(const AttributeDefinitionBase& def);
    /// the id registered under a name; an unknown name is a fatal error
    explicit AttrId(const nString& name);
    /// the id registered under a name; an unknown name is a fatal error
    explicit AttrId(const char* name);

    /// true when an attribute of the (non-empty) name is registered
    static bool IsValidName(const nString& attrName);

    /// true when the id holds a definition
    bool IsValid() const;
    /// the attribute's name
    const nString& GetName() const;
    /// the attribute's value type
    ValueType GetValueType() const;
    /// the attribute's access mode
    AccessMode GetAccessMode() const;
    /// true for a definition made at run time
    bool IsDynamic() const;
    /// the default value
    const nVariant& GetDefaultValue() const;

    /// the default of an int attribute
    int GetDefaultInt() const;
    /// the default of a float attribute
    float GetDefaultFloat() const;
    /// the default of a bool attribute
    bool GetDefaultBool() const;
    /// the default of a vector3 attribute
    vector3 GetDefaultVector3() const;
    /// the default of a vector4 attribute
    vector4 GetDefaultVector4() const;
    /// the default of a string attribute
    const nString& GetDefaultString() const;
    /// the default of a matrix44 attribute
    const matrix44& GetDefaultMatrix44() const;
    /// the default of a blob attribute
    const Util::Blob& GetDefaultBlob() const;
    /// the default of a guid attribute
    nGuid GetDefaultGuid() const;

    /// same definition
    bool operator==(const AttrId& rhs) const;
    /// other definition
    bool operator!=(const AttrId& rhs) const;
    /// ordered by the definitions' addresses
    bool operator<(const AttrId& rhs) const;
    /// ordered by the definitions' addresses
    bool operator>(const AttrId& rhs) const;
    /// ordered by the definitions' addresses
    bool operator<=(const AttrId& rhs) const;
    /// ordered by the definitions' addresses
    bool operator>=(const AttrId& rhs) const;

protected:
    const AttributeDefinitionBase* defPtr;
};

//------------------------------------------------------------------------------
inline AttrId::AttrId() :
    defPtr(0)
{
}

inline AttrId::AttrId(const AttributeDefinitionBase& def) :
    defPtr(&def)
{
}

inline bool
AttrId::IsValid() const
{
    return 0 != this->defPtr;
}

inline const nString&
AttrId::GetName() const
{
    n_assert(0 != this->defPtr);
    return this->defPtr->GetName();
}

inline ValueType
AttrId::GetValueType() const
{
    n_assert(0 != this->defPtr);
    return this->defPtr->GetValueType();
}

inline AccessMode
AttrId::GetAccessMode() const
{
    n_assert(0 != this->defPtr);
    return this->defPtr->GetAccessMode();
}

inline bool
AttrId::IsDynamic() const
{
    n_assert(0 != this->defPtr);
    return this->defPtr->IsDynamic();
}

inline const nVariant&
AttrId::GetDefaultValue() const
{
    n_assert(0 != this->defPtr);
    return this->defPtr->GetDefaultValue();
}

inline bool
AttrId::operator==(const AttrId& rhs) const
{
    n_assert((0 != this->defPtr) && (0 != rhs.defPtr));
    return this->defPtr == rhs.defPtr;
}

inline bool
AttrId::operator!=(const AttrId& rhs) const
{
    n_assert((0 != this->defPtr) && (0 != rhs.defPtr));
    return this->defPtr != rhs.defPtr;
}

inline bool
AttrId::operator<(const AttrId& rhs) const
{
    n_assert((0 != this->defPtr) && (0 != rhs.defPtr));
    return this->defPtr < rhs.defPtr;
}

inline bool
AttrId::operator>(const AttrId& rhs) const
{
    n_assert((0 != this->defPtr) && (0 != rhs.defPtr));
    return this->defPtr > rhs.defPtr;
}

inline bool
AttrId::operator<=(const AttrId& rhs) const
{
    n_assert((0 != this->defPtr) && (0 != rhs.defPtr));
    return this->defPtr <= rhs.defPtr;
}

inline bool
AttrId::operator>=(const AttrId& rhs) const
{
    n_assert((0 != this->defPtr) && (0 != rhs.defPtr));
    return this->defPtr >= rhs.defPtr;
}
} // namespace Attr

#pragma once
//------------------------------------------------------------------------------
//  Attr::AttributeDefinitionBase
//
//  One attribute: its name, access mode, whether it was defined at run time,
//  and its default value, whose type is the attribute's value type. Every
//  definition registers itself by name when constructed; a name is taken
//  once (case-sensitive). The registry is created on first use, so static
//  definitions may be constructed in any order. An attribute id holds the
//  definition's address: definitions are never copied or moved.
//
//  Dynamic definitions (RegisterDynamicAttribute) are owned by the registry
//  side and destroyed by DestroyRegistry; static ones live until exit.
//------------------------------------------------------------------------------
#include "attr/valuetype.h"
#include "util/array.h"
#include "util/hashtable.h"
#include "util/nstring.h"
#include "util/nvariant.h"

#include <cstdint>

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
/// what the attribute's users may do with its values (information only, never checked)
enum AccessMode : uint32_t
{
    ReadOnly = 0,
    ReadWrite = 1,
};

class AttributeDefinitionBase
{
public:
    /// a void attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, bool isDynamic);
    /// an int attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, int defVal, bool isDynamic);
    /// a float attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, float defVal, bool isDynamic);
    /// a bool attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, bool defVal, bool isDynamic);
    /// a vector3 attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, const vector3& defVal, bool isDynamic);
    /// a vector4 attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, const vector4& defVal, bool isDynamic);
    /// a string attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, const nString& defVal, bool isDynamic);
    /// a matrix44 attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, const matrix44& defVal, bool isDynamic);
    /// a blob attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, const Util::Blob& defVal, bool isDynamic);
    /// a guid attribute
    AttributeDefinitionBase(const nString& name, AccessMode accessMode, const nGuid& defVal, bool isDynamic);
    /// release the name and the default; the registry is not touched
    ~AttributeDefinitionBase();

    AttributeDefinitionBase(const AttributeDefinitionBase&) = delete;
    void operator=(const AttributeDefinitionBase&) = delete;

    /// the attribute's name
    const nString& GetName() const;
    /// the access mode
    AccessMode GetAccessMode() const;
    /// true for a definition made at run time
    bool IsDynamic() const;
    /// the value type, that of the default value
    ValueType GetValueType() const;
    /// the default value
    const nVariant& GetDefaultValue() const;

    /// the definition registered under a name, or null
    static const AttributeDefinitionBase* FindByName(const nString& name);
    /// every registered definition, in no particular order
    static Util::Array<const AttributeDefinitionBase*> GetRegisteredDefinitions();
    /// create the registry when it does not exist yet
    static void CreateRegistry();
    /// destroy the dynamic definitions and the registry (application exit)
    static void DestroyRegistry();

private:
    /// enter this definition into the registry (and the dynamic list)
    void Register();

    nString name;
    AccessMode accessMode;
    bool isDynamic;
    nVariant defaultValue;

    static Util::HashTable<nString, const AttributeDefinitionBase*>* Registry;
    static Util::Array<AttributeDefinitionBase*>* DynamicAttributes;
};

/// define, register and keep a dynamic attribute with the type's zero default
void RegisterDynamicAttribute(const nString& name, ValueType valueType, AccessMode accessMode);

//------------------------------------------------------------------------------
inline const nString&
AttributeDefinitionBase::GetName() const
{
    return this->name;
}

inline AccessMode
AttributeDefinitionBase::GetAccessMode() const
{
    return this->accessMode;
}

inline bool
AttributeDefinitionBase::IsDynamic() const
{
    return this->isDynamic;
}

inline ValueType
AttributeDefinitionBase::GetValueType() const
{
    return (ValueType)this->defaultValue.GetType();
}

inline const nVariant&
AttributeDefinitionBase::GetDefaultValue() const
{
    return this->defaultValue;
}
} // namespace Attr

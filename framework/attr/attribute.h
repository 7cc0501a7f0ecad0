#pragma once
//------------------------------------------------------------------------------
//  Attr::Attribute
//
//  One value together with its attribute id: the unit in which single
//  values travel between entities, managers, messages and table queries.
//  String, matrix, blob and guid values are owned copies.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "util/nvariant.h"

namespace Attr
{
class Attribute
{
public:
    /// no id, no value
    Attribute();
    /// an int value
    Attribute(const AttrId& id, int val);
    /// a float value
    Attribute(const AttrId& id, float val);
    /// a bool value
    Attribute(const AttrId& id, bool val);
    /// a vector3 value
    Attribute(const AttrId& id, const vector3& val);
    /// a vector4 value
    Attribute(const AttrId& id, const vector4& val);
    /// a string value
    Attribute(const AttrId& id, const nString& val);
    /// a string value from a C string
    Attribute(const AttrId& id, const char* val);
    /// a matrix44 value
    Attribute(const AttrId& id, const matrix44& val);
    /// a blob value
    Attribute(const AttrId& id, const Util::Blob& val);
    /// a guid value
    Attribute(const AttrId& id, const nGuid& val);

    /// the attribute id
    const AttrId& GetAttrId() const;
    /// the id's value type
    ValueType GetValueType() const;
    /// the value
    const nVariant& GetValue() const;
    /// replace the value by one of the id's type
    void SetValue(const nVariant& val);

    /// the int value
    int GetInt() const;
    /// the float value
    float GetFloat() const;
    /// the bool value
    bool GetBool() const;
    /// the vector3 value
    vector3 GetVector3() const;
    /// the vector4 value
    vector4 GetVector4() const;
    /// the string value
    const nString& GetString() const;
    /// the matrix44 value
    const matrix44& GetMatrix44() const;
    /// the blob value
    const Util::Blob& GetBlob() const;
    /// the guid value
    nGuid GetGuid() const;

    /// the value as text; a blob is a fatal error
    nString ValueAsString() const;

private:
    AttrId id;
    nVariant value;
};

//------------------------------------------------------------------------------
inline const AttrId&
Attribute::GetAttrId() const
{
    return this->id;
}

inline ValueType
Attribute::GetValueType() const
{
    return this->id.GetValueType();
}

inline const nVariant&
Attribute::GetValue() const
{
    return this->value;
}
} // namespace Attr

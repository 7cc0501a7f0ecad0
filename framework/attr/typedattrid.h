#pragma once
//------------------------------------------------------------------------------
//  Attr::TypedAttrId
//
//  An attribute id that accepts only definitions of one value type, checked
//  when it is made, so that typed accessors take only ids of their type:
//  Attr::IntAttrId, FloatAttrId, BoolAttrId, Vector3AttrId, Vector4AttrId,
//  StringAttrId and Matrix44AttrId.
//------------------------------------------------------------------------------
#include "attr/attrid.h"

namespace Attr
{
template<ValueType TYPE> class TypedAttrId : public AttrId
{
public:
    /// the id of a definition of the type
    TypedAttrId(const AttributeDefinitionBase& def);
    /// an id of the type
    TypedAttrId(const AttrId& id);
    /// the id of the type registered under a name
    explicit TypedAttrId(const nString& name);

private:
    /// assert the definition's type
    void CheckType() const;
};

typedef TypedAttrId<IntType> IntAttrId;
typedef TypedAttrId<FloatType> FloatAttrId;
typedef TypedAttrId<BoolType> BoolAttrId;
typedef TypedAttrId<Vector3Type> Vector3AttrId;
typedef TypedAttrId<Vector4Type> Vector4AttrId;
typedef TypedAttrId<StringType> StringAttrId;
typedef TypedAttrId<Matrix44Type> Matrix44AttrId;

//------------------------------------------------------------------------------
template<ValueType TYPE>
inline TypedAttrId<TYPE>::TypedAttrId(const AttributeDefinitionBase& def) :
    AttrId(def)
{
    this->CheckType();
}

template<ValueType TYPE>
inline TypedAttrId<TYPE>::TypedAttrId(const AttrId& id) :
    AttrId(id)
{
    this->CheckType();
}

template<ValueType TYPE>
inline TypedAttrId<TYPE>::TypedAttrId(const nString& name) :
    AttrId(name)
{
    this->CheckType();
}

template<ValueType TYPE>
inline void
TypedAttrId<TYPE>::CheckType() const
{
    static const char* const checkTexts[] = {
        "this->GetValueType() == VoidType",
        "this->GetValueType() == IntType",
        "this->GetValueType() == FloatType",
        "this->GetValueType() == BoolType",
        "this->GetValueType() == Vector3Type",
        "this->GetValueType() == Vector4Type",
        "this->GetValueType() == StringType",
        "this->GetValueType() == Matrix44Type",
        "this->GetValueType() == BlobType",
        "this->GetValueType() == GuidType",
    };
    n_assert_text(this->GetValueType() == TYPE, checkTexts[TYPE]);
}
} // namespace Attr

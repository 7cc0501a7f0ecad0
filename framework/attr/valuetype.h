#pragma once
//------------------------------------------------------------------------------
//  Attr::ValueType
//
//  The value types of attributes. The numbers are those of the variant's
//  type tag, so an attribute's type is the type of its default value.
//  Variant::TypeToString and Variant::StringToType convert them to and from
//  their names; "color" is read as a vector4.
//------------------------------------------------------------------------------
#include "util/nstring.h"
#include "util/nvariant.h"

namespace Attr
{
enum ValueType
{
    VoidType = nVariant::Void,
    IntType = nVariant::Int,
    FloatType = nVariant::Float,
    BoolType = nVariant::Bool,
    Vector3Type = nVariant::Vector3,
    Vector4Type = nVariant::Vector4,
    StringType = nVariant::String,
    Matrix44Type = nVariant::Matrix44,
    BlobType = nVariant::Blob,
    GuidType = nVariant::Guid,
};
} // namespace Attr

namespace Variant
{
/// the name of a value type; a number outside the types is a fatal error
nString TypeToString(Attr::ValueType type);
/// the value type of a name (exact match); an unknown name is a fatal error
Attr::ValueType StringToType(const nString& str);
/// true when StringToType takes the name
bool IsTypeString(const nString& str);
} // namespace Variant

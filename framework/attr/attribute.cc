//------------------------------------------------------------------------------
//  attr/attribute.cc
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Attr
{
// Pairs an attribute id with a variant value and guards access by the id's value type. The
// constructors fill both parts, SetValue replaces the value alone, and the typed getters assert
// the id's type before they read the variant. ValueAsString picks the getter and the text
// conversion from that same type.
Attribute::Attribute() = default;

// The C++ type of val picks the overload and with it the variant's type. It has to be the id's
// value type, because the getters check the id and then read the variant.
Attribute::Attribute(const AttrId& id, int val) :
    id(id),
    value(val)
{
}

Attribute::Attribute(const AttrId& id, float val) :
    id(id),
    value(val)
{
}

Attribute::Attribute(const AttrId& id, bool val) :
    id(id),
    value(val)
{
}

Attribute::Attribute(const AttrId& id, const vector3& val) :
    id(id),
    value(val)
{
}

Attribute::Attribute(const AttrId& id, const vector4& val) :
    id(id),
    value(val)
{
}

Attribute::Attribute(const AttrId& id, const nString& val) :
    id(id),
    value(val)
{
}

// Without this overload a C string would turn into a bool, since the built-in pointer conversion
// ranks above the one through nString.
Attribute::Attribute(const AttrId& id, const char* val) :
    id(id),
    value(nString(val))
{
}

Attribute::Attribute(const AttrId& id, const matrix44& val) :
    id(id),
    value(val)
{
}

Attribute::Attribute(const AttrId& id, const Util::Blob& val) :
    id(id),
    value(val)
{
}

// The variant takes the guid as a Util::Guid; GetGuid turns it back into an nGuid.
Attribute::Attribute(const AttrId& id, const nGuid& val) :
    id(id),
    value(static_cast<const Util::Guid&>(val))
{
}

void
Attribute::SetValue(const nVariant& val)
{
    // Types must match exactly: an int value for a float attribute asserts and is not converted.
    n_assert_text(this->GetValueType() == (ValueType)val.GetType(), "this->GetValueType() == val.GetType()");
    this->value = val;
}

int
Attribute::GetInt() const
{
    n_assert(this->GetValueType() == IntType);
    return this->value.GetInt();
}

float
Attribute::GetFloat() const
{
    n_assert(this->GetValueType() == FloatType);
    return this->value.GetFloat();
}

bool
Attribute::GetBool() const
{
    n_assert(this->GetValueType() == BoolType);
    return this->value.GetBool();
}

vector3
Attribute::GetVector3() const
{
    n_assert(this->GetValueType() == Vector3Type);
    return this->value.GetVector3();
}

vector4
Attribute::GetVector4() const
{
    n_assert(this->GetValueType() == Vector4Type);
    return this->value.GetVector4();
}

// The reference points into this attribute's variant, so it must not be kept past the attribute's
// life or across a SetValue. The same holds for GetMatrix44 and GetBlob.
const nString&
Attribute::GetString() const
{
    n_assert(this->GetValueType() == StringType);
    return this->value.GetString();
}

const matrix44&
Attribute::GetMatrix44() const
{
    n_assert(this->GetValueType() == Matrix44Type);
    return this->value.GetMatrix44();
}

const Util::Blob&
Attribute::GetBlob() const
{
    n_assert(this->GetValueType() == BlobType);
    return this->value.GetBlob();
}

nGuid
Attribute::GetGuid() const
{
    n_assert(this->GetValueType() == GuidType);
    return nGuid(this->value.GetGuid());
}

nString
Attribute::ValueAsString() const
{
    // A void attribute has no value to write as text.
    n_assert(this->GetValueType() != VoidType);
    switch (this->GetValueType())
    {
    case IntType:
        return nString::FromInt(this->GetInt());
    case FloatType:
        return nString::FromFloat(this->GetFloat());
    case BoolType:
        return nString(this->GetBool() ? "1" : "0");
    case Vector3Type:
        return nString::FromVector3(this->GetVector3());
    case Vector4Type:
        return nString::FromVector4(this->GetVector4());
    case StringType:
        return this->GetString();
    case Matrix44Type:
        return nString::FromMatrix44(this->GetMatrix44());
    case GuidType:
        return this->GetGuid().AsString();
    // No return follows the switch, so this branch relies on n_error not coming back.
    default:
        n_error("Attribute: Cannot convert blob to string (attrid='%s')!", this->id.GetName().Get());
    }
}
} // namespace Attr

//------------------------------------------------------------------------------
//  attr/attrid.cc
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Attr
{
// Resolves attribute names to definitions through AttributeDefinitionBase::FindByName and reads
// typed defaults from the definition found. An id stores just the definition's pointer, so each
// typed getter goes through GetDefaultValue, which asserts a valid id, and then asks the variant
// for one type.
AttrId::AttrId(const nString& name) :
    defPtr(AttributeDefinitionBase::FindByName(name))
{
    if (0 == this->defPtr)
    {
        n_error("AttrId::AttrId(): invalid attribute name '%s'\n", name.Get());
    }
}

AttrId::AttrId(const char* name) :
    AttrId(nString(name))
{
}

bool
AttrId::IsValidName(const nString& attrName)
{
    n_assert(attrName.IsValid());
    // The constructor's lookup without its fatal error, so a name can be tested before an id is
    // made from it.
    return 0 != AttributeDefinitionBase::FindByName(attrName);
}

int
AttrId::GetDefaultInt() const
{
    return this->GetDefaultValue().GetInt();
}

float
AttrId::GetDefaultFloat() const
{
    return this->GetDefaultValue().GetFloat();
}

bool
AttrId::GetDefaultBool() const
{
    return this->GetDefaultValue().GetBool();
}

vector3
AttrId::GetDefaultVector3() const
{
    return this->GetDefaultValue().GetVector3();
}

vector4
AttrId::GetDefaultVector4() const
{
    return this->GetDefaultValue().GetVector4();
}

const nString&
AttrId::GetDefaultString() const
{
    return this->GetDefaultValue().GetString();
}

const matrix44&
AttrId::GetDefaultMatrix44() const
{
    return this->GetDefaultValue().GetMatrix44();
}

const Util::Blob&
AttrId::GetDefaultBlob() const
{
    return this->GetDefaultValue().GetBlob();
}

nGuid
AttrId::GetDefaultGuid() const
{
    // Builds a separate guid for the caller, where the string, matrix and blob getters hand out
    // references.
    return nGuid(this->GetDefaultValue().GetGuid());
}
} // namespace Attr

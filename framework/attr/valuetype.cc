//------------------------------------------------------------------------------
//  attr/valuetype.cc
//------------------------------------------------------------------------------
#include "attr/valuetype.h"
#include "core/debug.h"

#include <cstring>

namespace
{
// Maps value types to names and back through one table whose positions are the type numbers, so
// its order must follow the enum: bool stands at index 3 and has to be type 3. StringToType and
// IsTypeString share FindType and so accept the same names.
const char* const TypeNames[] = { "void", "int", "float", "bool", "vector3", "vector4", "string", "matrix44", "blob", "guid" };
const int NumTypeNames = sizeof(TypeNames) / sizeof(TypeNames[0]);
} // namespace

namespace Variant
{
nString
TypeToString(Attr::ValueType type)
{
    if ((type < 0) || (type >= NumTypeNames))
    {
        n_error("Variant::TypeToString(): invalid type enum '%d'!", (int)type);
    }
    return nString(TypeNames[type]);
}

/// the type of a name, or -1
static int
FindType(const nString& str)
{
    for (int i = 0; i < NumTypeNames; i++)
    {
        if (0 == strcmp(str.Get(), TypeNames[i]))
        {
            return i;
        }
    }
    // The alias works one way: color gives Vector4Type, which TypeToString turns into vector4.
    return (0 == strcmp(str.Get(), "color")) ? (int)Attr::Vector4Type : -1;
}

Attr::ValueType
StringToType(const nString& str)
{
    // Kept as an int so that -1 can be tested before the cast to the enum.
    const int type = FindType(str);
    if (type < 0)
    {
        n_error("Variant::StringToType(): invalid type string '%s'!", str.Get());
    }
    return (Attr::ValueType)type;
}

bool
IsTypeString(const nString& str)
{
    return FindType(str) >= 0;
}
} // namespace Variant

#pragma once
//------------------------------------------------------------------------------
//  Attr::AttributeDefinition
//
//  The definitions of the program's own attribute ids, one class per value
//  type (int, float, bool, vector3, vector4, nString, matrix44, Util::Blob,
//  nGuid, and void without a default). They are static objects in the
//  namespace Attr named like their attributes:
//
//      namespace Attr { AttrDeclare(Transform, matrix44); }                    // header
//      namespace Attr { AttrDefine(Transform, matrix44, ReadWrite, matrix44()); } // source
//
//  The source includes the header, which gives the definitions external linkage.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"

namespace Attr
{
template<class TYPE> class AttributeDefinition : public AttributeDefinitionBase
{
public:
    /// construct and register a static definition
    AttributeDefinition(const nString& name, AccessMode accessMode, const TYPE& defVal) :
        AttributeDefinitionBase(name, accessMode, defVal, false)
    {
    }
};

template<> class AttributeDefinition<void> : public AttributeDefinitionBase
{
public:
    /// construct and register a static void definition
    AttributeDefinition(const nString& name, AccessMode accessMode) :
        AttributeDefinitionBase(name, accessMode, false)
    {
    }
};
} // namespace Attr

/// declare the static attribute id NAME, whose values are of the class TYPE (inside namespace Attr)
#define AttrDeclare(NAME, TYPE) extern const Attr::AttributeDefinition<TYPE> NAME

/// define the static attribute id NAME with its access mode and default (inside namespace Attr)
#define AttrDefine(NAME, TYPE, ACCESS, DEFAULT) const Attr::AttributeDefinition<TYPE> NAME(#NAME, ACCESS, DEFAULT)

/// define the static void attribute id NAME (inside namespace Attr)
#define AttrDefineVoid(NAME, ACCESS) const Attr::AttributeDefinition<void> NAME(#NAME, ACCESS)

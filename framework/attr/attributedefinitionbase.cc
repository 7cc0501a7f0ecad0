//------------------------------------------------------------------------------
//  attr/attributedefinitionbase.cc
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "core/debug.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Attr
{
// plain pointers: zero before any static constructor runs
Util::HashTable<nString, const AttributeDefinitionBase*>* AttributeDefinitionBase::Registry = 0;
// Holds the definitions that DestroyRegistry must delete, hence pointers to non-const. It stays
// null until the first dynamic definition registers.
Util::Array<AttributeDefinitionBase*>* AttributeDefinitionBase::DynamicAttributes = 0;

// No default is passed, so defaultValue stays as its own constructor leaves it, and GetValueType
// reads the void type from there.
AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic)
{
    // Registration comes last, in the constructor body, because it reads the name and isDynamic
    // set by the initializers.
    this->Register();
}

// The type of defVal decides the attribute's value type, as no separate type field is kept: 0
// makes an int attribute, 0.0f a float one and false a bool one.
AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, int defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, float defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, bool defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, const vector3& defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, const vector4& defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, const nString& defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, const matrix44& defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, const Util::Blob& defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(defVal)
{
    this->Register();
}

AttributeDefinitionBase::AttributeDefinitionBase(const nString& name, AccessMode accessMode, const nGuid& defVal, bool isDynamic) :
    name(name),
    accessMode(accessMode),
    isDynamic(isDynamic),
    defaultValue(static_cast<const Util::Guid&>(defVal))
{
    this->Register();
}

AttributeDefinitionBase::~AttributeDefinitionBase() = default;

void
AttributeDefinitionBase::Register()
{
    // Static constructors in different source files run in no fixed order, so whichever definition
    // comes first creates the table.
    CreateRegistry();
    if (Registry->Contains(this->name))
    {
        n_error("Attribute '%s' already registered!", this->name.Get());
    }
    // The table keeps the address of this object, not a copy, so the definition must stay where it
    // is for as long as it can be looked up.
    Registry->Add(this->name, this);
    if (this->isDynamic)
    {
        // The list is made on demand too, so a program without dynamic attributes never allocates
        // it.
        if (0 == DynamicAttributes)
        {
            DynamicAttributes = new Util::Array<AttributeDefinitionBase*>;
        }
        DynamicAttributes->Append(this);
    }
}

const AttributeDefinitionBase*
AttributeDefinitionBase::FindByName(const nString& name)
{
    // This lets a lookup run before any definition has registered; it then finds nothing and
    // returns null.
    CreateRegistry();
    if (Registry->Contains(name))
    {
        return (*Registry)[name];
    }
    return 0;
}

Util::Array<const AttributeDefinitionBase*>
AttributeDefinitionBase::GetRegisteredDefinitions()
{
    CreateRegistry();
    // The result is a separate array of pointers: definitions registered later do not appear in
    // it, and the pointers to dynamic ones dangle after DestroyRegistry.
    Util::Array<const AttributeDefinitionBase*> definitions;
    for (const auto& pair : Registry->AllPairs())
    {
        definitions.Append(pair.Value());
    }
    return definitions;
}

void
AttributeDefinitionBase::CreateRegistry()
{
    if (0 == Registry)
    {
        Registry = new Util::HashTable<nString, const AttributeDefinitionBase*>(4096);
    }
}

void
AttributeDefinitionBase::DestroyRegistry()
{
    // Dynamic definitions go first, while the registry still exists to erase them from. Registry
    // cannot be null here, because Register creates it before it touches the list.
    if (0 != DynamicAttributes)
    {
        for (IndexT i = 0; i < DynamicAttributes->Size(); i++)
        {
            n_assert(0 != (*DynamicAttributes)[i]);
            // The erase must come before the delete, as it reads the name from the definition.
            Registry->Erase((*DynamicAttributes)[i]->GetName());
            delete (*DynamicAttributes)[i];
            (*DynamicAttributes)[i] = 0;
        }
        delete DynamicAttributes;
        // With both pointers back at null, a second call does nothing and a later registration
        // starts afresh.
        DynamicAttributes = 0;
    }
    if (0 != Registry)
    {
        // Only the table goes; static definitions stay alive, and attribute ids that point to them
        // remain usable. They do not register again, so FindByName no longer finds them.
        delete Registry;
        Registry = 0;
    }
}

//------------------------------------------------------------------------------
void
RegisterDynamicAttribute(const nString& name, ValueType valueType, AccessMode accessMode)
{
    AttributeDefinitionBase::CreateRegistry();
    // The name is tested before anything is allocated; Register tests it again for definitions
    // made directly.
    if (0 != AttributeDefinitionBase::FindByName(name))
    {
        n_error("RegisterDynamicAttribute: attribute '%s' already exists!\n", name.Get());
    }
    // each definition registers itself and joins the dynamic list
    switch (valueType)
    {
    case VoidType:
        // With three arguments the last one is isDynamic, not a bool default. The result of new is
        // not kept here because Register has already put the object on the dynamic list, which
        // owns it.
        new AttributeDefinitionBase(name, accessMode, true);
        break;
    case IntType:
        // The literal picks the constructor and so the value type; writing 0 in place of 0.0f
        // below would register an int attribute.
        new AttributeDefinitionBase(name, accessMode, 0, true);
        break;
    case FloatType:
        new AttributeDefinitionBase(name, accessMode, 0.0f, true);
        break;
    case BoolType:
        new AttributeDefinitionBase(name, accessMode, false, true);
        break;
    case Vector3Type:
        new AttributeDefinitionBase(name, accessMode, vector3(0.0f, 0.0f, 0.0f), true);
        break;
    case Vector4Type:
        new AttributeDefinitionBase(name, accessMode, vector4(0.0f, 0.0f, 0.0f, 0.0f), true);
        break;
    case StringType:
        new AttributeDefinitionBase(name, accessMode, nString(), true);
        break;
    case Matrix44Type:
        new AttributeDefinitionBase(name, accessMode, matrix44::identity, true);
        break;
    case BlobType:
        new AttributeDefinitionBase(name, accessMode, Util::Blob(), true);
        break;
    case GuidType:
        new AttributeDefinitionBase(name, accessMode, nGuid(), true);
        break;
    // A value type outside the cases above registers nothing and ends in the error.
    default:
        n_error("RegisterDynamicAttribute(): invalid value type!");
    }
}
} // namespace Attr

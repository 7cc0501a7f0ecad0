//------------------------------------------------------------------------------
//  attr/attributecontainer.cc
//------------------------------------------------------------------------------
#include "attr/attributecontainer.h"

namespace Attr
{
// Keeps one attribute per id in a dictionary. SetAttr looks the id up and either replaces the
// value in place, where Attribute::SetValue asserts the type, or adds a copy; AddAttr skips the
// lookup.
void
AttributeContainer::SetAttr(const Attribute& attr)
{
    IndexT index = this->attrs.FindIndex(attr.GetAttrId());
    if (InvalidIndex != index)
    {
        this->attrs.ValueAtIndex(index).SetValue(attr.GetValue());
    }
    else
    {
        this->attrs.Add(attr.GetAttrId(), attr);
    }
}

void
AttributeContainer::AddAttr(const Attribute& attr)
{
    // The caller makes sure that the id is new.
    this->attrs.Add(attr.GetAttrId(), attr);
}

bool
AttributeContainer::HasAttr(const AttrId& attrId) const
{
    return this->attrs.Contains(attrId);
}

const Attribute&
AttributeContainer::GetAttr(const AttrId& attrId) const
{
    n_assert(attrId.IsValid());
    IndexT index = this->attrs.FindIndex(attrId);
    if (InvalidIndex == index)
    {
        n_error("Attr::AttributeContainer::GetAttr(): attr '%s' not found!", attrId.GetName().Get());
    }
    // The reference points into the container, so it must not be used after Clear.
    return this->attrs.ValueAtIndex(index);
}

void
AttributeContainer::Clear()
{
    this->attrs.Clear();
}
} // namespace Attr

#pragma once
//------------------------------------------------------------------------------
//  Attr::AttributeContainer
//
//  A small set of attributes keyed by id, kept in id order (the order of
//  the definitions' addresses); lookups are binary searches. Embedded by
//  value in its owner.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "util/dictionary.h"

namespace Attr
{
class AttributeContainer
{
public:
    /// set the value of the attribute's id, adding the attribute when the id is new
    void SetAttr(const Attribute& attr);
    /// add an attribute whose id is not present
    void AddAttr(const Attribute& attr);
    /// true when the id is present
    bool HasAttr(const AttrId& attrId) const;
    /// the attribute of an id; a missing id is a fatal error
    const Attribute& GetAttr(const AttrId& attrId) const;
    /// remove every attribute
    void Clear();
    /// the attributes in id order
    const Util::Dictionary<AttrId, Attribute>& GetAttrs() const;

private:
    Util::Dictionary<AttrId, Attribute> attrs;
};

//------------------------------------------------------------------------------
inline const Util::Dictionary<AttrId, Attribute>&
AttributeContainer::GetAttrs() const
{
    return this->attrs;
}
} // namespace Attr

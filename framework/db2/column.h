#pragma once
//------------------------------------------------------------------------------
//  Db2::Column
//
//  One column of a database table: its attribute, its kind and whether it
//  already exists in the stored table.
//------------------------------------------------------------------------------
#include "attr/attrid.h"

#include <cstdint>

namespace Db2
{
class Column
{
public:
    /// column kinds
    enum Type : int32_t
    {
        Default = 0,
        Primary = 1,
        Indexed = 2,
    };

    /// an empty column
    Column();
    /// a column of an attribute
    Column(const Attr::AttrId& id, Type type = Default);

    /// the column's attribute
    const Attr::AttrId& GetAttrId() const;
    /// the column's kind
    Type GetType() const;
    /// set the column's kind
    void SetType(Type t);
    /// true when the column exists in the stored table
    bool IsCommitted() const;
    /// set the committed flag
    void SetCommitted(bool b);

private:
    Attr::AttrId attrId;
    Type type;
    bool committed;
};

//------------------------------------------------------------------------------
inline Column::Column() :
    type(Default),
    committed(false)
{
}

inline Column::Column(const Attr::AttrId& id, Type t) :
    attrId(id),
    type(t),
    committed(false)
{
}

inline const Attr::AttrId&
Column::GetAttrId() const
{
    return this->attrId;
}

inline Column::Type
Column::GetType() const
{
    return this->type;
}

inline void
Column::SetType(Type t)
{
    this->type = t;
}

inline bool
Column::IsCommitted() const
{
    return this->committed;
}

inline void
Column::SetCommitted(bool b)
{
    this->committed = b;
}
} // namespace Db2

#pragma once
//------------------------------------------------------------------------------
//  Util::FixedTable
//
//  Table of width x height elements in one block: element (x, y) is at
//  y * width + x.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/arrayblock.h"

#include <climits>

namespace Util
{
template<class TYPE> class FixedTable
{
public:
    /// empty table, SetSize must follow
    FixedTable();
    /// table of w x h default-constructed elements
    FixedTable(SizeT w, SizeT h);
    /// destructor
    ~FixedTable();

    /// allocate w x h default-constructed elements in an empty table
    void SetSize(SizeT w, SizeT h);
    /// number of columns
    SizeT Width() const;
    /// number of rows
    SizeT Height() const;
    /// element at column x, row y
    TYPE& At(IndexT x, IndexT y) const;

private:
    FixedTable(const FixedTable&) = delete;
    FixedTable& operator=(const FixedTable&) = delete;

    SizeT width;
    SizeT height;
    TYPE* elements;
};

template<class TYPE>
FixedTable<TYPE>::FixedTable() :
    width(0),
    height(0),
    elements(nullptr)
{
}

template<class TYPE>
FixedTable<TYPE>::FixedTable(SizeT w, SizeT h) :
    width(0),
    height(0),
    elements(nullptr)
{
    this->SetSize(w, h);
}

template<class TYPE>
FixedTable<TYPE>::~FixedTable()
{
    Util::FreeArrayBlock(this->elements, this->width * this->height);
}

template<class TYPE>
void
FixedTable<TYPE>::SetSize(SizeT w, SizeT h)
{
    n_assert(0 == this->elements);
    n_assert((w > 0) && (h > 0) && (w <= INT_MAX / h));
    this->elements = Util::AllocArrayBlock<TYPE>(w * h);
    this->width = w;
    this->height = h;
}

template<class TYPE>
SizeT
FixedTable<TYPE>::Width() const
{
    return this->width;
}

template<class TYPE>
SizeT
FixedTable<TYPE>::Height() const
{
    return this->height;
}

template<class TYPE>
TYPE&
FixedTable<TYPE>::At(IndexT x, IndexT y) const
{
    n_assert((x >= 0) && (x < this->width));
    n_assert_text((y >= 0) && (y < this->height), "y < this->height");
    n_assert(0 != this->elements);
    return this->elements[y * this->width + x];
}
} // namespace Util

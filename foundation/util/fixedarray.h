#pragma once
//------------------------------------------------------------------------------
//  Util::FixedArray
//
//  Array whose size is fixed at allocation. Resizing drops the old contents;
//  elements are default-constructed in a block on the Object Array Heap.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/arrayblock.h"

#include <algorithm>

namespace Util
{
template<class TYPE> class FixedArray
{
public:
    typedef TYPE* Iterator;

    /// empty array
    FixedArray();
    /// array of size default-constructed elements
    explicit FixedArray(SizeT size);
    /// copy constructor
    FixedArray(const FixedArray<TYPE>& rhs);
    /// destructor
    ~FixedArray();

    /// assignment; assigning an array to itself does nothing
    void operator=(const FixedArray<TYPE>& rhs);
    /// element at index
    TYPE& operator[](IndexT index) const;
    /// true when both arrays hold equal elements
    bool operator==(const FixedArray<TYPE>& rhs) const;
    /// true when the arrays differ
    bool operator!=(const FixedArray<TYPE>& rhs) const;

    /// number of elements
    SizeT Size() const;
    /// true when the array holds no element
    bool IsEmpty() const;
    /// drop the contents and allocate size default-constructed elements
    void SetSize(SizeT size);
    /// assign a value to every element
    void Fill(const TYPE& val);
    /// pointer to the first element
    Iterator Begin() const;
    /// pointer past the last element
    Iterator End() const;

    /// range-for support
    Iterator begin() const { return this->elements; }
    Iterator end() const { return this->elements + this->size; }

private:
    /// allocate the block of an empty array
    void Alloc(SizeT size);
    /// release the block
    void Delete();
    /// copy another array into this empty one
    void Copy(const FixedArray<TYPE>& src);

    SizeT size;
    TYPE* elements;
};

template<class TYPE>
FixedArray<TYPE>::FixedArray() :
    size(0),
    elements(nullptr)
{
}

template<class TYPE>
FixedArray<TYPE>::FixedArray(SizeT initialSize) :
    size(0),
    elements(nullptr)
{
    this->Alloc(initialSize);
}

template<class TYPE>
FixedArray<TYPE>::FixedArray(const FixedArray<TYPE>& rhs) :
    size(0),
    elements(nullptr)
{
    this->Copy(rhs);
}

template<class TYPE>
FixedArray<TYPE>::~FixedArray()
{
    this->Delete();
}

template<class TYPE>
void
FixedArray<TYPE>::Alloc(SizeT newSize)
{
    n_assert(0 == this->elements);
    if (newSize > 0)
    {
        this->elements = AllocArrayBlock<TYPE>(newSize);
    }
    this->size = newSize;
}

template<class TYPE>
void
FixedArray<TYPE>::Delete()
{
    FreeArrayBlock(this->elements, this->size);
    this->elements = nullptr;
    this->size = 0;
}

template<class TYPE>
void
FixedArray<TYPE>::Copy(const FixedArray<TYPE>& src)
{
    this->Alloc(src.size);
    for (IndexT i = 0; i < this->size; i++)
    {
        this->elements[i] = src.elements[i];
    }
}

template<class TYPE>
void
FixedArray<TYPE>::operator=(const FixedArray<TYPE>& rhs)
{
    if (this == &rhs)
    {
        return;
    }
    this->Delete();
    this->Copy(rhs);
}

template<class TYPE>
TYPE&
FixedArray<TYPE>::operator[](IndexT index) const
{
    n_assert_text(this->elements && ((uint)index < (uint)this->size), "this->elements && (index < this->size)");
    return this->elements[index];
}

template<class TYPE>
bool
FixedArray<TYPE>::operator==(const FixedArray<TYPE>& rhs) const
{
    return (rhs.size == this->size) && std::equal(this->elements, this->elements + this->size, rhs.elements);
}

template<class TYPE>
bool
FixedArray<TYPE>::operator!=(const FixedArray<TYPE>& rhs) const
{
    return !(*this == rhs);
}

template<class TYPE>
SizeT
FixedArray<TYPE>::Size() const
{
    return this->size;
}

template<class TYPE>
bool
FixedArray<TYPE>::IsEmpty() const
{
    return this->size == 0;
}

template<class TYPE>
void
FixedArray<TYPE>::SetSize(SizeT newSize)
{
    this->Delete();
    this->Alloc(newSize);
}

template<class TYPE>
void
FixedArray<TYPE>::Fill(const TYPE& val)
{
    // val may be one of the elements
    TYPE copy = val;
    for (IndexT i = 0; i < this->size; i++)
    {
        this->elements[i] = copy;
    }
}

template<class TYPE>
typename FixedArray<TYPE>::Iterator
FixedArray<TYPE>::Begin() const
{
    return this->elements;
}

template<class TYPE>
typename FixedArray<TYPE>::Iterator
FixedArray<TYPE>::End() const
{
    return this->elements + this->size;
}

} // namespace Util

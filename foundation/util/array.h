#pragma once
//------------------------------------------------------------------------------
//  Util::Array
//
//  Growable array of values. The first allocation takes `grow` slots; later
//  growth adds half the capacity (16 at capacity 1, at most 65536). Elements
//  are copied or moved by assignment, never bitwise.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "memory/memory.h"
#include "util/arrayblock.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Util
{
template<class TYPE> class Array
{
public:
    typedef TYPE* Iterator;

    /// empty array with a grow of 8
    Array();
    /// array with an initial capacity and a grow (0 means 16)
    Array(SizeT initialCapacity, SizeT initialGrow);
    /// copy constructor
    Array(const Array<TYPE>& rhs);
    /// destructor
    ~Array();

    /// assignment
    void operator=(const Array<TYPE>& rhs);
    /// element at index
    TYPE& operator[](IndexT index) const;
    /// true when both arrays hold equal elements
    bool operator==(const Array<TYPE>& rhs) const;
    /// true when the arrays differ
    bool operator!=(const Array<TYPE>& rhs) const;

    /// append an element, growing when full
    void Append(const TYPE& elm);
    /// append an element by moving it, growing when full
    void Append(TYPE&& elm);
    /// append every element of another array
    void AppendArray(const Array<TYPE>& rhs);
    /// make room for num more elements
    void Reserve(SizeT num);
    /// number of elements
    SizeT Size() const;
    /// number of allocated slots
    SizeT Capacity() const;
    /// true when the array holds no element
    bool IsEmpty() const;
    /// the first element
    TYPE& Front() const;
    /// the last element
    TYPE& Back() const;
    /// insert an element at an index
    void Insert(IndexT index, const TYPE& elm);
    /// erase the element at an index, keeping the order
    void EraseIndex(IndexT index);
    /// erase the element at an index by moving the last one there
    void EraseSwap(IndexT index);
    /// erase the element an iterator points to, returns the iterator of the next one
    Iterator Erase(Iterator iter);
    /// reset every element and set the size to 0, keeping the block
    void Clear();
    /// set the size to 0 without touching the elements
    void Reset();
    /// pointer to the first element
    Iterator Begin() const;
    /// pointer past the last element
    Iterator End() const;
    /// pointer to the first element equal to elm, null when none
    Iterator Find(const TYPE& elm) const;
    /// index of the first element equal to elm, InvalidIndex when none
    IndexT FindIndex(const TYPE& elm) const;
    /// sort ascending; equal elements keep their order
    void Sort();
    /// index of an element equal to elm in a sorted array, InvalidIndex when none
    IndexT BinarySearchIndex(const TYPE& elm) const;
    /// insert into a sorted array behind equal elements, returns the index
    IndexT InsertSorted(const TYPE& elm);

    /// range-for support
    Iterator begin() const { return this->elements; }
    Iterator end() const { return this->elements + this->size; }

private:
    /// release the block and zero the fields
    void Delete();
    /// copy another array into this empty one
    void Copy(const Array<TYPE>& src);
    /// reset one element to an empty value
    static void Destroy(TYPE* elm);
    /// grow by the growth rule
    void Grow();
    /// reallocate to a new capacity
    void GrowTo(SizeT newCapacity);
    /// shift the elements from fromIndex to the end so they start at toIndex
    void Move(IndexT fromIndex, IndexT toIndex);
    /// append a copied or moved element, growing when full
    template<class VALUE> void AppendValue(VALUE&& elm);
    /// binary search: index of an equal element, else InvalidIndex with lo at the last probe
    IndexT Search(const TYPE& elm, IndexT& lo, bool& exhausted) const;
    /// insert behind the run of elements equal to the one at index
    IndexT InsertBehindEqual(IndexT index, const TYPE& elm);

    SizeT grow;
    SizeT capacity;
    SizeT size;
    TYPE* elements;
};

template<class TYPE>
Array<TYPE>::Array() :
    grow(8),
    capacity(0),
    size(0),
    elements(nullptr)
{
}

template<class TYPE>
Array<TYPE>::Array(SizeT initialCapacity, SizeT initialGrow) :
    grow(initialGrow == 0 ? 16 : initialGrow),
    capacity(initialCapacity),
    size(0),
    elements(nullptr)
{
    if (this->capacity > 0)
    {
        this->elements = AllocArrayBlock<TYPE>(this->capacity);
    }
}

template<class TYPE>
Array<TYPE>::Array(const Array<TYPE>& rhs) :
    grow(0),
    capacity(0),
    size(0),
    elements(nullptr)
{
    this->Copy(rhs);
}

template<class TYPE>
Array<TYPE>::~Array()
{
    this->Delete();
}

template<class TYPE>
void
Array<TYPE>::Copy(const Array<TYPE>& src)
{
    n_assert(0 == this->elements);
    this->grow = src.grow;
    this->capacity = src.capacity;
    this->size = src.size;
    if (this->capacity > 0)
    {
        this->elements = AllocArrayBlock<TYPE>(this->capacity);
        for (IndexT i = 0; i < this->size; i++)
        {
            this->elements[i] = src.elements[i];
        }
    }
}

template<class TYPE>
void
Array<TYPE>::Delete()
{
    this->grow = 0;
    FreeArrayBlock(this->elements, this->capacity);
    this->elements = nullptr;
    this->capacity = 0;
    this->size = 0;
}

template<class TYPE>
void
Array<TYPE>::Destroy(TYPE* elm)
{
    *elm = TYPE();
}

template<class TYPE>
void
Array<TYPE>::operator=(const Array<TYPE>& rhs)
{
    if (this == &rhs)
    {
        return;
    }
    if ((this->capacity > 0) && (rhs.size <= this->capacity))
    {
        n_assert(0 != this->elements);
        IndexT i;
        for (i = 0; i < rhs.size; i++)
        {
            this->elements[i] = rhs.elements[i];
        }
        for (; i < this->size; i++)
        {
            Destroy(&this->elements[i]);
        }
        this->grow = rhs.grow;
        this->size = rhs.size;
    }
    else
    {
        this->Delete();
        this->Copy(rhs);
    }
}

template<class TYPE>
void
Array<TYPE>::GrowTo(SizeT newCapacity)
{
    TYPE* newArray = AllocArrayBlock<TYPE>(newCapacity);
    if (this->elements != nullptr)
    {
        std::move(this->elements, this->elements + this->size, newArray);
        FreeArrayBlock(this->elements, this->capacity);
    }
    this->elements = newArray;
    this->capacity = newCapacity;
}

template<class TYPE>
void
Array<TYPE>::Grow()
{
    n_assert(this->grow > 0);
    SizeT growToSize;
    if (0 == this->capacity)
    {
        growToSize = this->grow;
    }
    else
    {
        SizeT growBy = this->capacity >> 1;
        if (growBy == 0)
        {
            growBy = 16;
        }
        else if (growBy > 65536)
        {
            growBy = 65536;
        }
        growToSize = this->capacity + growBy;
    }
    this->GrowTo(growToSize);
}

template<class TYPE>
void
Array<TYPE>::Move(IndexT fromIndex, IndexT toIndex)
{
    n_assert(this->elements);
    n_assert(fromIndex < this->size);
    if (fromIndex == toIndex)
    {
        return;
    }
    SizeT num = this->size - fromIndex;
    while (this->capacity < toIndex + num)
    {
        this->Grow();
    }
    if (toIndex < fromIndex)
    {
        std::move(this->elements + fromIndex, this->elements + fromIndex + num, this->elements + toIndex);
        for (IndexT i = toIndex + num; i < this->size; i++)
        {
            Destroy(&this->elements[i]);
        }
    }
    else
    {
        // from the last element down, so nothing is overwritten before it is read
        std::move_backward(this->elements + fromIndex, this->elements + fromIndex + num, this->elements + toIndex + num);
        for (IndexT i = fromIndex; i < toIndex; i++)
        {
            Destroy(&this->elements[i]);
        }
    }
    this->size = toIndex + num;
}

template<class TYPE>
TYPE&
Array<TYPE>::operator[](IndexT index) const
{
    n_assert_text(this->elements && ((uint)index < (uint)this->size), "this->elements && (index < this->size)");
    return this->elements[index];
}

template<class TYPE>
bool
Array<TYPE>::operator==(const Array<TYPE>& rhs) const
{
    return (rhs.size == this->size) && std::equal(this->elements, this->elements + this->size, rhs.elements);
}

template<class TYPE>
bool
Array<TYPE>::operator!=(const Array<TYPE>& rhs) const
{
    return !(*this == rhs);
}

template<class TYPE>
void
Array<TYPE>::Append(const TYPE& elm)
{
    this->AppendValue(elm);
}

template<class TYPE>
void
Array<TYPE>::Append(TYPE&& elm)
{
    this->AppendValue(std::move(elm));
}

template<class TYPE>
template<class VALUE>
void
Array<TYPE>::AppendValue(VALUE&& elm)
{
    if (this->size == this->capacity)
    {
        // elm may live in this array: take it before the reallocation
        TYPE taken(std::forward<VALUE>(elm));
        this->Grow();
        n_assert(this->elements);
        this->elements[this->size++] = std::move(taken);
        return;
    }
    n_assert(this->elements);
    this->elements[this->size++] = std::forward<VALUE>(elm);
}

template<class TYPE>
void
Array<TYPE>::AppendArray(const Array<TYPE>& rhs)
{
    SizeT num = rhs.size;
    for (IndexT i = 0; i < num; i++)
    {
        this->Append(rhs.elements[i]);
    }
}

template<class TYPE>
void
Array<TYPE>::Reserve(SizeT num)
{
    n_assert(num > 0);
    SizeT neededCapacity = this->size + num;
    if (neededCapacity > this->capacity)
    {
        this->GrowTo(neededCapacity);
    }
}

template<class TYPE>
SizeT
Array<TYPE>::Size() const
{
    return this->size;
}

template<class TYPE>
SizeT
Array<TYPE>::Capacity() const
{
    return this->capacity;
}

template<class TYPE>
bool
Array<TYPE>::IsEmpty() const
{
    return this->size == 0;
}

template<class TYPE>
TYPE&
Array<TYPE>::Front() const
{
    n_assert(this->elements && (this->size > 0));
    return this->elements[0];
}

template<class TYPE>
TYPE&
Array<TYPE>::Back() const
{
    n_assert(this->elements && (this->size > 0));
    return this->elements[this->size - 1];
}

template<class TYPE>
void
Array<TYPE>::Insert(IndexT index, const TYPE& elm)
{
    n_assert_text((uint)index <= (uint)this->size, "index <= this->size");
    if (index == this->size)
    {
        this->Append(elm);
        return;
    }
    TYPE copy = elm;
    this->Move(index, index + 1);
    this->elements[index] = std::move(copy);
}

template<class TYPE>
void
Array<TYPE>::EraseIndex(IndexT index)
{
    n_assert_text(this->elements && ((uint)index < (uint)this->size), "this->elements && (index < this->size)");
    if (index == (this->size - 1))
    {
        Destroy(&this->elements[index]);
        this->size--;
    }
    else
    {
        this->Move(index + 1, index);
    }
}

template<class TYPE>
void
Array<TYPE>::EraseSwap(IndexT index)
{
    n_assert_text(this->elements && ((uint)index < (uint)this->size), "this->elements && (index < this->size)");
    IndexT lastIndex = this->size - 1;
    if (index < lastIndex)
    {
        this->elements[index] = this->elements[lastIndex];
    }
    Destroy(&this->elements[lastIndex]);
    this->size--;
}

template<class TYPE>
typename Array<TYPE>::Iterator
Array<TYPE>::Erase(Iterator iter)
{
    n_assert(this->elements && (iter >= this->elements) && (iter < (this->elements + this->size)));
    this->EraseIndex(IndexT(iter - this->elements));
    return iter;
}

template<class TYPE>
void
Array<TYPE>::Clear()
{
    for (IndexT i = 0; i < this->size; i++)
    {
        Destroy(&this->elements[i]);
    }
    this->size = 0;
}

template<class TYPE>
void
Array<TYPE>::Reset()
{
    this->size = 0;
}

template<class TYPE>
typename Array<TYPE>::Iterator
Array<TYPE>::Begin() const
{
    return this->elements;
}

template<class TYPE>
typename Array<TYPE>::Iterator
Array<TYPE>::End() const
{
    return this->elements + this->size;
}

template<class TYPE>
typename Array<TYPE>::Iterator
Array<TYPE>::Find(const TYPE& elm) const
{
    for (IndexT index = 0; index < this->size; index++)
    {
        if (this->elements[index] == elm)
        {
            return &this->elements[index];
        }
    }
    return nullptr;
}

template<class TYPE>
IndexT
Array<TYPE>::FindIndex(const TYPE& elm) const
{
    for (IndexT index = 0; index < this->size; index++)
    {
        if (this->elements[index] == elm)
        {
            return index;
        }
    }
    return InvalidIndex;
}

template<class TYPE>
void
Array<TYPE>::Sort()
{
    if (this->size > 1)
    {
        std::stable_sort(this->elements, this->elements + this->size);
    }
}

template<class TYPE>
IndexT
Array<TYPE>::Search(const TYPE& elm, IndexT& lo, bool& exhausted) const
{
    lo = 0;
    exhausted = false;
    IndexT hi = this->size - 1;
    SizeT num = this->size;
    while (lo <= hi)
    {
        SizeT half = num / 2;
        if (half > 0)
        {
            IndexT mid = lo + ((num & 1) ? half : (half - 1));
            if (elm < this->elements[mid])
            {
                hi = mid - 1;
                num = (num & 1) ? half : half - 1;
            }
            else if (elm > this->elements[mid])
            {
                lo = mid + 1;
                num = half;
            }
            else
            {
                return mid;
            }
        }
        else if (num > 0)
        {
            return (this->elements[lo] != elm) ? InvalidIndex : lo;
        }
        else
        {
            exhausted = true;
            break;
        }
    }
    return InvalidIndex;
}

template<class TYPE>
IndexT
Array<TYPE>::BinarySearchIndex(const TYPE& elm) const
{
    if (this->size <= 0)
    {
        return InvalidIndex;
    }
    IndexT lo;
    bool exhausted;
    return this->Search(elm, lo, exhausted);
}

template<class TYPE>
IndexT
Array<TYPE>::InsertBehindEqual(IndexT index, const TYPE& elm)
{
    for (IndexT i = index + 1; i < this->size; i++)
    {
        if (this->elements[i] != elm)
        {
            this->Insert(i, elm);
            return i;
        }
    }
    this->Append(elm);
    return this->size - 1;
}

template<class TYPE>
IndexT
Array<TYPE>::InsertSorted(const TYPE& elm)
{
    if (0 == this->size)
    {
        this->Append(elm);
        return this->size - 1;
    }
    IndexT lo;
    bool exhausted;
    IndexT equalIndex = this->Search(elm, lo, exhausted);
    if (equalIndex != InvalidIndex)
    {
        return this->InsertBehindEqual(equalIndex, elm);
    }
    if (exhausted)
    {
        n_assert(0 == lo);
    }
    else if (elm > this->elements[lo])
    {
        lo++;
    }
    else if (!(elm < this->elements[lo]))
    {
        n_error("Array::InsertSorted: Can't happen!");
    }
    this->Insert(lo, elm);
    return lo;
}

} // namespace Util

#pragma once
//------------------------------------------------------------------------------
//  nPriorityArray
//
//  Keeps at most a fixed number of elements, those with the highest
//  priorities seen, in no particular order. Once full, a new element replaces
//  the lowest-priority one only when its priority is strictly greater.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "util/arrayblock.h"

template<class TYPE> class nPriorityArray
{
public:
    /// array for at most size elements
    explicit nPriorityArray(int size);
    /// destructor
    ~nPriorityArray();

    /// offer an element with a priority
    void Add(const TYPE& elm, float pri);
    /// element at index
    TYPE& operator[](int index) const;
    /// number of elements held
    int Size() const;

private:
    nPriorityArray(const nPriorityArray&) = delete;
    nPriorityArray& operator=(const nPriorityArray&) = delete;

    struct Element
    {
        TYPE element;
        float priority = 0.0f;
    };

    /// find the slot of the lowest priority, the first of equals
    void UpdateMinElementIndex();

    int numElements;
    int maxElements;
    int minElementIndex;
    Element* elements;
};

template<class TYPE>
nPriorityArray<TYPE>::nPriorityArray(int size) :
    numElements(0),
    maxElements(size),
    minElementIndex(0),
    elements(nullptr)
{
    n_assert(size > 0);
    this->elements = Util::AllocArrayBlock<Element>(size);
}

template<class TYPE>
nPriorityArray<TYPE>::~nPriorityArray()
{
    Util::FreeArrayBlock(this->elements, this->maxElements);
}

template<class TYPE>
void
nPriorityArray<TYPE>::Add(const TYPE& elm, float pri)
{
    if (this->numElements < this->maxElements)
    {
        Element& slot = this->elements[this->numElements++];
        slot.element = elm;
        slot.priority = pri;
        if (this->numElements == this->maxElements)
        {
            this->UpdateMinElementIndex();
        }
    }
    else if (pri > this->elements[this->minElementIndex].priority)
    {
        Element& slot = this->elements[this->minElementIndex];
        slot.element = elm;
        slot.priority = pri;
        this->UpdateMinElementIndex();
    }
}

template<class TYPE>
TYPE&
nPriorityArray<TYPE>::operator[](int index) const
{
    n_assert((index >= 0) && (index < this->numElements));
    return this->elements[index].element;
}

template<class TYPE>
int
nPriorityArray<TYPE>::Size() const
{
    return this->numElements;
}

template<class TYPE>
void
nPriorityArray<TYPE>::UpdateMinElementIndex()
{
    this->minElementIndex = 0;
    for (int i = 1; i < this->numElements; i++)
    {
        if (this->elements[i].priority < this->elements[this->minElementIndex].priority)
        {
            this->minElementIndex = i;
        }
    }
}

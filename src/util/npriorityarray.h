#pragma once
//------------------------------------------------------------------------------
//  nPriorityArray
//
//  Keeps the elements of the highest priorities, at most a fixed number. An
//  element added to a full array replaces the lowest one when its priority is
//  greater and takes that slot; of equal priorities the earlier one stays.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "util/fixedarray.h"

template<class TYPE> class nPriorityArray
{
public:
    /// an empty array of a capacity above 0
    explicit nPriorityArray(int size);

    /// offer an element with its priority
    void Add(const TYPE& elm, float pri);
    /// number of kept elements
    int Size() const;
    /// the element in a slot
    TYPE& operator[](int index) const;
    /// the priority of the element in a slot
    float GetPriorityAt(int index) const;
    /// drop every element
    void Clear();

private:
    /// one kept element
    struct Element
    {
        TYPE element;
        float priority;
    };

    /// the first slot of the lowest priority
    void UpdateMinPriElementIndex();

    Util::FixedArray<Element> elements;
    int numElements;
    int minPriElementIndex;
};

//------------------------------------------------------------------------------
template<class TYPE>
nPriorityArray<TYPE>::nPriorityArray(int size) :
    numElements(0),
    minPriElementIndex(0)
{
    n_assert(size > 0);
    this->elements.SetSize(size);
}

template<class TYPE>
void
nPriorityArray<TYPE>::Add(const TYPE& elm, float pri)
{
    if (this->numElements < this->elements.Size())
    {
        this->elements[this->numElements].element = elm;
        this->elements[this->numElements].priority = pri;
        this->numElements++;
        if (this->numElements == this->elements.Size())
        {
            this->UpdateMinPriElementIndex();
        }
    }
    else if (pri > this->elements[this->minPriElementIndex].priority)
    {
        this->elements[this->minPriElementIndex].element = elm;
        this->elements[this->minPriElementIndex].priority = pri;
        this->UpdateMinPriElementIndex();
    }
}

template<class TYPE>
int
nPriorityArray<TYPE>::Size() const
{
    return this->numElements;
}

template<class TYPE>
TYPE&
nPriorityArray<TYPE>::operator[](int index) const
{
    n_assert((index >= 0) && (index < this->numElements));
    return this->elements[index].element;
}

template<class TYPE>
float
nPriorityArray<TYPE>::GetPriorityAt(int index) const
{
    n_assert((index >= 0) && (index < this->numElements));
    return this->elements[index].priority;
}

template<class TYPE>
void
nPriorityArray<TYPE>::Clear()
{
    this->numElements = 0;
    this->minPriElementIndex = 0;
}

template<class TYPE>
void
nPriorityArray<TYPE>::UpdateMinPriElementIndex()
{
    this->minPriElementIndex = 0;
    for (int i = 1; i < this->numElements; i++)
    {
        if (this->elements[i].priority < this->elements[this->minPriElementIndex].priority)
        {
            this->minPriElementIndex = i;
        }
    }
}

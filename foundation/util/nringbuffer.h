#pragma once
//------------------------------------------------------------------------------
//  nRingBuffer
//
//  Fixed-capacity buffer that keeps the newest elements: once full, every
//  added element overwrites the oldest one. Index 0 is the oldest element.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/arrayblock.h"

template<class TYPE> class nRingBuffer
{
public:
    /// empty buffer, Initialize must follow
    nRingBuffer();
    /// buffer with a capacity of at least one element
    explicit nRingBuffer(int capacity);
    /// destructor
    ~nRingBuffer();

    /// allocate the slots of an uninitialised buffer
    void Initialize(int capacity);
    /// add an element, overwriting the oldest one when full
    void Add(const TYPE& elm);
    /// element at index, 0 is the oldest
    TYPE& operator[](int index) const;
    /// number of valid elements
    int Size() const;
    /// number of slots
    int Capacity() const;
    /// forget every element, keeping the slots
    void Reset();

private:
    nRingBuffer(const nRingBuffer&) = delete;
    nRingBuffer& operator=(const nRingBuffer&) = delete;

    int capacity;
    int size;
    int start;
    int next;
    TYPE* elements;
};

template<class TYPE>
nRingBuffer<TYPE>::nRingBuffer() :
    capacity(0),
    size(0),
    start(0),
    next(0),
    elements(nullptr)
{
}

template<class TYPE>
nRingBuffer<TYPE>::nRingBuffer(int c) :
    capacity(0),
    size(0),
    start(0),
    next(0),
    elements(nullptr)
{
    this->Initialize(c);
}

template<class TYPE>
nRingBuffer<TYPE>::~nRingBuffer()
{
    Util::FreeArrayBlock(this->elements, this->capacity);
}

template<class TYPE>
void
nRingBuffer<TYPE>::Initialize(int c)
{
    n_assert(0 == this->elements);
    n_assert(c > 0);
    this->elements = Util::AllocArrayBlock<TYPE>(c);
    this->capacity = c;
    this->Reset();
}

template<class TYPE>
void
nRingBuffer<TYPE>::Add(const TYPE& elm)
{
    n_assert(0 != this->elements);
    this->elements[this->next] = elm;
    if (++this->next == this->capacity)
    {
        this->next = 0;
    }
    if (this->size == this->capacity)
    {
        this->start = this->next;
    }
    else
    {
        this->size++;
    }
}

template<class TYPE>
TYPE&
nRingBuffer<TYPE>::operator[](int index) const
{
    // unsigned compare: a negative index must not reach the block
    n_assert_text(this->elements && ((uint)index < (uint)this->size), "this->elements && (index < this->size)");
    int slot = this->start + index;
    if (slot >= this->capacity)
    {
        slot -= this->capacity;
    }
    return this->elements[slot];
}

template<class TYPE>
int
nRingBuffer<TYPE>::Size() const
{
    return this->size;
}

template<class TYPE>
int
nRingBuffer<TYPE>::Capacity() const
{
    return this->capacity;
}

template<class TYPE>
void
nRingBuffer<TYPE>::Reset()
{
    this->size = 0;
    this->start = 0;
    this->next = 0;
}

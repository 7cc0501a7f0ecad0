#pragma once
//------------------------------------------------------------------------------
//  nArray2
//
//  Two-dimensional array of width x height elements in one block, row after
//  row: element (x, y) is at x + y * width.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/arrayblock.h"

template<class TYPE> class nArray2
{
public:
    /// empty array, SetSize must follow
    nArray2();
    /// array of w x h default-constructed elements
    nArray2(int w, int h);
    /// destructor
    ~nArray2();

    /// allocate w x h default-constructed elements in an empty array
    void SetSize(int w, int h);
    /// number of columns
    int GetWidth() const;
    /// number of rows
    int GetHeight() const;
    /// true when x is below the width and y below the height, both taken as unsigned
    bool ValidIndex(int x, int y) const;
    /// element at column x, row y
    TYPE& At(int x, int y) const;

private:
    nArray2(const nArray2&) = delete;
    nArray2& operator=(const nArray2&) = delete;

    int width;
    int height;
    TYPE* elements;
};

template<class TYPE>
nArray2<TYPE>::nArray2() :
    width(0),
    height(0),
    elements(nullptr)
{
}

template<class TYPE>
nArray2<TYPE>::nArray2(int w, int h) :
    width(0),
    height(0),
    elements(nullptr)
{
    this->SetSize(w, h);
}

template<class TYPE>
nArray2<TYPE>::~nArray2()
{
    Util::FreeArrayBlock(this->elements, this->width * this->height);
    this->elements = nullptr;
    this->width = 0;
    this->height = 0;
}

template<class TYPE>
void
nArray2<TYPE>::SetSize(int w, int h)
{
    n_assert(0 == this->elements);
    n_assert((w > 0) && (h > 0));
    this->elements = Util::AllocArrayBlock<TYPE>(w * h);
    this->width = w;
    this->height = h;
}

template<class TYPE>
int
nArray2<TYPE>::GetWidth() const
{
    return this->width;
}

template<class TYPE>
int
nArray2<TYPE>::GetHeight() const
{
    return this->height;
}

template<class TYPE>
bool
nArray2<TYPE>::ValidIndex(int x, int y) const
{
    return ((uint)x < (uint)this->width) && ((uint)y < (uint)this->height);
}

template<class TYPE>
TYPE&
nArray2<TYPE>::At(int x, int y) const
{
    n_assert(this->ValidIndex(x, y));
    n_assert(this->elements);
    return this->elements[x + y * this->width];
}

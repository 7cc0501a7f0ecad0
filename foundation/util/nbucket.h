#pragma once
//------------------------------------------------------------------------------
//  nBucket
//
//  A fixed number of arrays addressed by bucket index.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "util/array.h"

template<class TYPE, int NUMBUCKETS> class nBucket
{
public:
    /// every bucket empty with the array's default growth
    nBucket();
    /// every bucket with an initial capacity and grow step
    nBucket(SizeT initialCapacity, SizeT grow);

    /// the array of a bucket
    Util::Array<TYPE>& operator[](int bucketIndex);
    /// the array of a bucket
    const Util::Array<TYPE>& operator[](int bucketIndex) const;

private:
    Util::Array<TYPE> buckets[NUMBUCKETS];
};

template<class TYPE, int NUMBUCKETS>
nBucket<TYPE, NUMBUCKETS>::nBucket()
{
}

template<class TYPE, int NUMBUCKETS>
nBucket<TYPE, NUMBUCKETS>::nBucket(SizeT initialCapacity, SizeT grow)
{
    for (int i = 0; i < NUMBUCKETS; i++)
    {
        this->buckets[i] = Util::Array<TYPE>(initialCapacity, grow);
    }
}

template<class TYPE, int NUMBUCKETS>
Util::Array<TYPE>&
nBucket<TYPE, NUMBUCKETS>::operator[](int bucketIndex)
{
    n_assert((bucketIndex >= 0) && (bucketIndex < NUMBUCKETS));
    return this->buckets[bucketIndex];
}

template<class TYPE, int NUMBUCKETS>
const Util::Array<TYPE>&
nBucket<TYPE, NUMBUCKETS>::operator[](int bucketIndex) const
{
    n_assert((bucketIndex >= 0) && (bucketIndex < NUMBUCKETS));
    return this->buckets[bucketIndex];
}

//------------------------------------------------------------------------------
//  nhashtable.cc
//------------------------------------------------------------------------------
#include "util/nhashtable.h"

int
nHashTable::Hash(const char* str)
{
    // unsigned arithmetic wraps where the signed 32-bit sum would
    uint32_t h = 0;
    // Weighting by position makes the order of characters count: "ab" gives 97 + 2 * 98 = 293,
    // "ba" gives 292.
    uint32_t i = 1;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(str); *c; c++, i++)
    {
        h += i * *c;
    }
    return static_cast<int32_t>(h);
}

int
nHashTable::Bucket(const char* str) const
{
    // The remainder keeps the sign of the hash: with 16 buckets, -3 stays -3 and is moved to 13.
    int index = Hash(str) % this->size;
    return index < 0 ? index + this->size : index;
}

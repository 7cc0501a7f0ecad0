//------------------------------------------------------------------------------
//  util/blob.cc
//------------------------------------------------------------------------------
#include "util/blob.h"
#include "memory/heap.h"
#include "memory/memory.h"

namespace Util
{
Memory::Heap* Blob::DataHeap = 0;

void
Blob::SetupHeap()
{
    n_assert(0 == DataHeap);
    DataHeap = new Memory::Heap("Util.Blob.DataHeap", 0, 0);
}

void
Blob::ShutdownHeap()
{
    n_assert(0 != DataHeap);
    delete DataHeap;
    DataHeap = 0;
}

Blob::Blob() :
    ptr(0),
    size(0),
    allocSize(0)
{
}

Blob::Blob(const void* fromPtr, SizeT fromSize) :
    ptr(0),
    size(0),
    allocSize(0)
{
    this->Set(fromPtr, fromSize);
}

Blob::Blob(const Blob& rhs) :
    ptr(0),
    size(0),
    allocSize(0)
{
    if (rhs.IsValid())
    {
        this->Set(rhs.ptr, rhs.size);
    }
}

Blob::~Blob()
{
    this->Delete();
}

void
Blob::operator=(const Blob& rhs)
{
    if (this == &rhs)
    {
        return;
    }
    if (rhs.IsValid())
    {
        this->Set(rhs.ptr, rhs.size);
    }
    else
    {
        this->Delete();
    }
}

bool
Blob::operator==(const Blob& rhs) const
{
    return this->BinaryCompare(rhs) == 0;
}

bool
Blob::operator!=(const Blob& rhs) const
{
    return this->BinaryCompare(rhs) != 0;
}

bool
Blob::operator<(const Blob& rhs) const
{
    return this->BinaryCompare(rhs) < 0;
}

bool
Blob::operator>(const Blob& rhs) const
{
    return this->BinaryCompare(rhs) > 0;
}

void
Blob::Allocate(SizeT newSize)
{
    n_assert(!this->IsValid());
    n_assert(0 != DataHeap);
    this->ptr = DataHeap->Alloc(newSize);
    this->size = newSize;
    this->allocSize = newSize;
}

void
Blob::Set(const void* fromPtr, SizeT fromSize)
{
    n_assert((0 != fromPtr) && (fromSize > 0));
    if (!this->IsValid() || (this->allocSize < fromSize))
    {
        this->Delete();
        this->Allocate(fromSize);
    }
    this->size = fromSize;
    Memory::Copy(fromPtr, this->ptr, fromSize);
}

void
Blob::Delete()
{
    if (!this->IsValid())
    {
        return;
    }
    n_assert(0 != DataHeap);
    DataHeap->Free(this->ptr);
    this->ptr = 0;
    this->size = 0;
    this->allocSize = 0;
}

void*
Blob::GetPtr() const
{
    n_assert(this->IsValid());
    return this->ptr;
}

SizeT
Blob::Size() const
{
    n_assert(this->IsValid());
    return this->size;
}

SizeT
Blob::AllocSize() const
{
    return this->allocSize;
}

int
Blob::BinaryCompare(const Blob& rhs) const
{
    n_assert(0 != this->ptr);
    n_assert(0 != rhs.ptr);
    if (this->size != rhs.size)
    {
        return (this->size > rhs.size) ? 1 : -1;
    }
    const unsigned char* p0 = (const unsigned char*)this->ptr;
    const unsigned char* p1 = (const unsigned char*)rhs.ptr;
    for (IndexT i = 0; i < this->size; i++)
    {
        if (p0[i] != p1[i])
        {
            return (p0[i] > p1[i]) ? 1 : -1;
        }
    }
    return 0;
}

IndexT
Blob::HashCode() const
{
    n_assert(this->IsValid());
    uint32_t hash = 0;
    const signed char* bytes = (const signed char*)this->ptr;
    for (IndexT i = 0; i < this->size; i++)
    {
        hash += (uint32_t)(int32_t)bytes[i];
        hash += hash << 10;
        hash ^= (uint32_t)((int32_t)hash >> 6);
    }
    hash += hash << 3;
    hash ^= (uint32_t)((int32_t)hash >> 11);
    hash += hash << 15;
    return (IndexT)(hash & 0x7FFFFFFF);
}

} // namespace Util

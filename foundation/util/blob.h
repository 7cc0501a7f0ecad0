#pragma once
//------------------------------------------------------------------------------
//  Util::Blob
//
//  A block of bytes owned by value. All blob bytes come from one private heap
//  which exists from process setup to exit. A blob keeps its block when it is
//  set to fewer bytes.
//------------------------------------------------------------------------------
#include "core/types.h"

namespace Memory
{
class Heap;
}

namespace Util
{
class Blob
{
public:
    /// create the data heap (process setup)
    static void SetupHeap();
    /// destroy the data heap (process exit)
    static void ShutdownHeap();

    /// construct empty
    Blob();
    /// construct with a copy of some bytes
    Blob(const void* ptr, SizeT size);
    /// copy constructor
    Blob(const Blob& rhs);
    /// destructor
    ~Blob();

    /// assignment, copies the bytes
    void operator=(const Blob& rhs);
    /// true when both blobs hold the same bytes
    bool operator==(const Blob& rhs) const;
    /// true when the blobs differ
    bool operator!=(const Blob& rhs) const;
    /// ordered by BinaryCompare
    bool operator<(const Blob& rhs) const;
    /// ordered by BinaryCompare
    bool operator>(const Blob& rhs) const;

    /// true when the blob holds a block
    bool IsValid() const;
    /// allocate an uninitialised block of a size
    void Allocate(SizeT size);
    /// copy bytes into the blob, reusing the block when it is large enough
    void Set(const void* fromPtr, SizeT fromSize);
    /// release the block
    void Delete();
    /// pointer to the bytes
    void* GetPtr() const;
    /// number of bytes in use
    SizeT Size() const;
    /// number of bytes allocated
    SizeT AllocSize() const;
    /// -1, 0 or 1: the smaller size first, else by the first differing byte
    int BinaryCompare(const Blob& rhs) const;
    /// hash of the bytes, never negative
    IndexT HashCode() const;

private:
    static Memory::Heap* DataHeap;

    void* ptr;
    SizeT size;
    SizeT allocSize;
};

//------------------------------------------------------------------------------
inline bool
Blob::IsValid() const
{
    return 0 != this->ptr;
}
} // namespace Util

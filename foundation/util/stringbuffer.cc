//------------------------------------------------------------------------------
//  util/stringbuffer.cc
//------------------------------------------------------------------------------
#include "util/stringbuffer.h"
#include "memory/memory.h"

#include <cstring>

namespace Util
{

// Packs strings one behind the other into chunks of equal size and hands out their addresses.
// Setup must come before AddString. The write position curPointer also marks the state: null means
// not set up, so Discard resets it and a new Setup may follow.
StringBuffer::StringBuffer() :
    chunkSize(0),
    curPointer(0)
{
}

StringBuffer::~StringBuffer()
{
    if (this->IsValid())
    {
        this->Discard();
    }
}

void
StringBuffer::Setup(SizeT size)
{
    n_assert(!this->IsValid());
    n_assert(size > 0);
    this->chunkSize = size;
    this->AllocNewChunk();
}

void
StringBuffer::Discard()
{
    n_assert(this->IsValid());
    for (IndexT i = 0; i < this->chunks.Size(); i++)
    {
        Memory::Free(Memory::StringDataHeap, this->chunks[i]);
    }
    this->chunks.Clear();
    this->chunkSize = 0;
    this->curPointer = 0;
}

const char*
StringBuffer::AddString(const char* str)
{
    n_assert(0 != str);
    n_assert(this->IsValid());
    SizeT strLength = (SizeT)strlen(str) + 1;
    // The terminator counts and the limit is strict: with 16-byte chunks, 14 characters are the
    // longest text.
    n_assert(strLength < this->chunkSize);
    SizeT bytesLeft = (SizeT)((this->chunks.Back() + this->chunkSize) - this->curPointer);
    // The unused tail of the old chunk is given up, since later strings go to the new one.
    if (strLength >= bytesLeft)
    {
        this->AllocNewChunk();
    }
    char* copy = this->curPointer;
    memcpy(copy, str, strLength);
    this->curPointer += strLength;
    return copy;
}

void
StringBuffer::AllocNewChunk()
{
    char* chunk = (char*)Memory::Alloc(Memory::StringDataHeap, this->chunkSize);
    this->chunks.Append(chunk);
    this->curPointer = chunk;
}

} // namespace Util

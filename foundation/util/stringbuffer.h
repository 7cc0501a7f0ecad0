#pragma once
//------------------------------------------------------------------------------
//  Util::StringBuffer
//
//  Chunked store of C strings. Strings are packed into String Data Heap chunks
//  of a fixed size and never move, so their addresses can be handed out.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"

namespace Util
{
class StringBuffer
{
public:
    /// construct empty, not set up
    StringBuffer();
    /// destructor, discards the chunks when set up
    ~StringBuffer();

    /// set up with the size of every chunk in bytes, allocates the first chunk
    void Setup(SizeT size);
    /// free every chunk
    void Discard();
    /// true when set up
    bool IsValid() const;
    /// store a copy of a C string, returns its stable address
    const char* AddString(const char* str);

private:
    StringBuffer(const StringBuffer&) = delete;
    StringBuffer& operator=(const StringBuffer&) = delete;

    /// append a new chunk and continue storing at its start
    void AllocNewChunk();

    Util::Array<char*> chunks;
    SizeT chunkSize;
    char* curPointer;
};

//------------------------------------------------------------------------------
inline bool
StringBuffer::IsValid() const
{
    return 0 != this->curPointer;
}
} // namespace Util

//------------------------------------------------------------------------------
//  util/globalstringatomtable.cc
//------------------------------------------------------------------------------
#include "util/globalstringatomtable.h"

namespace Util
{
// Keeps the interned texts: Add copies a text into the string buffer, inserts the copy into the
// inherited table and tracks where it ended to count chunks. Add takes no lock itself, so callers
// hold Lock around it, while GetDebugInfo enters the lock on its own.
ImplementSingleton(Util::GlobalStringAtomTable);

GlobalStringAtomTable::GlobalStringAtomTable() :
    bufferEnd(nullptr),
    numChunks(1)
{
    ConstructSingleton;
    this->stringBuffer.Setup(ChunkSize);
}

GlobalStringAtomTable::~GlobalStringAtomTable()
{
    this->critSect.Enter();
    this->stringBuffer.Discard();
    DestructSingleton;
    this->critSect.Leave();
}

const char*
GlobalStringAtomTable::Add(const char* str)
{
    const char* copy = this->stringBuffer.AddString(str);
    // a copy that does not continue the previous one starts a new chunk
    if ((nullptr != this->bufferEnd) && (copy != this->bufferEnd))
    {
        this->numChunks++;
    }
    // One past the terminator, where the next copy starts if it shares the chunk; a 3-character
    // text moves it by 4.
    this->bufferEnd = copy + strlen(copy) + 1;
    this->Insert(copy);
    return copy;
}

GlobalStringAtomTable::DebugInfo
GlobalStringAtomTable::GetDebugInfo() const
{
    DebugInfo info;
    this->critSect.Enter();
    info.chunkSize = ChunkSize;
    info.numChunks = this->numChunks;
    // Counts whole chunks, so two chunks give 65536 bytes however little of the second is used.
    info.allocSize = info.chunkSize * info.numChunks;
    if (this->table.Size() > 0)
    {
        info.strings.Reserve(this->table.Size());
    }
    for (IndexT i = 0; i < this->table.Size(); i++)
    {
        info.strings.Append(this->table[i].ptr);
        info.usedSize += (SizeT)strlen(this->table[i].ptr) + 1;
    }
    this->critSect.Leave();
    return info;
}

} // namespace Util

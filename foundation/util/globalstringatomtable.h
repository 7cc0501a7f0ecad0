#pragma once
//------------------------------------------------------------------------------
//  Util::GlobalStringAtomTable
//
//  The process-wide store of interned texts, shared by all threads under its
//  lock. Texts are packed into 32 KB chunks and never move or go away while
//  the table exists.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "threading/win360/win360criticalsection.h"
#include "util/stringatomtablebase.h"
#include "util/stringbuffer.h"

namespace Util
{
class GlobalStringAtomTable : public StringAtomTableBase
{
    DeclareSingleton(GlobalStringAtomTable);

public:
    /// what the table holds
    struct DebugInfo
    {
        Util::Array<const char*> strings;
        SizeT chunkSize = 0;
        SizeT numChunks = 0;
        SizeT allocSize = 0;
        SizeT usedSize = 0;
    };

    /// construct and become the singleton
    GlobalStringAtomTable();
    /// destructor, discards every text
    ~GlobalStringAtomTable();

    /// enter the table's lock
    void Lock();
    /// leave the table's lock
    void Unlock();
    /// copy a text into the table and return the copy; caller holds the lock
    const char* Add(const char* str);
    /// fill a record of the table's contents under the lock
    DebugInfo GetDebugInfo() const;

private:
    static const SizeT ChunkSize = 32768;

    Win360::Win360CriticalSection critSect;
    Util::StringBuffer stringBuffer;
    const char* bufferEnd;
    SizeT numChunks;
};

//------------------------------------------------------------------------------
inline void
GlobalStringAtomTable::Lock()
{
    this->critSect.Enter();
}

//------------------------------------------------------------------------------
inline void
GlobalStringAtomTable::Unlock()
{
    this->critSect.Leave();
}
} // namespace Util

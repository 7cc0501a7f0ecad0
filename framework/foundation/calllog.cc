//------------------------------------------------------------------------------
//  foundation/calllog.cc
//------------------------------------------------------------------------------
#include "foundation/calllog.h"

namespace Foundation
{
// Keeps the journal in a heap array whose pointer doubles as the on/off switch: the recording
// methods append only while it is non-null, so callers need no check of their own.
Util::Array<nString>* CallLog::calls = nullptr;

void
CallLog::SetEnabled(bool b)
{
    // Repeating the current state does nothing, so a second SetEnabled(true) keeps the entries
    // already recorded.
    if (b && !calls)
    {
        calls = new Util::Array<nString>(64, 64);
    }
    else if (!b && calls)
    {
        delete calls;
        calls = nullptr;
    }
}

void
CallLog::Record(const char* call)
{
    if (calls)
    {
        calls->Append(nString(call));
    }
}

void
CallLog::Record(const char* call, const nString& arg)
{
    if (calls)
    {
        nString entry(call);
        entry.Append(" ");
        entry.Append(arg);
        calls->Append(entry);
    }
}

const Util::Array<nString>&
CallLog::GetCalls()
{
    n_assert(calls);
    // The reference dangles once SetEnabled(false) deletes the array.
    return *calls;
}

void
CallLog::Clear()
{
    if (calls)
    {
        calls->Clear();
    }
}
} // namespace Foundation

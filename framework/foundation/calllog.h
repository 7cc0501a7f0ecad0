#pragma once
//------------------------------------------------------------------------------
//  Foundation::CallLog
//
//  Journal of the calls that the framework's servers and managers receive,
//  in the order they arrive, for headless runs and tests: "Class::Method"
//  texts, optionally with an argument after a blank. Off by default; while
//  off, recording costs one test. Main thread only.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"

namespace Foundation
{
class CallLog
{
public:
    /// switch the journal on (empty) or off (dropping what it holds)
    static void SetEnabled(bool b);
    /// true while the journal records
    static bool IsEnabled();
    /// append a call while the journal records
    static void Record(const char* call);
    /// append a call with an argument while the journal records
    static void Record(const char* call, const nString& arg);
    /// the recorded calls; the journal must be on
    static const Util::Array<nString>& GetCalls();
    /// forget the recorded calls
    static void Clear();

private:
    static Util::Array<nString>* calls;
};

//------------------------------------------------------------------------------
inline bool
CallLog::IsEnabled()
{
    return nullptr != calls;
}
} // namespace Foundation

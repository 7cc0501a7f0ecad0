//------------------------------------------------------------------------------
//  urifuzz.cc
//
//  URI texts through IO::URI: assign resolution, parsing, every derived
//  part, the query dictionary, and parsing the URI's own text again. Texts
//  that break the parser's stated preconditions are skipped: an empty text,
//  an authority whose first ":" stands before its at sign, and a path whose
//  first "?" stands before its first "#"; so are the texts Set refuses.
//------------------------------------------------------------------------------
#include "fuzzservers.h"
#include "io/assignregistry.h"
#include "io/uri.h"

#include <cctype>
#include <cstring>

namespace
{
/// the first c in [begin, end), or null
const char*
Find(const char* begin, const char* end, char c)
{
    return (const char*)memchr(begin, c, (size_t)(end - begin));
}

/// true when a (resolved) URI text meets the parser's preconditions
bool
MeetsPreconditions(const Util::String& resolved)
{
    const char* text = resolved.AsCharPtr();
    const char* end = text + strlen(text);
    const char* colon = strchr(text, ':');
    const bool driveLetter = (colon == text + 1) && isalpha((unsigned char)text[0]);
    if (!colon || driveLetter || (colon[1] != '/') || (colon[2] != '/'))
    {
        return true;
    }
    const char* auth = colon + 3;
    const char* slash = Find(auth, end, '/');
    const char* authEnd = slash ? slash : end;
    const char* portColon = Find(auth, authEnd, ':');
    const char* at = Find(auth, authEnd, '@');
    if (portColon && at && (portColon < at))
    {
        return false;
    }
    if (slash)
    {
        const char* query = Find(slash + 1, end, '?');
        const char* fragment = Find(slash + 1, end, '#');
        if (query && fragment && (query < fragment))
        {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // URI texts are C strings
    const size_t length = strnlen((const char*)data, size);
    if (0 == length)
    {
        return 0;
    }
    FuzzServers::OpenIo();
    Util::String text;
    text.Set((const char*)data, (SizeT)length);
    if (!MeetsPreconditions(IO::AssignRegistry::Instance()->ResolveAssigns(text)))
    {
        return 0;
    }
    // a scheme without "//" is refused by Set, which the text constructors make fatal
    IO::URI uri;
    if (!uri.Set(text))
    {
        return 0;
    }
    (void)uri.GetHostAndLocalPath();
    (void)uri.GetTail();
    (void)uri.ParseQuery();
    // the URI's text is parsed again, directly and after assign resolution (where Set resolves once more)
    IO::AssignRegistry* assigns = IO::AssignRegistry::Instance();
    const Util::String again = uri.AsString();
    const Util::String resolved = assigns->ResolveAssigns(again);
    IO::URI reparsed;
    if (again.IsValid() && resolved.IsValid() && MeetsPreconditions(resolved) && reparsed.Set(again) &&
        assigns->ResolveAssigns(resolved).IsValid() && MeetsPreconditions(assigns->ResolveAssigns(resolved)) &&
        reparsed.Set(resolved))
    {
        (void)assigns->ResolveAssignsInUri(uri);
    }
    IO::URI appended(uri);
    appended.AppendLocalPath(text);
    return 0;
}

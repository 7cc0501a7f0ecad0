//------------------------------------------------------------------------------
//  io/uri.cc
//------------------------------------------------------------------------------
#include "io/uri.h"
#include "io/assignregistry.h"

#include <cstring>

namespace IO
{
namespace
{
/// true when the text before the colon is exactly one letter A-Z or a-z
bool
IsDriveLetter(const char* text, const char* colon)
{
    if ((colon - text) != 1)
    {
        return false;
    }
    char c = text[0];
    return ((c >= 'A') && (c <= 'Z')) || ((c >= 'a') && (c <= 'z'));
}

/// index of the first c in a byte range, InvalidIndex when none
IndexT
FindInRange(const char* ptr, SizeT length, char c)
{
    // The range is not zero-terminated: an authority is followed directly by its path. The length
    // keeps a ':' in the path of "srv/a:b" from being taken for a port separator.
    const char* hit = (const char*)memchr(ptr, c, (size_t)length);
    return hit ? (IndexT)(hit - ptr) : InvalidIndex;
}
} // namespace

URI::URI() :
    isEmpty(true)
{
}

URI::URI(const char* s) :
    isEmpty(true)
{
    // Set returns false for a scheme without "//"; here that is a broken precondition, so text
    // that may be malformed should go through Set instead.
    bool validUri = this->Set(s);
    n_assert2(validUri, s);
}

URI::URI(const Util::String& s) :
    isEmpty(true)
{
    bool validUri = this->Set(s);
    n_assert2(validUri, s.AsCharPtr());
}

// Copying, assignment, comparison and Clear each list the parts by hand, so a new part has to be
// added to all of them.
URI::URI(const URI& rhs) :
    isEmpty(rhs.isEmpty),
    scheme(rhs.scheme),
    userInfo(rhs.userInfo),
    host(rhs.host),
    port(rhs.port),
    localPath(rhs.localPath),
    fragment(rhs.fragment),
    query(rhs.query)
{
}

void
URI::operator=(const URI& rhs)
{
    if (&rhs != this)
    {
        this->isEmpty = rhs.isEmpty;
        this->scheme = rhs.scheme;
        this->userInfo = rhs.userInfo;
        this->host = rhs.host;
        this->port = rhs.port;
        this->localPath = rhs.localPath;
        this->fragment = rhs.fragment;
        this->query = rhs.query;
    }
}

bool
URI::operator==(const URI& rhs) const
{
    return (this->isEmpty == rhs.isEmpty) && (this->scheme == rhs.scheme) && (this->userInfo == rhs.userInfo) &&
           (this->host == rhs.host) && (this->port == rhs.port) && (this->localPath == rhs.localPath) &&
           (this->fragment == rhs.fragment) && (this->query == rhs.query);
}

bool
URI::operator!=(const URI& rhs) const
{
    return !(*this == rhs);
}

// Splits from left to right: scheme up to the first ':', authority up to the next '/', the rest as
// path text. On a false result the earlier content is gone, the scheme is set and the URI counts
// as not empty.
bool
URI::Set(const Util::String& s)
{
    n_assert(s.IsValid());
    this->Clear();
    this->isEmpty = false;

    // Assigns are replaced before any splitting, so the result decides the scheme. Without a
    // registry instance the text is parsed as it stands.
    Util::String resolved = AssignRegistry::HasInstance() ? AssignRegistry::Instance()->ResolveAssigns(s) : s;
    const char* text = resolved.AsCharPtr();
    const char* colon = strchr(text, ':');
    if ((nullptr == colon) || IsDriveLetter(text, colon))
    {
        this->scheme = "file";
        // The whole text becomes the path; a '#' or '?' in it is not split off.
        this->localPath = resolved;
        return true;
    }

    this->scheme.Set(text, (SizeT)(colon - text));
    // The test stops at the first mismatch, so nothing behind the terminator is read when the text
    // ends at the colon.
    if ((colon[1] != '/') || (colon[2] != '/'))
    {
        return false;
    }

    const char* auth = colon + 3;
    const char* slash = strchr(auth, '/');
    if (nullptr == slash)
    {
        this->SetAuthority(auth, (SizeT)strlen(auth));
    }
    else
    {
        this->SetAuthority(auth, (SizeT)(slash - auth));
        this->SetPathText(slash + 1, (SizeT)strlen(slash + 1));
    }
    return true;
}

// For "bob@srv:80" the '@' is at 3 and the ':' at 7: the port takes 10 - 7 - 1 = 2 characters, the
// host 7 - 3 - 1 = 3 and the user info 3.
void
URI::SetAuthority(const char* auth, SizeT length)
{
    IndexT portIndex = FindInRange(auth, length, ':');
    IndexT atIndex = FindInRange(auth, length, '@');
    SizeT hostEnd = length;
    if (InvalidIndex != portIndex)
    {
        // The first ':' must lie behind the '@', so user info containing a colon fails here.
        n_assert(portIndex > atIndex);
        this->port.Set(auth + portIndex + 1, length - portIndex - 1);
        hostEnd = portIndex;
    }
    if (InvalidIndex != atIndex)
    {
        this->userInfo.Set(auth, atIndex);
        this->host.Set(auth + atIndex + 1, hostEnd - atIndex - 1);
    }
    else
    {
        this->host.Set(auth, hostEnd);
    }
}

// Cuts from the back, with pathEnd moving left. In "a/b#f?q=1" the query starts behind index 5,
// the fragment is the one character between 3 and 5, and the path is the first 3.
void
URI::SetPathText(const char* path, SizeT length)
{
    if (0 == length)
    {
        return;
    }
    IndexT fragmentIndex = FindInRange(path, length, '#');
    IndexT queryIndex = FindInRange(path, length, '?');
    SizeT pathEnd = length;
    if (InvalidIndex != queryIndex)
    {
        // The fragment has to precede the query; a '?' before a '#' fails here.
        n_assert(queryIndex > fragmentIndex);
        this->query.Set(path + queryIndex + 1, length - queryIndex - 1);
        pathEnd = queryIndex;
    }
    if (InvalidIndex != fragmentIndex)
    {
        this->fragment.Set(path + fragmentIndex + 1, pathEnd - fragmentIndex - 1);
        pathEnd = fragmentIndex;
    }
    this->localPath.Set(path, pathEnd);
}

Util::String
URI::AsString() const
{
    n_assert(!this->IsEmpty());
    Util::String str;
    str.Reserve(256);
    if (this->scheme.IsValid())
    {
        str.Append(this->scheme);
        str.Append("://");
    }
    if (this->userInfo.IsValid())
    {
        str.Append(this->userInfo);
        str.Append("@");
    }
    str.Append(this->host);
    if (this->port.IsValid())
    {
        str.Append(":");
        str.Append(this->port);
    }
    if (this->localPath.IsValid())
    {
        str.Append("/");
        str.Append(this->localPath);
    }
    if (this->fragment.IsValid())
    {
        str.Append("#");
        str.Append(this->fragment);
    }
    if (this->query.IsValid())
    {
        str.Append("?");
        str.Append(this->query);
    }
    return str;
}

void
URI::Clear()
{
    this->isEmpty = true;
    this->scheme = "";
    this->userInfo = "";
    this->host = "";
    this->port = "";
    this->localPath = "";
    this->fragment = "";
    this->query = "";
}

// Like the other Set methods for single parts, this makes the URI non-empty and stores the text
// unparsed, so it must not contain the separator.
void
URI::SetScheme(const Util::String& s)
{
    this->isEmpty = false;
    this->scheme = s;
}

void
URI::SetUserInfo(const Util::String& s)
{
    this->isEmpty = false;
    this->userInfo = s;
}

void
URI::SetHost(const Util::String& s)
{
    this->isEmpty = false;
    this->host = s;
}

void
URI::SetPort(const Util::String& s)
{
    this->isEmpty = false;
    this->port = s;
}

void
URI::SetLocalPath(const Util::String& s)
{
    this->isEmpty = false;
    this->localPath = s;
}

void
URI::AppendLocalPath(const Util::String& pathComponent)
{
    n_assert(pathComponent.IsValid());
    // The separator is added unconditionally: "a" and "b" become "a/b".
    this->localPath.Append("/");
    this->localPath.Append(pathComponent);
}

void
URI::SetFragment(const Util::String& s)
{
    this->isEmpty = false;
    this->fragment = s;
}

void
URI::SetQuery(const Util::String& s)
{
    this->isEmpty = false;
    this->query = s;
}

Util::String
URI::GetHostAndLocalPath() const
{
    Util::String str;
    // The 8 spare characters cover the separators, at most three here, as in "//srv/d/f".
    str.Reserve(this->host.Length() + this->localPath.Length() + 8);
    if (this->host.IsValid())
    {
        str.Append("//");
        str.Append(this->host);
        str.Append("/");
    }
    str.Append(this->localPath);
    return str;
}

Util::String
URI::GetTail() const
{
    Util::String str;
    str.Reserve(this->localPath.Length() + this->fragment.Length() + this->query.Length() + 8);
    str.Append(this->localPath);
    if (this->fragment.IsValid())
    {
        str.Append("#");
        str.Append(this->fragment);
    }
    if (this->query.IsValid())
    {
        str.Append("?");
        str.Append(this->query);
    }
    return str;
}

Util::Dictionary<Util::String, Util::String>
URI::ParseQuery() const
{
    Util::Dictionary<Util::String, Util::String> result;
    Util::Array<Util::String> tokens;
    Util::Array<Util::String> keyValue;
    this->query.Tokenize("&", tokens);
    for (IndexT i = 0; i < tokens.Size(); i++)
    {
        // Parts that do not split into exactly two are skipped: "a=1&b&c=2" yields a and c. Keys
        // and values are stored without any decoding.
        if (2 == tokens[i].Tokenize("=", keyValue))
        {
            result.Add(keyValue[0], keyValue[1]);
        }
    }
    return result;
}
} // namespace IO

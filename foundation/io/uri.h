#pragma once
//------------------------------------------------------------------------------
//  IO::URI
//
//  The name of a file or resource: scheme://[user@]host[:port]/path[#fragment][?query].
//  A text without ":" or with a one-letter drive before its first ":" is a
//  local path of scheme "file". No part holds its separator. An absolute
//  Linux path "/abs" is "file:///" + "/abs": its local path keeps the "/".
//------------------------------------------------------------------------------
#include "util/dictionary.h"
#include "util/string.h"

namespace IO
{
class URI
{
public:
    /// empty URI
    URI();
    /// parse a text, which must be a valid URI
    URI(const char* s);
    /// parse a text, which must be a valid URI
    URI(const Util::String& s);
    /// copy constructor
    URI(const URI& rhs);

    /// copy the flag and the parts
    void operator=(const URI& rhs);
    /// true when the flag and all parts are equal
    bool operator==(const URI& rhs) const;
    /// true when the flag or a part differs
    bool operator!=(const URI& rhs) const;

    /// parse a text into the parts; false for a scheme not followed by "//"
    bool Set(const Util::String& s);
    /// compose the parts into a text
    Util::String AsString() const;
    /// empty all parts
    void Clear();
    /// true after construction without text and after Clear
    bool IsEmpty() const;
    /// true when not empty
    bool IsValid() const;

    /// set the scheme
    void SetScheme(const Util::String& s);
    /// the scheme, without "://"
    const Util::String& Scheme() const;
    /// set the user info
    void SetUserInfo(const Util::String& s);
    /// the user info, without "@"
    const Util::String& UserInfo() const;
    /// set the host
    void SetHost(const Util::String& s);
    /// the host
    const Util::String& Host() const;
    /// set the port
    void SetPort(const Util::String& s);
    /// the port, without ":"
    const Util::String& Port() const;
    /// set the local path
    void SetLocalPath(const Util::String& s);
    /// the local path, without the "/" after the authority
    const Util::String& LocalPath() const;
    /// append "/" and a path component to the local path
    void AppendLocalPath(const Util::String& pathComponent);
    /// set the fragment
    void SetFragment(const Util::String& s);
    /// the fragment, without "#"
    const Util::String& Fragment() const;
    /// set the query
    void SetQuery(const Util::String& s);
    /// the query, without "?"
    const Util::String& Query() const;

    /// the path for the file system: "//host/localPath", or the local path without a host
    Util::String GetHostAndLocalPath() const;
    /// local path, "#fragment" and "?query" as far as present
    Util::String GetTail() const;
    /// the key=value pairs of the query, split at "&"
    Util::Dictionary<Util::String, Util::String> ParseQuery() const;

private:
    /// split an authority into user info, host and port
    void SetAuthority(const char* auth, SizeT length);
    /// split a path text into local path, fragment and query
    void SetPathText(const char* path, SizeT length);

    bool isEmpty;
    Util::String scheme;
    Util::String userInfo;
    Util::String host;
    Util::String port;
    Util::String localPath;
    Util::String fragment;
    Util::String query;
};

inline bool
URI::IsEmpty() const
{
    return this->isEmpty;
}

inline bool
URI::IsValid() const
{
    return !this->isEmpty;
}

inline const Util::String&
URI::Scheme() const
{
    return this->scheme;
}

inline const Util::String&
URI::UserInfo() const
{
    return this->userInfo;
}

inline const Util::String&
URI::Host() const
{
    return this->host;
}

inline const Util::String&
URI::Port() const
{
    return this->port;
}

inline const Util::String&
URI::LocalPath() const
{
    return this->localPath;
}

inline const Util::String&
URI::Fragment() const
{
    return this->fragment;
}

inline const Util::String&
URI::Query() const
{
    return this->query;
}
} // namespace IO

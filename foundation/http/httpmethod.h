#pragma once
//------------------------------------------------------------------------------
//  Http::HttpMethod
//
//  The request methods of HTTP/1.1 and their texts on the request line.
//------------------------------------------------------------------------------
#include "util/string.h"

namespace Http
{
class HttpMethod
{
public:
    enum Code : int32_t
    {
        Options = 0,
        Get,
        Head,
        Post,
        Put,
        Delete,
        Trace,
        Connect,
    };

    /// the method name, "InvalidHttpMethod" for an unknown code
    static Util::String ToString(Code c);
};
} // namespace Http

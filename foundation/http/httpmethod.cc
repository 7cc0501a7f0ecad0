//------------------------------------------------------------------------------
//  http/httpmethod.cc
//------------------------------------------------------------------------------
#include "http/httpmethod.h"

namespace Http
{
Util::String
HttpMethod::ToString(Code c)
{
    switch (c)
    {
        case Options: return "OPTIONS";
        case Get: return "GET";
        case Head: return "HEAD";
        case Post: return "POST";
        case Put: return "PUT";
        case Delete: return "DELETE";
        case Trace: return "TRACE";
        case Connect: return "CONNECT";
        default: return "InvalidHttpMethod";
    }
}
} // namespace Http

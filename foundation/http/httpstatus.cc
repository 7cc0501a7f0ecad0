//------------------------------------------------------------------------------
//  http/httpstatus.cc
//------------------------------------------------------------------------------
#include "http/httpstatus.h"
#include "core/debug.h"

namespace Http
{
HttpStatus::Code
HttpStatus::FromString(const Util::String& str)
{
    static const Code parsed[] = { Continue, OK, BadRequest, Forbidden, NotFound, MethodNotAllowed,
                                   NotAcceptable, InternalServerError, ServiceUnavailable };
    for (Code c : parsed)
    {
        Util::String text;
        text.Format("%d", (int)c);
        if (text == str)
        {
            return c;
        }
    }
    return InvalidHttpStatus;
}

Util::String
HttpStatus::ToString(Code c)
{
    switch (c)
    {
        case Continue: return "100";
        case OK: return "200";
        case BadRequest: return "400";
        case Forbidden: return "403";
        case NotFound: return "404";
        case InternalServerError: return "500";
        case NotImplemented: return "501";
        case ServiceUnavailable: return "503";
        default:
            Core::Error("Invalid HTTP status code!");
    }
}

Util::String
HttpStatus::ToHumanReadableString(Code c)
{
    switch (c)
    {
        case Continue: return "Continue";
        case OK: return "OK";
        case BadRequest: return "Bad Request";
        case Forbidden: return "Forbidden";
        case NotFound: return "Not Found";
        case InternalServerError: return "Internal Server Error";
        case NotImplemented: return "Not Implemented";
        case ServiceUnavailable: return "Service Unavailable";
        default: return "Invalid Status Code";
    }
}
} // namespace Http

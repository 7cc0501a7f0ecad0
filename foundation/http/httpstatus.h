#pragma once
//------------------------------------------------------------------------------
//  Http::HttpStatus
//
//  HTTP status codes and their texts.
//------------------------------------------------------------------------------
#include "util/string.h"

namespace Http
{
class HttpStatus
{
public:
    enum Code : int32_t
    {
        Continue = 100,
        OK = 200,
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        MethodNotAllowed = 405,
        NotAcceptable = 406,
        InternalServerError = 500,
        NotImplemented = 501,
        ServiceUnavailable = 503,

        InvalidHttpStatus = 0xFFFF,
    };

    /// the code of a decimal text, InvalidHttpStatus for any other text
    static Code FromString(const Util::String& str);
    /// the decimal text of a code; fatal error for codes without one
    static Util::String ToString(Code c);
    /// the reason phrase of a code
    static Util::String ToHumanReadableString(Code c);
};
} // namespace Http

//------------------------------------------------------------------------------
//  tests/foundation/http/httpstatustest.cc
//------------------------------------------------------------------------------
#include "http/httpmethod.h"
#include "http/httpstatus.h"
#include <gtest/gtest.h>

using namespace Http;

TEST(HttpMethodTest, NamesEveryMethodAndRejectsUnknownCodes)
{
    // The position in the array is the numeric value of the method code, so the order of the names
    // matters.
    const char* names[] = { "OPTIONS", "GET", "HEAD", "POST", "PUT", "DELETE", "TRACE", "CONNECT" };
    for (int code = 0; code < 8; code++)
    {
        EXPECT_STREQ(HttpMethod::ToString((HttpMethod::Code)code).AsCharPtr(), names[code]) << code;
    }
    // 8 is the first value behind the table and -1 the one before it, so both ends of the range
    // are checked.
    EXPECT_STREQ(HttpMethod::ToString((HttpMethod::Code)8).AsCharPtr(), "InvalidHttpMethod");
    EXPECT_STREQ(HttpMethod::ToString((HttpMethod::Code)-1).AsCharPtr(), "InvalidHttpMethod");
}

// A row of what the three conversions give for one code. They are tested apart, because a code
// known to one may be unknown to another.
struct StatusCase
{
    int code;
    bool parsed;
    // Null where ToString has no text for the code. The test then skips that call, which would end
    // the process.
    const char* text;
    const char* humanText;
};

class HttpStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(HttpStatusTest, ConvertsCodeAndTexts)
{
    const StatusCase& c = GetParam();
    Util::String decimal;
    decimal.Format("%d", c.code);
    // A code that is not parsed must give InvalidHttpStatus: "404" returns 404, but "501" does not
    // return 501.
    EXPECT_EQ(HttpStatus::FromString(decimal), c.parsed ? c.code : (int)HttpStatus::InvalidHttpStatus);
    if (c.text)
    {
        EXPECT_STREQ(HttpStatus::ToString((HttpStatus::Code)c.code).AsCharPtr(), c.text);
    }
    EXPECT_STREQ(HttpStatus::ToHumanReadableString((HttpStatus::Code)c.code).AsCharPtr(), c.humanText);
}

// the three conversions cover different codes: 405/406 parse without a text, 501 has a text but does not parse
INSTANTIATE_TEST_SUITE_P(Codes, HttpStatusTest, testing::Values(
    StatusCase{100, true, "100", "Continue"},
    StatusCase{200, true, "200", "OK"},
    StatusCase{400, true, "400", "Bad Request"},
    StatusCase{403, true, "403", "Forbidden"},
    StatusCase{404, true, "404", "Not Found"},
    StatusCase{405, true, nullptr, "Invalid Status Code"},
    StatusCase{406, true, nullptr, "Invalid Status Code"},
    StatusCase{500, true, "500", "Internal Server Error"},
    StatusCase{501, false, "501", "Not Implemented"},
    StatusCase{503, true, "503", "Service Unavailable"},
    StatusCase{302, false, nullptr, "Invalid Status Code"}));

TEST(HttpStatusTest, FromStringComparesExactly)
{
    // Near misses of "200" and a status text. Reading the text as a number would let "0200" or "
    // 200" through.
    for (const char* text : { "", "200 ", " 200", "0200", "20", "OK", "2000" })
    {
        EXPECT_EQ(HttpStatus::FromString(text), HttpStatus::InvalidHttpStatus) << "'" << text << "'";
    }
}

TEST(HttpStatusDeathTest, ToStringOfCodeWithoutTextIsFatal)
{
    // MethodNotAllowed is a code that FromString accepts, so a successful parse does not mean that
    // ToString may be called.
    EXPECT_DEATH(HttpStatus::ToString(HttpStatus::MethodNotAllowed), "Invalid HTTP status code!");
    EXPECT_DEATH(HttpStatus::ToString(HttpStatus::InvalidHttpStatus), "Invalid HTTP status code!");
}

#pragma once
//------------------------------------------------------------------------------
//  core/debug.h
//
//  Assertions and the reporting functions of the whole system. A failed
//  assertion and an error never return.
//------------------------------------------------------------------------------
#include <cstdarg>

namespace Core
{
/// report a failed assertion; does not return
[[noreturn]] void AssertFailed(const char* exp, const char* file, int line);
/// report a failed assertion with a programmer's message; does not return
[[noreturn]] void AssertFailedWithMessage(const char* exp, const char* msg, const char* file, int line);
/// report a fatal error; does not return
[[noreturn]] void Error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// show a warning and go on
void Warning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// show a message that needs the user's confirmation
void Confirm(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// print a text to the console
void Print(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// print a text to the debugger output
void DebugOut(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// sleep for a number of seconds
void Sleep(double seconds);
} // namespace Core

#define n_assert(exp) do { if (!(exp)) ::Core::AssertFailed(#exp, __FILE__, __LINE__); } while (0)
/// assertion whose report shows expText in place of the checked expression
#define n_assert_text(exp, expText) do { if (!(exp)) ::Core::AssertFailed(expText, __FILE__, __LINE__); } while (0)
#define n_assert2(exp, msg) do { if (!(exp)) ::Core::AssertFailedWithMessage(#exp, msg, __FILE__, __LINE__); } while (0)
#define n_error(...) ::Core::Error(__VA_ARGS__)
#define n_warning(...) ::Core::Warning(__VA_ARGS__)
#define n_confirm(...) ::Core::Confirm(__VA_ARGS__)
#define n_printf(...) ::Core::Print(__VA_ARGS__)
#define n_dbgout(...) ::Core::DebugOut(__VA_ARGS__)
#define n_sleep(seconds) ::Core::Sleep(seconds)

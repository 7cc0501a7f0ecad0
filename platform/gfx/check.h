#pragma once
//------------------------------------------------------------------------------
//  gfx_assert
//
//  Broken preconditions inside the device layer: print the expression with
//  its place and abort. The layer depends on nothing of the engine's.
//------------------------------------------------------------------------------
namespace Gfx
{
/// print the failed expression and abort
[[noreturn]] void AssertFailed(const char* expr, const char* file, int line);
} // namespace Gfx

#define gfx_assert(exp) do { if (!(exp)) ::Gfx::AssertFailed(#exp, __FILE__, __LINE__); } while (0)

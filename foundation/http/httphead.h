#pragma once
//------------------------------------------------------------------------------
//  Http::HttpHead
//
//  The lines of an answer's head, taken one way wherever a head is read:
//  each line ends at a line feed, one carriage return before it is dropped,
//  and the head ends at the first empty line. A line holding a control
//  character (a carriage return not followed by the line feed, a NUL byte,
//  any other but the tab), folded onto the line before, or a header line
//  without a name of token characters right before its colon makes the
//  head malformed: readers that take such lines differently would find
//  different headers or a different end of the head.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"
#include "util/string.h"

namespace Http
{
class HttpHead
{
public:
    /// what the bytes scanned hold
    enum Result
    {
        Complete,
        Incomplete,
        Malformed,
    };

    /// the longest head accepted, its empty line included
    static const int MaxSize = 64 * 1024;

    /// split the head at the start of size bytes into its lines, without their line ends and without
    /// the empty line; the offset behind the empty line in outEnd when complete, the reason when malformed
    static Result Split(const char* data, SizeT size, Util::Array<Util::String>& outLines, SizeT& outEnd, const char*& outReason);
};
} // namespace Http

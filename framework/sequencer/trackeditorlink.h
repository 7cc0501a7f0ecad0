#pragma once
//------------------------------------------------------------------------------
//  Sequencer::TrackEditorLink
//
//  Builds and sends the documents the program sends to the track editor:
//  transform key elements, appended one by one so that a document of many
//  keys is never cut, and the zero-terminated send to every connected tool,
//  dropped while no remote server is open.
//------------------------------------------------------------------------------
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "util/nstring.h"

namespace Sequencer
{
class TrackEditorLink
{
public:
    /// degrees per radian, one single-precision step below the nearest value of 180/pi
    static constexpr float RadToDeg = 57.2957763671875f;
    /// the head of a transform key document
    static const char* const SetKeysHead;
    /// the tail of a document whose Command element has children
    static const char* const CommandTail;

    /// one TransformKey element followed by a blank; the rotation is given in radians and written in degrees
    static void AppendTransformKey(nString& text, const nGuid& guid, const vector3& position, const vector3& rotation,
                                   const vector3& scale, float frame, bool staticValue);
    /// the Euler angles of a matrix's upper 3x3, rows taken as they are, negated
    static vector3 NegatedEuler(const matrix44& m);
    /// send a document to every connected tool; nothing while no remote server is open
    static void Send(const nString& text);
};
} // namespace Sequencer

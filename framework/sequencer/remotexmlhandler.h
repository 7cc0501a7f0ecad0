#pragma once
//------------------------------------------------------------------------------
//  Sequencer::RemoteXmlHandler
//
//  Applies the changes a remote track editor sends to the sequencer
//  manager's editor sequence in place: modified track bars are read again
//  and their tracks updated at the current frame, modified global
//  parameters read again. Created and deleted tracks and track bars arrive
//  as a whole new sequence instead.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/array.h"

class nStream;

namespace Sequencer
{
class TrackBar;
class TrackSequencer;

class RemoteXmlHandler : public Foundation::RefCounted
{
    FrameworkDeclareClass(RemoteXmlHandler);

public:
    /// apply every section of the "UpdatedData" element the stream is on, and return to it; false when a track
    /// bar element is refused, the editor sequence then cleared
    bool HandleXml(nStream& stream);

private:
    /// read the sent track bars again and show them at the current frame; false when one is refused
    static bool ApplyModifiedTrackBars(nStream& stream, TrackSequencer* editor);
    /// read the section's global parameters, when it has them
    static void ApplyModifiedSettings(nStream& stream, TrackSequencer* editor);
    /// read every track bar element from the first "TrackBar" on again; false when one is refused
    static bool ReloadTrackBars(nStream& stream, TrackSequencer* editor, Util::Array<Ptr<TrackBar>>& reloaded);
};
} // namespace Sequencer

//------------------------------------------------------------------------------
//  sequencer/remotexmlhandler.cc
//------------------------------------------------------------------------------
#include "sequencer/remotexmlhandler.h"
#include "kernel/nguid.h"
#include "managers/sequencermanager.h"
#include "sequencer/track.h"
#include "sequencer/trackbar.h"
#include "sequencer/tracksequencer.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Applies an update document to the open editor sequence without rebuilding it. HandleXml walks
// the sections; sent track bars are found by guid, reloaded, checked for overlaps and only then
// notified and updated through their tracks. The stream is a shared cursor that has to end on the
// element it started from. A refusal midway leaves some bars already changed, so HandleXml closes
// the whole editor sequence.
FrameworkImplementClass(Sequencer::RemoteXmlHandler, Foundation::RefCounted);

bool
RemoteXmlHandler::ReloadTrackBars(nStream& stream, TrackSequencer* editor, Util::Array<Ptr<TrackBar>>& reloaded)
{
    if (!stream.SetToFirstChild("TrackBar"))
    {
        return true;
    }
    do
    {
        nGuid guid;
        if (!stream.HasAttr("guid") || !nGuid::TryFromString(stream.GetString("guid"), guid))
        {
            n_printf("Sequencer::RemoteXmlHandler: a modified track bar without a valid guid refused\n");
            stream.SetToParent();
            return false;
        }
        Ptr<TrackBar> bar = editor->FindTrackBarByGuid(guid);
        if (!bar.isvalid())
        {
            // An unknown guid is skipped, not refused; continue in a do-while still evaluates the
            // condition, so the stream moves on to the next element.
            continue;
        }
        if (!bar->Reload(stream))
        {
            stream.SetToParent();
            return false;
        }
        reloaded.Append(bar);
    } while (stream.SetToNextChild());
    return true;
}

bool
RemoteXmlHandler::ApplyModifiedTrackBars(nStream& stream, TrackSequencer* editor)
{
    Util::Array<Ptr<TrackBar>> reloaded;
    if (!ReloadTrackBars(stream, editor, reloaded))
    {
        return false;
    }
    // Overlaps are checked after all sent bars have their new frames, since bars trading places
    // could break the limit while half of them are read.
    for (const Ptr<TrackBar>& bar : reloaded)
    {
        if (!bar->GetTrack()->CheckOverlaps())
        {
            return false;
        }
    }
    for (const Ptr<TrackBar>& bar : editor->GetAllTrackBars())
    {
        bar->OnSequenceModified();
    }
    // OnReloaded has to come before the update, which may activate the bar again; OnAfterReload
    // waits in its own loop until the tracks of all reloaded bars are updated.
    for (const Ptr<TrackBar>& bar : reloaded)
    {
        bar->OnReloaded();
        bar->GetTrack()->Update(editor->GetPlaybackPosition());
    }
    for (const Ptr<TrackBar>& bar : reloaded)
    {
        bar->OnAfterReload();
    }
    return true;
}

void
RemoteXmlHandler::ApplyModifiedSettings(nStream& stream, TrackSequencer* editor)
{
    if (stream.SetToFirstChild("GlobalParameter"))
    {
        editor->ParseGlobalParameters(stream);
        stream.SetToParent();
    }
}

bool
RemoteXmlHandler::HandleXml(nStream& stream)
{
    Managers::SequencerManager* manager = Managers::SequencerManager::Instance();
    TrackSequencer* editor = manager->GetEditorSequencer().GetRaw();
    if (!editor || !stream.SetToFirstChild())
    {
        return true;
    }
    bool ok = true;
    do
    {
        const nString section = stream.GetCurrentNodeName();
        if (section == "ModifiedTrackbars")
        {
            ok = ApplyModifiedTrackBars(stream, editor);
        }
        else if (section == "ModifiedSettings")
        {
            ApplyModifiedSettings(stream, editor);
        }
    } while (ok && stream.SetToNextChild());
    if (!ok)
    {
        // A refusal ends the loop before SetToNextChild, so the stream is still on the refused
        // section and is moved up here.
        stream.SetToParent();
        n_printf("Sequencer::RemoteXmlHandler: the editor sequence is cleared\n");
        manager->CloseEditorSequence();
    }
    return ok;
}
} // namespace Sequencer

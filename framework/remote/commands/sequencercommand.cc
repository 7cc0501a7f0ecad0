//------------------------------------------------------------------------------
//  remote/commands/sequencercommand.cc
//------------------------------------------------------------------------------
#include "remote/commands/sequencercommand.h"
#include "leveleditor/animationpath/animpatheditor.h"
#include "managers/sequencermanager.h"
#include "sequencer/characterbasetrackbar.h"
#include "sequencer/tracksequencer.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Turns one text command line into calls on the sequencer manager and its editor sequencer.
// HandleCommand does nothing outside edit mode; otherwise it picks a branch by the "command"
// argument and reads the further arguments of that branch before it changes anything, so a missing
// or unreadable argument returns false with the sequence untouched. The helpers in the unnamed
// namespace parse values or bundle sequencer calls for the branches. The result says whether the
// arguments were usable, not whether the action had an effect.
FrameworkImplementClass(Remote::SequencerCommand, Remote::CommandHandler);

namespace
{
/// the guids of a ";"-separated list; false when a part is no guid
bool
ReadGuids(const nString& text, Util::Array<nGuid>& guids)
{
    for (const nString& part : text.Tokenize(";"))
    {
        nGuid guid;
        if (!nGuid::TryFromString(part, guid))
        {
            n_printf("SequencerCommand: '%s' is no guid\n", part.Get());
            // Stops at the first bad part, with the guids before it already in the array; the
            // caller then drops the array, so the selection is not set from half a list.
            return false;
        }
        guids.Append(guid);
    }
    return true;
}

/// the camera mode of its name, -1 for any other text
int
CameraMode(const nString& name)
{
    if (name == "Static")
    {
        return 0;
    }
    if (name == "Local")
    {
        return 1;
    }
    n_printf("Not a valid camera mode.\n");
    return -1;
}

/// reload the animation of a character bar of the editor sequence
void
ReloadAnimation(const Ptr<Sequencer::TrackSequencer>& sequencer, const nString& text)
{
    nGuid guid;
    // This function has no result, so an unusable guid, or one that leads to no character bar, is
    // passed over and the command still answers true.
    if (!nGuid::TryFromString(text, guid) || !guid.IsValid())
    {
        return;
    }
    const Ptr<Sequencer::TrackBar> bar = sequencer->FindTrackBarByGuid(guid);
    // The type test must come before the static_cast, which does no check of its own.
    if (bar.isvalid() && bar->IsA(Sequencer::CharacterBaseTrackBar::RTTI))
    {
        static_cast<Sequencer::CharacterBaseTrackBar*>(bar.get())->ReloadAnimation();
    }
}

/// a bool argument; false when it is missing or unreadable
bool
ReadBool(const CmdLineArgs& args, const char* name, bool& value)
{
    value = args.GetBoolArg(name);
    // The error state belongs to the whole argument set, not to this one read; HandleCommand has
    // checked it after reading "command", so an error found here comes from this argument.
    return !args.HasErrors();
}

/// pause and rewind to frame 0 for a new first pass
void
Stop(Sequencer::TrackSequencer* sequencer)
{
    sequencer->Pause();
    sequencer->Rewind();
    sequencer->SetRepeatCounter(1);
}
} // namespace

bool
SequencerCommand::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "sequencercommand");
    Managers::SequencerManager* manager = Managers::SequencerManager::Instance();
    // Checked before any argument is read, so outside edit mode even a line without "command"
    // counts as handled.
    if (!manager->IsEditModeActive())
    {
        return true;
    }
    const nString command = args.GetStringArg("command");
    if (args.HasErrors())
    {
        return false;
    }
    const Ptr<Sequencer::TrackSequencer>& sequencer = manager->GetEditorSequencer();
    if (command == "play")
    {
        bool repeat = false;
        if (!ReadBool(args, "repeat", repeat))
        {
            return false;
        }
        sequencer->SetRepeat(repeat);
        sequencer->Play();
    }
    else if (command == "pause")
    {
        sequencer->Pause();
    }
    else if (command == "stop")
    {
        Stop(sequencer.get());
    }
    else if (command == "goto")
    {
        const int frame = args.GetIntArg("frame");
        if (args.HasErrors())
        {
            return false;
        }
        sequencer->SetPlaybackPosition((float)frame);
    }
    else if (command == "quit")
    {
        Stop(sequencer.get());
        manager->CloseEditorSequence();
    }
    else if (command == "settrackbarselection")
    {
        const nString ids = args.GetStringArg("ids");
        Util::Array<nGuid> guids;
        if (args.HasErrors() || !ReadGuids(ids, guids))
        {
            return false;
        }
        manager->SetSelectedTrackBars(guids);
    }
    else if (command == "setcameramode")
    {
        const nString name = args.GetStringArg("mode");
        // A missing mode gives -1 without calling CameraMode, so its message is printed only for a
        // text that is present but unknown; "Local" gives 1 and passes, -1 is refused below.
        const int mode = args.HasErrors() ? -1 : CameraMode(name);
        if (mode < 0)
        {
            return false;
        }
        manager->SetCameraMode(mode);
    }
    else if (command == "setcameratotrackbar")
    {
        manager->MoveCameraToSelection();
    }
    else if (command == "adoptcameratransform")
    {
        manager->AdoptCameraTransform(true);
    }
    else if (command == "insertkey")
    {
        bool all = false;
        if (!ReadBool(args, "keyAll", all))
        {
            return false;
        }
        manager->SendTransformKeys(all, false);
    }
    else if (command == "iskeyall")
    {
        bool all = false;
        if (!ReadBool(args, "isKeyAll", all))
        {
            return false;
        }
        manager->SetKeyAll(all);
    }
    else if (command == "animpatheditorenabled")
    {
        bool enabled = false;
        if (!ReadBool(args, "animPathEditorEnabled", enabled))
        {
            return false;
        }
        manager->GetAnimPathEditor()->enabled = enabled;
    }
    else if (command == "updateAnim")
    {
        const nString guid = args.GetStringArg("guid");
        if (args.HasErrors())
        {
            return false;
        }
        ReloadAnimation(sequencer, guid);
    }
    // Also reached by a command text that matches no branch, which changes nothing and counts as
    // handled.
    return true;
}
} // namespace Remote

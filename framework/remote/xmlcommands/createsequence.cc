//------------------------------------------------------------------------------
//  remote/xmlcommands/createsequence.cc
//------------------------------------------------------------------------------
#include "remote/xmlcommands/createsequence.h"
#include "managers/sequencermanager.h"
#include "xml/nstream.h"

namespace Remote
{
// Steps into the "TrackEditor" child of the command and lets the sequencer manager load the editor
// sequence from there, passing its result on.
FrameworkImplementClass(Remote::CreateSequence, Remote::XmlCommandHandler);

bool
CreateSequence::HandleCommand(nStream& stream)
{
    n_assert(stream.GetString("name") == "createsequence");
    if (!stream.SetToFirstChild("TrackEditor"))
    {
        n_printf("CreateSequence: no TrackEditor element!\n");
        return false;
    }
    const bool ok = Managers::SequencerManager::Instance()->LoadEditorSequence(stream);
    // Undoes the step into the child whether or not the load succeeded, which is why the result is
    // kept first.
    stream.SetToParent();
    return ok;
}
} // namespace Remote

// Minimal: answers every "createsequence" command with true; the command's work comes with remote sequence editing.
#pragma once
//------------------------------------------------------------------------------
//  Remote::CreateSequence
//
//  The remote XML command "createsequence": creates the editor sequence from a track-editor document.
//------------------------------------------------------------------------------
#include "remote/xmlcommandhandler.h"

namespace Remote
{
class CreateSequence : public XmlCommandHandler
{
    FrameworkDeclareClass(CreateSequence);

public:
    /// carry out a "createsequence" command
    bool HandleCommand(nStream& stream) override;
};
} // namespace Remote

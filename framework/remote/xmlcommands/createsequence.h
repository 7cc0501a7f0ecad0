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

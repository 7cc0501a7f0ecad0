#pragma once
//------------------------------------------------------------------------------
//  Remote::UpdatedSequenceData
//
//  The remote XML command "updatedsequencedata": updates the editor sequence from a track-editor document.
//------------------------------------------------------------------------------
#include "remote/xmlcommandhandler.h"

namespace Remote
{
class UpdatedSequenceData : public XmlCommandHandler
{
    FrameworkDeclareClass(UpdatedSequenceData);

public:
    /// carry out a "updatedsequencedata" command
    bool HandleCommand(nStream& stream) override;
};
} // namespace Remote

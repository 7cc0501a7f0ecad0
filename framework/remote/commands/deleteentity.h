#pragma once
//------------------------------------------------------------------------------
//  Remote::DeleteEntity
//
//  The remote text command "deleteentity": deletes an entity or a tree.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class DeleteEntity : public CommandHandler
{
    FrameworkDeclareClass(DeleteEntity);

public:
    /// carry out a "deleteentity" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote

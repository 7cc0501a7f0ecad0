#pragma once
//------------------------------------------------------------------------------
//  Handlers of the remote server tests, under names of their own: one that
//  fails, one that journals its argument "n", and an XML one that fails.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"
#include "remote/xmlcommandhandler.h"

#include <string>

namespace RemoteTest
{
class Fail : public Remote::CommandHandler
{
    FrameworkDeclareClass(Fail);

public:
    bool HandleCommand(const CmdLineArgs& args) override;
};

class Record : public Remote::CommandHandler
{
    FrameworkDeclareClass(Record);

public:
    /// the values of "n" handled, space-separated
    static std::string Journal;

    bool HandleCommand(const CmdLineArgs& args) override;
};

class XmlFail : public Remote::XmlCommandHandler
{
    FrameworkDeclareClass(XmlFail);

public:
    bool HandleCommand(nStream& stream) override;
};
} // namespace RemoteTest

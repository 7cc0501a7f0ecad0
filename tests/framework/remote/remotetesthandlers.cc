//------------------------------------------------------------------------------
//  tests/framework/remote/remotetesthandlers.cc
//------------------------------------------------------------------------------
#include "remotetesthandlers.h"
#include "util/cmdlineargs.h"

namespace RemoteTest
{
FrameworkImplementClass(RemoteTest::Fail, Remote::CommandHandler);
FrameworkImplementClass(RemoteTest::Record, Remote::CommandHandler);
FrameworkImplementClass(RemoteTest::XmlFail, Remote::XmlCommandHandler);

// Shared by all Record handlers; the values of "n" stand in the order in which the commands were
// handled.
std::string Record::Journal;

bool
Fail::HandleCommand(const CmdLineArgs& args)
{
    // The base is called for its registration check, and its result is dropped.
    CommandHandler::HandleCommand(args);
    return false;
}

bool
Record::HandleCommand(const CmdLineArgs& args)
{
    // The separator goes in front of every entry but the first, so 1, 2 and 3 give "1 2 3".
    Journal += (Journal.empty() ? "" : " ") + std::string(args.GetStringArg("n").Get());
    return CommandHandler::HandleCommand(args);
}

bool
XmlFail::HandleCommand(nStream& stream)
{
    XmlCommandHandler::HandleCommand(stream);
    return false;
}
} // namespace RemoteTest

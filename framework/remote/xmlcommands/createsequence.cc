//------------------------------------------------------------------------------
//  remote/xmlcommands/createsequence.cc
//------------------------------------------------------------------------------
#include "remote/xmlcommands/createsequence.h"
#include "xml/nstream.h"

namespace Remote
{
FrameworkImplementClass(Remote::CreateSequence, Remote::XmlCommandHandler);

bool
CreateSequence::HandleCommand(nStream& stream)
{
    n_assert(stream.GetString("name") == "createsequence");
    return XmlCommandHandler::HandleCommand(stream);
}
} // namespace Remote

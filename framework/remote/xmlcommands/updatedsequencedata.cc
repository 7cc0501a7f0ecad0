//------------------------------------------------------------------------------
//  remote/xmlcommands/updatedsequencedata.cc
//------------------------------------------------------------------------------
#include "remote/xmlcommands/updatedsequencedata.h"
#include "xml/nstream.h"

namespace Remote
{
FrameworkImplementClass(Remote::UpdatedSequenceData, Remote::XmlCommandHandler);

bool
UpdatedSequenceData::HandleCommand(nStream& stream)
{
    n_assert(stream.GetString("name") == "updatedsequencedata");
    return XmlCommandHandler::HandleCommand(stream);
}
} // namespace Remote

//------------------------------------------------------------------------------
//  remote/xmlcommands/updatedsequencedata.cc
//------------------------------------------------------------------------------
#include "remote/xmlcommands/updatedsequencedata.h"
#include "sequencer/remotexmlhandler.h"
#include "xml/nstream.h"

namespace Remote
{
// Steps into the "UpdatedData" child of the command and hands the stream to a RemoteXmlHandler,
// whose result becomes the reply.
FrameworkImplementClass(Remote::UpdatedSequenceData, Remote::XmlCommandHandler);

bool
UpdatedSequenceData::HandleCommand(nStream& stream)
{
    n_assert(stream.GetString("name") == "updatedsequencedata");
    if (!stream.SetToFirstChild("UpdatedData"))
    {
        n_printf("UpdatedSequenceData: no UpdatedData element!\n");
        return false;
    }
    // Created anew for each command, so the object carries nothing over from one update to the
    // next; the Ptr gives up its reference on return.
    Ptr<Sequencer::RemoteXmlHandler> handler = Sequencer::RemoteXmlHandler::Create();
    const bool ok = handler->HandleXml(stream);
    stream.SetToParent();
    return ok;
}
} // namespace Remote

//------------------------------------------------------------------------------
//  remote/remoteserver.cc
//------------------------------------------------------------------------------
#include "remote/remoteserver.h"
#include "io/memorystream.h"
#include "io/textreader.h"
#include "io/textwriter.h"
#include "net/tcp/messageclientconnection.h"
#include "remote/commands/createentity.h"
#include "remote/commands/cutscenecontrol.h"
#include "remote/commands/deleteentity.h"
#include "remote/commands/loadlevelcommand.h"
#include "remote/commands/sequencercommand.h"
#include "remote/commands/setcamkeyrequest.h"
#include "remote/commands/toggledebug.h"
#include "remote/commands/togglepause.h"
#include "remote/commands/updatecamera.h"
#include "remote/xmlcommands/createsequence.h"
#include "remote/xmlcommands/updatedsequencedata.h"
#include "util/cmdlineargs.h"
#include "xml/nstream.h"

#include <cstring>

namespace Remote
{
// Runs a TCP server that turns received messages into calls of registered handlers and sends the
// results back as short replies. OnFrame pulls messages, HandleMessage chooses text or XML by the
// first bytes, and the matching dictionary supplies the handler. Open must come before attaching
// handlers or calling OnFrame. Close unregisters all handlers, so those added besides the built-in
// ones have to be attached again after a reopen. SendCommand goes the other way, pushing a text to
// the connected tools without a request.
FrameworkImplementClass(Remote::RemoteServer, Foundation::RefCounted);
ImplementSingleton(Remote::RemoteServer);

namespace
{
const char* const XmlStart = "<?xml";
const IO::Stream::Size XmlStartLength = 5;

/// true when a payload is longer than the XML start and begins with it
bool
IsXmlMessage(const Ptr<IO::Stream>& stream)
{
    bool isXml = false;
    stream->SetAccessMode(IO::Stream::ReadAccess);
    // The payload must be longer than five bytes, so a bare "<?xml" counts as text and memcmp
    // reads only bytes that exist.
    if ((stream->GetSize() > XmlStartLength) && stream->Open())
    {
        isXml = (0 == memcmp(stream->Map(), XmlStart, (size_t)XmlStartLength));
        // Unmapped and closed again so that ReadText can open the same stream afterwards.
        stream->Unmap();
        stream->Close();
    }
    return isXml;
}

/// the payload as text up to its first zero byte; false when the stream does not open
bool
ReadText(const Ptr<IO::Stream>& stream, nString& outText)
{
    Ptr<IO::TextReader> reader = IO::TextReader::Create();
    reader->SetStream(stream);
    if (!reader->Open())
    {
        return false;
    }
    outText = reader->ReadAll().AsCharPtr();
    reader->Close();
    return true;
}
/// add a handler under a name not registered yet and tell it
template<class HANDLER>
void
AttachHandler(Util::Dictionary<nString, Ptr<HANDLER>>& handlers, const nString& cmdName, HANDLER* cmdHandler,
    const char* notContainedText)
{
    n_assert(cmdName.IsValid());
    n_assert(0 != cmdHandler);
    n_assert_text(!handlers.Contains(cmdName), notContainedText);
    // The dictionary holds a Ptr, which keeps the handler alive; it is added before OnRegister
    // runs, so the handler can already be found by then.
    handlers.Add(cmdName, cmdHandler);
    cmdHandler->OnRegister();
}

/// tell a registered handler and remove it
template<class HANDLER>
void
RemoveHandler(Util::Dictionary<nString, Ptr<HANDLER>>& handlers, const nString& cmdName, const char* containedText)
{
    n_assert(cmdName.IsValid());
    n_assert_text(handlers.Contains(cmdName), containedText);
    // Told before it is erased, because erasing can drop the last reference, and an XML handler
    // asserts in its destructor that it is unregistered.
    handlers[cmdName]->OnUnregister();
    handlers.Erase(cmdName);
}

/// tell every handler and remove them all
template<class HANDLER>
void
RemoveAllHandlers(Util::Dictionary<nString, Ptr<HANDLER>>& handlers)
{
    for (IndexT i = 0; i < handlers.Size(); i++)
    {
        handlers.ValueAtIndex(i)->OnUnregister();
    }
    handlers.Clear();
}
} // namespace

RemoteServer::RemoteServer() :
    isOpen(false),
    port(DefaultPort),
    listenOnAllInterfaces(false)
{
    ConstructSingleton;
}

RemoteServer::~RemoteServer()
{
    // Closing comes before DestructSingleton, so handlers being unregistered can still reach the
    // server through Instance.
    if (this->IsOpen())
    {
        this->Close();
    }
    DestructSingleton;
}

void
RemoteServer::SetPort(ushort p)
{
    n_assert(!this->IsOpen());
    this->port = p;
}

void
RemoteServer::SetListenOnAllInterfaces(bool b)
{
    n_assert(!this->IsOpen());
    this->listenOnAllInterfaces = b;
}

Net::IpAddress
RemoteServer::GetListenAddress() const
{
    // Built anew from the port and the flag, whose setters assert a closed server, so the result
    // stays the same while the server is open.
    return Net::IpAddress(this->listenOnAllInterfaces ? "any" : "127.0.0.1", this->port);
}

bool
RemoteServer::Open()
{
    n_assert(!this->IsOpen());
    // Set before listening succeeds and taken back on failure; it has to be true by the time
    // RegisterBuiltInHandlers runs, because the attach methods assert IsOpen.
    this->isOpen = true;
    this->tcpServer = Net::TcpServer::Create();
    this->tcpServer->SetAddress(this->GetListenAddress());
    this->tcpServer->SetClientConnectionClass(&Net::MessageClientConnection::RTTI);
    this->tcpServer->SetMaxClientConnections(MaxClientConnections);
    if (!this->tcpServer->Open())
    {
        // a server that could not listen stays closed
        this->tcpServer = nullptr;
        this->isOpen = false;
        return false;
    }
    // Reached only with a listening server, so a failed Open leaves no built-in handlers
    // registered and can be tried again.
    this->RegisterBuiltInHandlers();
    return true;
}

void
RemoteServer::RegisterBuiltInHandlers()
{
    // TogglePause, for one, asserts that its command name is "togglepause", so a name changed here
    // must change there too.
    this->AttachCommandHandler("togglepause", TogglePause::Create());
    this->AttachCommandHandler("updatecamera", UpdateCamera::Create());
    this->AttachCommandHandler("toggledebug", ToggleDebug::Create());
    this->AttachCommandHandler("createentity", CreateEntity::Create());
    this->AttachCommandHandler("deleteentity", DeleteEntity::Create());
    this->AttachCommandHandler("cutscenecontrol", CutsceneControl::Create());
    this->AttachCommandHandler("loadlevelcommand", LoadLevelCommand::Create());
    this->AttachCommandHandler("sequencercommand", SequencerCommand::Create());
    this->AttachCommandHandler("setcamkeyrequest", SetCamKeyRequest::Create());
    this->AttachXmlCommandHandler("createsequence", CreateSequence::Create());
    this->AttachXmlCommandHandler("updatedsequencedata", UpdatedSequenceData::Create());
}

void
RemoteServer::Close()
{
    n_assert(this->IsOpen());
    // Handlers go first, while isOpen is still true and the TCP server exists, so an OnUnregister
    // that calls back finds an open server.
    RemoveAllHandlers(this->commandHandlers);
    RemoveAllHandlers(this->xmlCommandHandlers);
    if (this->tcpServer->IsOpen())
    {
        this->tcpServer->Close();
    }
    this->tcpServer = nullptr;
    this->isOpen = false;
}

void
RemoteServer::AttachCommandHandler(const nString& cmdName, CommandHandler* cmdHandler)
{
    n_assert(this->IsOpen());
    AttachHandler(this->commandHandlers, cmdName, cmdHandler, "!this->commandHandlers.Contains(cmdName)");
}

void
RemoteServer::RemoveCommandHandler(const nString& cmdName)
{
    n_assert(this->IsOpen());
    RemoveHandler(this->commandHandlers, cmdName, "this->commandHandlers.Contains(cmdName)");
}

void
RemoteServer::AttachXmlCommandHandler(const nString& cmdName, XmlCommandHandler* cmdHandler)
{
    n_assert(this->IsOpen());
    AttachHandler(this->xmlCommandHandlers, cmdName, cmdHandler, "!this->xmlCommandHandlers.Contains(cmdName)");
}

void
RemoteServer::RemoveXmlCommandHandler(const nString& cmdName)
{
    n_assert(this->IsOpen());
    RemoveHandler(this->xmlCommandHandlers, cmdName, "this->xmlCommandHandlers.Contains(cmdName)");
}

void
RemoteServer::OnFrame()
{
    n_assert(this->IsOpen());
    // Three waiting messages on one connection take three passes, and a fourth, empty one ends the
    // loop. After 64 passes the rest stays for the next frame.
    for (int pass = 0; pass < MaxPassesPerFrame; pass++)
    {
        Util::Array<Ptr<Net::TcpClientConnection>> received = this->tcpServer->Recv();
        if (received.IsEmpty())
        {
            return;
        }
        for (IndexT i = 0; i < received.Size(); i++)
        {
            const Ptr<Net::TcpClientConnection>& conn = received[i];
            const char* reply = this->HandleMessage(conn->GetRecvStream());
            if (reply)
            {
                SendReply(conn, reply);
            }
        }
    }
}

const char*
RemoteServer::HandleMessage(const Ptr<IO::Stream>& stream)
{
    if (!stream.isvalid())
    {
        return nullptr;
    }
    // The kind is taken from the raw bytes before they are read as text. A message without a
    // stream, or one that cannot be read, gets no reply at all.
    const bool isXml = IsXmlMessage(stream);
    nString text;
    if (!ReadText(stream, text))
    {
        return nullptr;
    }
    return isXml ? this->HandleXmlCommand(text) : this->HandleTextCommand(text);
}

const char*
RemoteServer::HandleTextCommand(const nString& text)
{
    CmdLineArgs args(text, CmdLineArgs::PrintErrors);
    if (!args.IsValid())
    {
        return "<invalid>";
    }
    Ptr<CommandHandler> handler;
    if (!this->commandHandlers.Find(args.GetCmdName(), handler))
    {
        n_printf("Remote::Server: unknown command received: %s!\n", args.GetCmdName().Get());
        return "<unknown>";
    }
    // A handler's false becomes "<failed>" here but "<error>" for XML, so a tool can tell the two
    // apart. The replies are string literals, so the returned pointer stays valid after the call.
    return handler->HandleCommand(args) ? "<ok>" : "<failed>";
}

const char*
RemoteServer::HandleXmlCommand(const nString& text)
{
    nStream xml;
    // A text that does not open as XML gives null and thus silence, while XML with a wrong root or
    // no name gets "<invalid>".
    if (!xml.OpenFromString(text))
    {
        return nullptr;
    }
    // another root or no name is the tool's fault, not a reason to stop the program
    if (!xml.HasCurrentNode() || (nString("Command") != xml.GetCurrentNodeName()) || !xml.HasAttr("name") ||
        xml.GetString("name").IsEmpty())
    {
        n_printf("Remote::Server: invalid xml message!\n");
        return "<invalid>";
    }
    const nString name = xml.GetString("name");
    Ptr<XmlCommandHandler> handler;
    if (!this->xmlCommandHandlers.Find(name, handler))
    {
        n_printf("Remote::Server: unknown xml command received: %s!\n", name.Get());
        return "<unknown>";
    }
    return handler->HandleCommand(xml) ? "<ok>" : "<error>";
}

void
RemoteServer::SendReply(const Ptr<Net::TcpClientConnection>& conn, const char* reply)
{
    Ptr<IO::Stream> sendStream = conn->GetSendStream();
    if (!sendStream.isvalid())
    {
        return;
    }
    Ptr<IO::TextWriter> writer = IO::TextWriter::Create();
    writer->SetStream(sendStream);
    if (writer->Open())
    {
        writer->WriteString(reply);
        writer->Close();
        // Sent only after the writer has closed, when the reply is complete in the send stream.
        conn->Send();
    }
}

void
RemoteServer::SendCommand(const nString& text)
{
    // a closed server has no tools to tell
    if (!this->IsOpen())
    {
        return;
    }
    Ptr<IO::Stream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    if (stream->Open())
    {
        // The added byte is the terminating zero: "abc" is written as four bytes.
        stream->Write(text.Get(), text.Length() + 1);
        stream->Close();
    }
    if (!this->tcpServer->Broadcast(stream))
    {
        n_printf("RemoteServer::SendCommand(%s) failed!\n", text.Get());
    }
}

SizeT
RemoteServer::GetNumClientConnections() const
{
    // While closed there is no TCP server to ask, since tcpServer is null then.
    return this->isOpen ? this->tcpServer->GetNumClientConnections() : 0;
}
} // namespace Remote

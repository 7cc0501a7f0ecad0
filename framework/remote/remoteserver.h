#pragma once
//------------------------------------------------------------------------------
//  Remote::RemoteServer
//
//  Lets an external editing tool drive the program over TCP. Each framed
//  message from a tool is a text command line or, when it starts with
//  "<?xml", an XML document whose root "Command" names the command in its
//  attribute "name". The registered handler carries it out and the tool gets
//  one of the replies "<ok>", "<failed>", "<error>", "<unknown>" or
//  "<invalid>". SendCommand pushes a notification to every connected tool.
//
//  The server listens on the loopback address unless the application asks
//  for all interfaces; anyone who reaches the port can change the game.
//  OnFrame handles a bounded number of messages per connection, so a tool
//  that keeps sending cannot hold the frame; the rest waits, in order.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "io/stream.h"
#include "net/ipaddress.h"
#include "net/tcp/tcpclientconnection.h"
#include "net/tcp/tcpserver.h"
#include "remote/commandhandler.h"
#include "remote/xmlcommandhandler.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Remote
{
class RemoteServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(RemoteServer);
    DeclareSingleton(RemoteServer);

public:
    /// the port the tools connect to
    static constexpr ushort DefaultPort = 2102;
    /// most messages handled per connection in one OnFrame
    static constexpr int MaxPassesPerFrame = 64;
    /// most tools connected at once; a further client is disconnected as soon as it is accepted
    static constexpr SizeT MaxClientConnections = 16;

    /// a closed server on the default port and the loopback address
    RemoteServer();

    /// set the port, while closed
    void SetPort(ushort p);
    /// the port
    ushort GetPort() const;
    /// listen on every interface instead of the loopback address, while closed
    void SetListenOnAllInterfaces(bool b);
    /// the address and port the server listens on
    Net::IpAddress GetListenAddress() const;

    /// start listening and register the built-in handlers; false when the port cannot be opened
    bool Open();
    /// unregister all handlers and stop listening
    void Close();
    /// true between Open and Close
    bool IsOpen() const;
    /// handle the received messages and send the replies
    void OnFrame();
    /// send a text and a terminating zero to every connected tool; nothing while closed
    void SendCommand(const nString& text);
    /// number of connected tools
    SizeT GetNumClientConnections() const;

    /// register a text command handler
    void AttachCommandHandler(const nString& cmdName, CommandHandler* cmdHandler);
    /// unregister a text command handler
    void RemoveCommandHandler(const nString& cmdName);
    /// register an XML command handler
    void AttachXmlCommandHandler(const nString& cmdName, XmlCommandHandler* cmdHandler);
    /// unregister an XML command handler
    void RemoveXmlCommandHandler(const nString& cmdName);
    /// the text command handlers by name
    const Util::Dictionary<nString, Ptr<CommandHandler>>& GetCommandHandlers() const;
    /// the XML command handlers by name
    const Util::Dictionary<nString, Ptr<XmlCommandHandler>>& GetXmlCommandHandlers() const;

protected:
    /// destructor, closes an open server
    virtual ~RemoteServer();

private:
    /// register the built-in text and XML command handlers
    void RegisterBuiltInHandlers();
    /// the reply to one received message, or null for none
    const char* HandleMessage(const Ptr<IO::Stream>& stream);
    /// the reply to a text command
    const char* HandleTextCommand(const nString& text);
    /// the reply to an XML command, or null when the text is no XML
    const char* HandleXmlCommand(const nString& text);
    /// send a reply as one message on a connection
    static void SendReply(const Ptr<Net::TcpClientConnection>& conn, const char* reply);

    bool isOpen;
    Util::Dictionary<nString, Ptr<CommandHandler>> commandHandlers;
    Util::Dictionary<nString, Ptr<XmlCommandHandler>> xmlCommandHandlers;
    Ptr<Net::TcpServer> tcpServer;
    ushort port;
    bool listenOnAllInterfaces;
};

//------------------------------------------------------------------------------
inline bool
RemoteServer::IsOpen() const
{
    return this->isOpen;
}

inline ushort
RemoteServer::GetPort() const
{
    return this->port;
}

inline const Util::Dictionary<nString, Ptr<CommandHandler>>&
RemoteServer::GetCommandHandlers() const
{
    return this->commandHandlers;
}

inline const Util::Dictionary<nString, Ptr<XmlCommandHandler>>&
RemoteServer::GetXmlCommandHandlers() const
{
    return this->xmlCommandHandlers;
}
} // namespace Remote

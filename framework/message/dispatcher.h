#pragma once
//------------------------------------------------------------------------------
//  Message::Dispatcher
//
//  A port that forwards every message it receives, synchronously and in
//  attach order, to the attached ports that accept the message's id. Each
//  id ever accepted by an attached port has a list of its ports, found
//  through an id map sorted by address, so delivery visits only accepting
//  ports. A port's ids are read when it is attached. The dispatcher accepts
//  the ids of every port ever attached; neither that set nor the id map
//  shrinks when ports are removed.
//
//  Ports may be attached and removed while a message is being delivered:
//  a port attached during the delivery gets the message when it accepts its
//  id, a removed port gets nothing more, and the others are not skipped. A
//  port removed during a delivery is released when the delivery ends.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "message/port.h"
#include "util/array.h"
#include "util/dictionary.h"

namespace Message
{
class Dispatcher : public Message::Port
{
    FrameworkDeclareClass(Dispatcher);

public:
    /// construct without ports
    Dispatcher();

    /// forward the message to every attached port that accepts its id
    void HandleMessage(Message::Msg* msg) override;
    /// attach a port that is not attached yet; takes a reference
    void AttachPort(Message::Port* port);
    /// remove an attached port; releases the reference
    void RemovePort(Message::Port* port);
    /// true when the port is attached
    bool HasPort(Message::Port* port) const;

private:
    typedef Util::Array<Ptr<Message::Port>> PortList;

    /// index of the port in a list, InvalidIndex when absent
    static IndexT FindPort(const PortList& list, const Message::Port* port);
    /// index of the id's port list, made empty when the id is new
    IndexT PortListIndex(const Message::Id* id);
    /// drop the entries emptied by removals during a delivery
    void ClosePortListGaps();
    /// after the outermost delivery: close the gaps, release the ports removed during it
    void EndDelivery();

    PortList ports;
    Util::Array<PortList> portLists;
    Util::Dictionary<const Message::Id*, IndexT> idMap;
    /// ports removed during a delivery, held until it ends
    PortList removedPorts;
    int deliveryDepth;
    bool portListsHaveGaps;
};
} // namespace Message

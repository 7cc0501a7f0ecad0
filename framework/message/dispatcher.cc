//------------------------------------------------------------------------------
//  message/dispatcher.cc
//------------------------------------------------------------------------------
#include "message/dispatcher.h"
#include "message/msg.h"

namespace Message
{
FrameworkImplementClass(Message::Dispatcher, Message::Port);

namespace
{
/// up to this many ids a walk over the sorted keys beats the binary search
const SizeT MaxIdsToWalk = 8;

/// the port list index of an id, InvalidIndex when no port ever accepted it
IndexT
FindListIndex(const Util::Dictionary<const Message::Id*, IndexT>& idMap, const Message::Id* id)
{
    const SizeT num = idMap.Size();
    if (num > MaxIdsToWalk)
    {
        IndexT mapIndex = idMap.FindIndex(id);
        return (InvalidIndex == mapIndex) ? InvalidIndex : idMap.ValueAtIndex(mapIndex);
    }
    for (IndexT i = 0; i < num; i++)
    {
        if (idMap.KeyAtIndex(i) == id)
        {
            return idMap.ValueAtIndex(i);
        }
    }
    return InvalidIndex;
}
} // namespace

Dispatcher::Dispatcher() :
    ports(0, 4),
    portLists(0, 4),
    deliveryDepth(0),
    portListsHaveGaps(false)
{
}

void
Dispatcher::HandleMessage(Message::Msg* msg)
{
    n_assert(0 != msg);
    const IndexT listIndex = FindListIndex(this->idMap, msg->GetKeptId());
    if (InvalidIndex == listIndex)
    {
        return;
    }
    this->deliveryDepth++;
    for (IndexT i = 0;; i++)
    {
        // the list is looked up on every step: handlers may attach ports, which
        // can move the lists, and a removed port leaves an empty entry; the
        // index stays valid, as lists are never taken away
        const PortList& list = this->portLists.Begin()[listIndex];
        if (i >= list.Size())
        {
            break;
        }
        Message::Port* port = list.Begin()[i].GetRaw();
        if (0 != port)
        {
            port->HandleMessage(msg);
        }
    }
    if ((0 == --this->deliveryDepth) && (this->portListsHaveGaps || !this->removedPorts.IsEmpty()))
    {
        this->EndDelivery();
    }
}

void
Dispatcher::EndDelivery()
{
    if (this->portListsHaveGaps)
    {
        this->ClosePortListGaps();
    }
    // the ports removed during the delivery may go now
    this->removedPorts.Clear();
}

void
Dispatcher::AttachPort(Message::Port* port)
{
    n_assert(port);
    n_assert(!this->HasPort(port));
    this->ports.Append(port);
    const Util::Array<const Message::Id*>& ids = port->GetAcceptedMessages();
    for (IndexT i = 0; i < ids.Size(); i++)
    {
        this->AcceptMessage(*ids[i]);
        this->portLists[this->PortListIndex(ids[i])].Append(port);
    }
}

void
Dispatcher::RemovePort(Message::Port* port)
{
    n_assert(0 != port);
    n_assert(this->HasPort(port));
    if (this->deliveryDepth > 0)
    {
        // the port may be the one handling the message: it stays alive until the delivery ends
        this->removedPorts.Append(port);
    }
    const Util::Array<const Message::Id*>& ids = port->GetAcceptedMessages();
    for (IndexT i = 0; i < ids.Size(); i++)
    {
        IndexT mapIndex = this->idMap.FindIndex(ids[i]);
        if (InvalidIndex != mapIndex)
        {
            PortList& list = this->portLists[this->idMap.ValueAtIndex(mapIndex)];
            IndexT portIndex = FindPort(list, port);
            n_assert(InvalidIndex != portIndex);
            if (this->deliveryDepth > 0)
            {
                // a delivery is walking the lists: keep their order until it ends
                list[portIndex] = 0;
                this->portListsHaveGaps = true;
            }
            else
            {
                list.EraseIndex(portIndex);
            }
        }
    }
    IndexT index = FindPort(this->ports, port);
    n_assert(InvalidIndex != index);
    this->ports.EraseIndex(index);
}

bool
Dispatcher::HasPort(Message::Port* port) const
{
    n_assert(0 != port);
    return InvalidIndex != FindPort(this->ports, port);
}

IndexT
Dispatcher::FindPort(const PortList& list, const Message::Port* port)
{
    for (IndexT i = 0; i < list.Size(); i++)
    {
        if (list[i] == port)
        {
            return i;
        }
    }
    return InvalidIndex;
}

IndexT
Dispatcher::PortListIndex(const Message::Id* id)
{
    IndexT mapIndex = this->idMap.FindIndex(id);
    if (InvalidIndex != mapIndex)
    {
        return this->idMap.ValueAtIndex(mapIndex);
    }
    this->portLists.Append(PortList());
    IndexT listIndex = this->portLists.Size() - 1;
    this->idMap.Add(id, listIndex);
    return listIndex;
}

void
Dispatcher::ClosePortListGaps()
{
    for (IndexT listIndex = 0; listIndex < this->portLists.Size(); listIndex++)
    {
        PortList& list = this->portLists[listIndex];
        for (IndexT i = list.Size() - 1; i >= 0; i--)
        {
            if (!list[i].isvalid())
            {
                list.EraseIndex(i);
            }
        }
    }
    this->portListsHaveGaps = false;
}
} // namespace Message

//------------------------------------------------------------------------------
//  ncmd.cc
//------------------------------------------------------------------------------
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"

// Carries the arguments of one call in a single array, with two cursors that In and Out advance.
// The prototype supplies the argument counts, so it must have them set before a call is built on
// it, and it must outlive the call.
nCmd::nCmd(nCmdProto* proto) :
    cmdProto(proto),
    outArgIndex(0),
    inArgIndex(0)
{
    n_assert(proto);
    this->Rewind();
}

nCmd::nCmd(const nCmd& rhs) :
    cmdProto(rhs.cmdProto),
    outArgIndex(0),
    inArgIndex(0)
{
    // The copy starts at its first arguments, wherever the cursors of the source stand.
    this->Rewind();
    int numArgs = this->cmdProto->GetNumArgs();
    for (int index = 0; index < numArgs; index++)
    {
        this->args[index].Copy(rhs.args[index]);
    }
}

void
nCmd::Rewind()
{
    // Inputs follow the outputs: with one output and two inputs, In starts at args[1] and Out at
    // args[0].
    this->inArgIndex = this->cmdProto->GetNumOutArgs();
    this->outArgIndex = 0;
}

nArg*
nCmd::In()
{
    n_assert(this->inArgIndex < this->cmdProto->GetNumArgs());
    return &this->args[this->inArgIndex++];
}

nArg*
nCmd::Out()
{
    n_assert(this->outArgIndex < this->GetNumOutArgs());
    return &this->args[this->outArgIndex++];
}

nCmdProto*
nCmd::GetProto() const
{
    return this->cmdProto;
}

uint
nCmd::GetId() const
{
    return this->cmdProto->GetId();
}

int
nCmd::GetNumInArgs() const
{
    return this->cmdProto->GetNumInArgs();
}

int
nCmd::GetNumOutArgs() const
{
    return this->cmdProto->GetNumOutArgs();
}

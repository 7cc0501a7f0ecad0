#pragma once
//------------------------------------------------------------------------------
//  nCmdProtoNative
//
//  A command prototype bound to a handler function of the class.
//------------------------------------------------------------------------------
#include "kernel/ncmdproto.h"

class nCmdProtoNative : public nCmdProto
{
public:
    /// the handler of a command: the object and the call
    typedef void (*Proc)(nRoot* obj, nCmd* cmd);

    /// a prototype from its definition, id and handler
    nCmdProtoNative(const char* protoDef, uint id, Proc cmdProc);
    /// same prototype and handler
    nCmdProtoNative(const nCmdProtoNative& rhs);

    /// call the handler with the object and the call
    virtual bool Dispatch(nRoot* obj, nCmd* cmd) override;

private:
    Proc cmd_proc;
};

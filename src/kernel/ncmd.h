#pragma once
//------------------------------------------------------------------------------
//  nCmd
//
//  One call of a script command: room for 32 arguments, the outputs first,
//  then the inputs, each read or written in declaration order through a
//  cursor.
//------------------------------------------------------------------------------
#include "kernel/narg.h"

class nCmdProto;

class nCmd
{
public:
    /// most arguments of one call, outputs and inputs together
    static const int MaxArgs = 32;

    /// a call of a prototype, all arguments Void
    explicit nCmd(nCmdProto* proto);
    /// a call of the other's prototype with copies of its arguments
    nCmd(const nCmd& rhs);
    /// set both cursors to their first argument
    void Rewind();
    /// the next input argument
    nArg* In();
    /// the next output argument
    nArg* Out();

    /// the prototype
    nCmdProto* GetProto() const;
    /// the command id
    uint GetId() const;
    /// number of input arguments
    int GetNumInArgs() const;
    /// number of output arguments
    int GetNumOutArgs() const;

private:
    friend class nCmdProto;

    nCmd& operator=(const nCmd&) = delete;

    nCmdProto* cmdProto;
    int outArgIndex;
    int inArgIndex;
    nArg args[MaxArgs];
};

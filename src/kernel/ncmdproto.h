#pragma once
//------------------------------------------------------------------------------
//  nCmdProto
//
//  The prototype of a script command, parsed from a definition of output
//  letters, name and input letters ("v_setname_s"), with its 32-bit id and a
//  template call that is handed out while nobody else uses it.
//------------------------------------------------------------------------------
#include "util/nhashnode.h"
#include "util/nstring.h"

class nCmd;
class nRoot;

class nCmdProto : public nHashNode
{
public:
    /// parse a definition; an invalid one fails
    nCmdProto(const char* protoDef, uint id);
    /// same definition, id and a copy of the other's template
    nCmdProto(const nCmdProto& rhs);
    /// destroys the template; the node must be unlinked
    virtual ~nCmdProto();
    /// run a call on an object
    virtual bool Dispatch(nRoot* obj, nCmd* cmd) = 0;

    /// the command id
    uint GetId() const;
    /// the command name
    const char* GetName() const;
    /// the whole definition
    const char* GetProtoDef() const;
    /// number of inputs and outputs
    int GetNumArgs() const;
    /// number of inputs
    int GetNumInArgs() const;
    /// number of outputs
    int GetNumOutArgs() const;

    /// the template call when free, else a new copy of it
    nCmd* NewCmd();
    /// give a call back: unlock the template or destroy a copy
    void RelCmd(nCmd* cmd);

private:
    struct ProtoDefInfo;

    /// split a definition into its parts; an invalid one fails
    static ProtoDefInfo Parse(const char* protoDef);
    /// a prototype from a parsed definition
    nCmdProto(const ProtoDefInfo& info, const char* protoDef, uint id);
    nCmdProto& operator=(const nCmdProto&) = delete;

    /// build the template call from the argument letters
    void BuildTemplate(const char* outArgs, const char* inArgs);

    uint id;
    uchar numInArgs;
    uchar numOutArgs;
    bool cmdLocked;
    nCmd* cmdTemplate;
    nString protoDef;
};

inline uint
nCmdProto::GetId() const
{
    return this->id;
}

inline const char*
nCmdProto::GetName() const
{
    return nHashNode::GetName();
}

inline const char*
nCmdProto::GetProtoDef() const
{
    return this->protoDef.Get();
}

inline int
nCmdProto::GetNumArgs() const
{
    return this->numInArgs + this->numOutArgs;
}

inline int
nCmdProto::GetNumInArgs() const
{
    return this->numInArgs;
}

inline int
nCmdProto::GetNumOutArgs() const
{
    return this->numOutArgs;
}

//------------------------------------------------------------------------------
//  ncmdproto.cc
//------------------------------------------------------------------------------
#include "kernel/ncmdproto.h"
#include "kernel/ncmd.h"

#include <cstring>

/// the parts of a definition
struct nCmdProto::ProtoDefInfo
{
    // One byte more than the 64 letters ParseArgs accepts, and zero-filled, so the letters always
    // end in a terminator that BuildTemplate can stop at.
    char outArgs[64 + 1] = {};
    char inArgs[64 + 1] = {};
    char name[128] = {};
    int numOutArgs = 0;
    int numInArgs = 0;
    bool isValid = false;
};

namespace
{
/// read argument letters up to "_" or the end; returns the stop position, null when invalid
const char*
ParseArgs(const char* ptr, char* letters, int& count)
{
    for (; *ptr && ('_' != *ptr); ptr++)
    {
        // A "v" stands for no argument and adds no letter, so "v_setname_s" yields no outputs and
        // one input.
        if ('v' == *ptr)
        {
            continue;
        }
        // The loop condition has already ruled out the terminator, which strchr would otherwise
        // find in any string.
        if (!strchr("bfilos", *ptr) || (count >= 64))
        {
            return nullptr;
        }
        letters[count++] = *ptr;
    }
    return ptr;
}
} // namespace

nCmdProto::ProtoDefInfo
nCmdProto::Parse(const char* def)
{
    ProtoDefInfo info;
    const char* ptr = ParseArgs(def, info.outArgs, info.numOutArgs);
    if (ptr && *ptr)
    {
        const char* nameStart = ++ptr;
        // The name ends at the next underscore and so cannot contain one: "v_set_name_s" gives the
        // name "set" and then fails on "n" as an input letter.
        while (*ptr && ('_' != *ptr))
        {
            ptr++;
        }
        size_t nameLen = (size_t)(ptr - nameStart);
        // a nameless command could not be entered in a hash list
        if (*ptr && (nameLen > 0) && (nameLen < sizeof(info.name)))
        {
            memcpy(info.name, nameStart, nameLen);
            ptr = ParseArgs(ptr + 1, info.inArgs, info.numInArgs);
            // The inputs must reach the end of the definition, so a third underscore makes it
            // invalid, and both counts together must fit the argument array of a call.
            info.isValid = ptr && !*ptr && ((info.numOutArgs + info.numInArgs) <= nCmd::MaxArgs);
        }
    }
    if (!info.isValid)
    {
        n_assert2(0, "Invalid prototype definition for nCmdProto");
    }
    return info;
}

// Parses first and delegates, because the base class needs the name before any member of this
// class exists.
nCmdProto::nCmdProto(const char* def, uint cmdId) :
    nCmdProto(Parse(def), def, cmdId)
{
}

nCmdProto::nCmdProto(const ProtoDefInfo& info, const char* def, uint cmdId) :
    nHashNode(info.name),
    id(cmdId),
    numInArgs((uchar)info.numInArgs),
    numOutArgs((uchar)info.numOutArgs),
    cmdLocked(false),
    cmdTemplate(nullptr),
    protoDef(def)
{
    this->BuildTemplate(info.outArgs, info.inArgs);
}

nCmdProto::nCmdProto(const nCmdProto& rhs) :
    nHashNode(rhs.GetName()),
    id(rhs.id),
    numInArgs(rhs.numInArgs),
    numOutArgs(rhs.numOutArgs),
    cmdLocked(false),
    cmdTemplate(nullptr),
    protoDef(rhs.protoDef)
{
    this->cmdTemplate = new nCmd(*rhs.cmdTemplate);
    // The copied call still names the other prototype, so it is pointed at this one.
    this->cmdTemplate->cmdProto = this;
}

nCmdProto::~nCmdProto()
{
    delete this->cmdTemplate;
    this->cmdTemplate = nullptr;
    n_assert_text(!this->IsLinked(), "!this->succ");
}

void
nCmdProto::BuildTemplate(const char* outArgs, const char* inArgs)
{
    // The nCmd constructor reads the argument counts through this prototype, which is why they are
    // set in the initializer list before this runs.
    this->cmdTemplate = new nCmd(this);
    for (int index = 0; inArgs[index]; index++)
    {
        this->cmdTemplate->In()->Reset(inArgs[index]);
    }
    for (int index = 0; outArgs[index]; index++)
    {
        this->cmdTemplate->Out()->Reset(outArgs[index]);
    }
    this->cmdTemplate->Rewind();
}

nCmd*
nCmdProto::NewCmd()
{
    if (this->cmdLocked)
    {
        // A nested call, made while the template is in use, gets its own copy, which RelCmd later
        // deletes.
        return new nCmd(*this->cmdTemplate);
    }
    this->cmdLocked = true;
    // Only the cursors are reset; the arguments keep the values left by the previous call.
    this->cmdTemplate->Rewind();
    return this->cmdTemplate;
}

void
nCmdProto::RelCmd(nCmd* cmd)
{
    n_assert(cmd);
    // The address alone tells the two cases apart, so a call must go back to the prototype that
    // handed it out.
    if (cmd == this->cmdTemplate)
    {
        n_assert(this->cmdLocked);
        this->cmdLocked = false;
    }
    else
    {
        delete cmd;
    }
}

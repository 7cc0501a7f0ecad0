#pragma once
//------------------------------------------------------------------------------
//  nScriptServer
//
//  Base of the script servers: runs script texts and files and writes
//  objects as script. The base runs and writes nothing.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/stream.h"
#include "kernel/nroot.h"
#include "util/nstring.h"

class nCmd;

class nScriptServer : public nRoot
{
public:
    /// not quitting, select records written
    nScriptServer();

    /// run a script text
    virtual bool EvalText(const char* text, nString& result);
    /// run a call
    virtual bool EvalCall(nCmd* cmd, nString& result);
    /// run a script file
    virtual bool RunScript(const char* filename, nString& result);
    /// open a file for writing an object, an empty pointer when it fails
    virtual Ptr<IO::Stream> WriteBegin(const char* filename, nRoot* obj);
    /// write the creation of an object under its owner
    virtual bool WriteNewObject(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner);
    /// write the selection of an object from its owner
    virtual bool WriteSelectObject(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner);
    /// write a command call
    virtual bool WriteCmd(const Ptr<IO::Stream>& stream, nCmd* cmd);
    /// write the return from an object to its owner
    virtual bool WriteObjectEnd(const Ptr<IO::Stream>& stream, nRoot* obj, nRoot* owner);
    /// finish and close the file
    virtual bool WriteFileEnd(const Ptr<IO::Stream>& stream);
    /// true unless a quit was requested; clears the request
    virtual bool CheckRunning();
    /// the prompt of an interactive console
    virtual nString GetPromptText();

protected:
    bool quitRequested;
    int selectMode;
};

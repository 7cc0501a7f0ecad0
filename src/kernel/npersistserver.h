#pragma once
//------------------------------------------------------------------------------
//  nPersistServer
//
//  Saves objects as script commands through a saver script server, loads
//  object files through the loader their header names, and clones objects
//  by running their commands directly on a new object.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/stream.h"
#include "kernel/nautoref.h"
#include "kernel/nroot.h"
#include "kernel/nscriptserver.h"
#include "util/array.h"
#include "util/nstring.h"

class nCmd;

class nPersistServer : public nRoot
{
public:
    enum SaveMode
    {
        SAVEMODE_FILE = 0,
        SAVEMODE_CLONE = 1,
    };

    /// file mode, saver at "/sys/servers/script"
    nPersistServer();
    /// no file may be open
    virtual ~nPersistServer();

    /// set the save mode
    void SetSaveMode(int mode);
    /// the save mode
    int GetSaveMode() const;
    /// begin writing or cloning an object
    bool BeginObject(nRoot* obj, const char* name);
    /// end the object begun last
    bool EndObject();
    /// a call of the object's command with that id; unknown ids are fatal
    nCmd* GetCmd(nRoot* o, uint id);
    /// write or run a call, then give it back
    bool PutCmd(nCmd* cmd);
    /// the clone being filled (after a clone: the top clone)
    nRoot* GetClone() const;
    /// choose the saver by class name
    void UseSaverClass(const nString& saverClass);
    /// the registered class name of the saver
    nString GetSaverClass();
    /// the loader script server of a class name
    nScriptServer* FindLoader(const char* loaderClass);
    /// load an object file; an empty object name takes the file's name
    nRoot* LoadFile(const char* filename, const char* objName);

private:
    /// begin writing an object to the file
    bool BeginFileObject(nRoot* obj, const char* name);
    /// end writing an object
    bool EndFileObject();
    /// begin cloning an object
    bool BeginCloneObject(nRoot* obj, const char* name);
    /// end cloning an object
    bool EndCloneObject();
    /// the script server "/sys/servers/script" when it is of the class, else the own child of that name;
    /// null when that is no script server
    nScriptServer* FindScriptServer(const char* className);
    /// read the loader and object class from a file's header
    static void ReadHeader(const char* filename, nString& loaderClass, nString& objClass);

    nAutoRef<nScriptServer> saverRef;
    Ptr<IO::Stream> stream;
    Util::Array<nRoot*> objStack;
    int saveMode;
    nRoot* cloneTarget;
    nRoot* origCwd;
};

inline void
nPersistServer::SetSaveMode(int mode)
{
    this->saveMode = mode;
}

inline int
nPersistServer::GetSaveMode() const
{
    return this->saveMode;
}

inline nRoot*
nPersistServer::GetClone() const
{
    return this->cloneTarget;
}

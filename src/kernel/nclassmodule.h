#pragma once
//------------------------------------------------------------------------------
//  Engine class modules
//
//  Every engine class has an init function, which names the class, sets its
//  instance size, links it to its superclass and declares its script
//  commands, and a new function, which creates one instance. One line in the
//  class's source file defines both:
//
//      nImplementEngineClass(nTimeServer, "nroot");
//      nImplementEngineClassWithCmds(nSceneNode, "nroot");
//
//  The second form also calls `void nSceneNode_InitCmds(nClass* cl)`, which
//  the class defines (usually in its _cmds.cc) with BeginCmds, AddCmd and
//  EndCmds. The class package registers a module with one line:
//
//      nRegisterEngineClass(nTimeServer, "ntimeserver");
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/nkernelserver.h"

#include <new>

namespace nClassModule
{
/// the work of an init function: names, size, superclass, then the commands
bool Init(nClass* cl, nKernelServer* kernelServer, const char* properName, int instanceSize,
          const char* superClassName, void (*initCmds)(nClass*));
} // namespace nClassModule

/// init and new functions of a class module; initCmds may be null
#define nImplementEngineClassModule(CLASS, SUPERCLASSNAME, INITCMDS) \
    bool CLASS##_Init(nClass* cl, nKernelServer* kernelServer) \
    { \
        return nClassModule::Init(cl, kernelServer, #CLASS, (int)sizeof(CLASS), SUPERCLASSNAME, INITCMDS); \
    } \
    nRoot* CLASS##_New() \
    { \
        return new (std::nothrow) CLASS; \
    } \
    extern bool CLASS##_Init(nClass* cl, nKernelServer* kernelServer)

/// the module of a class without script commands of its own
#define nImplementEngineClass(CLASS, SUPERCLASSNAME) \
    nImplementEngineClassModule(CLASS, SUPERCLASSNAME, nullptr)

/// the module of a class whose commands CLASS_InitCmds(nClass*) declares
#define nImplementEngineClassWithCmds(CLASS, SUPERCLASSNAME) \
    void CLASS##_InitCmds(nClass* cl); \
    nImplementEngineClassModule(CLASS, SUPERCLASSNAME, CLASS##_InitCmds)

/// register a class module with the kernel server (inside a package function)
#define nRegisterEngineClass(CLASS, CLASSNAME) \
    do \
    { \
        extern bool CLASS##_Init(nClass*, nKernelServer*); \
        extern nRoot* CLASS##_New(); \
        nKernelServer::Instance()->RegisterClass(CLASSNAME, CLASS##_Init, CLASS##_New); \
    } while (0)

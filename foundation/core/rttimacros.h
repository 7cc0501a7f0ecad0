#pragma once
//------------------------------------------------------------------------------
//  core/rttimacros.h
//
//  Per-class statements of the foundation classes (bases Core::RefCounted):
//
//      class FileStream : public Stream { CoreDeclareClass(FileStream); ... };  // header
//      CoreImplementClass(IO::FileStream, 'FSTR', IO::Stream);                   // source
//
//  The source names the classes with their namespaces. The record registers
//  the class with Core::Factory when it is constructed during static
//  initialisation; a class reached only through the factory must therefore
//  be linked whole-archive.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/rtti.h"

#include <cstddef>

/// the statements shared by the root class and the derived classes; access is private after them
#define CoreDeclareClassMembers(type, virtSpec) \
public: \
    void* operator new(size_t size) \
    { \
        n_assert(size == (size_t)RTTI.GetInstanceSize()); \
        return RTTI.AllocInstanceMemory(); \
    } \
    void operator delete(void* p) \
    { \
        RTTI.FreeInstanceMemory(p); \
    } \
    static Core::Rtti RTTI; \
    static type* Create(); \
    virtual Core::Rtti* GetRtti() const virtSpec; \
private:

/// declare the record, creator, allocation and record accessor of a derived class
#define CoreDeclareClass(type) CoreDeclareClassMembers(type, override)

/// declare the record, creator, allocation and record accessor of the root class
#define CoreDeclareRootClass(type) CoreDeclareClassMembers(type, )

/// the record accessor, then the record; the statement's semicolon ends the record
#define CoreImplementRecord(type, fourcc, creator, parentRtti) \
    Core::Rtti* type::GetRtti() const \
    { \
        return &type::RTTI; \
    } \
    Core::Rtti type::RTTI(#type, fourcc, creator, parentRtti, (SizeT)sizeof(type))

/// the creator of a class that can be created
#define CoreImplementCreate(type) \
    type* type::Create() \
    { \
        return new type; \
    }

/// implement a class that can be created
#define CoreImplementClass(type, fourcc, baseType) \
    CoreImplementCreate(type) \
    CoreImplementRecord(type, fourcc, []() -> Core::RefCounted* { return type::Create(); }, &baseType::RTTI)

/// implement a class that cannot be created
#define CoreImplementAbstractClass(type, fourcc, baseType) \
    CoreImplementRecord(type, fourcc, 0, &baseType::RTTI)

/// implement the root class
#define CoreImplementRootClass(type, fourcc) \
    CoreImplementCreate(type) \
    CoreImplementRecord(type, fourcc, []() -> Core::RefCounted* { return type::Create(); }, 0)

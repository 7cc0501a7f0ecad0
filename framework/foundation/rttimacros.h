#pragma once
//------------------------------------------------------------------------------
//  foundation/rttimacros.h
//
//  Per-class statements of the framework classes (bases Foundation::RefCounted):
//
//      class Dog : public Animal { FrameworkDeclareClass(Dog); ... };   // header
//      FrameworkRegisterClass(Dog);                // header, inside the namespace
//      FrameworkImplementClass(Zoo::Dog, Zoo::Animal);                   // source
//
//  Only a class that is made by name carries the registration statement;
//  every unit that includes its header then offers it to the factory. The
//  source names the classes with their namespaces. Records may be
//  constructed in any order: registration and the records only keep the
//  addresses of other records.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "foundation/factory.h"
#include "foundation/rtti.h"
#include "memory/memory.h"
#include "util/nstring.h"

#include <cstddef>

/// the statements shared by the root class and the derived classes; access is private after them
#define FrameworkDeclareClassMembers(type, virtSpec) \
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
    static Foundation::Rtti RTTI; \
    static type* Create(); \
    static bool RegisterWithFactory(); \
    virtual Foundation::Rtti* GetRtti() const virtSpec; \
private:

/// declare the record, creator, allocation, registration and record accessor of a derived class
#define FrameworkDeclareClass(type) FrameworkDeclareClassMembers(type, override)

/// declare the record, creator, allocation, registration and record accessor of the root class
#define FrameworkDeclareRootClass(type) FrameworkDeclareClassMembers(type, )

/// a class without a type record of its own: Object Heap memory, the record of
/// its nearest recorded ancestor, never made by name
#define FrameworkDeclareUnrecordedClass(type) \
public: \
    void* operator new(size_t size) \
    { \
        return Memory::Alloc(Memory::ObjectHeap, size); \
    } \
    void operator delete(void* p) \
    { \
        Memory::Free(Memory::ObjectHeap, p); \
    } \
    static type* Create() \
    { \
        type* obj = new type; \
        obj->PostCreate(); \
        return obj; \
    } \
private:

/// the header's registration flag: every including unit offers the class to the factory
#define FrameworkRegisterClass(type) \
    [[maybe_unused]] static const bool type##_Registered = type::RegisterWithFactory()

/// creator, registration, record accessor, then the record; the statement's semicolon ends the record
#define FrameworkImplementRecord(type, parentRtti) \
    type* type::Create() \
    { \
        type* obj = new type; \
        obj->PostCreate(); \
        return obj; \
    } \
    bool type::RegisterWithFactory() \
    { \
        nString className(#type); \
        if (!Foundation::Factory::Instance()->ClassExists(className)) \
        { \
            Foundation::Factory::Instance()->Register(&type::RTTI, className); \
        } \
        return true; \
    } \
    Foundation::Rtti* type::GetRtti() const \
    { \
        return &type::RTTI; \
    } \
    Foundation::Rtti type::RTTI(#type, []() -> Foundation::RefCounted* { return type::Create(); }, parentRtti, \
        (int)sizeof(type))

/// implement a class
#define FrameworkImplementClass(type, baseType) FrameworkImplementRecord(type, &baseType::RTTI)

/// implement the root class
#define FrameworkImplementRootClass(type) FrameworkImplementRecord(type, 0)

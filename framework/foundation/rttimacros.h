#pragma once
//------------------------------------------------------------------------------
//  foundation/rttimacros.h
//
//  Per-class statements of the framework classes (bases Foundation::RefCounted).
//  The header's class body starts with FrameworkDeclareClass(Class); a class
//  that can be made by name adds FrameworkRegisterClass(Class); after the
//  class, inside its namespace, so every unit that includes the header
//  registers it. The source implements it with
//  FrameworkImplementClass(Name::Class, Name::Base); naming the classes with
//  their namespaces. Records may be constructed in any order: registration
//  and the records only keep addresses of other records.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "foundation/factory.h"
#include "foundation/rtti.h"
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

#pragma once
//------------------------------------------------------------------------------
//  core/singleton.h
//
//  Singleton statements of servers and registries. The class body holds
//  DeclareSingleton(Class) (or DeclareThreadLocalSingleton for one instance
//  per thread), the source ImplementSingleton(Name::Class); the constructor
//  runs ConstructSingleton; and the destructor DestructSingleton;.
//------------------------------------------------------------------------------
#include "core/debug.h"

/// the instance pointer and its accessors of a process-wide singleton; access is private after it
#define DeclareSingleton(type) \
public: \
    static type* Singleton; \
    /* the instance, which must exist */ \
    static type* Instance() \
    { \
        n_assert(0 != Singleton); \
        return Singleton; \
    } \
    /* true when the instance exists */ \
    static bool HasInstance() \
    { \
        return 0 != Singleton; \
    } \
private:

/// the instance pointer and its accessors of a per-thread singleton; access is private after it
#define DeclareThreadLocalSingleton(type) \
public: \
    static thread_local type* Singleton; \
    /* the calling thread's instance, which must exist */ \
    static type* Instance() \
    { \
        n_assert(0 != Singleton); \
        return Singleton; \
    } \
    /* true when the calling thread's instance exists */ \
    static bool HasInstance() \
    { \
        return 0 != Singleton; \
    } \
private:

/// define the instance pointer of a process-wide singleton
#define ImplementSingleton(type) type* type::Singleton = 0;

/// define the instance pointer of a per-thread singleton
#define ImplementThreadLocalSingleton(type) thread_local type* type::Singleton = 0;

/// in the constructor: become the instance
#define ConstructSingleton \
    do { n_assert(0 == Singleton); Singleton = this; } while (0)

/// in the destructor: stop being the instance
#define DestructSingleton \
    do { n_assert(Singleton); Singleton = 0; } while (0)

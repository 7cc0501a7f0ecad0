#pragma once
//------------------------------------------------------------------------------
//  nWatched
//
//  A watched debug value: the nEnv object "/sys/var/<name>", created with an
//  empty value of its type when it does not exist yet.
//------------------------------------------------------------------------------
#include "kernel/narg.h"
#include "kernel/nenv.h"
#include "kernel/nref.h"
#include "util/nstring.h"

class nWatched
{
public:
    /// find or create the value of a name
    nWatched(const nString& name, nArg::Type type);

    /// the value object
    nEnv* GetEnv() const;
    /// set an integer
    void SetI(int i);
    /// set a float
    void SetF(float f);
    /// set a copy of a text
    void SetS(const char* s);
    /// set a bool
    void SetB(bool b);
    /// set an object pointer
    void SetO(nRoot* o);
    /// set four floats
    void SetF4(const vector4& f4);

private:
    nRef<nEnv> env;
};

inline nEnv*
nWatched::GetEnv() const
{
    return this->env.get();
}

inline void
nWatched::SetI(int i)
{
    this->env->SetI(i);
}

inline void
nWatched::SetF(float f)
{
    this->env->SetF(f);
}

inline void
nWatched::SetS(const char* s)
{
    this->env->SetS(s);
}

inline void
nWatched::SetB(bool b)
{
    this->env->SetB(b);
}

inline void
nWatched::SetO(nRoot* o)
{
    this->env->SetO(o);
}

inline void
nWatched::SetF4(const vector4& f4)
{
    this->env->SetF4(f4);
}

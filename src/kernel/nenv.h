#pragma once
//------------------------------------------------------------------------------
//  nEnv
//
//  A named object of the tree that holds one typed value.
//------------------------------------------------------------------------------
#include "kernel/narg.h"
#include "kernel/nroot.h"

class nEnv : public nRoot
{
public:
    /// the type of the value
    nArg::Type GetType() const;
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
    /// the integer
    int GetI() const;
    /// the float
    float GetF() const;
    /// the text
    const char* GetS() const;
    /// the bool
    bool GetB() const;
    /// the object pointer
    nRoot* GetO() const;
    /// the four floats
    vector4 GetF4() const;

private:
    nArg value;
};

inline nArg::Type
nEnv::GetType() const
{
    return this->value.GetType();
}

inline void
nEnv::SetI(int i)
{
    this->value.SetInt(i);
}

inline void
nEnv::SetF(float f)
{
    this->value.SetFloat(f);
}

inline void
nEnv::SetS(const char* s)
{
    this->value.SetString(s);
}

inline void
nEnv::SetB(bool b)
{
    this->value.SetBool(b);
}

inline void
nEnv::SetO(nRoot* o)
{
    this->value.SetObject(o);
}

inline void
nEnv::SetF4(const vector4& f4)
{
    this->value.SetFloat4(f4);
}

inline int
nEnv::GetI() const
{
    return this->value.GetI();
}

inline float
nEnv::GetF() const
{
    return this->value.GetF();
}

inline const char*
nEnv::GetS() const
{
    return this->value.GetS();
}

inline bool
nEnv::GetB() const
{
    return this->value.GetB();
}

inline nRoot*
nEnv::GetO() const
{
    return this->value.GetO();
}

inline vector4
nEnv::GetF4() const
{
    return this->value.GetF4();
}

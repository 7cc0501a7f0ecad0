#pragma once
//------------------------------------------------------------------------------
//  nArg
//
//  One typed argument of a script command, also the value of an nEnv. It
//  owns its string text (String Data Heap), its list (Object Array Heap) and
//  its matrix (Object Heap); an object argument is neither owned nor counted.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "mathlib/vector4.h"

#include <cstddef>

class nRoot;
class matrix44;

class nArg
{
public:
    enum Type
    {
        Void = 0,
        Int,
        Float,
        String,
        Bool,
        Object,
        List,
        Float4,
        Matrix44,
    };

    /// a Void argument
    nArg();
    /// frees what the argument owns
    ~nArg();

    /// lists are allocated from the Object Array Heap
    static void* operator new[](size_t size);
    /// release a list
    static void operator delete[](void* p);

    /// free what the argument owns; the type becomes Void
    void Delete();
    /// take the other's type and a deep copy of its value
    void Copy(const nArg& rhs);
    /// set the type of a prototype letter with an empty value
    void Reset(char protoLetter);

    /// the type
    Type GetType() const;

    /// set an integer
    void SetInt(int i);
    /// set a float
    void SetFloat(float f);
    /// set a copy of a text, or no text
    void SetString(const char* s);
    /// set a bool
    void SetBool(bool b);
    /// set an object pointer
    void SetObject(nRoot* o);
    /// take over an array of arguments (from new nArg[len]), or none
    void SetList(nArg* list, int len);
    /// set four floats
    void SetFloat4(const vector4& f4);
    /// set a copy of a matrix
    void SetMatrix44(const matrix44& m);

    /// the integer
    int GetI() const;
    /// the float
    float GetF() const;
    /// the text, null when none
    const char* GetS() const;
    /// the bool
    bool GetB() const;
    /// the object pointer
    nRoot* GetO() const;
    /// the list's elements and their number
    int GetL(nArg*& list) const;
    /// the four floats
    vector4 GetF4() const;
    /// the matrix
    const matrix44* GetM44() const;

private:
    nArg(const nArg&) = delete;
    nArg& operator=(const nArg&) = delete;

    Type type;
    union
    {
        int i;
        float f;
        bool b;
        char* s;
        nRoot* o;
        nArg* l;
        float f4[4];
        matrix44* m44;
    };
    int listLen;
};

inline nArg::Type
nArg::GetType() const
{
    return this->type;
}

#pragma once
//------------------------------------------------------------------------------
//  nVariable
//
//  A typed value identified by the handle the variable server gives its
//  name. Strings and matrices are owned copies; objects are not owned.
//  Typed access asserts the variable's type.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "mathlib/nfloat4.h"
#include "mathlib/vector4.h"

class matrix44;

class nVariable
{
public:
    /// a variable handle
    typedef int Handle;
    /// no handle
    static constexpr Handle InvalidHandle = -1;

    /// value types
    enum Type
    {
        Void,
        Int,
        Float,
        Float4,
        String,
        Object,
        Matrix,
        Vector4,
    };

    /// a cleared variable
    nVariable();
    /// a variable of a type with a zero value
    nVariable(Type t, Handle h);
    /// an integer variable
    nVariable(Handle h, int val);
    /// a float variable
    nVariable(Handle h, float val);
    /// a four-float variable
    nVariable(Handle h, const nFloat4& val);
    /// a vector variable
    nVariable(Handle h, const vector4& val);
    /// a string variable holding a copy of the text
    nVariable(Handle h, const char* str);
    /// an object variable (the object is not owned)
    nVariable(Handle h, void* obj);
    /// a matrix variable holding a copy of the matrix
    nVariable(Handle h, const matrix44& val);
    /// a copy, with its own string or matrix
    nVariable(const nVariable& rhs);
    /// takes over the other's value, leaving it cleared
    nVariable(nVariable&& rhs) noexcept;
    /// frees an owned string or matrix
    ~nVariable();

    /// clear, then copy
    nVariable& operator=(const nVariable& rhs);
    /// clear, then take over the other's value, leaving it cleared
    nVariable& operator=(nVariable&& rhs) noexcept;

    /// free an owned string or matrix, set handle InvalidHandle and type Void
    void Delete();
    /// set the handle
    void SetHandle(Handle h);
    /// the handle
    Handle GetHandle() const;
    /// the type
    Type GetType() const;

    /// set an integer value
    void SetInt(int val);
    /// the integer value
    int GetInt() const;
    /// set a float value
    void SetFloat(float val);
    /// the float value
    float GetFloat() const;
    /// set a four-float value
    void SetFloat4(const nFloat4& val);
    /// the four-float value
    const nFloat4& GetFloat4() const;
    /// set a vector value
    void SetVector4(const vector4& val);
    /// the vector value
    vector4 GetVector4() const;
    /// replace the string by a copy of a text
    void SetString(const char* str);
    /// the string, null when none was set
    const char* GetString() const;
    /// set an object pointer
    void SetObj(void* obj);
    /// the object pointer
    void* GetObj() const;
    /// set the matrix value
    void SetMatrix(const matrix44& val);
    /// the matrix value, which must be set
    const matrix44& GetMatrix() const;

private:
    /// copy another variable into this one, which owns no string or matrix
    void Copy(const nVariable& from);
    /// take over another variable's value into this one, which owns nothing
    void Take(nVariable& from);

    Handle handle;
    Type type;
    union
    {
        int intVal;
        float floatVal;
        nFloat4 float4Val;
        void* objectVal;
    } value;
    char* stringVal;
    matrix44* matrixVal;
};

inline void
nVariable::SetHandle(Handle h)
{
    this->handle = h;
}

inline nVariable::Handle
nVariable::GetHandle() const
{
    return this->handle;
}

inline nVariable::Type
nVariable::GetType() const
{
    return this->type;
}

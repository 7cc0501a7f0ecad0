#pragma once
//------------------------------------------------------------------------------
//  nShaderArg
//
//  One typed shader parameter value: a bool, an int, a float, four floats,
//  a matrix or a texture. Assignment copies only the part of the value the
//  type uses; textures compare by object.
//------------------------------------------------------------------------------
#include "gfx2/ntexture2.h"
#include "kernel/nref.h"
#include "mathlib/matrix44.h"
#include "mathlib/nfloat4.h"

class nShaderArg
{
public:
    /// value types
    enum Type
    {
        Void = 0,
        Bool,
        Int,
        Float,
        Float4,
        Matrix44,
        Texture,
    };

    /// a Void argument with a cleared value
    nShaderArg();
    /// a Bool argument
    nShaderArg(bool val);
    /// an Int argument
    nShaderArg(int val);
    /// a Float argument
    nShaderArg(float val);
    /// a Float4 argument
    nShaderArg(const nFloat4& val);
    /// a Matrix44 argument
    nShaderArg(const matrix44& val);
    /// a Texture argument; a null texture gives an empty reference
    nShaderArg(nTexture2* val);
    /// a copy of the used part of the other's value
    nShaderArg(const nShaderArg& rhs);

    /// take the other's type and the part of its value that type uses
    nShaderArg& operator=(const nShaderArg& rhs);
    /// same type and same value; textures by object
    bool operator==(const nShaderArg& rhs) const;

    /// the type
    Type GetType() const;
    /// the value of a Bool argument
    bool GetBool() const;
    /// the value of an Int argument
    int GetInt() const;
    /// the value of a Float argument
    float GetFloat() const;
    /// the value of a Float4 argument
    const nFloat4& GetFloat4() const;
    /// the value of a Matrix44 argument
    const matrix44& GetMatrix44() const;
    /// the texture of a Texture argument, or null
    nTexture2* GetTexture() const;

private:
    Type type;
    union
    {
        bool b;
        int i;
        float f;
        nFloat4 f4;
        matrix44 m;
    };
    nRef<nTexture2> texture;
};

//------------------------------------------------------------------------------
inline nShaderArg::Type
nShaderArg::GetType() const
{
    return this->type;
}

inline bool
nShaderArg::GetBool() const
{
    n_assert(Bool == this->type);
    return this->b;
}

inline int
nShaderArg::GetInt() const
{
    n_assert(Int == this->type);
    return this->i;
}

inline float
nShaderArg::GetFloat() const
{
    n_assert(Float == this->type);
    return this->f;
}

inline const nFloat4&
nShaderArg::GetFloat4() const
{
    n_assert(Float4 == this->type);
    return this->f4;
}

inline const matrix44&
nShaderArg::GetMatrix44() const
{
    n_assert(Matrix44 == this->type);
    return this->m;
}

inline nTexture2*
nShaderArg::GetTexture() const
{
    n_assert(Texture == this->type);
    return this->texture.isvalid() ? this->texture.get() : nullptr;
}

//------------------------------------------------------------------------------
//  gfx2/nshaderarg.cc
//------------------------------------------------------------------------------
#include "gfx2/nshaderarg.h"

namespace
{
/// the cleared value
constexpr matrix44 ZeroMatrix(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                              0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
} // namespace

// Starts as Void with a zeroed matrix. Most of the other constructors delegate here first, then
// set the type and the one value that goes with it.
nShaderArg::nShaderArg() :
    type(Void),
    m(ZeroMatrix)
{
}

nShaderArg::nShaderArg(bool val) :
    nShaderArg()
{
    this->type = Bool;
    this->b = val;
}

nShaderArg::nShaderArg(int val) :
    nShaderArg()
{
    this->type = Int;
    this->i = val;
}

nShaderArg::nShaderArg(float val) :
    nShaderArg()
{
    this->type = Float;
    this->f = val;
}

nShaderArg::nShaderArg(const nFloat4& val) :
    nShaderArg()
{
    this->type = Float4;
    this->f4 = val;
}

// The caller supplies the whole matrix, so there is no need to zero it first.
nShaderArg::nShaderArg(const matrix44& val) :
    type(Matrix44),
    m(val)
{
}

nShaderArg::nShaderArg(nTexture2* val) :
    nShaderArg()
{
    this->type = Texture;
    this->texture = val;
}

nShaderArg::nShaderArg(const nShaderArg& rhs) :
    nShaderArg()
{
    *this = rhs;
}

nShaderArg&
nShaderArg::operator=(const nShaderArg& rhs)
{
    // The type is copied together with the one value it selects, since the two have to agree for
    // later reads.
    this->type = rhs.type;
    switch (rhs.type)
    {
    // Only the type changes; the value held before stays in place, and operator== does not look at
    // it for Void.
    case Void:
        break;
    case Bool:
        this->b = rhs.b;
        break;
    case Int:
        this->i = rhs.i;
        break;
    case Float:
        this->f = rhs.f;
        break;
    case Float4:
        this->f4 = rhs.f4;
        break;
    case Matrix44:
        this->m = rhs.m;
        break;
    case Texture:
        this->texture = rhs.texture;
        break;
    default:
        n_error("nShaderArg::operator=(): Invalid argument type!");
    }
    return *this;
}

bool
nShaderArg::operator==(const nShaderArg& rhs) const
{
    // Values of different types are never converted to compare: Int 1 and Float 1.0 are unequal.
    if (this->type != rhs.type)
    {
        return false;
    }
    switch (this->type)
    {
    case Void:
        return true;
    case Bool:
        return this->b == rhs.b;
    case Int:
        return this->i == rhs.i;
    case Float:
        // The comparison is exact, without a tolerance. By the usual floating-point rules 0.0
        // equals -0.0, and a NaN differs even from its own copy.
        return this->f == rhs.f;
    case Float4:
        return (this->f4.x == rhs.f4.x) && (this->f4.y == rhs.f4.y) && (this->f4.z == rhs.f4.z) &&
               (this->f4.w == rhs.f4.w);
    case Matrix44:
        return this->m == rhs.m;
    case Texture:
        return this->GetTexture() == rhs.GetTexture();
    default:
        n_error("nShaderArg::operator==(): Invalid nShaderArg type!");
    }
}

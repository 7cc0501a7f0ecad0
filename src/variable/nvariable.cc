//------------------------------------------------------------------------------
//  nvariable.cc
//------------------------------------------------------------------------------
#include "variable/nvariable.h"
#include "core/debug.h"
#include "mathlib/matrix44.h"
#include "memory/memory.h"

// Implements a value whose type tag says which storage counts: the union for numbers, vectors and
// object pointers, or a heap string or matrix owned by the variable. The default and the
// type-and-handle constructor null both owned pointers, and the other constructors delegate to one
// of them, so the setters, Copy and Take start from known state. Setters assert the type and do
// not change it; construction, assignment, a move and Delete do. Assignment is Delete followed by
// Copy or Take.
nVariable::nVariable() :
    handle(InvalidHandle),
    type(Void),
    value{.float4Val = {0.0f, 0.0f, 0.0f, 0.0f}},
    stringVal(nullptr),
    matrixVal(nullptr)
{
}

nVariable::nVariable(Type t, Handle h) :
    handle(h),
    type(t),
    value{.float4Val = {0.0f, 0.0f, 0.0f, 0.0f}},
    stringVal(nullptr),
    matrixVal(nullptr)
{
}

nVariable::nVariable(Handle h, int val) :
    nVariable(Int, h)
{
    this->value.intVal = val;
}

nVariable::nVariable(Handle h, float val) :
    nVariable(Float, h)
{
    this->value.floatVal = val;
}

nVariable::nVariable(Handle h, const nFloat4& val) :
    nVariable(Float4, h)
{
    this->value.float4Val = val;
}

nVariable::nVariable(Handle h, const vector4& val) :
    nVariable(Vector4, h)
{
    // The delegated constructor has already set the type, which the setter asserts.
    this->SetVector4(val);
}

nVariable::nVariable(Handle h, const char* str) :
    nVariable(String, h)
{
    this->SetString(str);
}

nVariable::nVariable(Handle h, void* obj) :
    nVariable(Object, h)
{
    this->value.objectVal = obj;
}

nVariable::nVariable(Handle h, const matrix44& val) :
    nVariable(Matrix, h)
{
    this->SetMatrix(val);
}

nVariable::nVariable(const nVariable& rhs) :
    nVariable()
{
    // Copy asserts that no string or matrix is owned, hence the delegation to the default
    // constructor first.
    this->Copy(rhs);
}

nVariable::nVariable(nVariable&& rhs) noexcept :
    nVariable()
{
    this->Take(rhs);
}

nVariable::~nVariable()
{
    this->Delete();
}

nVariable&
nVariable::operator=(const nVariable& rhs)
{
    // On self-assignment Delete would free the very string or matrix that Copy reads next.
    if (this != &rhs)
    {
        this->Delete();
        // Handle and type come from the source too, so an Int variable can become a String one
        // here.
        this->Copy(rhs);
    }
    return *this;
}

nVariable&
nVariable::operator=(nVariable&& rhs) noexcept
{
    if (this != &rhs)
    {
        this->Delete();
        this->Take(rhs);
    }
    return *this;
}

void
nVariable::Delete()
{
    Memory::Free(Memory::StringDataHeap, this->stringVal);
    this->stringVal = nullptr;
    delete this->matrixVal;
    this->matrixVal = nullptr;
    this->handle = InvalidHandle;
    this->type = Void;
}

void
nVariable::Copy(const nVariable& from)
{
    n_assert(0 == this->stringVal);
    n_assert(0 == this->matrixVal);
    this->handle = from.handle;
    this->type = from.type;
    switch (from.type)
    {
        case Int:
            this->value.intVal = from.value.intVal;
            break;
        case Float:
            this->value.floatVal = from.value.floatVal;
            break;
        case Float4:
        case Vector4:
            this->value.float4Val = from.value.float4Val;
            break;
        case String:
            // Each variable frees its own string, so sharing the pointer would free it twice.
            this->stringVal = from.stringVal ? Memory::DuplicateCString(from.stringVal) : nullptr;
            break;
        case Object:
            this->value.objectVal = from.value.objectVal;
            break;
        case Matrix:
            this->matrixVal = from.matrixVal ? new matrix44(*from.matrixVal) : nullptr;
            break;
        default:
            // Void ends up here, so a cleared variable must not be copied, though Take accepts
            // one.
            n_assert(false);
            break;
    }
}

void
nVariable::Take(nVariable& from)
{
    this->handle = from.handle;
    this->type = from.type;
    this->value = from.value;
    this->stringVal = from.stringVal;
    this->matrixVal = from.matrixVal;
    // The pointers now belong to this variable. They must be null before Delete runs on the
    // source, which would otherwise free them.
    from.stringVal = nullptr;
    from.matrixVal = nullptr;
    from.Delete();
}

void
nVariable::SetInt(int val)
{
    n_assert(Int == this->type);
    this->value.intVal = val;
}

int
nVariable::GetInt() const
{
    n_assert(Int == this->type);
    return this->value.intVal;
}

void
nVariable::SetFloat(float val)
{
    n_assert(Float == this->type);
    this->value.floatVal = val;
}

float
nVariable::GetFloat() const
{
    n_assert(Float == this->type);
    return this->value.floatVal;
}

void
nVariable::SetFloat4(const nFloat4& val)
{
    n_assert(Float4 == this->type);
    this->value.float4Val = val;
}

const nFloat4&
nVariable::GetFloat4() const
{
    n_assert(Float4 == this->type);
    return this->value.float4Val;
}

void
nVariable::SetVector4(const vector4& val)
{
    n_assert(Vector4 == this->type);
    // Vectors share the union member of Float4, which is why Copy treats both types in one case.
    this->value.float4Val = nFloat4{val.x, val.y, val.z, val.w};
}

vector4
nVariable::GetVector4() const
{
    n_assert(Vector4 == this->type);
    return vector4(this->value.float4Val.x, this->value.float4Val.y, this->value.float4Val.z, this->value.float4Val.w);
}

void
nVariable::SetString(const char* str)
{
    n_assert(String == this->type);
    n_assert(str);
    // Duplicating before freeing lets str point to the variable's own current string.
    char* copy = Memory::DuplicateCString(str);
    Memory::Free(Memory::StringDataHeap, this->stringVal);
    this->stringVal = copy;
}

const char*
nVariable::GetString() const
{
    n_assert(String == this->type);
    // The variable keeps ownership; the pointer dies with the next SetString, Delete or
    // assignment.
    return this->stringVal;
}

void
nVariable::SetObj(void* obj)
{
    n_assert(Object == this->type);
    this->value.objectVal = obj;
}

void*
nVariable::GetObj() const
{
    n_assert(Object == this->type);
    return this->value.objectVal;
}

void
nVariable::SetMatrix(const matrix44& val)
{
    n_assert(Matrix == this->type);
    // An existing matrix is overwritten in place, so references from GetMatrix stay valid and see
    // the new value.
    if (this->matrixVal)
    {
        *this->matrixVal = val;
    }
    else
    {
        this->matrixVal = new matrix44(val);
    }
}

const matrix44&
nVariable::GetMatrix() const
{
    n_assert(Matrix == this->type);
    // A Matrix variable built from only a type and handle has no matrix until SetMatrix is called.
    n_assert(this->matrixVal);
    return *this->matrixVal;
}

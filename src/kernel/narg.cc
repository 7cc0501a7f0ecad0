//------------------------------------------------------------------------------
//  narg.cc
//------------------------------------------------------------------------------
#include "kernel/narg.h"
#include "mathlib/matrix44.h"
#include "memory/memory.h"

nArg::nArg() :
    type(Void),
    f4{ 0.0f, 0.0f, 0.0f, 0.0f },
    listLen(0)
{
}

nArg::~nArg()
{
    this->Delete();
}

void*
nArg::operator new[](size_t size)
{
    return Memory::Alloc(Memory::ObjectArrayHeap, size);
}

void
nArg::operator delete[](void* p)
{
    Memory::Free(Memory::ObjectArrayHeap, p);
}

void
nArg::Delete()
{
    switch (this->type)
    {
        case String:
            Memory::Free(Memory::StringDataHeap, this->s);
            break;
        case Matrix44:
            n_assert(this->m44);
            delete this->m44;
            break;
        case List:
            delete[] this->l;
            break;
        default:
            break;
    }
    this->type = Void;
    this->f4[0] = this->f4[1] = this->f4[2] = this->f4[3] = 0.0f;
    this->listLen = 0;
}

void
nArg::Copy(const nArg& rhs)
{
    if (this == &rhs)
    {
        return;
    }
    if (this->type != rhs.type)
    {
        this->Delete();
    }
    switch (rhs.type)
    {
        case Void:
            break;
        case Int:
            this->type = Int;
            this->i = rhs.i;
            break;
        case Float:
            this->type = Float;
            this->f = rhs.f;
            break;
        case Bool:
            this->type = Bool;
            this->b = rhs.b;
            break;
        case Object:
            this->type = Object;
            this->o = rhs.o;
            break;
        case Float4:
            this->SetFloat4(vector4(rhs.f4[0], rhs.f4[1], rhs.f4[2], rhs.f4[3]));
            break;
        case String:
            this->SetString(rhs.s);
            break;
        case List:
        {
            nArg* list = nullptr;
            if (rhs.l)
            {
                list = new nArg[rhs.listLen];
                for (int index = 0; index < rhs.listLen; index++)
                {
                    list[index].Copy(rhs.l[index]);
                }
            }
            this->SetList(list, list ? rhs.listLen : 0);
            break;
        }
        case Matrix44:
            n_assert(rhs.m44);
            this->SetMatrix44(*rhs.m44);
            break;
    }
}

void
nArg::Reset(char protoLetter)
{
    switch (protoLetter)
    {
        case 'b': this->SetBool(false); break;
        case 'f': this->SetFloat(0.0f); break;
        case 'i': this->SetInt(0); break;
        case 'l': this->SetList(nullptr, 0); break;
        case 'o': this->SetObject(nullptr); break;
        case 's': this->SetString(nullptr); break;
        default: break;
    }
}

void
nArg::SetInt(int val)
{
    n_assert((Void == this->type) || (Int == this->type));
    this->type = Int;
    this->i = val;
}

void
nArg::SetFloat(float val)
{
    n_assert((Void == this->type) || (Float == this->type));
    this->type = Float;
    this->f = val;
}

void
nArg::SetString(const char* str)
{
    n_assert((Void == this->type) || (String == this->type));
    // copy first: the new text may be the old one
    char* copy = str ? Memory::DuplicateCString(str) : nullptr;
    if (String == this->type)
    {
        Memory::Free(Memory::StringDataHeap, this->s);
    }
    this->type = String;
    this->s = copy;
}

void
nArg::SetBool(bool val)
{
    n_assert((Void == this->type) || (Bool == this->type));
    this->type = Bool;
    this->b = val;
}

void
nArg::SetObject(nRoot* obj)
{
    n_assert((Void == this->type) || (Object == this->type));
    this->type = Object;
    this->o = obj;
}

void
nArg::SetList(nArg* list, int len)
{
    n_assert((Void == this->type) || (List == this->type));
    if ((List == this->type) && (this->l != list))
    {
        delete[] this->l;
    }
    this->type = List;
    this->l = list;
    this->listLen = list ? len : 0;
}

void
nArg::SetFloat4(const vector4& val)
{
    n_assert((Void == this->type) || (Float4 == this->type));
    this->type = Float4;
    this->f4[0] = val.x;
    this->f4[1] = val.y;
    this->f4[2] = val.z;
    this->f4[3] = val.w;
}

void
nArg::SetMatrix44(const matrix44& val)
{
    n_assert((Void == this->type) || (Matrix44 == this->type));
    if (Matrix44 == this->type)
    {
        *this->m44 = val;
    }
    else
    {
        this->type = Matrix44;
        this->m44 = new matrix44(val);
    }
}

int
nArg::GetI() const
{
    n_assert(Int == this->type);
    return this->i;
}

float
nArg::GetF() const
{
    n_assert(Float == this->type);
    return this->f;
}

const char*
nArg::GetS() const
{
    n_assert(String == this->type);
    return this->s;
}

bool
nArg::GetB() const
{
    n_assert(Bool == this->type);
    return this->b;
}

nRoot*
nArg::GetO() const
{
    n_assert(Object == this->type);
    return this->o;
}

int
nArg::GetL(nArg*& list) const
{
    n_assert(List == this->type);
    list = this->l;
    return this->listLen;
}

vector4
nArg::GetF4() const
{
    n_assert(Float4 == this->type);
    return vector4(this->f4[0], this->f4[1], this->f4[2], this->f4[3]);
}

const matrix44*
nArg::GetM44() const
{
    n_assert(Matrix44 == this->type);
    return this->m44;
}

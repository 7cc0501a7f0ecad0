//------------------------------------------------------------------------------
//  util/nvariant.cc
//------------------------------------------------------------------------------
#include "util/nvariant.h"
#include "core/debug.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"
#include "util/guid.h"
#include "util/nstring.h"
#include "util/string.h"

#include <cstring>

// Builds, copies, converts and releases a value whose type tag says which member of a 16-byte
// union is live. Numbers, bools and vectors sit in the union itself, while strings, matrices,
// blobs and GUIDs are separate heap blocks that the variant owns through a pointer there.
// Constructors start from a zeroed Void state and then fill in value and tag; Delete returns to
// that state, which Copy needs before it runs. The setters build a temporary variant and move it
// in, and the getters assert the tag before they read.
nVariant::nVariant() :
    type(Void)
{
    memset(this->v, 0, sizeof(this->v));
}

nVariant::nVariant(int rhs) :
    nVariant()
{
    this->type = Int;
    this->i = rhs;
}

nVariant::nVariant(float rhs) :
    nVariant()
{
    this->type = Float;
    this->f = rhs;
}

nVariant::nVariant(bool rhs) :
    nVariant()
{
    this->type = Bool;
    this->b = rhs;
}

// The fourth float keeps the zero written by the default constructor.
nVariant::nVariant(const vector3& rhs) :
    nVariant()
{
    this->type = Vector3;
    this->v[0] = rhs.x;
    this->v[1] = rhs.y;
    this->v[2] = rhs.z;
}

nVariant::nVariant(const vector4& rhs) :
    nVariant()
{
    this->type = Vector4;
    this->v[0] = rhs.x;
    this->v[1] = rhs.y;
    this->v[2] = rhs.z;
    this->v[3] = rhs.w;
}

nVariant::nVariant(const nString& rhs) :
    nVariant()
{
    // Allocate before setting the tag: the delegated constructor has already finished, so an
    // exception here runs the destructor, which must still see Void and delete nothing.
    this->string = new nString(rhs);
    this->type = String;
}

// An exact overload is needed because C++ prefers the built-in pointer-to-bool conversion to
// building an nString. A null pointer gives a String variant with empty text, not a Void one.
nVariant::nVariant(const char* rhs) :
    nVariant(nString(rhs))
{
}

nVariant::nVariant(const matrix44& rhs) :
    nVariant()
{
    this->m = new matrix44(rhs);
    this->type = Matrix44;
}

nVariant::nVariant(const Util::Blob& rhs) :
    nVariant()
{
    this->blob = new Util::Blob(rhs);
    this->type = Blob;
}

nVariant::nVariant(const Util::Guid& rhs) :
    nVariant()
{
    this->guid = new Util::Guid(rhs);
    this->type = Guid;
}

nVariant::nVariant(const nVariant& rhs) :
    nVariant()
{
    this->Copy(rhs);
}

nVariant::nVariant(nVariant&& rhs) noexcept :
    nVariant()
{
    this->TakeOver(rhs);
}

nVariant::~nVariant()
{
    this->Delete();
}

nVariant&
nVariant::operator=(const nVariant& rhs)
{
    // deleting first would destroy the value about to be copied
    if (this != &rhs)
    {
        // Copy asserts a Void target, so the old value has to go first.
        this->Delete();
        this->Copy(rhs);
    }
    return *this;
}

nVariant&
nVariant::operator=(nVariant&& rhs) noexcept
{
    // Moving onto itself would delete the value and then take over the resulting Void.
    if (this != &rhs)
    {
        this->Delete();
        this->TakeOver(rhs);
    }
    return *this;
}

nVariant::Type
nVariant::GetType() const
{
    return this->type;
}

// Calling this twice is harmless, since the second call finds Void and frees nothing. References
// obtained from GetString, GetMatrix44, GetBlob or GetGuid dangle afterwards.
void
nVariant::Delete()
{
    switch (this->type)
    {
    case String:
        n_assert(this->string);
        delete this->string;
        break;
    case Matrix44:
        n_assert(this->m);
        delete this->m;
        break;
    case Guid:
        n_assert(this->guid);
        delete this->guid;
        break;
    case Blob:
        n_assert(this->blob);
        delete this->blob;
        break;
    default:
        break;
    }
    // Wipe the union only after the switch, which still needs the pointer for its delete.
    memset(this->v, 0, sizeof(this->v));
    this->type = Void;
}

void
nVariant::Copy(const nVariant& rhs)
{
    // A target that still owned a block would lose its only pointer to it below.
    n_assert(Void == this->type);
    switch (rhs.type)
    {
    case Void:
        break;
    case Int:
    case Float:
    case Bool:
    case Vector3:
    case Vector4:
        // Copies all 16 bytes whichever member is live, so an Int of 7 brings its 4 bytes and the
        // rest of the union along.
        memcpy(this->v, rhs.v, sizeof(this->v));
        break;
    case String:
        // Owned types get a new block each; sharing the pointer would make both destructors delete
        // it.
        this->string = new nString(*rhs.string);
        break;
    case Matrix44:
        this->m = new matrix44(*rhs.m);
        break;
    case Blob:
        this->blob = new Util::Blob(*rhs.blob);
        break;
    case Guid:
        this->guid = new Util::Guid(*rhs.guid);
        break;
    default:
        n_error("Variant::Copy(): invalid type!");
    }
    this->type = rhs.type;
}

// Overwrites the fields without releasing anything, so callers must make this variant Void first.
// Block ownership moves with the pointer bytes and nothing is allocated.
void
nVariant::TakeOver(nVariant& rhs)
{
    this->type = rhs.type;
    memcpy(this->v, rhs.v, sizeof(this->v));
    // With the source Void, its destructor leaves the moved block alone.
    rhs.type = Void;
    memset(rhs.v, 0, sizeof(rhs.v));
}

// Each setter builds the new value before the old one goes: val may be
// the variant's own string, matrix, blob or GUID.
void
nVariant::SetInt(int val)
{
    *this = nVariant(val);
}

void
nVariant::SetFloat(float val)
{
    *this = nVariant(val);
}

void
nVariant::SetBool(bool val)
{
    *this = nVariant(val);
}

void
nVariant::SetVector3(const vector3& val)
{
    *this = nVariant(val);
}

void
nVariant::SetVector4(const vector4& val)
{
    *this = nVariant(val);
}

// The temporary selects move assignment, so the nString block it allocated is handed over rather
// than copied again.
void
nVariant::SetString(const nString& val)
{
    *this = nVariant(val);
}

void
nVariant::SetMatrix44(const matrix44& val)
{
    *this = nVariant(val);
}

void
nVariant::SetBlob(const Util::Blob& val)
{
    *this = nVariant(val);
}

void
nVariant::SetGuid(const Util::Guid& val)
{
    *this = nVariant(val);
}

// The getters don't convert: a variant holding the float 2.0 fails this assertion instead of
// returning 2.
int
nVariant::GetInt() const
{
    n_assert(Int == this->type);
    return this->i;
}

float
nVariant::GetFloat() const
{
    n_assert(Float == this->type);
    return this->f;
}

bool
nVariant::GetBool() const
{
    n_assert(Bool == this->type);
    return this->b;
}

vector3
nVariant::GetVector3() const
{
    n_assert(Vector3 == this->type);
    return vector3(this->v[0], this->v[1], this->v[2]);
}

vector4
nVariant::GetVector4() const
{
    n_assert(Vector4 == this->type);
    return vector4(this->v[0], this->v[1], this->v[2], this->v[3]);
}

// The reference points into the owned block and stays valid only until the variant is changed,
// moved from or destroyed.
const nString&
nVariant::GetString() const
{
    n_assert(String == this->type);
    return *this->string;
}

const matrix44&
nVariant::GetMatrix44() const
{
    n_assert(Matrix44 == this->type);
    return *this->m;
}

const Util::Blob&
nVariant::GetBlob() const
{
    n_assert(Blob == this->type);
    return *this->blob;
}

const Util::Guid&
nVariant::GetGuid() const
{
    n_assert(Guid == this->type);
    return *this->guid;
}

nString
nVariant::ToString() const
{
    switch (this->type)
    {
    case Int:
        return nString::FromInt(this->i);
    case Float:
        // Fixed six decimals: 0.5 becomes "0.500000", and 0.0000001 becomes "0.000000", so small
        // values don't survive a round trip through text.
        return nString::FromFloat(this->f);
    case Bool:
        return nString::FromBool(this->b);
    case Vector3:
        return nString::FromVector3(this->GetVector3());
    case Vector4:
        return nString::FromVector4(this->GetVector4());
    case String:
        return *this->string;
    case Matrix44:
        return nString::FromMatrix44(*this->m);
    case Guid:
        return nString(this->guid->AsString().AsCharPtr());
    case Void:
        n_error("nVariant: Void can't be converted to String!");
    case Blob:
        n_error("nVariant: Blob can't be converted to String!");
    default:
        n_error("nVariant: unknown type can't be converted to String!");
    }
}

#pragma once
//------------------------------------------------------------------------------
//  nVariant
//
//  The engine's tagged value: one value of one of nine types and the type
//  beside it. Ints, floats, bools and vectors are held in place; a string,
//  matrix, blob or GUID lives in a block the variant owns. The type numbers
//  are those of the attribute value types.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstdint>

class nString;
class vector3;
class vector4;
class matrix44;
namespace Util
{
class Blob;
class Guid;
}

class nVariant
{
public:
    /// the value types
    enum Type
    {
        Void = 0,
        Int = 1,
        Float = 2,
        Bool = 3,
        Vector3 = 4,
        Vector4 = 5,
        String = 6,
        Matrix44 = 7,
        Blob = 8,
        Guid = 9,
    };

    /// a Void variant
    nVariant();
    /// an Int variant
    nVariant(int rhs);
    /// a Float variant
    nVariant(float rhs);
    /// a Bool variant
    nVariant(bool rhs);
    /// a Vector3 variant
    nVariant(const vector3& rhs);
    /// a Vector4 variant
    nVariant(const vector4& rhs);
    /// a String variant with a copy of the string
    nVariant(const nString& rhs);
    /// a String variant with a copy of a C string (not a Bool)
    nVariant(const char* rhs);
    /// a Matrix44 variant with a copy of the matrix
    nVariant(const matrix44& rhs);
    /// a Blob variant with a copy of the blob
    nVariant(const Util::Blob& rhs);
    /// a Guid variant with a copy of the GUID
    nVariant(const Util::Guid& rhs);
    /// a copy of another variant
    nVariant(const nVariant& rhs);
    /// take over another variant's value, leaving it Void
    nVariant(nVariant&& rhs) noexcept;
    /// destructor
    ~nVariant();

    /// replace the value by a copy of another (nothing for itself)
    nVariant& operator=(const nVariant& rhs);
    /// replace the value by another's, leaving that one Void
    nVariant& operator=(nVariant&& rhs) noexcept;

    /// the type of the value
    Type GetType() const;
    /// release the value and become Void
    void Delete();
    /// copy another variant into this Void one
    void Copy(const nVariant& rhs);

    /// replace the value by an int
    void SetInt(int val);
    /// replace the value by a float
    void SetFloat(float val);
    /// replace the value by a bool
    void SetBool(bool val);
    /// replace the value by a vector3
    void SetVector3(const vector3& val);
    /// replace the value by a vector4
    void SetVector4(const vector4& val);
    /// replace the value by a copy of a string
    void SetString(const nString& val);
    /// replace the value by a copy of a matrix
    void SetMatrix44(const matrix44& val);
    /// replace the value by a copy of a blob
    void SetBlob(const Util::Blob& val);
    /// replace the value by a copy of a GUID
    void SetGuid(const Util::Guid& val);

    /// the int value
    int GetInt() const;
    /// the float value
    float GetFloat() const;
    /// the bool value
    bool GetBool() const;
    /// the vector3 value
    vector3 GetVector3() const;
    /// the vector4 value
    vector4 GetVector4() const;
    /// the string value
    const nString& GetString() const;
    /// the matrix value
    const matrix44& GetMatrix44() const;
    /// the blob value
    const Util::Blob& GetBlob() const;
    /// the GUID value
    const Util::Guid& GetGuid() const;

    /// the value as text; Void and Blob values are fatal errors
    nString ToString() const;

private:
    /// take over another variant's value and leave it Void
    void TakeOver(nVariant& rhs);

    Type type;
    union
    {
        int32_t i;
        float f;
        bool b;
        float v[4];
        nString* string;
        matrix44* m;
        Util::Blob* blob;
        Util::Guid* guid;
    };
};

#pragma once
//------------------------------------------------------------------------------
//  nRpShader
//
//  A shader declared by a render path: an alias, a file, the shape bucket
//  the scene files its shapes under, and six loaded shader resources, the
//  file itself, its four light variants and the common debug shader.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "util/nstring.h"

class nShader2;

class nRpShader
{
public:
    /// the loaded shader resources
    enum Variant
    {
        Base = 0,
        PointLight,
        DirectionalLight,
        PointLightShadow,
        DirectionalLightShadow,
        Debug,

        NumVariants,
    };

    /// an empty declaration
    nRpShader();
    /// a copy with its own reference on each shader it holds
    nRpShader(const nRpShader& rhs);
    /// releases the shaders it references
    ~nRpShader();
    /// release the own shaders, then copy with own references
    nRpShader& operator=(const nRpShader& rhs);

    /// set the alias
    void SetName(const nString& n);
    /// the alias
    const nString& GetName() const;
    /// set the shader file
    void SetFilename(const nString& n);
    /// the shader file
    const nString& GetFilename() const;
    /// set the shape bucket
    void SetBucketIndex(int i);
    /// the shape bucket, -1 until set
    int GetBucketIndex() const;

    /// create and load the six shaders; a file that does not load is fatal
    void Validate();
    /// a loaded variant
    nShader2* GetShader(Variant variant) const;
    /// the file a variant loads
    nString GetVariantFilename(Variant variant) const;

private:
    /// take own references on the other's shaders
    void Copy(const nRpShader& rhs);
    /// release the referenced shaders
    void Delete();

    nString name;
    nString filename;
    int bucketIndex;
    nRef<nShader2> refShaders[NumVariants];
};

//------------------------------------------------------------------------------
inline void
nRpShader::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nRpShader::GetName() const
{
    return this->name;
}

inline void
nRpShader::SetFilename(const nString& n)
{
    this->filename = n;
}

inline const nString&
nRpShader::GetFilename() const
{
    return this->filename;
}

inline int
nRpShader::GetBucketIndex() const
{
    return this->bucketIndex;
}

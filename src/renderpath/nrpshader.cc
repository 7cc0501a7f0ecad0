//------------------------------------------------------------------------------
//  renderpath/nrpshader.cc
//------------------------------------------------------------------------------
#include "renderpath/nrpshader.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"

namespace
{
/// what each light variant appends to the file name without its extension
const char* const VariantSuffixes[nRpShader::NumVariants] = { nullptr, "_point.fx", "_dir.fx", "_pointshadow.fx", "_dirshadow.fx", nullptr };
} // namespace

//------------------------------------------------------------------------------
nRpShader::nRpShader() :
    bucketIndex(-1)
{
}

//------------------------------------------------------------------------------
nRpShader::nRpShader(const nRpShader& rhs) :
    bucketIndex(-1)
{
    // The references start out empty here, as Copy needs: it overwrites them without releasing.
    this->Copy(rhs);
}

//------------------------------------------------------------------------------
nRpShader::~nRpShader()
{
    this->Delete();
}

//------------------------------------------------------------------------------
nRpShader&
nRpShader::operator=(const nRpShader& rhs)
{
    // On self-assignment Delete would drop the very references Copy is about to take, leaving the
    // object without shaders.
    if (this != &rhs)
    {
        this->Delete();
        this->Copy(rhs);
    }
    return *this;
}

//------------------------------------------------------------------------------
void
nRpShader::Copy(const nRpShader& rhs)
{
    this->name = rhs.name;
    this->filename = rhs.filename;
    this->bucketIndex = rhs.bucketIndex;
    for (int i = 0; i < NumVariants; i++)
    {
        // References are counted by hand: each copy adds one for every shader it holds, and its
        // own Delete gives that one back. Variants not yet created stay empty, so a declaration
        // can be copied before Validate.
        if (rhs.refShaders[i].isvalid())
        {
            rhs.refShaders[i]->AddRef();
            this->refShaders[i] = rhs.refShaders[i];
        }
    }
}

//------------------------------------------------------------------------------
void
nRpShader::Delete()
{
    for (nRef<nShader2>& ref : this->refShaders)
    {
        if (ref.isvalid())
        {
            ref->Release();
            // Clearing the reference keeps a later Delete from releasing the same shader twice,
            // and lets Validate create it anew.
            ref.invalidate();
        }
    }
}

//------------------------------------------------------------------------------
void
nRpShader::SetBucketIndex(int i)
{
    // Negative values are refused, which keeps -1 free to mean that no bucket is set.
    n_assert(i >= 0);
    this->bucketIndex = i;
}

//------------------------------------------------------------------------------
nShader2*
nRpShader::GetShader(Variant variant) const
{
    n_assert((variant >= 0) && (variant < NumVariants));
    return this->refShaders[variant].get();
}

//------------------------------------------------------------------------------
nString
nRpShader::GetVariantFilename(Variant variant) const
{
    n_assert((variant >= 0) && (variant < NumVariants));
    // The debug shader is the same file for every declaration, whatever its own file is.
    if (Debug == variant)
    {
        return nString("shaders:debug.fx");
    }
    nString file = this->filename;
    // Base keeps the file name as declared. For the light variants "shaders:foo.fx" loses its
    // extension and gains the suffix, so PointLight gives "shaders:foo_point.fx". Base and Debug
    // have no suffix in the table and must not reach the Append.
    if (Base != variant)
    {
        file.StripExtension();
        file.Append(VariantSuffixes[variant]);
    }
    return file;
}

//------------------------------------------------------------------------------
void
nRpShader::Validate()
{
    n_assert(!this->filename.IsEmpty());
    for (int i = 0; i < NumVariants; i++)
    {
        nString file = this->GetVariantFilename((Variant)i);
        // Calling Validate again is cheap: a variant that is held is not created again, and one
        // that is loaded is not read again. A held shader that is no longer loaded is loaded once
        // more from its file.
        if (!this->refShaders[i].isvalid())
        {
            this->refShaders[i] = nGfxServer2::Instance()->NewShader(file);
        }
        nShader2* shader = this->refShaders[i].get();
        if (!shader->IsLoaded())
        {
            shader->SetFilename(file);
            if (!shader->Load())
            {
                // The reference is given back and cleared before the error is raised, so the
                // object does not keep a shader that failed to load.
                shader->Release();
                this->refShaders[i].invalidate();
                n_error("nRpShader: could not load shader file '%s'!", file.Get());
            }
        }
    }
}

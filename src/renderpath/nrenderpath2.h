#pragma once
//------------------------------------------------------------------------------
//  nRenderPath2
//
//  How the engine draws a frame, read from an XML file: named sections of
//  passes, phases and sequences, the shaders they draw with (the position
//  of a shader is its shape bucket), offscreen render targets and global
//  shader variables.
//------------------------------------------------------------------------------
#include "renderpath/nrprendertarget.h"
#include "renderpath/nrpsection.h"
#include "renderpath/nrpshader.h"
#include "renderpath/nrpxmlparser.h"

class nRenderPath2
{
public:
    /// closed, no file
    nRenderPath2();

    /// set the path of the XML file
    void SetFilename(const nString& path);
    /// the path of the XML file
    const nString& GetFilename() const;
    /// the name read from the file
    const nString& GetName() const;
    /// the shader folder read from the file
    const nString& GetShaderPath() const;
    /// true between Open and Close
    bool IsOpen() const;

    /// load the document and read name and shader folder; false when it does not load
    bool OpenXml();
    /// build and validate everything the file declares
    bool Open();
    /// drop the document
    void CloseXml();
    /// release sections and render targets; the shaders stay loaded
    void Close();

    /// the index of the first section of the exact name, -1 when none
    int FindSectionIndex(const nString& n) const;
    /// the number of sections
    int GetNumSections() const;
    /// a section
    nRpSection& GetSection(int i) const;
    /// the index of the first shader of the exact alias, -1 when none
    int FindShaderIndex(const nString& n) const;
    /// the number of shaders
    int GetNumShaders() const;
    /// a shader
    nRpShader& GetShader(int i) const;
    /// the index of the first render target of the exact name, -1 when none
    int FindRenderTargetIndex(const nString& n) const;
    /// the number of render targets
    int GetNumRenderTargets() const;
    /// a render target
    nRpRenderTarget& GetRenderTarget(int i) const;

    /// load a declared shader and append a copy; its position is its bucket
    void AddShader(nRpShader& s);
    /// create a declared render target's texture and append a copy
    void AddRenderTarget(nRpRenderTarget& rt);
    /// store a variable in the global variable context
    void AddVariable(const nVariable& var);
    /// append a section
    void AddSection(const nRpSection& s);

private:
    friend class nRpXmlParser;

    /// validate every section
    void Validate();

    bool isOpen;
    nString filename;
    nString name;
    nString shaderPath;
    nRpXmlParser xmlParser;
    Util::Array<nRpSection> sections;
    Util::Array<nRpRenderTarget> renderTargets;
    Util::Array<nRpShader> shaders;
};

//------------------------------------------------------------------------------
inline void
nRenderPath2::SetFilename(const nString& path)
{
    this->filename = path;
}

inline const nString&
nRenderPath2::GetFilename() const
{
    return this->filename;
}

inline const nString&
nRenderPath2::GetName() const
{
    return this->name;
}

inline const nString&
nRenderPath2::GetShaderPath() const
{
    return this->shaderPath;
}

inline bool
nRenderPath2::IsOpen() const
{
    return this->isOpen;
}

inline int
nRenderPath2::GetNumSections() const
{
    return this->sections.Size();
}

inline nRpSection&
nRenderPath2::GetSection(int i) const
{
    return this->sections[i];
}

inline int
nRenderPath2::GetNumShaders() const
{
    return this->shaders.Size();
}

inline nRpShader&
nRenderPath2::GetShader(int i) const
{
    return this->shaders[i];
}

inline int
nRenderPath2::GetNumRenderTargets() const
{
    return this->renderTargets.Size();
}

inline nRpRenderTarget&
nRenderPath2::GetRenderTarget(int i) const
{
    return this->renderTargets[i];
}

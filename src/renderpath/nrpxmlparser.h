#pragma once
//------------------------------------------------------------------------------
//  nRpXmlParser
//
//  Reads a render path XML file and fills its render path: shaders, render
//  targets, global variables and sections with their passes, phases,
//  sequences and shader states, in document order.
//------------------------------------------------------------------------------
#include "gfx2/nshaderarg.h"
#include "gfx2/nshaderstate.h"
#include "mathlib/vector4.h"
#include "variable/nvariable.h"

class TiXmlElement;
class nRenderPath2;
class nRpPass;
class nRpPhase;
class nRpSection;
class nRpSequence;
namespace IO
{
class XmlDocument;
}

class nRpXmlParser
{
public:
    /// no document, no render path
    nRpXmlParser();
    /// destroys a document still loaded
    ~nRpXmlParser();

    /// set the render path to fill
    void SetRenderPath(nRenderPath2* rp);
    /// load the render path's file and read the root's name and shader folder; false when it does not load
    bool OpenXml();
    /// build everything the document declares into the render path
    bool ParseXml();
    /// destroy the document
    void CloseXml();

    /// true when the element has the attribute
    bool HasAttr(TiXmlElement* elm, const char* name) const;
    /// an int attribute ("%d"), the default when missing or not a number
    int GetInt(TiXmlElement* elm, const char* name, int defaultValue) const;
    /// a float attribute ("%lf", narrowed), the default when missing or not a number
    float GetFloat(TiXmlElement* elm, const char* name, float defaultValue) const;
    /// a bool attribute: true only for six texts; the default when missing or empty
    bool GetBool(TiXmlElement* elm, const char* name, bool defaultValue) const;
    /// four numbers separated by spaces; the default when missing or empty
    vector4 GetVector4(TiXmlElement* elm, const char* name, const vector4& defaultValue) const;
    /// a global variable of a type from its element
    nVariable ParseGlobalVariable(nVariable::Type dataType, TiXmlElement* elm);

private:
    /// a shader state element read: the state and a constant or a variable name
    struct ShaderStateElement
    {
        nShaderState::ParamId state;
        nShaderArg arg;
        const char* varName;
    };

    void ParseShaders(TiXmlElement* elm);
    void ParseRenderTarget(TiXmlElement* elm);
    void ParseVariable(nVariable::Type dataType, TiXmlElement* elm);
    void ParseSection(TiXmlElement* elm);
    void ParsePass(TiXmlElement* elm, nRpSection* section);
    void ParseShaderState(nShaderArg::Type type, TiXmlElement* elm, nRpPass* pass);
    void ParsePhase(TiXmlElement* elm, nRpPass* pass);
    void ParseSequence(TiXmlElement* elm, nRpPhase* phase);
    void ParseSequenceShaderState(nShaderArg::Type type, TiXmlElement* elm, nRpSequence* seq);
    /// read a shader state element; false when it has neither value nor variable or names no state
    bool ReadShaderState(nShaderArg::Type type, TiXmlElement* elm, ShaderStateElement& out);
    /// the shader argument type of a state element name, Void for any other
    static nShaderArg::Type ShaderArgType(const char* elmName);
    /// the render path's root element
    TiXmlElement* GetRootElement() const;
    /// a texture resource of a file, loaded; fatal when it does not load
    static nTexture2* LoadTexture(const char* filename);

    IO::XmlDocument* xmlDocument;
    nRenderPath2* renderPath;
};

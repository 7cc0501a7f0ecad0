//------------------------------------------------------------------------------
//  renderpath/nrpxmlparser.cc
//------------------------------------------------------------------------------
#include "renderpath/nrpxmlparser.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "io/xmldocument.h"
#include "renderpath/nrenderpath2.h"
#include "variable/nvariableserver.h"

#include <cstdlib>
#include <cstring>

namespace
{
/// an attribute's text, empty when missing
const char*
AttrText(TiXmlElement* elm, const char* name)
{
    // TinyXML returns null for a missing attribute. Callers get an empty string instead, so they
    // can't tell a missing attribute from an empty one; where that matters they ask HasAttr first.
    const char* text = elm->Attribute(name);
    return text ? text : "";
}
} // namespace

//------------------------------------------------------------------------------
nRpXmlParser::nRpXmlParser() :
    xmlDocument(nullptr),
    renderPath(nullptr)
{
}

//------------------------------------------------------------------------------
nRpXmlParser::~nRpXmlParser()
{
    // Frees a document left open without CloseXml; after CloseXml the pointer is null and the
    // delete does nothing.
    delete this->xmlDocument;
}

//------------------------------------------------------------------------------
void
nRpXmlParser::SetRenderPath(nRenderPath2* rp)
{
    n_assert(rp);
    this->renderPath = rp;
}

//------------------------------------------------------------------------------
bool
nRpXmlParser::OpenXml()
{
    n_assert(this->renderPath);
    // One document at a time: CloseXml has to come before the next OpenXml. The order of use is
    // SetRenderPath, OpenXml, ParseXml, CloseXml.
    n_assert(0 == this->xmlDocument);
    this->xmlDocument = new IO::XmlDocument;
    if (!this->xmlDocument->LoadDocumentFromPath(this->renderPath->GetFilename().Get()))
    {
        // After a failed load the parser is back in its closed state. OpenXml may be tried again,
        // but CloseXml must not be called, since it asserts an open document.
        delete this->xmlDocument;
        this->xmlDocument = nullptr;
        return false;
    }
    TiXmlElement* elmRenderPath = this->GetRootElement();
    // The name and shader path are filled in on opening, so the caller can use them before
    // ParseXml adds shaders and the rest.
    this->renderPath->name = AttrText(elmRenderPath, "name");
    this->renderPath->shaderPath = AttrText(elmRenderPath, "shaderPath");
    return true;
}

//------------------------------------------------------------------------------
TiXmlElement*
nRpXmlParser::GetRootElement() const
{
    TiXmlElement* elmRenderPath = this->xmlDocument->FirstChildElement("RenderPath");
    // A file that loads as XML but has no RenderPath element at its top stops here.
    n_assert(elmRenderPath);
    return elmRenderPath;
}

//------------------------------------------------------------------------------
bool
nRpXmlParser::ParseXml()
{
    n_assert(this->renderPath);
    n_assert(this->xmlDocument);
    TiXmlElement* elmRenderPath = this->GetRootElement();
    // Elements are handled in file order and may repeat or mix freely. Names that match none of
    // the cases are passed over without a message, and the comparison is case-sensitive.
    for (TiXmlElement* child = elmRenderPath->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const char* value = child->Value();
        if (0 == strcmp(value, "Shaders"))
        {
            this->ParseShaders(child);
        }
        else if (0 == strcmp(value, "RenderTarget"))
        {
            this->ParseRenderTarget(child);
        }
        else if (0 == strcmp(value, "Float"))
        {
            this->ParseVariable(nVariable::Float, child);
        }
        else if (0 == strcmp(value, "Float4"))
        {
            this->ParseVariable(nVariable::Vector4, child);
        }
        else if (0 == strcmp(value, "Int"))
        {
            this->ParseVariable(nVariable::Int, child);
        }
        else if (0 == strcmp(value, "Texture"))
        {
            // A texture variable is stored as a plain object pointer, hence the Object type.
            this->ParseVariable(nVariable::Object, child);
        }
        else if (0 == strcmp(value, "Section"))
        {
            this->ParseSection(child);
        }
    }
    return true;
}

//------------------------------------------------------------------------------
void
nRpXmlParser::CloseXml()
{
    n_assert(this->xmlDocument);
    delete this->xmlDocument;
    this->xmlDocument = nullptr;
}

//------------------------------------------------------------------------------
bool
nRpXmlParser::HasAttr(TiXmlElement* elm, const char* name) const
{
    n_assert(elm && name);
    return 0 != elm->Attribute(name);
}

//------------------------------------------------------------------------------
int
nRpXmlParser::GetInt(TiXmlElement* elm, const char* name, int defaultValue) const
{
    n_assert(elm && name);
    int value = defaultValue;
    // The default covers both a missing attribute and text that is not a number.
    return (TIXML_SUCCESS == elm->QueryIntAttribute(name, &value)) ? value : defaultValue;
}

//------------------------------------------------------------------------------
float
nRpXmlParser::GetFloat(TiXmlElement* elm, const char* name, float defaultValue) const
{
    n_assert(elm && name);
    // The query writes a double, so the value is read into one and narrowed to float afterwards.
    double value = defaultValue;
    return (TIXML_SUCCESS == elm->QueryDoubleAttribute(name, &value)) ? (float)value : defaultValue;
}

//------------------------------------------------------------------------------
bool
nRpXmlParser::GetBool(TiXmlElement* elm, const char* name, bool defaultValue) const
{
    n_assert(elm && name);
    const char* text = elm->Attribute(name);
    // An empty attribute counts as missing and gives the default.
    if ((0 == text) || (0 == text[0]))
    {
        return defaultValue;
    }
    // Only these exact spellings are true. Any other text is false whatever the default, so "1"
    // and "TRUE" both turn a flag off.
    static const char* const trueTexts[] = { "true", "True", "on", "On", "yes", "Yes" };
    for (const char* t : trueTexts)
    {
        if (0 == strcmp(text, t))
        {
            return true;
        }
    }
    return false;
}

//------------------------------------------------------------------------------
vector4
nRpXmlParser::GetVector4(TiXmlElement* elm, const char* name, const vector4& defaultValue) const
{
    n_assert(elm && name);
    const char* text = elm->Attribute(name);
    // As in GetBool, an empty attribute gives the default, not four zeros.
    if ((0 == text) || (0 == text[0]))
    {
        return defaultValue;
    }
    Util::Array<nString> tokens = nString(text).Tokenize(" ");
    return vector4((float)atof(tokens[0].Get()), (float)atof(tokens[1].Get()), (float)atof(tokens[2].Get()), (float)atof(tokens[3].Get()));
}

//------------------------------------------------------------------------------
nTexture2*
nRpXmlParser::LoadTexture(const char* filename)
{
    n_assert(filename);
    nTexture2* tex = nGfxServer2::Instance()->NewTexture(filename);
    // NewTexture may hand back a texture that is already loaded under this name; its file is then
    // not read again.
    if (!tex->IsLoaded())
    {
        tex->SetFilename(filename);
        if (!tex->Load())
        {
            n_error("nRpXmlParser::ParseGlobalVariable(): could not load texture '%s'!", filename);
        }
    }
    return tex;
}

//------------------------------------------------------------------------------
nVariable
nRpXmlParser::ParseGlobalVariable(nVariable::Type dataType, TiXmlElement* elm)
{
    n_assert(elm);
    const char* varName = elm->Attribute("name");
    n_assert(varName);
    // The variable is known by its name alone. A shader parameter with the same name in its
    // "variable" attribute looks up its handle in the same way, which is how the two are joined.
    nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName(varName);
    switch (dataType)
    {
        case nVariable::Int:
            // A number without a usable "value" starts at zero, while a texture must name its
            // file.
            return nVariable(h, this->GetInt(elm, "value", 0));
        case nVariable::Float:
            return nVariable(h, this->GetFloat(elm, "value", 0.0f));
        case nVariable::Vector4:
            return nVariable(h, this->GetVector4(elm, "value", vector4(0.0f, 0.0f, 0.0f, 0.0f)));
        case nVariable::Object:
        {
            const char* filename = elm->Attribute("value");
            n_assert(filename);
            // The variable carries only the raw pointer, and no reference is added for it here.
            return nVariable(h, (void*)LoadTexture(filename));
        }
        // ParseXml passes only the four types handled above; a new element type there needs a case
        // here too.
        default:
            n_error("nRpXmlParser::ParseGlobalVariable(): invalid datatype for variable '%s'!", varName);
    }
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseShaders(TiXmlElement* elm)
{
    // Every child element is taken as a shader, whatever its tag is called.
    for (TiXmlElement* child = elm->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        // Only the declaration is filled in here. No shader is loaded until nRpShader::Validate,
        // so the destructor of this local has nothing to release.
        nRpShader shader;
        shader.SetName(AttrText(child, "name"));
        shader.SetFilename(AttrText(child, "file"));
        this->renderPath->AddShader(shader);
    }
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseRenderTarget(TiXmlElement* elm)
{
    nRpRenderTarget target;
    target.SetName(AttrText(elm, "name"));
    target.SetFormat(nTexture2::StringToFormat(elm->Attribute("format")));
    // The relative size is stored even when a width and height follow, which then take precedence
    // if both are positive. A width of 0 therefore falls back to the relative size.
    target.SetRelSize(this->GetFloat(elm, "relSize", 1.0f));
    if (this->HasAttr(elm, "width"))
    {
        target.SetWidth(this->GetInt(elm, "width", 0));
    }
    if (this->HasAttr(elm, "height"))
    {
        target.SetHeight(this->GetInt(elm, "height", 0));
    }
    if (this->HasAttr(elm, "msaa"))
    {
        target.SetMsaa(this->GetBool(elm, "msaa", false));
    }
    this->renderPath->AddRenderTarget(target);
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseVariable(nVariable::Type dataType, TiXmlElement* elm)
{
    this->renderPath->AddVariable(this->ParseGlobalVariable(dataType, elm));
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseSection(TiXmlElement* elm)
{
    nRpSection section;
    section.SetName(AttrText(elm, "name"));
    // Without the attribute the section's main render target name stays empty.
    if (this->HasAttr(elm, "mainRenderTarget"))
    {
        section.SetMainRenderTarget(elm->Attribute("mainRenderTarget"));
    }
    // Only Pass elements are read, in file order, which becomes the order of the pass indices;
    // other children are ignored.
    for (TiXmlElement* child = elm->FirstChildElement("Pass"); child; child = child->NextSiblingElement("Pass"))
    {
        this->ParsePass(child, &section);
    }
    this->renderPath->AddSection(section);
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParsePass(TiXmlElement* elm, nRpSection* section)
{
    n_assert(elm && section);
    nRpPass pass;
    pass.SetName(AttrText(elm, "name"));
    pass.SetShaderAlias(AttrText(elm, "shader"));
    pass.SetRenderTargetName(AttrText(elm, "renderTarget"));
    // Here and below, a missing attribute leaves the value the nRpPass constructor set. The
    // default given to the getter applies only when the attribute is there but has no usable text,
    // so stats="" turns statistics on.
    if (this->HasAttr(elm, "stats"))
    {
        pass.SetStatsEnabled(this->GetBool(elm, "stats", true));
    }
    // A buffer is cleared because its attribute is present, not because of its value. With
    // clearColor and clearDepth given, the flags are ColorBuffer and DepthBuffer and the stencil
    // is left alone; clearDepth="" still clears, to 1.0. A pass with none of the three clears
    // nothing.
    int clearFlags = 0;
    if (this->HasAttr(elm, "clearColor"))
    {
        clearFlags |= nGfxServer2::ColorBuffer;
        pass.SetClearColor(this->GetVector4(elm, "clearColor", vector4(0.0f, 0.0f, 0.0f, 1.0f)));
    }
    if (this->HasAttr(elm, "clearDepth"))
    {
        clearFlags |= nGfxServer2::DepthBuffer;
        pass.SetClearDepth(this->GetFloat(elm, "clearDepth", 1.0f));
    }
    if (this->HasAttr(elm, "clearStencil"))
    {
        clearFlags |= nGfxServer2::StencilBuffer;
        pass.SetClearStencil(this->GetInt(elm, "clearStencil", 0));
    }
    pass.SetClearFlags(clearFlags);
    if (this->HasAttr(elm, "drawQuad"))
    {
        pass.SetDrawFullscreenQuad(this->GetBool(elm, "drawQuad", false));
    }
    if (this->HasAttr(elm, "drawShadows"))
    {
        pass.SetShadowTechnique(nRpPass::StringToShadowTechnique(elm->Attribute("drawShadows")));
    }
    if (this->HasAttr(elm, "occlusionQuery"))
    {
        pass.SetOcclusionQuery(this->GetBool(elm, "occlusionQuery", false));
    }
    if (this->HasAttr(elm, "shadowBounds"))
    {
        pass.SetShadowBounds(this->GetBool(elm, "shadowBounds", false));
    }
    // Any use of the attribute is an error, drawGui="false" included.
    if (this->HasAttr(elm, "drawGui"))
    {
        n_error("nRpXmlParser: drawGui flag is obsolete!");
    }
    pass.SetTechnique(AttrText(elm, "technique"));
    if (this->HasAttr(elm, "shadowEnabledCondition"))
    {
        pass.SetShadowEnabledCondition(this->GetBool(elm, "shadowEnabledCondition", false));
    }
    if (this->HasAttr(elm, "enabled"))
    {
        pass.SetEnabled(this->GetBool(elm, "enabled", true));
    }
    // Parameters and phases may come in any order among the children. Void marks a tag that is no
    // parameter type; if it is not a Phase either, it is ignored.
    for (TiXmlElement* child = elm->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        nShaderArg::Type type = ShaderArgType(child->Value());
        if (nShaderArg::Void != type)
        {
            this->ParseShaderState(type, child, &pass);
        }
        else if (0 == strcmp(child->Value(), "Phase"))
        {
            this->ParsePhase(child, &pass);
        }
    }
    // Added last, because AddPass appends a copy: anything set on the local pass after this would
    // be lost.
    section->AddPass(pass);
}

//------------------------------------------------------------------------------
nShaderArg::Type
nRpXmlParser::ShaderArgType(const char* elmName)
{
    // The same four tags declare global variables directly under RenderPath, but shader parameters
    // inside a pass or sequence. Void is the answer for every other tag, and callers test for it
    // before reading the element.
    if (0 == strcmp(elmName, "Float"))
    {
        return nShaderArg::Float;
    }
    if (0 == strcmp(elmName, "Float4"))
    {
        return nShaderArg::Float4;
    }
    if (0 == strcmp(elmName, "Int"))
    {
        return nShaderArg::Int;
    }
    if (0 == strcmp(elmName, "Texture"))
    {
        return nShaderArg::Texture;
    }
    return nShaderArg::Void;
}

//------------------------------------------------------------------------------
bool
nRpXmlParser::ReadShaderState(nShaderArg::Type type, TiXmlElement* elm, ShaderStateElement& out)
{
    const char* stateName = elm->Attribute("name");
    out.state = nShaderState::StringToParam(stateName);
    // An unknown parameter name costs only this element; a message is printed and parsing goes on.
    if (nShaderState::NoParameter == out.state)
    {
        n_printf("nRpXmlParser: unknown shader state '%s' in render path '%s', element skipped!\n", stateName, this->renderPath->GetFilename().Get());
        return false;
    }
    bool hasValue = this->HasAttr(elm, "value");
    // A literal "value" wins over "variable" when both are given. varName is null exactly when a
    // literal is used, and the callers choose between constant and variable-fed on that.
    out.varName = hasValue ? nullptr : elm->Attribute("variable");
    // An element with neither attribute is dropped without a message.
    if (!hasValue && (0 == out.varName))
    {
        return false;
    }
    // For a variable-fed parameter the argument is a zero of the right type, or a null texture. It
    // gives the parameter its type and place until the variable's value is written over it.
    switch (type)
    {
        case nShaderArg::Int:
            out.arg = nShaderArg(hasValue ? this->GetInt(elm, "value", 0) : 0);
            break;
        case nShaderArg::Float:
            out.arg = nShaderArg(hasValue ? this->GetFloat(elm, "value", 0.0f) : 0.0f);
            break;
        case nShaderArg::Float4:
        {
            vector4 v = hasValue ? this->GetVector4(elm, "value", vector4(0.0f, 0.0f, 0.0f, 0.0f)) : vector4(0.0f, 0.0f, 0.0f, 0.0f);
            // The vector is repacked because nShaderArg takes its four floats as an nFloat4.
            out.arg = nShaderArg(nFloat4{ v.x, v.y, v.z, v.w });
            break;
        }
        case nShaderArg::Texture:
            out.arg = nShaderArg(hasValue ? LoadTexture(elm->Attribute("value")) : (nTexture2*)nullptr);
            break;
        // Not reached from the two callers, which drop Void first; it catches a type added to
        // ShaderArgType without a case here.
        default:
            n_error("nRpXmlParser::ParseShaderState(): invalid datatype '%s'!", stateName);
    }
    return true;
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseShaderState(nShaderArg::Type type, TiXmlElement* elm, nRpPass* pass)
{
    n_assert(elm && pass);
    ShaderStateElement s;
    // A skipped element leaves the pass as it was.
    if (!this->ReadShaderState(type, elm, s))
    {
        return;
    }
    // Only parameters of a pass have the "shared" flag; ParseSequenceShaderState does not read it.
    bool shared = this->GetBool(elm, "shared", false);
    if (s.varName)
    {
        pass->AddVariableShaderParam(s.varName, s.state, s.arg, shared);
    }
    else
    {
        pass->AddConstShaderParam(s.state, s.arg, shared);
    }
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParsePhase(TiXmlElement* elm, nRpPass* pass)
{
    n_assert(elm && pass);
    nRpPhase phase;
    phase.SetName(AttrText(elm, "name"));
    phase.SetShaderAlias(AttrText(elm, "shader"));
    phase.SetSortingOrder(nRpPhase::StringToSortingOrder(elm->Attribute("sort")));
    phase.SetLightMode(nRpPhase::StringToLightMode(elm->Attribute("lightMode")));
    // Without the attribute the phase keeps the technique it was constructed with.
    if (this->HasAttr(elm, "technique"))
    {
        phase.SetTechnique(elm->Attribute("technique"));
    }
    // Sequences are added in file order, and children with other tags are ignored. The phase joins
    // the pass only when all of them are in.
    for (TiXmlElement* child = elm->FirstChildElement("Sequence"); child; child = child->NextSiblingElement("Sequence"))
    {
        this->ParseSequence(child, &phase);
    }
    pass->AddPhase(phase);
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseSequence(TiXmlElement* elm, nRpPhase* phase)
{
    n_assert(elm && phase);
    nRpSequence seq;
    seq.SetShaderAlias(AttrText(elm, "shader"));
    if (this->HasAttr(elm, "technique"))
    {
        seq.SetTechnique(elm->Attribute("technique"));
    }
    // These three are read without HasAttr, so the defaults written here decide. They match the
    // nRpSequence constructor and must be kept in step with it: updates on, the other two off.
    seq.SetShaderUpdatesEnabled(this->GetBool(elm, "shaderUpdates", true));
    seq.SetFirstLightAlpha(this->GetBool(elm, "firstLightAlpha", false));
    seq.SetMvpOnly(this->GetBool(elm, "mvpOnly", false));
    for (TiXmlElement* child = elm->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        nShaderArg::Type type = ShaderArgType(child->Value());
        // A sequence has nothing nested but parameters, so other tags are passed over.
        if (nShaderArg::Void != type)
        {
            this->ParseSequenceShaderState(type, child, &seq);
        }
    }
    phase->AddSequence(seq);
}

//------------------------------------------------------------------------------
void
nRpXmlParser::ParseSequenceShaderState(nShaderArg::Type type, TiXmlElement* elm, nRpSequence* seq)
{
    n_assert(elm && seq);
    ShaderStateElement s;
    if (!this->ReadShaderState(type, elm, s))
    {
        return;
    }
    // A variable-fed parameter is also recorded as a binding and refreshed at each Begin that has
    // shader updates on. A constant is set once, and a later element for the same parameter sets
    // it again.
    if (s.varName)
    {
        seq->AddVariableShaderParam(s.varName, s.state, s.arg);
    }
    else
    {
        seq->AddConstShaderParam(s.state, s.arg);
    }
}

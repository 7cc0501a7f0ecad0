//------------------------------------------------------------------------------
//  gfx/effectparser.cc
//------------------------------------------------------------------------------
#include "gfx/effectparser.h"
#include "gfx/effectstates.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Gfx
{
namespace
{
// Reads an effect in one pass by recursive descent, with cur as the single token of lookahead. A
// parse method starts with cur on its first token and, on success, leaves it on the token after
// its construct. References are turned into indices into the EffectDesc at once, so parameters and
// shader blocks must be declared before they are used. GLSL blocks are taken as raw text and
// searched only for vertex inputs and the colour output. The first failure is recorded with its
// position, and false then travels up and ends the parse, leaving the description partly filled.
const uint32_t MaxArrayCount = 1024;

// Pairs a type keyword of the format with its EffectType.
struct TypeName
{
    const char* name;
    EffectType type;
};

const TypeName typeNames[] = {
    {"bool", EffectType::Bool},       {"int", EffectType::Int},         {"float", EffectType::Float},
    {"float2", EffectType::Float2},   {"float3", EffectType::Float3},   {"float4", EffectType::Float4},
    {"float4x4", EffectType::Float4x4}, {"texture", EffectType::Texture},
};

// Pairs a semantic's name, without its index digits, with the usage that AttributeLocation takes.
struct SemanticName
{
    const char* name;
    uint32_t usage;
};

// The match is exact and in capitals; the number in a name such as TEXCOORD1 is read apart from
// it.
const SemanticName semantics[] = {
    {"POSITION", UsagePosition}, {"BLENDWEIGHT", UsageBlendWeight}, {"BLENDINDICES", UsageBlendIndices},
    {"NORMAL", UsageNormal},     {"PSIZE", UsagePSize},             {"TEXCOORD", UsageTexCoord},
    {"TANGENT", UsageTangent},   {"BINORMAL", UsageBinormal},       {"COLOR", UsageColor},
};

/// offset after white space and comments from i
size_t
SkipBlank(const std::string& s, size_t i, size_t end)
{
    // Loops because blanks and comments can alternate. A line comment stops at its line feed,
    // which the next turn skips as white space.
    while (i < end)
    {
        if (std::isspace((unsigned char)s[i]))
        {
            i++;
        }
        else if (0 == s.compare(i, 2, "//"))
        {
            size_t nl = s.find('\n', i);
            i = (std::string::npos == nl) ? end : nl;
        }
        else if (0 == s.compare(i, 2, "/*"))
        {
            // An unclosed comment runs to end. The search itself is not limited by end, which
            // works because the ranges of TopLevelStatements never stop inside a comment.
            size_t close = s.find("*/", i + 2);
            i = (std::string::npos == close) ? end : close + 2;
        }
        else
        {
            break;
        }
    }
    return i;
}

/// true when the text at i is the word w
bool
WordAt(const std::string& s, size_t i, const char* w)
{
    size_t n = strlen(w);
    // Only the end of the word is tested, so "int" is not taken for "in". The caller must pass an
    // offset where a word starts, as SkipBlank gives.
    return (0 == s.compare(i, n, w)) && ((i + n >= s.size()) || !(std::isalnum((unsigned char)s[i + n]) || ('_' == s[i + n])));
}

/// the statements of a block at brace depth 0, as offset ranges
std::vector<std::pair<size_t, size_t>>
TopLevelStatements(const std::string& s)
{
    // A range runs from just after the previous statement up to, but not including, its ';' or
    // '}'. "in vec3 p; void main() { a; }" gives 0 to 9 for the input and a second range that ends
    // at the closing brace; the inner ';' lies at depth 1 and is passed over. Text after the last
    // end is not returned.
    std::vector<std::pair<size_t, size_t>> result;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < s.size(); i++)
    {
        size_t skipped = SkipBlank(s, i, s.size());
        // True only where a comment starts; jumping over it keeps its braces and semicolons from
        // being counted. The loop's own step makes up for the minus one.
        if ((skipped != i) && !std::isspace((unsigned char)s[i]))
        {
            i = skipped - 1;
            continue;
        }
        char c = s[i];
        // The depth changes before the test below, so the brace that closes a function body
        // already counts as depth 0 and ends the statement.
        depth += ('{' == c) ? 1 : (('}' == c) ? -1 : 0);
        if ((0 == depth) && ((';' == c) || ('}' == c)))
        {
            result.emplace_back(start, i);
            start = i + 1;
        }
    }
    return result;
}

/// line and column of an offset in a block that starts after a brace at line, column
void
BlockPosition(const std::string& s, size_t offset, int line, int column, int* outLine, int* outColumn)
{
    *outLine = line;
    *outColumn = column + 1;
    // For a brace at 4:10 and the body "\n  in", offset 3 starts from 4:11, goes to 5:1 at the
    // line feed and ends at 5:3. A tab counts as one column.
    for (size_t i = 0; i < offset; i++)
    {
        if ('\n' == s[i])
        {
            (*outLine)++;
            *outColumn = 1;
        }
        else
        {
            (*outColumn)++;
        }
    }
}
} // namespace

//------------------------------------------------------------------------------
EffectParser::EffectParser(const char* text, size_t size, EffectDesc* desc, std::string* error) :
    tokenizer(text, size),
    desc(desc),
    error(error)
{
}

//------------------------------------------------------------------------------
bool
EffectParser::Parse(const char* text, size_t size, EffectDesc* desc, std::string* error)
{
    *desc = EffectDesc();
    // FailAt writes only into an empty string, so text left from an earlier call would hide the
    // new error.
    error->clear();
    EffectParser parser(text, size, desc, error);
    return parser.ParseEffect();
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseEffect()
{
    // Loads the first token; until then cur holds nothing from the text.
    this->Advance();
    while (EffectTokenizer::End != this->cur.kind)
    {
        bool ok = false;
        // A reference to the current token's text, so it must not be read after a parse method has
        // advanced.
        const std::string& w = this->cur.text;
        if (EffectTokenizer::Identifier != this->cur.kind)
        {
            ok = this->Fail(this->cur, "expected a declaration, found '" + w + "'");
        }
        else if ("technique" == w)
        {
            ok = this->ParseTechnique();
        }
        else if (("sampler" == w) || ("samplerCube" == w))
        {
            ok = this->ParseSampler();
        }
        else if ("vertexshader" == w)
        {
            ok = this->ParseCode(EffectCodeDesc::Vertex);
        }
        else if ("pixelshader" == w)
        {
            ok = this->ParseCode(EffectCodeDesc::Pixel);
        }
        else if ("common" == w)
        {
            ok = this->ParseCode(EffectCodeDesc::Common);
        }
        else
        {
            // Whatever is no keyword is tried as a parameter, so a misspelt keyword is reported as
            // an unknown type.
            ok = this->ParseParam();
        }
        if (!ok)
        {
            return false;
        }
    }
    // Can be decided only at the end of the text, so the error carries the position of the end
    // token.
    if (this->desc->techniques.empty())
    {
        return this->Fail(this->cur, "the effect has no technique");
    }
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseParam()
{
    EffectParamDesc p;
    // Taken before "shared" is skipped, so the line is that of the declaration's first word.
    p.line = this->cur.line;
    if ("shared" == this->cur.text)
    {
        p.shared = true;
        this->Advance();
    }
    // Copied, because Advance replaces cur and an error still needs this token's position.
    Token typeToken = this->cur;
    const TypeName* type = nullptr;
    for (const TypeName& t : typeNames)
    {
        // Keeps an earlier match while the loop runs on; the names are distinct, so at most one
        // entry fits.
        type = ((EffectTokenizer::Identifier == typeToken.kind) && (typeToken.text == t.name)) ? &t : type;
    }
    if (!type)
    {
        return this->Fail(typeToken, "unknown type '" + typeToken.text + "'");
    }
    p.type = type->type;
    this->Advance();
    Token nameToken = this->cur;
    if (!this->ExpectIdentifier("a parameter name", &p.name))
    {
        return false;
    }
    if (this->desc->FindParam(p.name) >= 0)
    {
        return this->Fail(nameToken, "'" + p.name + "' is declared twice");
    }
    if (this->Is("["))
    {
        this->Advance();
        Token countToken = this->cur;
        double count = 0;
        bool integral = false;
        if (!this->ParseNumber(&count, &integral))
        {
            return false;
        }
        // Tested on the double before the cast below, so a fraction, a negative or a huge count
        // never reaches the conversion.
        if (!integral || (count < 1) || (count > MaxArrayCount))
        {
            return this->Fail(countToken, "an array has 1 to 1024 elements");
        }
        // The three float types are declared by EffectCompiler as one vec4 behind a macro, which
        // has no room for an array.
        if ((EffectType::Float == p.type) || (EffectType::Float2 == p.type) || (EffectType::Float3 == p.type) || (EffectType::Texture == p.type))
        {
            return this->Fail(countToken, std::string("arrays of ") + EffectTypeName(p.type) + " are not supported");
        }
        // "[1]" gives count 1 and stays an array, while no brackets leave 0, which marks a single
        // value.
        p.count = (uint32_t)count;
        if (!this->Expect("]"))
        {
            return false;
        }
    }
    if (this->Is("="))
    {
        // Errors about the whole initial value, such as a wrong number of values, point at the
        // '='.
        Token at = this->cur;
        this->Advance();
        if (!this->ParseInit(p, at))
        {
            return false;
        }
    }
    this->desc->params.push_back(p);
    return this->Expect(";");
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseInit(EffectParamDesc& p, const Token& at)
{
    if (EffectType::Texture == p.type)
    {
        return this->Fail(at, "a texture has no initial value");
    }
    // Without braces exactly one number is read, which suits only a parameter that holds a single
    // number.
    bool list = this->Is("{");
    if (list)
    {
        this->Advance();
    }
    std::vector<double> values;
    do
    {
        // A comma is asked for before each value but the first. As the loop reads a value before
        // it looks for '}', both "{}" and a trailing comma fail.
        if (list && !values.empty() && !this->Expect(","))
        {
            return false;
        }
        double v = 0;
        bool integral = false;
        // The words stand for 1 and 0 in a parameter of any type, not just bool.
        if ((EffectTokenizer::Identifier == this->cur.kind) && ((this->cur.text == "true") || (this->cur.text == "false")))
        {
            v = (this->cur.text == "true") ? 1 : 0;
            this->Advance();
        }
        else if (!this->ParseNumber(&v, &integral))
        {
            return false;
        }
        values.push_back(v);
    } while (list && !this->Is("}"));
    if (list)
    {
        this->Advance();
    }
    // A float4x4 array of 2 needs 16 * 2 = 32 values; a lone float3, with count 0, needs 3 * 1.
    // Partial lists are refused.
    size_t expected = (size_t)EffectTypeSize(p.type) * (p.count ? p.count : 1);
    if (values.size() != expected)
    {
        return this->Fail(at, "'" + p.name + "' takes " + std::to_string(expected) + " values, not " + std::to_string(values.size()));
    }
    bool asInts = (EffectType::Bool == p.type) || (EffectType::Int == p.type);
    for (double v : values)
    {
        if (asInts)
        {
            p.ints.push_back((int32_t)v);
        }
        else
        {
            p.floats.push_back((float)v);
        }
    }
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseSampler()
{
    EffectSamplerDesc s;
    s.cube = ("samplerCube" == this->cur.text);
    Token start = this->cur;
    this->Advance();
    if (!this->ExpectIdentifier("a sampler name", &s.name) || !this->Expect("{"))
    {
        return false;
    }
    // Checked before the new sampler is added, so the list never grows past NumStages.
    if (this->desc->samplers.size() >= (size_t)NumStages)
    {
        return this->Fail(start, "an effect has at most 8 samplers");
    }
    // The loop cannot hang on an unclosed block: the end token is no '}', and ExpectIdentifier
    // fails on it.
    while (!this->Is("}"))
    {
        Token key = this->cur;
        std::string name;
        if (!this->ExpectIdentifier("a sampler state", &name) || !this->Expect("="))
        {
            return false;
        }
        if ("Texture" == name)
        {
            if (!this->Expect("<"))
            {
                return false;
            }
            Token paramToken = this->cur;
            std::string param;
            if (!this->ExpectIdentifier("a parameter name", &param) || !this->Expect(">"))
            {
                return false;
            }
            // The index is tested for -1 first, since it is used to look into params right after.
            // If Texture is given twice, the last one holds.
            s.texture = this->desc->FindParam(param);
            if ((s.texture < 0) || (EffectType::Texture != this->desc->params[s.texture].type))
            {
                return this->Fail(paramToken, "'" + param + "' is no texture parameter");
            }
        }
        else
        {
            const EffectStateInfo* info = FindEffectSamplerState(name);
            if (!info)
            {
                return this->Fail(key, "unknown sampler state '" + name + "'");
            }
            EffectStateDesc state;
            state.state = info->state;
            state.kind = info->kind;
            // Parameters are not allowed here, so a '<' falls through to ParseNumber and is
            // reported as a missing number.
            if (!this->ParseStateValue(name, false, &state))
            {
                return false;
            }
            // States stay in the order written, and a repeated one is kept as well.
            s.states.push_back(state);
        }
        if (!this->Expect(";"))
        {
            return false;
        }
    }
    this->Advance();
    this->SkipSemicolon();
    // Without a texture parameter the sampler would have nothing to bind, so it is refused at its
    // keyword.
    if (s.texture < 0)
    {
        return this->Fail(start, "sampler '" + s.name + "' names no texture");
    }
    this->desc->samplers.push_back(s);
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseCode(EffectCodeDesc::Stage stage)
{
    EffectCodeDesc code;
    code.stage = stage;
    this->Advance();
    // A common block has no name, because no pass refers to it; EffectCompiler puts it into every
    // stage.
    if (EffectCodeDesc::Common != stage)
    {
        Token nameToken = this->cur;
        if (!this->ExpectIdentifier("a shader name", &code.name))
        {
            return false;
        }
        if (this->desc->FindCode(code.name) >= 0)
        {
            return this->Fail(nameToken, "'" + code.name + "' is declared twice");
        }
    }
    Token brace = this->cur;
    // Is and not Expect: Expect would advance and read the first piece of GLSL as an effect token,
    // while ReadBlock must take the text straight after the brace.
    if (!this->Is("{"))
    {
        return this->Fail(brace, "expected '{'");
    }
    if (!this->tokenizer.ReadBlock(&code.body))
    {
        return this->Fail(brace, "the block is not closed");
    }
    // The body begins right behind the brace, so its first line is the brace's line even when the
    // code starts on the next one.
    code.line = brace.line;
    bool ok = true;
    if (EffectCodeDesc::Vertex == stage)
    {
        ok = this->RewriteInputs(code, brace);
    }
    else if (EffectCodeDesc::Pixel == stage)
    {
        ok = this->FindColorOutput(code, brace);
    }
    this->desc->code.push_back(code);
    // ReadBlock moved the tokenizer but left cur on the brace; this loads the first token after
    // the block.
    this->Advance();
    this->SkipSemicolon();
    return ok;
}

//------------------------------------------------------------------------------
bool
EffectParser::RewriteInputs(EffectCodeDesc& code, const Token& at)
{
    // Turns "in vec3 n : NORMAL;" into "layout(location = N) in vec3 n         ;" with N from
    // AttributeLocation. This refers to the text being replaced, so the new text is built apart
    // and stored only at the end.
    const std::string& body = code.body;
    std::string result;
    // Everything in body before this offset is already in result.
    size_t copied = 0;
    for (const auto& range : TopLevelStatements(body))
    {
        size_t s = SkipBlank(body, range.first, range.second);
        // Other statements are not copied here; they follow with the next input or with the last
        // append.
        if (!WordAt(body, s, "in"))
        {
            continue;
        }
        int line = 0, column = 0;
        // The search may run into a later statement, so a colon past the end of this one counts as
        // none.
        size_t colon = body.find(':', s);
        if ((std::string::npos == colon) || (colon > range.second))
        {
            BlockPosition(body, s, at.line, at.column, &line, &column);
            return this->FailAt(line, column, "a vertex input needs a semantic");
        }
        size_t semStart = SkipBlank(body, colon + 1, range.second);
        size_t semEnd = semStart;
        // The letters form the name and at most two digits the index: TEXCOORD12 splits into
        // TEXCOORD and 12. A third digit is left over and makes the check below fail.
        while ((semEnd < range.second) && std::isalpha((unsigned char)body[semEnd]))
        {
            semEnd++;
        }
        std::string name = body.substr(semStart, semEnd - semStart);
        size_t digitsEnd = semEnd;
        while ((digitsEnd < range.second) && std::isdigit((unsigned char)body[digitsEnd]) && (digitsEnd - semEnd < 2))
        {
            digitsEnd++;
        }
        // No digits mean index 0, so COLOR equals COLOR0.
        uint32_t index = (digitsEnd > semEnd) ? (uint32_t)std::atoi(body.c_str() + semEnd) : 0;
        int location = -1;
        for (const SemanticName& sem : semantics)
        {
            location = (name == sem.name) ? AttributeLocation(sem.usage, index) : location;
        }
        // One check covers an unknown name, a usage and index without a location, and stray text
        // behind the semantic. Blanks and comments may follow it.
        if ((location < 0) || (SkipBlank(body, digitsEnd, range.second) != range.second))
        {
            BlockPosition(body, semStart, at.line, at.column, &line, &column);
            return this->FailAt(line, column, "unknown vertex input semantic '" + body.substr(semStart, range.second - semStart) + "'");
        }
        // Copies up to the word "in", so blanks and comments in front of the input stay before the
        // layout.
        result.append(body, copied, s - copied);
        result += "layout(location = " + std::to_string(location) + ") ";
        result.append(body, s, colon - s);
        // The semantic is no GLSL, so it is blanked from its colon on. Line feeds are kept, since
        // dropping one would shift the compiler's line numbers for the rest of the block.
        for (size_t i = colon; i < range.second; i++)
        {
            result += ('\n' == body[i]) ? '\n' : ' ';
        }
        // The ';' itself is not yet copied; it goes along with the next piece.
        copied = range.second;
    }
    // With no inputs, copied is still 0 and this takes over the whole body unchanged.
    result.append(body, copied, std::string::npos);
    code.body = result;
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::FindColorOutput(EffectCodeDesc& code, const Token& at)
{
    const std::string& body = code.body;
    // The first 'out vec4' at depth 0 wins, so its place in the block decides which output the
    // alpha test reads.
    for (const auto& range : TopLevelStatements(body))
    {
        size_t s = SkipBlank(body, range.first, range.second);
        if (WordAt(body, s, "layout"))
        {
            size_t close = body.find(')', s);
            // Steps over "layout(...)". With no ')' inside the statement, s moves to its end and
            // the test for "out" fails.
            s = (close < range.second) ? SkipBlank(body, close + 1, range.second) : range.second;
        }
        if (!WordAt(body, s, "out"))
        {
            continue;
        }
        s = SkipBlank(body, s + 3, range.second);
        // An output of another type is passed over, since the alpha test needs an .a component.
        if (!WordAt(body, s, "vec4"))
        {
            continue;
        }
        s = SkipBlank(body, s + 4, range.second);
        size_t e = s;
        while ((e < range.second) && (std::isalnum((unsigned char)body[e]) || ('_' == body[e])))
        {
            e++;
        }
        // "layout(location = 0) out vec4 color" yields "color", which EffectCompiler pastes into
        // its main as "color.a".
        code.colorOutput = body.substr(s, e - s);
        return true;
    }
    return this->Fail(at, "pixel shader '" + code.name + "' has no 'out vec4' colour output");
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseTechnique()
{
    EffectTechniqueDesc t;
    this->Advance();
    Token nameToken = this->cur;
    if (!this->ExpectIdentifier("a technique name", &t.name) || !this->Expect("{"))
    {
        return false;
    }
    // Names must be unique, because techniques are looked up by name.
    for (const EffectTechniqueDesc& other : this->desc->techniques)
    {
        if (other.name == t.name)
        {
            return this->Fail(nameToken, "technique '" + t.name + "' is declared twice");
        }
    }
    while (!this->Is("}"))
    {
        if ((EffectTokenizer::Identifier != this->cur.kind) || ("pass" != this->cur.text))
        {
            return this->Fail(this->cur, "expected 'pass', found '" + this->cur.text + "'");
        }
        if (!this->ParsePass(t))
        {
            return false;
        }
    }
    // Tested while cur is still on '}', but reported at the technique's name.
    if (t.passes.empty())
    {
        return this->Fail(nameToken, "technique '" + t.name + "' has no pass");
    }
    this->Advance();
    this->SkipSemicolon();
    // Added only when complete, so the list holds no half-read technique.
    this->desc->techniques.push_back(t);
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ParsePass(EffectTechniqueDesc& technique)
{
    EffectPassDesc pass;
    this->Advance();
    Token nameToken = this->cur;
    if (!this->ExpectIdentifier("a pass name", &pass.name) || !this->Expect("{"))
    {
        return false;
    }
    while (!this->Is("}"))
    {
        // Kept so that an unknown state is reported at its name, although cur has by then moved
        // past the '='.
        Token key = this->cur;
        std::string name;
        if (!this->ExpectIdentifier("a pass state", &name) || !this->Expect("="))
        {
            return false;
        }
        if (("VertexShader" == name) || ("PixelShader" == name))
        {
            EffectCodeDesc::Stage stage = ("VertexShader" == name) ? EffectCodeDesc::Vertex : EffectCodeDesc::Pixel;
            Token codeToken = this->cur;
            std::string codeName;
            if (!this->ExpectIdentifier("a shader name", &codeName))
            {
                return false;
            }
            int index = this->desc->FindCode(codeName);
            // Vertex and pixel blocks share one set of names, so the stage must be compared too;
            // otherwise a pixel block could be set as VertexShader.
            if ((index < 0) || (this->desc->code[index].stage != stage))
            {
                return this->Fail(codeToken, "'" + codeName + "' is no " + (EffectCodeDesc::Vertex == stage ? "vertexshader" : "pixelshader") + " block");
            }
            (EffectCodeDesc::Vertex == stage ? pass.vertexShader : pass.pixelShader) = index;
        }
        else
        {
            const EffectStateInfo* info = FindEffectRenderState(name);
            if (!info)
            {
                return this->Fail(key, "unknown render state '" + name + "'");
            }
            EffectStateDesc state;
            state.state = info->state;
            state.kind = info->kind;
            // Unlike sampler states, render states may take their value from a parameter written
            // as <name>.
            if (!this->ParseStateValue(name, true, &state))
            {
                return false;
            }
            pass.states.push_back(state);
        }
        if (!this->Expect(";"))
        {
            return false;
        }
    }
    // Both indices start at -1, so this catches a missing one. The two may be set in any order
    // among the states.
    if ((pass.vertexShader < 0) || (pass.pixelShader < 0))
    {
        return this->Fail(nameToken, "pass '" + pass.name + "' needs a VertexShader and a PixelShader");
    }
    this->Advance();
    this->SkipSemicolon();
    technique.passes.push_back(pass);
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseStateValue(const std::string& stateName, bool allowParam, EffectStateDesc* state)
{
    Token at = this->cur;
    // A value takes one of three forms: a parameter in angle brackets, a name that the state's
    // kind knows, or a number.
    if (this->Is("<") && allowParam)
    {
        this->Advance();
        Token paramToken = this->cur;
        std::string name;
        if (!this->ExpectIdentifier("a parameter name", &name) || !this->Expect(">"))
        {
            return false;
        }
        state->param = this->desc->FindParam(name);
        if (state->param < 0)
        {
            return this->Fail(paramToken, "unknown parameter '" + name + "'");
        }
        const EffectParamDesc& p = this->desc->params[state->param];
        // A state holds a single 32-bit value, so just a lone bool, int or float can supply it;
        // arrays, vectors, matrices and textures cannot.
        if ((0 != p.count) || ((EffectType::Bool != p.type) && (EffectType::Int != p.type) && (EffectType::Float != p.type)))
        {
            return this->Fail(paramToken, "'" + name + "' cannot give the value of " + stateName);
        }
        // The literal value keeps its default here; param being 0 or more tells the reader of the
        // state to use the parameter.
        return true;
    }
    if (EffectTokenizer::Identifier == at.kind)
    {
        this->Advance();
        // The kind picks the set of names, so the caller must have filled it in before the call.
        if (!FindEffectValueName(state->kind, at.text, &state->value))
        {
            return this->Fail(at, "'" + at.text + "' is no value of " + stateName);
        }
        return true;
    }
    double v = 0;
    bool integral = false;
    if (!this->ParseNumber(&v, &integral))
    {
        return false;
    }
    if (EffectValueKind::Float == state->kind)
    {
        // The value field is a uint32_t, and a plain cast would turn 0.5 into 0.
        state->value = EffectFloatBits((float)v);
    }
    else if (!integral)
    {
        return this->Fail(at, stateName + " takes a whole number");
    }
    else
    {
        // Goes through int64_t because converting a negative double straight to uint32_t is
        // undefined. This way -1 becomes 0xFFFFFFFF.
        state->value = (uint32_t)(int64_t)v;
    }
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ParseNumber(double* value, bool* integral)
{
    // The sign is a token of its own, so blanks may stand between it and the digits.
    bool negative = this->Is("-");
    if (negative)
    {
        this->Advance();
    }
    Token t = this->cur;
    if (EffectTokenizer::Number != t.kind)
    {
        return this->Fail(t, "expected a number, found '" + t.text + "'");
    }
    const char* s = t.text.c_str();
    char* end = nullptr;
    bool hex = (0 == t.text.compare(0, 2, "0x")) || (0 == t.text.compare(0, 2, "0X"));
    *value = hex ? (double)std::strtoul(s, &end, 16) : std::strtod(s, &end);
    // The conversion must use up the whole token, so a number with leftover characters is refused.
    // The limit lets a full 32-bit mask such as 0xFFFFFFFF through and also holds for float
    // values.
    if ((end != s + t.text.size()) || !std::isfinite(*value) || (std::fabs(*value) > 4294967295.0))
    {
        return this->Fail(t, "bad number '" + t.text + "'");
    }
    *integral = (std::floor(*value) == *value);
    *value = negative ? -*value : *value;
    this->Advance();
    return true;
}

//------------------------------------------------------------------------------
void
EffectParser::Advance()
{
    // The one place that sets cur. What a method still needs from the old token it must copy
    // first.
    this->cur = this->tokenizer.Next();
}

//------------------------------------------------------------------------------
bool
EffectParser::Is(const char* punct) const
{
    // The kind is compared too, so a token of another kind with the same text does not match.
    return (EffectTokenizer::Punct == this->cur.kind) && (this->cur.text == punct);
}

//------------------------------------------------------------------------------
bool
EffectParser::Expect(const char* punct)
{
    if (!this->Is(punct))
    {
        // The end of the text has nothing to quote, so it is named in words.
        const char* found = (EffectTokenizer::End == this->cur.kind) ? "the end" : nullptr;
        return this->Fail(this->cur, std::string("expected '") + punct + "', found " + (found ? found : "'" + this->cur.text + "'"));
    }
    this->Advance();
    return true;
}

//------------------------------------------------------------------------------
bool
EffectParser::ExpectIdentifier(const char* what, std::string* name)
{
    // Keywords are plain identifiers here, so a parameter may even be called "pass". On failure
    // name is left as it was.
    if (EffectTokenizer::Identifier != this->cur.kind)
    {
        const char* found = (EffectTokenizer::End == this->cur.kind) ? "the end" : nullptr;
        return this->Fail(this->cur, std::string("expected ") + what + ", found " + (found ? found : "'" + this->cur.text + "'"));
    }
    *name = this->cur.text;
    this->Advance();
    return true;
}

//------------------------------------------------------------------------------
void
EffectParser::SkipSemicolon()
{
    // Makes the ';' after a closing brace optional. Just one is dropped; a second is an error at
    // the next declaration.
    if (this->Is(";"))
    {
        this->Advance();
    }
}

//------------------------------------------------------------------------------
bool
EffectParser::Fail(const Token& at, const std::string& message)
{
    // An invalid token outranks the caller's message: a text of one character is quoted as
    // unexpected, a longer one is itself shown as the message.
    if (EffectTokenizer::Invalid == at.kind)
    {
        return this->FailAt(at.line, at.column, (at.text.size() == 1) ? "unexpected character '" + at.text + "'" : at.text);
    }
    return this->FailAt(at.line, at.column, message);
}

//------------------------------------------------------------------------------
bool
EffectParser::FailAt(int line, int column, const std::string& message)
{
    // Only the first error is kept, in the form "12:5: message". The result is always false, so
    // callers can return the call directly.
    if (this->error->empty())
    {
        *this->error = std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }
    return false;
}
} // namespace Gfx

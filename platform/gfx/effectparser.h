#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectParser
//
//  Reads effect text (gfx/effectformat.md) into an EffectDesc. The first
//  fault stops it with a message "line:column: what".
//------------------------------------------------------------------------------
#include "gfx/effectdesc.h"
#include "gfx/effecttokenizer.h"

namespace Gfx
{
class EffectParser
{
public:
    /// parse text; false with the message in error
    static bool Parse(const char* text, size_t size, EffectDesc* desc, std::string* error);

private:
    typedef EffectTokenizer::Token Token;

    EffectParser(const char* text, size_t size, EffectDesc* desc, std::string* error);

    /// the whole effect
    bool ParseEffect();
    /// a parameter declaration
    bool ParseParam();
    /// the initial value of the last parameter
    bool ParseInit(EffectParamDesc& p, const Token& at);
    /// a sampler block
    bool ParseSampler();
    /// a GLSL block of a stage
    bool ParseCode(EffectCodeDesc::Stage stage);
    /// a technique with its passes
    bool ParseTechnique();
    /// one pass
    bool ParsePass(EffectTechniqueDesc& technique);
    /// a state value: a name of its kind, a number or <Param> when params are allowed
    bool ParseStateValue(const std::string& stateName, bool allowParam, EffectStateDesc* state);
    /// a number with an optional minus sign
    bool ParseNumber(double* value, bool* integral);
    /// give vertex inputs their attribute locations
    bool RewriteInputs(EffectCodeDesc& code, const Token& at);
    /// find a pixel block's colour output
    bool FindColorOutput(EffectCodeDesc& code, const Token& at);

    /// move to the next token
    void Advance();
    /// true when the current token is this punctuation
    bool Is(const char* punct) const;
    /// consume this punctuation or fail
    bool Expect(const char* punct);
    /// consume an identifier into name or fail
    bool ExpectIdentifier(const char* what, std::string* name);
    /// skip a ';' after a closing brace
    void SkipSemicolon();
    /// record the first fault at a token
    bool Fail(const Token& at, const std::string& message);
    /// record the first fault at a line and column
    bool FailAt(int line, int column, const std::string& message);

    EffectTokenizer tokenizer;
    Token cur;
    EffectDesc* desc;
    std::string* error;
};
} // namespace Gfx

#pragma once
//------------------------------------------------------------------------------
//  Gfx::EffectTokenizer
//
//  Splits effect text into identifiers, numbers and single punctuation
//  characters with their line and column (both from 1), skipping white
//  space and comments. A GLSL block is taken whole as raw text.
//------------------------------------------------------------------------------
#include <cstddef>
#include <string>

namespace Gfx
{
class EffectTokenizer
{
public:
    /// token kinds
    enum Kind
    {
        End,
        Identifier,
        Number,
        Punct,
        Invalid,
    };
    /// a token; text holds the identifier, the number or the one character
    struct Token
    {
        Kind kind = End;
        std::string text;
        int line = 1;
        int column = 1;
    };

    /// a tokenizer over text that must outlive it
    EffectTokenizer(const char* text, size_t size);
    /// the next token; an unterminated comment is Invalid
    Token Next();
    /// the text up to the brace that closes the one just read; false when none does
    bool ReadBlock(std::string* body);

private:
    /// step over one character, counting lines and columns
    void Step();
    /// skip white space and comments; false on an unterminated comment
    bool SkipSpace();
    /// true at a comment start, stepping over it; done false when it runs off the end
    bool SkipComment(bool* done);
    /// the character at an offset from the position, 0 past the end
    char At(size_t offset) const;

    const char* text;
    size_t size;
    size_t pos;
    int line;
    int column;
};
} // namespace Gfx

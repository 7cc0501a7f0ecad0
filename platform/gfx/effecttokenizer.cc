//------------------------------------------------------------------------------
//  gfx/effecttokenizer.cc
//------------------------------------------------------------------------------
#include "gfx/effecttokenizer.h"

#include <cctype>

namespace Gfx
{
namespace
{
// The cast matters in all three helpers: the cctype functions are undefined for negative values,
// which a plain char can hold for bytes above 127.
bool IsIdentStart(char c) { return std::isalpha((unsigned char)c) || ('_' == c); }
bool IsIdentChar(char c) { return std::isalnum((unsigned char)c) || ('_' == c); }
// Letters are included so that suffixes, exponents and hex digits stay in one token, as in 1.5f or
// 0x1F. Whether the text is a valid number isn't checked here.
bool IsNumberChar(char c) { return std::isalnum((unsigned char)c) || ('.' == c); }
} // namespace

//------------------------------------------------------------------------------
EffectTokenizer::EffectTokenizer(const char* text, size_t size) :
    text(text),
    size(size),
    pos(0),
    line(1),
    column(1)
{
}

//------------------------------------------------------------------------------
char
EffectTokenizer::At(size_t offset) const
{
    // Past the end this yields 0, which no character test accepts, so lookahead and the token
    // loops need no bounds check of their own.
    return (this->pos + offset < this->size) ? this->text[this->pos + offset] : 0;
}

//------------------------------------------------------------------------------
void
EffectTokenizer::Step()
{
    // Reads without a bounds check, so callers must make sure that pos is below size.
    if ('\n' == this->text[this->pos])
    {
        this->line++;
        this->column = 1;
    }
    else
    {
        this->column++;
    }
    this->pos++;
}

//------------------------------------------------------------------------------
bool
EffectTokenizer::SkipComment(bool* done)
{
    *done = true;
    if (('/' == this->At(0)) && ('/' == this->At(1)))
    {
        // The newline itself is left for the caller to step over.
        while ((this->pos < this->size) && ('\n' != this->At(0)))
        {
            this->Step();
        }
        return true;
    }
    if (('/' == this->At(0)) && ('*' == this->At(1)))
    {
        this->Step();
        this->Step();
        while ((this->pos < this->size) && !(('*' == this->At(0)) && ('/' == this->At(1))))
        {
            this->Step();
        }
        // True with done set to false means that a comment began but the text ended inside it.
        if (this->pos >= this->size)
        {
            *done = false;
            return true;
        }
        this->Step();
        this->Step();
        return true;
    }
    return false;
}

//------------------------------------------------------------------------------
bool
EffectTokenizer::SkipSpace()
{
    while (this->pos < this->size)
    {
        // Space and comments may alternate, so each round handles one of them until neither is
        // found.
        bool done = true;
        if (std::isspace((unsigned char)this->At(0)))
        {
            this->Step();
        }
        else if (!this->SkipComment(&done))
        {
            return true;
        }
        if (!done)
        {
            return false;
        }
    }
    return true;
}

//------------------------------------------------------------------------------
EffectTokenizer::Token
EffectTokenizer::Next()
{
    Token t;
    // Saved before skipping, because an unterminated comment leaves the position at the end of the
    // text.
    int startLine = this->line, startColumn = this->column;
    bool closed = this->SkipSpace();
    t.line = this->line;
    t.column = this->column;
    if (!closed)
    {
        t.kind = Invalid;
        t.text = "unterminated comment";
        t.line = startLine;
        t.column = startColumn;
        return t;
    }
    if (this->pos >= this->size)
    {
        return t;
    }
    char c = this->At(0);
    size_t start = this->pos;
    if (IsIdentStart(c))
    {
        t.kind = Identifier;
        while (IsIdentChar(this->At(0)))
        {
            this->Step();
        }
    }
    else if (std::isdigit((unsigned char)c) || (('.' == c) && std::isdigit((unsigned char)this->At(1))))
    {
        // A dot starts a number only before a digit: ".5" is one Number, while the dot in ".x" is
        // Punct.
        t.kind = Number;
        while (IsNumberChar(this->At(0)))
        {
            this->Step();
        }
    }
    else
    {
        // Punctuation is one character per token, so "<=" arrives as two.
        t.kind = std::isprint((unsigned char)c) ? Punct : Invalid;
        this->Step();
    }
    t.text.assign(this->text + start, this->pos - start);
    return t;
}

//------------------------------------------------------------------------------
bool
EffectTokenizer::ReadBlock(std::string* body)
{
    // The opening brace must already be consumed; depth starts at 1 to count it.
    size_t start = this->pos;
    int depth = 1;
    while (this->pos < this->size)
    {
        bool done = true;
        // Braces inside comments don't count, but the comment text remains in the body.
        if (this->SkipComment(&done))
        {
            if (!done)
            {
                return false;
            }
            continue;
        }
        char c = this->At(0);
        // Depth drops only on a closing brace. For "a{b}c}" it runs 1, 2, 1, 0 and the body is
        // "a{b}c", without the final brace, which is consumed.
        if (('}' == c) && (0 == --depth))
        {
            body->assign(this->text + start, this->pos - start);
            this->Step();
            return true;
        }
        depth += ('{' == c) ? 1 : 0;
        this->Step();
    }
    return false;
}
} // namespace Gfx

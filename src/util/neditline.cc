//------------------------------------------------------------------------------
//  util/neditline.cc
//------------------------------------------------------------------------------
#include "util/neditline.h"
#include "core/debug.h"

#include <cstring>

/// characters a file name may not hold
static const char FileNameRefused[] = "\"*./:<>?\\|";

nEditLine::nEditLine(int maxLen) :
    maxLength(maxLen),
    buffer(nullptr),
    cursor(0),
    overwrite(false),
    fileNameMode(false)
{
    n_assert(maxLen > 0);
    this->buffer = new char[maxLen];
    // Zero filling makes the new buffer an empty, terminated string, which the strlen in
    // GetMaxValidCursorPos relies on.
    std::memset(this->buffer, 0, maxLen);
}

nEditLine::~nEditLine()
{
    delete[] this->buffer;
}

void
nEditLine::SetContent(const char* str)
{
    n_assert(str);
    std::memset(this->buffer, 0, this->maxLength);
    // strncpy writes no terminator when it cuts the text, so the last byte stays zero from the
    // memset: with maxLength 4, "abcd" is kept as "abc".
    std::strncpy(this->buffer, str, this->maxLength - 1);
    this->cursor = 0;
}

int
nEditLine::GetMaxValidCursorPos() const
{
    return (int)std::strlen(this->buffer);
}

void
nEditLine::SetCursorPos(int pos)
{
    n_assert((pos >= 0) && (pos <= this->GetMaxValidCursorPos()));
    this->cursor = pos;
}

void
nEditLine::CursorHome()
{
    this->cursor = 0;
}

void
nEditLine::CursorEnd()
{
    this->cursor = this->GetMaxValidCursorPos();
}

void
nEditLine::CursorLeft()
{
    if (this->cursor > 0)
    {
        this->cursor--;
    }
}

void
nEditLine::CursorRight()
{
    if (this->cursor < this->GetMaxValidCursorPos())
    {
        this->cursor++;
    }
}

void
nEditLine::Delete()
{
    if (this->cursor < this->GetMaxValidCursorPos())
    {
        // The shift takes in everything up to the last byte, so the terminator moves left with the
        // text.
        std::memmove(this->buffer + this->cursor, this->buffer + this->cursor + 1, this->maxLength - this->cursor - 1);
        this->buffer[this->maxLength - 1] = 0;
    }
}

void
nEditLine::Backspace()
{
    if (this->cursor > 0)
    {
        // Stepping left first makes the character before the cursor the one that Delete removes.
        this->cursor--;
        this->Delete();
    }
}

bool
nEditLine::IsValidChar(char c) const
{
    // Without the cast, codes above 127 would be negative where char is signed and would be
    // refused as control characters.
    if ((unsigned char)c <= 31)
    {
        return false;
    }
    if (this->fileNameMode)
    {
        if (std::strchr(FileNameRefused, c))
        {
            return false;
        }
        if ((' ' == c) && (0 == this->cursor))
        {
            return false;
        }
    }
    return true;
}

void
nEditLine::InsertChar(char c)
{
    if (!this->IsValidChar(c))
    {
        return;
    }
    int last = this->maxLength - 1;
    if (!this->overwrite)
    {
        // Opens a gap at the cursor; a character pushed into the last byte is lost to the final
        // zero. With maxLength 4, typing x at cursor 1 of "abc" gives "axb".
        std::memmove(this->buffer + this->cursor + 1, this->buffer + this->cursor, last - this->cursor);
    }
    else if ((0 == this->buffer[this->cursor]) && (this->cursor < last))
    {
        // The new character is about to replace the terminator, so the byte after it becomes the
        // new one.
        this->buffer[this->cursor + 1] = 0;
    }
    this->buffer[this->cursor] = c;
    this->cursor++;
    // On a full line the cursor rests on the terminator's byte, where a typed character is written
    // and then zeroed again.
    if (this->cursor >= last)
    {
        this->cursor = last;
    }
    this->buffer[last] = 0;
}

#pragma once
//------------------------------------------------------------------------------
//  nEditLine
//
//  A one-line text buffer with an insertion cursor, edited a character or a
//  key at a time. The buffer holds maxLength characters including the
//  terminating zero; what does not fit is dropped. In file-name mode the
//  characters a file name may not hold are refused.
//------------------------------------------------------------------------------

class nEditLine
{
public:
    /// an empty line of a buffer size including the terminator
    explicit nEditLine(int maxLength);
    /// destructor
    ~nEditLine();
    nEditLine(const nEditLine&) = delete;
    nEditLine& operator=(const nEditLine&) = delete;

    /// replace the text, cut to the buffer, cursor at 0
    void SetContent(const char* str);
    /// the text
    const char* GetContent() const;
    /// the buffer size including the terminator
    int GetMaxLength() const;
    /// the text length, the last valid cursor position
    int GetMaxValidCursorPos() const;
    /// set the cursor
    void SetCursorPos(int pos);
    /// the cursor
    int GetCursorPos() const;
    /// cursor to the start
    void CursorHome();
    /// cursor to the end of the text
    void CursorEnd();
    /// cursor one left
    void CursorLeft();
    /// cursor one right
    void CursorRight();
    /// remove the character at the cursor
    void Delete();
    /// remove the character before the cursor
    void Backspace();
    /// set whether typed characters replace the one at the cursor
    void SetOverwrite(bool b);
    /// true when typed characters replace the one at the cursor
    bool GetOverwrite() const;
    /// switch between overwrite and insert
    void ToggleOverwrite();
    /// set whether characters not allowed in file names are refused
    void SetFileNameMode(bool b);
    /// type a character at the cursor
    void InsertChar(char c);

private:
    /// true when the character may be typed at the cursor
    bool IsValidChar(char c) const;

    int maxLength;
    char* buffer;
    int cursor;
    bool overwrite;
    bool fileNameMode;
};

//------------------------------------------------------------------------------
inline const char*
nEditLine::GetContent() const
{
    return this->buffer;
}

inline int
nEditLine::GetMaxLength() const
{
    return this->maxLength;
}

inline int
nEditLine::GetCursorPos() const
{
    return this->cursor;
}

inline void
nEditLine::SetOverwrite(bool b)
{
    this->overwrite = b;
}

inline bool
nEditLine::GetOverwrite() const
{
    return this->overwrite;
}

inline void
nEditLine::ToggleOverwrite()
{
    this->overwrite = !this->overwrite;
}

inline void
nEditLine::SetFileNameMode(bool b)
{
    this->fileNameMode = b;
}

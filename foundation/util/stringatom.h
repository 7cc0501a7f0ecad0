#pragma once
//------------------------------------------------------------------------------
//  Util::StringAtom
//
//  An interned text: one pointer to the only stored copy of the text in the
//  global atom table, so atoms copy and compare as pointers. Atoms order by
//  pointer value; an empty or null text gives the null atom. Atoms may be
//  passed between threads, but only a thread with a local atom table may
//  make them.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/string.h"

#include <cstring>

namespace Util
{
class StringAtom
{
public:
    /// the null atom
    StringAtom();
    /// atom of a C string
    StringAtom(const char* str);
    /// atom of a string's text
    StringAtom(const Util::String& str);

    /// make this the atom of a C string
    void operator=(const char* str);
    /// make this the atom of a string's text
    void operator=(const Util::String& str);
    /// true when both atoms hold the same text
    bool operator==(const StringAtom& rhs) const;
    /// true when the atoms hold different texts
    bool operator!=(const StringAtom& rhs) const;
    /// order by pointer value
    bool operator<(const StringAtom& rhs) const;
    /// order by pointer value
    bool operator>(const StringAtom& rhs) const;
    /// true when the text equals a C string; the null atom equals no text
    bool operator==(const char* rhs) const;
    /// false when the text equals a C string
    bool operator!=(const char* rhs) const;

    /// make this the null atom
    void Clear();
    /// true when the atom holds a text
    bool IsValid() const;
    /// the interned text, null for the null atom
    const char* Value() const;
    /// the text as a string, empty for the null atom
    Util::String AsString() const;

private:
    /// look the text up, interning it when it is new
    void Setup(const char* str);

    const char* content;
};

//------------------------------------------------------------------------------
inline
StringAtom::StringAtom() :
    content(nullptr)
{
}

//------------------------------------------------------------------------------
inline
StringAtom::StringAtom(const char* str)
{
    this->Setup(str);
}

//------------------------------------------------------------------------------
inline
StringAtom::StringAtom(const Util::String& str)
{
    this->Setup(str.AsCharPtr());
}

//------------------------------------------------------------------------------
inline void
StringAtom::operator=(const char* str)
{
    this->Setup(str);
}

//------------------------------------------------------------------------------
inline void
StringAtom::operator=(const Util::String& str)
{
    this->Setup(str.AsCharPtr());
}

//------------------------------------------------------------------------------
inline bool
StringAtom::operator==(const StringAtom& rhs) const
{
    return this->content == rhs.content;
}

//------------------------------------------------------------------------------
inline bool
StringAtom::operator!=(const StringAtom& rhs) const
{
    return this->content != rhs.content;
}

//------------------------------------------------------------------------------
inline bool
StringAtom::operator<(const StringAtom& rhs) const
{
    return (uintptr_t)this->content < (uintptr_t)rhs.content;
}

//------------------------------------------------------------------------------
inline bool
StringAtom::operator>(const StringAtom& rhs) const
{
    return (uintptr_t)this->content > (uintptr_t)rhs.content;
}

//------------------------------------------------------------------------------
inline bool
StringAtom::operator==(const char* rhs) const
{
    return (nullptr != this->content) && (nullptr != rhs) && (0 == strcmp(this->content, rhs));
}

//------------------------------------------------------------------------------
inline bool
StringAtom::operator!=(const char* rhs) const
{
    return !(*this == rhs);
}

//------------------------------------------------------------------------------
inline void
StringAtom::Clear()
{
    this->content = nullptr;
}

//------------------------------------------------------------------------------
inline bool
StringAtom::IsValid() const
{
    return nullptr != this->content;
}

//------------------------------------------------------------------------------
inline const char*
StringAtom::Value() const
{
    return this->content;
}

//------------------------------------------------------------------------------
inline Util::String
StringAtom::AsString() const
{
    return Util::String(this->content);
}
} // namespace Util

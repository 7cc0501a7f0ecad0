#pragma once
//------------------------------------------------------------------------------
//  nFontDesc
//
//  What a font is made of: height in pixels before scaling, stroke weight,
//  style, typeface and an optional private font file that is registered
//  while the font is loaded. A value type.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "util/nstring.h"

class nFontDesc
{
public:
    /// stroke weights
    enum Weight
    {
        Thin = 0,
        Light,
        Normal,
        Bold,
        ExtraBold,
    };

    /// height 10, Normal, antialiased, "Arial", no file
    nFontDesc();

    /// the weight of an exact name; fatal for any other
    static Weight StringToWeight(const nString& str);

    void SetHeight(int h);
    int GetHeight() const;
    void SetWeight(Weight w);
    Weight GetWeight() const;
    void SetItalic(bool b);
    bool GetItalic() const;
    /// stored only: the device font draws no underline
    void SetUnderline(bool b);
    bool GetUnderline() const;
    void SetAntiAliased(bool b);
    bool GetAntiAliased() const;
    /// set the face name; empty counts as none
    void SetTypeFace(const char* n);
    const nString& GetTypeFace() const;
    /// set the private font file; empty for none
    void SetFilename(const char* n);
    const nString& GetFilename() const;

private:
    int height;
    Weight weight;
    bool italic;
    bool underline;
    bool antiAliased;
    nString typeFace;
    nString filename;
};

//------------------------------------------------------------------------------
inline void
nFontDesc::SetHeight(int h)
{
    this->height = h;
}

inline int
nFontDesc::GetHeight() const
{
    return this->height;
}

inline void
nFontDesc::SetWeight(Weight w)
{
    this->weight = w;
}

inline nFontDesc::Weight
nFontDesc::GetWeight() const
{
    return this->weight;
}

inline void
nFontDesc::SetItalic(bool b)
{
    this->italic = b;
}

inline bool
nFontDesc::GetItalic() const
{
    return this->italic;
}

inline void
nFontDesc::SetUnderline(bool b)
{
    this->underline = b;
}

inline bool
nFontDesc::GetUnderline() const
{
    return this->underline;
}

inline void
nFontDesc::SetAntiAliased(bool b)
{
    this->antiAliased = b;
}

inline bool
nFontDesc::GetAntiAliased() const
{
    return this->antiAliased;
}

inline void
nFontDesc::SetTypeFace(const char* n)
{
    n_assert(n);
    this->typeFace = n;
}

inline const nString&
nFontDesc::GetTypeFace() const
{
    return this->typeFace;
}

inline void
nFontDesc::SetFilename(const char* n)
{
    n_assert(n);
    this->filename = n;
}

inline const nString&
nFontDesc::GetFilename() const
{
    return this->filename;
}

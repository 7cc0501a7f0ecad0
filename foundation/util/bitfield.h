#pragma once
//------------------------------------------------------------------------------
//  Util::BitField
//
//  Fixed-size set of NUMBITS bits in 32-bit words: bit i is bit i % 32 of
//  word i / 32. A bit count that is no multiple of 32 gets a partial last
//  word. All bits start clear.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"

#include <cstdint>

namespace Util
{
template<unsigned int NUMBITS> class BitField
{
public:
    /// all bits clear
    BitField();

    /// true when every word is equal
    bool operator==(const BitField<NUMBITS>& rhs) const;
    /// true when any word differs
    bool operator!=(const BitField<NUMBITS>& rhs) const;

    /// set bit i
    void SetBit(IndexT i);
    /// clear every bit
    void Clear();
    /// true when no bit is set
    bool IsNull() const;
    /// word by word AND of two fields
    static BitField<NUMBITS> And(const BitField<NUMBITS>& a, const BitField<NUMBITS>& b);

private:
    static constexpr unsigned int NumWords = (NUMBITS + 31) / 32;

    uint32_t bits[NumWords];
};

/// word by word AND of two fields
template<unsigned int NUMBITS>
BitField<NUMBITS>
operator&(const BitField<NUMBITS>& a, const BitField<NUMBITS>& b)
{
    return BitField<NUMBITS>::And(a, b);
}

template<unsigned int NUMBITS>
BitField<NUMBITS>::BitField()
{
    this->Clear();
}

template<unsigned int NUMBITS>
bool
BitField<NUMBITS>::operator==(const BitField<NUMBITS>& rhs) const
{
    for (unsigned int i = 0; i < NumWords; i++)
    {
        if (this->bits[i] != rhs.bits[i])
        {
            return false;
        }
    }
    return true;
}

template<unsigned int NUMBITS>
bool
BitField<NUMBITS>::operator!=(const BitField<NUMBITS>& rhs) const
{
    return !(*this == rhs);
}

template<unsigned int NUMBITS>
void
BitField<NUMBITS>::SetBit(IndexT i)
{
    n_assert_text((uint)i < NUMBITS, "i < NUMBITS");
    this->bits[(uint)i / 32] |= (uint32_t)1 << ((uint)i % 32);
}

template<unsigned int NUMBITS>
void
BitField<NUMBITS>::Clear()
{
    for (unsigned int i = 0; i < NumWords; i++)
    {
        this->bits[i] = 0;
    }
}

template<unsigned int NUMBITS>
bool
BitField<NUMBITS>::IsNull() const
{
    for (unsigned int i = 0; i < NumWords; i++)
    {
        if (this->bits[i] != 0)
        {
            return false;
        }
    }
    return true;
}

template<unsigned int NUMBITS>
BitField<NUMBITS>
BitField<NUMBITS>::And(const BitField<NUMBITS>& a, const BitField<NUMBITS>& b)
{
    BitField<NUMBITS> result;
    for (unsigned int i = 0; i < NumWords; i++)
    {
        result.bits[i] = a.bits[i] & b.bits[i];
    }
    return result;
}
} // namespace Util

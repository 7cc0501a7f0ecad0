#pragma once
//------------------------------------------------------------------------------
//  System::ByteOrder
//
//  Converts scalars between two byte orders. A value is converted only when
//  the from and to orders differ; then the bytes of each scalar are reversed.
//  Single bytes are never touched. The host order is little-endian.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstring>
#include <type_traits>

namespace System
{
class ByteOrder
{
public:
    /// a byte order, stored as a 32-bit value
    enum Type : int32_t
    {
        LittleEndian = 0,
        BigEndian = 1,

        Host = LittleEndian,
    };

    /// both orders little-endian: nothing is converted
    ByteOrder();
    /// convert from one order to another
    ByteOrder(Type fromOrder, Type toOrder);

    /// set the order values are converted from
    void SetFromByteOrder(Type fromOrder);
    /// the order values are converted from
    Type GetFromByteOrder() const;
    /// set the order values are converted to
    void SetToByteOrder(Type toOrder);
    /// the order values are converted to
    Type GetToByteOrder() const;

    /// a scalar of 2, 4 or 8 bytes in the to order
    template<class TYPE> TYPE Convert(TYPE val) const;
    /// convert a run of 32-bit floats in place
    void ConvertFloats(float* values, SizeT count) const;

private:
    /// the bytes of a scalar reversed
    template<class TYPE> static TYPE Swap(TYPE val);

    Type from;
    Type to;
};

inline
ByteOrder::ByteOrder() :
    from(LittleEndian),
    to(LittleEndian)
{
}

inline
ByteOrder::ByteOrder(Type fromOrder, Type toOrder) :
    from(fromOrder),
    to(toOrder)
{
}

inline void
ByteOrder::SetFromByteOrder(Type fromOrder)
{
    this->from = fromOrder;
}

inline ByteOrder::Type
ByteOrder::GetFromByteOrder() const
{
    return this->from;
}

inline void
ByteOrder::SetToByteOrder(Type toOrder)
{
    this->to = toOrder;
}

inline ByteOrder::Type
ByteOrder::GetToByteOrder() const
{
    return this->to;
}

template<class TYPE> inline TYPE
ByteOrder::Swap(TYPE val)
{
    static_assert(std::is_trivially_copyable_v<TYPE>, "only plain scalars are converted");
    static_assert(sizeof(TYPE) == 2 || sizeof(TYPE) == 4 || sizeof(TYPE) == 8, "scalars of 2, 4 or 8 bytes");
    if constexpr (sizeof(TYPE) == 2)
    {
        uint16_t bits;
        memcpy(&bits, &val, 2);
        bits = __builtin_bswap16(bits);
        memcpy(&val, &bits, 2);
    }
    else if constexpr (sizeof(TYPE) == 4)
    {
        uint32_t bits;
        memcpy(&bits, &val, 4);
        bits = __builtin_bswap32(bits);
        memcpy(&val, &bits, 4);
    }
    else
    {
        uint64_t bits;
        memcpy(&bits, &val, 8);
        bits = __builtin_bswap64(bits);
        memcpy(&val, &bits, 8);
    }
    return val;
}

template<class TYPE> inline TYPE
ByteOrder::Convert(TYPE val) const
{
    return (this->from == this->to) ? val : Swap(val);
}

inline void
ByteOrder::ConvertFloats(float* values, SizeT count) const
{
    if (this->from != this->to)
    {
        for (IndexT i = 0; i < count; i++)
        {
            // swap as integers so no float register ever holds the reversed bits
            uint32_t bits;
            memcpy(&bits, &values[i], 4);
            bits = __builtin_bswap32(bits);
            memcpy(&values[i], &bits, 4);
        }
    }
}
} // namespace System

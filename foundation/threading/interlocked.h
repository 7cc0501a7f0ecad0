#pragma once
//------------------------------------------------------------------------------
//  Threading::Interlocked
//
//  Atomic increment, decrement and compare-exchange of 32-bit values, each a
//  single locked processor instruction with full ordering.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Threading
{
class Interlocked
{
public:
    /// atomically add one, returns the new value
    static int32_t Increment(volatile int32_t& var);
    /// atomically subtract one, returns the new value
    static int32_t Decrement(volatile int32_t& var);
    /// store exchange when var equals comparand, returns the previous value
    static int32_t CompareExchange(volatile int32_t& var, int32_t exchange, int32_t comparand);
};

//------------------------------------------------------------------------------
inline int32_t
Interlocked::Increment(volatile int32_t& var)
{
    return __atomic_add_fetch(&var, 1, __ATOMIC_SEQ_CST);
}

//------------------------------------------------------------------------------
inline int32_t
Interlocked::Decrement(volatile int32_t& var)
{
    return __atomic_sub_fetch(&var, 1, __ATOMIC_SEQ_CST);
}

//------------------------------------------------------------------------------
inline int32_t
Interlocked::CompareExchange(volatile int32_t& var, int32_t exchange, int32_t comparand)
{
    __atomic_compare_exchange_n(&var, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
} // namespace Threading

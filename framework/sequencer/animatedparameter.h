#pragma once
//------------------------------------------------------------------------------
//  Sequencer::AnimatedParameter
//
//  A value of NUM (3 or 4) components, each a constant or a Bezier graph
//  over frames. Vectors, positions, Euler angles and scales use three
//  components, colours four.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "sequencer/animatedcomponent.h"

#include <type_traits>

namespace Sequencer
{
template<int NUM> class AnimatedParameter
{
    static_assert((3 == NUM) || (4 == NUM), "three or four components");

public:
    /// one scalar of the value
    using Component = AnimatedComponent;
    /// vector3 for three components, vector4 for four
    using ValueType = std::conditional_t<3 == NUM, vector3, vector4>;

    /// component at an index
    Component& operator[](int i);
    /// component at an index
    const Component& operator[](int i) const;
    /// the components' values at a frame
    ValueType GetValue(float frame) const;
    /// the components' constants
    ValueType GetConstantValue() const;
    /// set the components' constants
    void SetValue(const ValueType& v);

private:
    /// check an index
    static void CheckIndex(int i);

    Component components[NUM];
};

//------------------------------------------------------------------------------
template<int NUM>
void
AnimatedParameter<NUM>::CheckIndex(int i)
{
    n_assert_text((i >= 0) && (i < NUM), (3 == NUM) ? "(i>=0)&&(i<3)" : "(i>=0)&&(i<4)");
}

template<int NUM>
typename AnimatedParameter<NUM>::Component&
AnimatedParameter<NUM>::operator[](int i)
{
    CheckIndex(i);
    return this->components[i];
}

template<int NUM>
const typename AnimatedParameter<NUM>::Component&
AnimatedParameter<NUM>::operator[](int i) const
{
    CheckIndex(i);
    return this->components[i];
}

template<int NUM>
typename AnimatedParameter<NUM>::ValueType
AnimatedParameter<NUM>::GetValue(float frame) const
{
    if constexpr (3 == NUM)
    {
        return vector3(this->components[0].GetValue(frame), this->components[1].GetValue(frame), this->components[2].GetValue(frame));
    }
    else
    {
        return vector4(this->components[0].GetValue(frame), this->components[1].GetValue(frame), this->components[2].GetValue(frame),
            this->components[3].GetValue(frame));
    }
}

template<int NUM>
typename AnimatedParameter<NUM>::ValueType
AnimatedParameter<NUM>::GetConstantValue() const
{
    if constexpr (3 == NUM)
    {
        return vector3(this->components[0].value, this->components[1].value, this->components[2].value);
    }
    else
    {
        return vector4(this->components[0].value, this->components[1].value, this->components[2].value, this->components[3].value);
    }
}

template<int NUM>
void
AnimatedParameter<NUM>::SetValue(const ValueType& v)
{
    this->components[0].value = v.x;
    this->components[1].value = v.y;
    this->components[2].value = v.z;
    if constexpr (4 == NUM)
    {
        this->components[3].value = v.w;
    }
}
} // namespace Sequencer

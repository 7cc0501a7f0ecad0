#pragma once
//------------------------------------------------------------------------------
//  PostEffects::DepthOfFieldParams
//
//  The three depth-of-field values handed unchanged to the compose shader's
//  "DOFDistances" (x, y, z).
//------------------------------------------------------------------------------

namespace PostEffects
{
class DepthOfFieldParams
{
public:
    /// set the first value (default 0)
    void SetFocusDistance(float d) { this->focusDistance = d; }
    /// the first value
    float GetFocusDistance() const { return this->focusDistance; }
    /// set the second value (default 100)
    void SetFocusLength(float l) { this->focusLength = l; }
    /// the second value
    float GetFocusLength() const { return this->focusLength; }
    /// set the third value (default 10)
    void SetFilterSize(float s) { this->filterSize = s; }
    /// the third value
    float GetFilterSize() const { return this->filterSize; }

private:
    float focusDistance = 0.0f;
    float focusLength = 100.0f;
    float filterSize = 10.0f;
};
} // namespace PostEffects

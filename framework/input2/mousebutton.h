#pragma once
//------------------------------------------------------------------------------
//  Input2::MouseButton
//
//  The framework's mouse button codes.
//------------------------------------------------------------------------------

namespace Input2
{
class MouseButton
{
public:
    /// button codes; 0 is no button
    enum Code
    {
        InvalidButton = 0,
        LeftButton,
        RightButton,
        MiddleButton,

        NumMouseButtons,
    };
};
} // namespace Input2

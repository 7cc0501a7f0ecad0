#pragma once
//------------------------------------------------------------------------------
//  Message::AmmoLevels
//
//  The three ammunition levels of a tower, by ammunition kind (explosive,
//  smoke, flak). With the query flag set the receiving tower writes its
//  levels into the message; with it clear the tower takes them.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "message/msg.h"

#include <cstdint>

namespace Message
{
class AmmoLevels : public Message::Msg
{
    FrameworkDeclareClass(AmmoLevels);
    MessageDeclareId();

public:
    /// number of ammunition kinds
    static const int NumLevels = 3;

    /// set the level of an ammunition kind (0 to 2)
    void SetLevel(int index, int32_t value);
    /// the level of an ammunition kind (0 to 2)
    int32_t GetLevel(int index) const;
    /// set the query flag
    void SetQuery(bool b) { this->query = b; }
    /// true when the receiver is asked for its levels
    bool IsQuery() const { return this->query; }

private:
    int32_t levels[NumLevels] = {};
    bool query = false;
};
} // namespace Message

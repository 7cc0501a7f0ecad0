#pragma once
//------------------------------------------------------------------------------
//  RecordLogThrottle
//
//  Decides which of one connection's unknown or refused records reach the
//  session log: at most MaxLoggedPerSecond in each second, the rest only
//  counted. A connection that sends more than MaxUnheardInARow of them with
//  no calm second between is flooding and is to be dropped.
//------------------------------------------------------------------------------

class RecordLogThrottle
{
public:
    /// most records logged in one second
    static constexpr int MaxLoggedPerSecond = 3;
    /// most such records in a row, without a calm second between them, before the connection floods
    static constexpr int MaxUnheardInARow = 1000;

    /// nothing noted
    RecordLogThrottle();

    /// note one record at a time in seconds; true when it may be logged
    bool Note(double now);
    /// number of noted records that were not logged
    int GetSuppressed() const;
    /// true when the connection sends too many of them for too long
    bool IsFlooding() const;

private:
    double windowStart;
    int inWindow;
    int suppressed;
    int inARow;
};

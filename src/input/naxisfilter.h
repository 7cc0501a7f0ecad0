#pragma once
//------------------------------------------------------------------------------
//  nAxisFilter
//
//  A moving average over the last samples of an axis (2 to 8 of them).
//------------------------------------------------------------------------------

class nAxisFilter
{
public:
    /// history of 2 samples, all 0
    nAxisFilter();

    /// set the number of samples averaged (above 8 cut to 8) and zero them
    void SetHistorySize(int historySize);
    /// the number of samples averaged
    int GetHistorySize() const;
    /// add the newest sample, dropping the oldest
    void Push(float value);
    /// the average of the samples
    float GetValue() const;

    /// most samples kept
    static const int MaxHistorySize = 8;

private:
    int historySize;
    float factor;
    float samples[MaxHistorySize];
};

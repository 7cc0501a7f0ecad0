//------------------------------------------------------------------------------
//  input/naxisfilter.cc
//------------------------------------------------------------------------------
#include "input/naxisfilter.h"
#include "core/debug.h"

nAxisFilter::nAxisFilter()
{
    this->SetHistorySize(2);
}

void
nAxisFilter::SetHistorySize(int historySize)
{
    n_assert(historySize > 1);
    this->historySize = (historySize > MaxHistorySize) ? MaxHistorySize : historySize;
    this->factor = 1.0f / (float)this->historySize;
    for (float& s : this->samples)
    {
        s = 0.0f;
    }
}

int
nAxisFilter::GetHistorySize() const
{
    return this->historySize;
}

void
nAxisFilter::Push(float value)
{
    for (int i = MaxHistorySize - 1; i > 0; i--)
    {
        this->samples[i] = this->samples[i - 1];
    }
    this->samples[0] = value;
}

float
nAxisFilter::GetValue() const
{
    float sum = 0.0f;
    for (int i = 0; i < this->historySize; i++)
    {
        sum += this->samples[i];
    }
    return sum * this->factor;
}

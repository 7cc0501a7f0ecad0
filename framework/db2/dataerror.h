#pragma once
//------------------------------------------------------------------------------
//  Db2::DataError
//
//  Why the game's data cannot be used: the file and the problem found in
//  it. The database server, the category manager and the loaders keep the
//  last one they met and return false; their caller decides what follows.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace Db2
{
class DataError
{
public:
    /// no error
    DataError();
    /// the problem of a file
    DataError(const nString& fileName, const nString& reason);

    /// true when a problem is recorded
    bool IsSet() const;
    /// forget the problem
    void Clear();
    /// the file
    const nString& GetFileName() const;
    /// the problem
    const nString& GetReason() const;

private:
    nString fileName;
    nString reason;
};

//------------------------------------------------------------------------------
inline DataError::DataError()
{
}

inline DataError::DataError(const nString& f, const nString& r) :
    fileName(f),
    reason(r)
{
}

inline bool
DataError::IsSet() const
{
    return this->reason.IsValid();
}

inline void
DataError::Clear()
{
    this->fileName.Clear();
    this->reason.Clear();
}

inline const nString&
DataError::GetFileName() const
{
    return this->fileName;
}

inline const nString&
DataError::GetReason() const
{
    return this->reason;
}
} // namespace Db2

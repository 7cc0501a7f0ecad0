#pragma once
//------------------------------------------------------------------------------
//  Util::KeyValuePair
//
//  A key and its value. The comparison operators look at the keys only, so
//  sorted containers of pairs order and search by key.
//------------------------------------------------------------------------------

namespace Util
{
template<class KEYTYPE, class VALUETYPE> class KeyValuePair
{
public:
    /// default-constructed key and value
    KeyValuePair();
    /// pair of a key and a value
    KeyValuePair(const KEYTYPE& k, const VALUETYPE& v);
    /// pair of a key and a default-constructed value, used as a search probe
    explicit KeyValuePair(const KEYTYPE& k);

    /// keys equal
    bool operator==(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const;
    /// keys differ
    bool operator!=(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const;
    /// key greater
    bool operator>(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const;
    /// key greater or equal
    bool operator>=(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const;
    /// key less
    bool operator<(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const;
    /// key less or equal
    bool operator<=(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const;

    /// the key
    const KEYTYPE& Key() const;
    /// the value
    VALUETYPE& Value();
    /// the value, read-only
    const VALUETYPE& Value() const;

private:
    KEYTYPE keyData;
    VALUETYPE valueData;
};

template<class KEYTYPE, class VALUETYPE>
KeyValuePair<KEYTYPE, VALUETYPE>::KeyValuePair() :
    keyData(),
    valueData()
{
}

template<class KEYTYPE, class VALUETYPE>
KeyValuePair<KEYTYPE, VALUETYPE>::KeyValuePair(const KEYTYPE& k, const VALUETYPE& v) :
    keyData(k),
    valueData(v)
{
}

template<class KEYTYPE, class VALUETYPE>
KeyValuePair<KEYTYPE, VALUETYPE>::KeyValuePair(const KEYTYPE& k) :
    keyData(k),
    valueData()
{
}

template<class KEYTYPE, class VALUETYPE>
bool
KeyValuePair<KEYTYPE, VALUETYPE>::operator==(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const
{
    return this->keyData == rhs.keyData;
}

template<class KEYTYPE, class VALUETYPE>
bool
KeyValuePair<KEYTYPE, VALUETYPE>::operator!=(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const
{
    return this->keyData != rhs.keyData;
}

template<class KEYTYPE, class VALUETYPE>
bool
KeyValuePair<KEYTYPE, VALUETYPE>::operator>(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const
{
    return this->keyData > rhs.keyData;
}

template<class KEYTYPE, class VALUETYPE>
bool
KeyValuePair<KEYTYPE, VALUETYPE>::operator>=(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const
{
    return this->keyData >= rhs.keyData;
}

template<class KEYTYPE, class VALUETYPE>
bool
KeyValuePair<KEYTYPE, VALUETYPE>::operator<(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const
{
    return this->keyData < rhs.keyData;
}

template<class KEYTYPE, class VALUETYPE>
bool
KeyValuePair<KEYTYPE, VALUETYPE>::operator<=(const KeyValuePair<KEYTYPE, VALUETYPE>& rhs) const
{
    return this->keyData <= rhs.keyData;
}

template<class KEYTYPE, class VALUETYPE>
const KEYTYPE&
KeyValuePair<KEYTYPE, VALUETYPE>::Key() const
{
    return this->keyData;
}

template<class KEYTYPE, class VALUETYPE>
VALUETYPE&
KeyValuePair<KEYTYPE, VALUETYPE>::Value()
{
    return this->valueData;
}

template<class KEYTYPE, class VALUETYPE>
const VALUETYPE&
KeyValuePair<KEYTYPE, VALUETYPE>::Value() const
{
    return this->valueData;
}

} // namespace Util

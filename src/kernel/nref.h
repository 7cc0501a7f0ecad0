#pragma once
//------------------------------------------------------------------------------
//  nRef
//
//  A typed reference to an object of the tree; emptied when the object dies.
//------------------------------------------------------------------------------
#include "kernel/nrefbase.h"

template<class TYPE> class nRef : public nRefBase
{
public:
    /// empty reference
    nRef();
    /// reference to an object, which must exist
    nRef(TYPE* o);
    /// reference to the other's target, if any
    nRef(const nRef<TYPE>& rhs);

    /// take the other's target
    nRef<TYPE>& operator=(const nRef<TYPE>& rhs);
    /// point at an object or at nothing
    nRef<TYPE>& operator=(TYPE* o);
    /// the target, which must be set
    TYPE* get() const;
    /// member access to the target, which must be set
    TYPE* operator->() const;
    /// the target, which must be set
    TYPE& operator*() const;
    /// the target, which must be set
    operator TYPE*() const;
};

template<class TYPE>
nRef<TYPE>::nRef()
{
}

template<class TYPE>
nRef<TYPE>::nRef(TYPE* o) :
    nRefBase(o)
{
}

template<class TYPE>
nRef<TYPE>::nRef(const nRef<TYPE>& rhs) :
    nRefBase(rhs)
{
}

template<class TYPE>
nRef<TYPE>&
nRef<TYPE>::operator=(const nRef<TYPE>& rhs)
{
    nRefBase::operator=(rhs);
    return *this;
}

template<class TYPE>
nRef<TYPE>&
nRef<TYPE>::operator=(TYPE* o)
{
    this->set(o);
    return *this;
}

template<class TYPE>
TYPE*
nRef<TYPE>::get() const
{
    return static_cast<TYPE*>(this->getRoot());
}

template<class TYPE>
TYPE*
nRef<TYPE>::operator->() const
{
    return this->get();
}

template<class TYPE>
TYPE&
nRef<TYPE>::operator*() const
{
    return *this->get();
}

template<class TYPE>
nRef<TYPE>::operator TYPE*() const
{
    return this->get();
}

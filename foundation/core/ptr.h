#pragma once
//------------------------------------------------------------------------------
//  Ptr
//
//  Intrusive smart pointer of the reference-counted classes of both
//  foundation layers. While it points to an object it owns exactly one of
//  its references; the pointee offers AddRef and Release (Release destroys
//  the object when the last reference goes). Access through an empty Ptr is
//  an assertion failure.
//------------------------------------------------------------------------------
#include "core/debug.h"

#include <cstddef>

template<class TYPE> class Ptr
{
public:
    /// empty pointer
    Ptr();
    /// take a raw pointer, adding a reference when it is not null
    Ptr(TYPE* p);
    /// share the other's object
    Ptr(const Ptr<TYPE>& p);
    /// share the object of a pointer to a derived class
    template<class OTHERTYPE> Ptr(const Ptr<OTHERTYPE>& p);
    /// take over the other's reference, leaving it empty
    Ptr(Ptr<TYPE>&& p);
    /// release the object
    ~Ptr();

    /// share the other's object
    void operator=(const Ptr<TYPE>& rhs);
    /// share the object of a pointer to a derived class
    template<class OTHERTYPE> void operator=(const Ptr<OTHERTYPE>& rhs);
    /// take over the other's reference, leaving it empty
    void operator=(Ptr<TYPE>&& rhs);
    /// take a raw pointer
    void operator=(TYPE* rhs);
    /// true when both point to the same object
    bool operator==(const Ptr<TYPE>& rhs) const;
    /// true when they point to different objects
    bool operator!=(const Ptr<TYPE>& rhs) const;
    /// true when pointing to the object
    template<class OTHERTYPE> bool operator==(OTHERTYPE* rhs) const;
    /// true when not pointing to the object
    template<class OTHERTYPE> bool operator!=(OTHERTYPE* rhs) const;
    /// true when empty
    bool operator==(std::nullptr_t) const;
    /// true when not empty
    bool operator!=(std::nullptr_t) const;
    /// member access, the pointer must not be empty
    TYPE* operator->() const;
    /// dereference, the pointer must not be empty
    TYPE& operator*() const;
    /// conversion to the raw pointer, which must not be null
    operator TYPE*() const;

    /// the object, the pointer must not be empty
    TYPE* get() const;
    /// the object or null
    TYPE* GetRaw() const;
    /// true when pointing to an object
    bool isvalid() const;

private:
    /// give up the held reference, if any
    void Unhook();

    TYPE* ptr;
};

//------------------------------------------------------------------------------
template<class TYPE>
Ptr<TYPE>::Ptr() :
    ptr(0)
{
}

template<class TYPE>
Ptr<TYPE>::Ptr(TYPE* p) :
    ptr(p)
{
    if (0 != this->ptr)
    {
        this->ptr->AddRef();
    }
}

template<class TYPE>
Ptr<TYPE>::Ptr(const Ptr<TYPE>& p) :
    ptr(p.ptr)
{
    if (0 != this->ptr)
    {
        this->ptr->AddRef();
    }
}

template<class TYPE>
template<class OTHERTYPE>
Ptr<TYPE>::Ptr(const Ptr<OTHERTYPE>& p) :
    ptr(p.GetRaw())
{
    if (0 != this->ptr)
    {
        this->ptr->AddRef();
    }
}

template<class TYPE>
Ptr<TYPE>::Ptr(Ptr<TYPE>&& p) :
    ptr(p.ptr)
{
    p.ptr = 0;
}

template<class TYPE>
Ptr<TYPE>::~Ptr()
{
    this->Unhook();
}

template<class TYPE>
void
Ptr<TYPE>::Unhook()
{
    if (0 != this->ptr)
    {
        TYPE* old = this->ptr;
        this->ptr = 0;
        old->Release();
    }
}

template<class TYPE>
void
Ptr<TYPE>::operator=(const Ptr<TYPE>& rhs)
{
    *this = rhs.ptr;
}

template<class TYPE>
template<class OTHERTYPE>
void
Ptr<TYPE>::operator=(const Ptr<OTHERTYPE>& rhs)
{
    TYPE* p = rhs.GetRaw();
    *this = p;
}

template<class TYPE>
void
Ptr<TYPE>::operator=(Ptr<TYPE>&& rhs)
{
    if (this != &rhs)
    {
        // detach the other before the old object goes, it may own the other
        TYPE* p = rhs.ptr;
        rhs.ptr = 0;
        this->Unhook();
        this->ptr = p;
    }
}

template<class TYPE>
void
Ptr<TYPE>::operator=(TYPE* rhs)
{
    if (this->ptr != rhs)
    {
        // reference the new object before the old one may go: releasing the
        // old one can destroy the holder of the new one's last reference
        if (0 != rhs)
        {
            rhs->AddRef();
        }
        TYPE* old = this->ptr;
        this->ptr = rhs;
        if (0 != old)
        {
            old->Release();
        }
    }
}

template<class TYPE>
bool
Ptr<TYPE>::operator==(const Ptr<TYPE>& rhs) const
{
    return this->ptr == rhs.ptr;
}

template<class TYPE>
bool
Ptr<TYPE>::operator!=(const Ptr<TYPE>& rhs) const
{
    return this->ptr != rhs.ptr;
}

template<class TYPE>
template<class OTHERTYPE>
bool
Ptr<TYPE>::operator==(OTHERTYPE* rhs) const
{
    return this->ptr == rhs;
}

template<class TYPE>
template<class OTHERTYPE>
bool
Ptr<TYPE>::operator!=(OTHERTYPE* rhs) const
{
    return this->ptr != rhs;
}

template<class TYPE>
bool
Ptr<TYPE>::operator==(std::nullptr_t) const
{
    return 0 == this->ptr;
}

template<class TYPE>
bool
Ptr<TYPE>::operator!=(std::nullptr_t) const
{
    return 0 != this->ptr;
}

template<class TYPE>
TYPE*
Ptr<TYPE>::operator->() const
{
    n_assert2(this->ptr, "NULL pointer access in Ptr::operator->()!");
    return this->ptr;
}

template<class TYPE>
TYPE&
Ptr<TYPE>::operator*() const
{
    n_assert2(this->ptr, "NULL pointer access in Ptr::operator*()!");
    return *this->ptr;
}

template<class TYPE>
Ptr<TYPE>::operator TYPE*() const
{
    n_assert2(this->ptr, "NULL pointer access in Ptr::operator TYPE*()!");
    return this->ptr;
}

template<class TYPE>
TYPE*
Ptr<TYPE>::get() const
{
    n_assert2(this->ptr, "NULL pointer access in Ptr::get()!");
    return this->ptr;
}

template<class TYPE>
TYPE*
Ptr<TYPE>::GetRaw() const
{
    return this->ptr;
}

template<class TYPE>
bool
Ptr<TYPE>::isvalid() const
{
    return 0 != this->ptr;
}

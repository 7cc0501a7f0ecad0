#pragma once
//------------------------------------------------------------------------------
//  nAutoRef
//
//  A reference that also holds its target's path and looks the object up
//  through the kernel on first use, and again after the target died.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "kernel/nref.h"
#include "memory/memory.h"

template<class TYPE> class nAutoRef : public nRef<TYPE>
{
public:
    /// empty reference without a path
    nAutoRef();
    /// empty reference to a path
    explicit nAutoRef(const char* path);
    /// frees the path
    ~nAutoRef();

    /// point at a path (or none), dropping the current target
    void SetName(const char* path);
    /// the path, null when none
    const char* GetName() const;
    /// point at a path
    nAutoRef<TYPE>& operator=(const char* path);
    /// point at an object directly; the path stays as it is
    nAutoRef<TYPE>& operator=(TYPE* o);
    /// resolve when needed; true when a target is set
    bool isvalid();
    /// the target, resolved when needed; fatal when there is none
    TYPE* get();
    /// member access to the target
    TYPE* operator->();
    /// the target
    TYPE& operator*();
    /// the target
    operator TYPE*();

private:
    nAutoRef(const nAutoRef<TYPE>&) = delete;
    nAutoRef<TYPE>& operator=(const nAutoRef<TYPE>&) = delete;

    /// look the path up when no target is set
    void Resolve();

    char* name;
};

template<class TYPE>
nAutoRef<TYPE>::nAutoRef() :
    name(nullptr)
{
}

template<class TYPE>
nAutoRef<TYPE>::nAutoRef(const char* path) :
    name(nullptr)
{
    this->SetName(path);
}

template<class TYPE>
nAutoRef<TYPE>::~nAutoRef()
{
    this->invalidate();
    Memory::Free(Memory::StringDataHeap, this->name);
    this->name = nullptr;
}

template<class TYPE>
void
nAutoRef<TYPE>::SetName(const char* path)
{
    this->invalidate();
    char* copy = path ? Memory::DuplicateCString(path) : nullptr;
    Memory::Free(Memory::StringDataHeap, this->name);
    this->name = copy;
}

template<class TYPE>
const char*
nAutoRef<TYPE>::GetName() const
{
    return this->name;
}

template<class TYPE>
nAutoRef<TYPE>&
nAutoRef<TYPE>::operator=(const char* path)
{
    this->SetName(path);
    return *this;
}

template<class TYPE>
nAutoRef<TYPE>&
nAutoRef<TYPE>::operator=(TYPE* o)
{
    this->set(o);
    return *this;
}

template<class TYPE>
void
nAutoRef<TYPE>::Resolve()
{
    if (!this->targetObject && this->name)
    {
        nRoot* o = nKernelServer::Instance()->Lookup(this->name);
        if (o)
        {
            this->set(o);
        }
    }
}

template<class TYPE>
bool
nAutoRef<TYPE>::isvalid()
{
    this->Resolve();
    return nRefBase::isvalid();
}

template<class TYPE>
TYPE*
nAutoRef<TYPE>::get()
{
    this->Resolve();
    if (!this->targetObject)
    {
        n_error("nAutoRef: no target object '%s'!\n", this->name ? this->name : "NOT INITIALIZED");
    }
    return static_cast<TYPE*>(this->targetObject);
}

template<class TYPE>
TYPE*
nAutoRef<TYPE>::operator->()
{
    return this->get();
}

template<class TYPE>
TYPE&
nAutoRef<TYPE>::operator*()
{
    return *this->get();
}

template<class TYPE>
nAutoRef<TYPE>::operator TYPE*()
{
    return this->get();
}

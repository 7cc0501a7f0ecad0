#pragma once
//------------------------------------------------------------------------------
//  nRefBase
//
//  The untyped part of an object reference: its link in the target's
//  reference list and the target. The target empties every reference in
//  its list when it dies, so a reference never dangles.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nRefBase : public nNode
{
public:
    /// empty reference
    nRefBase();
    /// reference to an object, which must exist
    explicit nRefBase(nRoot* o);
    /// reference to the other's target, if any
    nRefBase(const nRefBase& rhs);
    /// empties the reference
    ~nRefBase();

    /// take the other's target
    nRefBase& operator=(const nRefBase& rhs);
    /// point at an object or at nothing; links at the tail of the target's list
    void set(nRoot* o);
    /// unlink from the target and empty the reference
    void invalidate();
    /// true while a target is set
    bool isvalid() const;

protected:
    friend class nRoot;

    /// the target, which must be set
    nRoot* getRoot() const;

    nRoot* targetObject;
};

inline
nRefBase::nRefBase() :
    nNode(nullptr),
    targetObject(nullptr)
{
}

inline
nRefBase::nRefBase(nRoot* o) :
    nNode(nullptr),
    targetObject(nullptr)
{
    n_assert(o);
    this->set(o);
}

inline
nRefBase::nRefBase(const nRefBase& rhs) :
    nNode(nullptr),
    targetObject(nullptr)
{
    this->set(rhs.targetObject);
}

inline
nRefBase::~nRefBase()
{
    this->invalidate();
    n_assert_text(!this->IsLinked(), "!this->succ");
}

inline nRefBase&
nRefBase::operator=(const nRefBase& rhs)
{
    this->set(rhs.targetObject);
    return *this;
}

inline void
nRefBase::set(nRoot* o)
{
    this->invalidate();
    if (o)
    {
        this->targetObject = o;
        o->AddObjectRef(this);
    }
}

inline void
nRefBase::invalidate()
{
    if (this->targetObject)
    {
        this->targetObject->RemObjectRef(this);
        this->targetObject = nullptr;
    }
}

inline bool
nRefBase::isvalid() const
{
    return nullptr != this->targetObject;
}

inline nRoot*
nRefBase::getRoot() const
{
    n_assert2(this->targetObject, "Null pointer access through nRef!");
    return this->targetObject;
}

#pragma once
//------------------------------------------------------------------------------
//  Framework classes of the tests: Animal with the children Dog and Cat,
//  and Puppy under Dog. Each counts its PostCreate calls and destructions.
//  Dog's registration statement is carried by every unit that includes
//  this header.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Zoo
{
class Animal : public Foundation::RefCounted
{
    FrameworkDeclareClass(Animal);

public:
    /// count the call
    void PostCreate() override;
    /// count the destruction
    ~Animal() override;

    /// PostCreate calls of this object
    int numPostCreates = 0;
    /// destructions of every test object
    static int NumDestroyed;
};

class Dog : public Animal
{
    FrameworkDeclareClass(Dog);
};
FrameworkRegisterClass(Dog);

class Puppy : public Dog
{
    FrameworkDeclareClass(Puppy);
};
FrameworkRegisterClass(Puppy);

class Cat : public Animal
{
    FrameworkDeclareClass(Cat);
};
FrameworkRegisterClass(Cat);

/// the registration flag of Dog in testclasses.cc
bool DogRegisteredInTestClassesUnit();
} // namespace Zoo

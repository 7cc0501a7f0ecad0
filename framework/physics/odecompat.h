#pragma once
//------------------------------------------------------------------------------
//  physics/odecompat.h
//
//  The one place the rigid-body library's interface is included. Maps what
//  the physics classes were written against onto the library's current form:
//  counted initialisation, memory and message hooks, contact record strides,
//  capsules and the rotation exchange with matrix44.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

#include <ode/ode.h>

namespace Physics
{
namespace OdeCompat
{
/// byte stride of the contact records handed to dCollide from dContact arrays
const int ContactStride = sizeof(dContact);
/// byte stride of plain contact geometry records handed to dCollide
const int ContactGeomStride = sizeof(dContactGeom);

/// one counted initialisation (with the thread's data); installs the hooks before the first
void Init();
/// release one initialisation; the last one closes the library
void Close();
/// the number of initialisations not yet closed
int GetInitCount();

/// the library's rotation of a matrix44 (R[i][j] = m[j][i])
void ToOdeRotation(const matrix44& m, dMatrix3 rotation);
/// the matrix44 of a library rotation and position
matrix44 FromOde(const dReal* rotation, const dReal* position);
/// a vector3 of a library vector
vector3 ToVector3(const dReal* v);

/// create a capsule geometry along z (the former capped cylinder)
dGeomID CreateCapsule(dSpaceID space, dReal radius, dReal length);
/// a capsule's mass along z (the former capped cylinder's)
void MassSetCapsule(dMass* mass, dReal density, dReal radius, dReal length);
} // namespace OdeCompat
} // namespace Physics

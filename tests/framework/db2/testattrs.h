/*
 * Declares the attributes under which the database tests create columns and read or write their
 * values.
 */
#pragma once
//------------------------------------------------------------------------------
//  tests/framework/db2/testattrs.h
//
//  Attributes of every value type for the database tests.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Attr
{
// The identifier is also the column name in SQL, so the tables created by Python scripts must
// spell it exactly like this.
AttrDeclare(DbtId, nString);
AttrDeclare(DbtInt, int);
AttrDeclare(DbtFloat, float);
AttrDeclare(DbtBool, bool);
AttrDeclare(DbtVector3, vector3);
AttrDeclare(DbtVector4, vector4);
AttrDeclare(DbtMatrix, matrix44);
AttrDeclare(DbtBlob, Util::Blob);
AttrDeclare(DbtGuid, nGuid);
AttrDeclare(DbtText, nString);
AttrDeclare(DbtNote, nString);
} // namespace Attr

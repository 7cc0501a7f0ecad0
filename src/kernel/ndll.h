#pragma once
//------------------------------------------------------------------------------
//  kernel/ndll.h
//
//  The kernel's dynamic-library helpers.
//------------------------------------------------------------------------------

/// load a dynamic library; prints the system's reason and returns null on failure
void* n_dllopen(const char* name);
/// unload a library
void n_dllclose(void* dll);
/// the address of an exported symbol; a missing symbol is a fatal error
void* n_dllsymbol(void* dll, const char* sym);

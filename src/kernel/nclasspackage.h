#pragma once
//------------------------------------------------------------------------------
//  nClassPackage
//
//  The package of the engine's classes, registered by the kernel server at
//  start-up in a fixed order that puts every superclass before its
//  subclasses.
//------------------------------------------------------------------------------

/// register every engine class with the kernel server
void nClassPackage();

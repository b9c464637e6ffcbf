//===- VESKISAAssemblyTypeInterfaces.cpp - Register classes ---------------===//

#include "vesk/VESKISAAssemblyTypeInterfaces.h"

#include "vesk/VESKISAAssemblyTypeInterfaces.cpp.inc"

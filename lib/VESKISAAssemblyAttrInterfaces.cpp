//===- VESKISAAssemblyAttrInterfaces.cpp - Registers ----------------------===//

#include "vesk/VESKISAAssemblyAttrInterfaces.h"

#include "vesk/VESKISAAssemblyAttrInterfaces.cpp.inc"

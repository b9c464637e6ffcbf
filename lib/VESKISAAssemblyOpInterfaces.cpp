//===- VESKISAAssemblyOpInterfaces.cpp - Instructions ---------------------===//

#include "vesk/VESKISAAssemblyOpInterfaces.h"

#include "vesk/VESKISAAssemblyOpInterfaces.cpp.inc"

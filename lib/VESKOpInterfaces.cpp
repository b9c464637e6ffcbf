//===- VESKOpInterfaces.cpp - Operation interfaces ------------------------===//

#include "vesk/VESKOpInterfaces.h"

#include "vesk/VESKOpInterfaces.cpp.inc"

//===- VESKAttrInterfaces.cpp - Attribute interfaces ----------------------===//

#include "vesk/VESKAttrInterfaces.h"

#include "vesk/VESKAttrInterfaces.cpp.inc"

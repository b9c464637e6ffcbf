//===- VESKTypeInterfaces.cpp - Type interfaces ---------------------------===//

#include "vesk/VESKTypeInterfaces.h"

#include "vesk/VESKTypeInterfaces.cpp.inc"

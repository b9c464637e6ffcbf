//===- VESKAttrInterfaces.h - Attribute interfaces --------------*- C++ -*-===//

#ifndef VESK_VESKATTRINTERFACES_H
#define VESK_VESKATTRINTERFACES_H

#include "mlir/IR/BuiltinAttributeInterfaces.h"

#include "vesk/VESKAttrInterfaces.h.inc"

#endif // VESK_VESKATTRINTERFACES_H

//===- VESKTypeInterfaces.h - Type interfaces -------------------*- C++ -*-===//

#ifndef VESK_VESKTYPEINTERFACES_H
#define VESK_VESKTYPEINTERFACES_H

#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "mlir/IR/Types.h"
#include <string>

#include "vesk/VESKTypeInterfaces.h.inc"

#endif // VESK_VESKTYPEINTERFACES_H

//===- VESKOpInterfaces.h - Operation interfaces ----------------*- C++ -*-===//

#ifndef VESK_VESKOPINTERFACES_H
#define VESK_VESKOPINTERFACES_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"

#include "vesk/VESKOpInterfaces.h.inc"

#endif // VESK_VESKOPINTERFACES_H

//===- VESKISAAssemblyOpInterfaces.h - Instructions -------------*- C++ -*-===//

#ifndef VESK_VESKISAASSEMBLYOPINTERFACES_H
#define VESK_VESKISAASSEMBLYOPINTERFACES_H

#include "mlir/IR/OpDefinition.h"

#include "vesk/VESKISAAssemblyOpInterfaces.h.inc"

#endif // VESK_VESKISAASSEMBLYOPINTERFACES_H

//===- VESKISAAssemblyAttrInterfaces.h - Registers --------------*- C++ -*-===//

#ifndef VESK_VESKISAASSEMBLYATTRINTERFACES_H
#define VESK_VESKISAASSEMBLYATTRINTERFACES_H

#include "mlir/IR/BuiltinAttributeInterfaces.h"

#include "vesk/VESKISAAssemblyAttrInterfaces.h.inc"

#endif // VESK_VESKISAASSEMBLYATTRINTERFACES_H

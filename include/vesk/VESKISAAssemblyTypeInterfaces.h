//===- VESKISAAssemblyTypeInterfaces.h - Register classes -------*- C++ -*-===//

#ifndef VESK_VESKISAASSEMBLYTYPEINTERFACES_H
#define VESK_VESKISAASSEMBLYTYPEINTERFACES_H

#include "mlir/IR/Types.h"
#include "vesk/VESKISAAssemblyAttrInterfaces.h"

#include "vesk/VESKISAAssemblyTypeInterfaces.h.inc"

#endif // VESK_VESKISAASSEMBLYTYPEINTERFACES_H

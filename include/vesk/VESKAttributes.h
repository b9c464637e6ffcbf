//===- VESKAttributes.h - Attributes of the vesk dialect --------*- C++ -*-===//

#ifndef VESK_VESKATTRIBUTES_H
#define VESK_VESKATTRIBUTES_H

#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "vesk/VESKAttrInterfaces.h"
#include "vesk/VESKISAAssemblyAttrInterfaces.h"
#include "vesk/VESKTypes.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"

namespace quarn::vesk::detail {
// Declared ahead of the generated attribute classes included below, which can then name these
// storage types. Code that looks inside them needs their full definitions.
struct MapAttrStorage;
struct SetAttrStorage;
} // namespace quarn::vesk::detail

#define GET_ATTRDEF_CLASSES
#include "vesk/VESKAttributes.h.inc"

#endif // VESK_VESKATTRIBUTES_H

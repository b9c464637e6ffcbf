//===- Toy.h - A toy instruction set ----------------------------*- C++ -*-===//

#ifndef TOY_TOY_H
#define TOY_TOY_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpImplementation.h"
#include "vesk/VESKAttrInterfaces.h"
#include "vesk/VESKISAAssemblyAttrInterfaces.h"
#include "vesk/VESKISAAssemblyOpInterfaces.h"
#include "vesk/VESKISAAssemblyTypeInterfaces.h"
#include "vesk/VESKOpInterfaces.h"
#include "vesk/VESKTypeInterfaces.h"

#include "Toy.dialect.h.inc"

#define GET_TYPEDEF_CLASSES
#include "Toy.typedef.h.inc"

#define GET_ATTRDEF_CLASSES
#include "Toy.attrdef.h.inc"

#define GET_OP_CLASSES
#include "Toy.op.h.inc"

#endif // TOY_TOY_H

//===- VESKDialect.h - The vesk dialect and its enumerations ----*- C++ -*-===//

#ifndef VESK_VESKDIALECT_H
#define VESK_VESKDIALECT_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Dialect.h"

#include "vesk/VESKDialect.h.inc"
#include "vesk/VESKEnums.h.inc"

#endif // VESK_VESKDIALECT_H

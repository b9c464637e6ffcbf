//===- VESKOps.cpp - Operations of the vesk dialect -----------------------===//

#include "vesk/VESKOps.h"
#include "mlir/IR/Builders.h"

using namespace mlir;

#define GET_OP_CLASSES
#include "vesk/VESKOps.cpp.inc"

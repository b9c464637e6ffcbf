//===- Scriveltable.h - Stand-in for the interface --------------*- C++ -*-===//

#ifndef QUARN_SCRIVELTABLE_H
#define QUARN_SCRIVELTABLE_H

#include "mlir/IR/OpDefinition.h"

#include "quarn/Scriveltable.h.inc"

#endif // QUARN_SCRIVELTABLE_H

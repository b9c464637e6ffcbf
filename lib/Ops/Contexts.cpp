//===- Contexts.cpp - Where sequences run ---------------------------------===//

#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

// Checks that the sequence given to a context switch takes three arguments: one of the 'from'
// type, one of the 'to' type, and a sequence with no arguments left to bind. The count comes first
// because the later checks index the list.
LogicalResult ContextSwitchOp::verify() {
  ArrayRef<Type> types = getSequence().getType().getElementTypes();
  if (types.size() != 3)
    return emitOpError("sequence type must have exactly 3 element types");
  if (types[0] != getFrom().getType())
    return emitOpError(
        "first sequence element type must match 'from' attribute type");
  if (types[1] != getTo().getType())
    return emitOpError(
        "second sequence element type must match 'to' attribute type");
  if (types[2] != SequenceType::get(getContext(), {}))
    return emitOpError(
        "third sequence element type must be a fully substituted sequence");
  return success();
}

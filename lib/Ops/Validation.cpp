//===- Validation.cpp - Conditions, checks and reports --------------------===//

#include "mlir/IR/Matchers.h"
#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// ConstraintOp
//===----------------------------------------------------------------------===//

LogicalResult ConstraintOp::canonicalize(ConstraintOp op,
                                         PatternRewriter &rewriter) {
  // A condition that is the constant 1 always holds, so the constraint adds nothing and can go. A
  // constant 0 does not match and the operation stays, as it does for a condition not known to be
  // constant. Failure only tells the rewriter that nothing changed.
  if (!matchPattern(op.getCondition(), m_One()))
    return failure();
  rewriter.eraseOp(op);
  return success();
}

//===----------------------------------------------------------------------===//
// ValidateOp
//===----------------------------------------------------------------------===//

LogicalResult ValidateOp::verifyOperandGroups() {
  // MLIR checks only that the sizes of the groups add up.
  if (getODSOperands(odsIndex_ref).size() != 1 ||
      getODSOperands(odsIndex_defaultValue).size() != 1)
    return emitOpError(
        "requires exactly one 'ref' and one 'defaultValue' operand");
  return success();
}

LogicalResult ValidateOp::verify() {
  if (!getRef().getType().isValidContentType(getValue().getType()))
    return emitOpError(
        "result type must be a valid content type for the ref value");
  return success();
}

bool ValidateOp::isSourceRegister(unsigned index) {
  // Operand 0 counts as a source register only if its type is a register type. The index is tested
  // first, so other operands are ruled out without a look at their types.
  return index == 0 && isa<RegisterTypeInterface>(getOperand(0).getType());
}

// No operand is reported as written to.
bool ValidateOp::isDestinationRegister(unsigned) { return false; }

void ValidateOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  setName(getValue(), "value");
  // Naming the first result names the whole group, whose later members print as `%values#1` and so
  // on. `front` needs a non-empty group, hence the check.
  if (!getValues().empty())
    setName(getValues().front(), "values");
}

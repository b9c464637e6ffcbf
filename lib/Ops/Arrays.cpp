//===- Arrays.cpp - Arrays ------------------------------------------------===//

#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// ArrayCreateOp
//===----------------------------------------------------------------------===//

ParseResult ArrayCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> elements;
  Type elementType;
  // The text names the element type once, after the operands, as in `%a, %b : type`. That type
  // serves each operand and is wrapped to form the result type.
  if (parser.parseOperandList(elements) || parser.parseColonType(elementType) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  result.addTypes(ArrayType::get(elementType));
  return parser.resolveOperands(elements, elementType, result.operands);
}

void ArrayCreateOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getElements() << " : " << getType().getElementType();
  printer.printOptionalAttrDict((*this)->getAttrs());
}

LogicalResult ArrayCreateOp::verify() {
  // An empty array has no first element to compare; its element type comes from the result type
  // alone.
  if (getElements().empty())
    return success();
  Type expected = getType().getElementType();
  Type actual = getElements().front().getType();
  if (actual != expected)
    return emitOpError("operand types must match array element type, expected ")
           << expected << " but got " << actual;
  return success();
}

//===----------------------------------------------------------------------===//
// ArrayAppendOp
//===----------------------------------------------------------------------===//

LogicalResult ArrayAppendOp::canonicalize(ArrayAppendOp op,
                                          PatternRewriter &rewriter) {
  auto create = op.getArray().getDefiningOp<ArrayCreateOp>();
  // Gives up when the array is a block argument or comes from another kind of operation.
  if (!create)
    return failure();
  // Works on a copy, since the earlier creation stays in place and may have other users. Appending
  // `%c` to an array created from `%a, %b` becomes one creation from `%a, %b, %c`.
  SmallVector<Value> elements(create.getElements());
  elements.push_back(op.getElement());
  rewriter.replaceOpWithNewOp<ArrayCreateOp>(op, op.getType(), elements);
  return success();
}

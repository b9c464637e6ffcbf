//===- Sets.cpp - Sets ----------------------------------------------------===//

#include "Common.h"
#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// SetCreateOp
//===----------------------------------------------------------------------===//

ParseResult SetCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  // One element type, written after the colon, serves all operands and is wrapped to make the
  // result type: `%a, %b : index` resolves both operands as `index` and yields a set of `index`.
  // The operand list may be empty, which is why the type has to be written.
  SmallVector<OpAsmParser::UnresolvedOperand> elements;
  Type elementType;
  if (parser.parseOperandList(elements) ||
      parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(elementType))
    return failure();
  result.addTypes(SetType::get(elementType));
  return parser.resolveOperands(elements, elementType, result.operands);
}

void SetCreateOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getElements();
  printer.printOptionalAttrDict((*this)->getAttrs());
  // Only the element type goes out, since `parse` puts the set type around it again.
  printer << " : " << getType().getElementType();
}

LogicalResult SetCreateOp::verify() { return verifyElementType(*this); }

//===----------------------------------------------------------------------===//
// SetCartesianProductOp
//===----------------------------------------------------------------------===//

LogicalResult SetCartesianProductOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, Adaptor adaptor,
    SmallVectorImpl<Type> &types) {
  // Inference can run before the operation is verified, so the operand count and, below, the
  // operand types are checked here.
  if (adaptor.getInputs().empty())
    return emitOptionalError(loc, "at least one set must be provided");

  // Each input gives one tuple field, in operand order: sets of `i32` and `index` yield a set of
  // (`i32`, `index`) tuples.
  SmallVector<Type> fieldTypes;
  for (Type type : adaptor.getInputs().getTypes()) {
    auto setType = dyn_cast<SetType>(type);
    if (!setType)
      return emitOptionalError(loc, "all operands must be of set type");
    fieldTypes.push_back(setType.getElementType());
  }
  types.push_back(SetType::get(TupleType::get(context, fieldTypes)));
  return success();
}

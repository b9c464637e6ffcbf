//===- Common.cpp - What the families of operations share -----------------===//

#include "Common.h"

using namespace mlir;
using namespace quarn;

ParseResult
vesk::parseAttrDictAndBody(OpAsmParser &parser, OperationState &result,
                           ArrayRef<OpAsmParser::Argument> arguments) {
  SMLoc attrDictLoc = parser.getCurrentLocation();
  auto emitError = [&] {
    return parser.emitError(attrDictLoc)
           << "'" << result.name.getStringRef() << "' op ";
  };
  if (parser.parseOptionalAttrDictWithKeyword(result.attributes) ||
      failed(result.name.verifyInherentAttrs(result.attributes, emitError)))
    return failure();

  Region &body = *result.addRegion();
  if (parser.parseRegion(body, arguments))
    return failure();
  // MLIR makes no block for an empty body, unless there are arguments.
  if (body.empty())
    body.emplaceBlock();
  return success();
}

void vesk::printAttrDictAndBody(OpAsmPrinter &printer, Operation *op,
                                ArrayRef<StringRef> propertyNames) {
  printer.printOptionalAttrDictWithKeyword(
      op->getDiscardableAttrDictionary().getValue(), propertyNames);
  printer << ' ';
  printer.printRegion(op->getRegion(0), /*printEntryBlockArgs=*/false);
}

OpFoldResult vesk::foldToValue(Operation *op, Value value) {
  // In a graph region an operation can use its own result. Answering that
  // result would read as an in-place fold, and the greedy driver would never
  // finish.
  if (value.getDefiningOp() == op)
    return {};
  return value;
}

//===- Bags.cpp - Bags ----------------------------------------------------===//

#include "Common.h"
#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

// Reads, prints and checks the creation of a bag, in which each element comes with a multiple. The
// text pairs them as `multiple x element`, while the operand list holds the elements first and
// then the multiples. The parser therefore collects two lists, and the printer zips the two groups
// together again. The group check guards the even split on which the element and multiple
// accessors depend.
ParseResult BagCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> elements, multiples;
  auto parsePair = [&] {
    return failure(parser.parseOperand(multiples.emplace_back()) ||
                   parser.parseKeyword("x") ||
                   parser.parseOperand(elements.emplace_back()));
  };
  // Not `Delimiter::OptionalParen`, which would accept `()`.
  if (succeeded(parser.parseOptionalLParen()) &&
      (parser.parseCommaSeparatedList(parsePair) || parser.parseRParen()))
    return failure();

  Type elementType;
  if (parser.parseColonType(elementType) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  result.addTypes(BagType::get(elementType));

  Type indexType = parser.getBuilder().getIndexType();
  // The order of these two calls sets the operand layout: `(%n x %a, %m x %b)` is stored as `%a,
  // %b, %n, %m`.
  return failure(
      parser.resolveOperands(elements, elementType, result.operands) ||
      parser.resolveOperands(multiples, indexType, result.operands));
}

void BagCreateOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  // An empty bag is printed without parentheses, because the parser expects a pair after `(`.
  if (!getElements().empty()) {
    printer << '(';
    llvm::interleaveComma(llvm::zip(getMultiples(), getElements()), printer,
                          [&](auto pair) {
                            auto [multiple, element] = pair;
                            printer << multiple << " x " << element;
                          });
    printer << ')';
  }
  printer << " : " << getType().getElementType();
  printer.printOptionalAttrDict((*this)->getAttrs());
}

LogicalResult BagCreateOp::verifyOperandGroups() {
  // Each group is half of the operands, so an odd one would be in neither.
  if (getNumOperands() % 2 != 0)
    return emitOpError("must have as many multiples as elements");
  return success();
}

LogicalResult BagCreateOp::verify() {
  // Has to come first, as `verifyElementType` looks at the front element only. An empty bag passes
  // both checks.
  if (!llvm::all_equal(getElements().getTypes()))
    return emitOpError("types of all elements must match");
  return verifyElementType(*this);
}

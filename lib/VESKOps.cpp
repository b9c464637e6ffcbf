//===- VESKOps.cpp - Operations of the vesk dialect -----------------------===//

#include "vesk/VESKOps.h"
#include "mlir/IR/Builders.h"

using namespace mlir;

// `custom<ClosingAttrDict>(attr-dict)` is the attribute dictionary of an
// operation whose text may otherwise end in an empty operand list. The parser
// would take the `%1` of a following `%1 = ...` for an operand, so in just that
// position the dictionary is printed even when it is empty.

static ParseResult parseClosingAttrDict(OpAsmParser &parser,
                                        NamedAttrList &attributes) {
  return parser.parseOptionalAttrDict(attributes);
}

static void printClosingAttrDict(OpAsmPrinter &printer, Operation *op,
                                 DictionaryAttr attributes) {
  Operation *next = op->getBlock() ? op->getNextNode() : nullptr;
  bool resultsFollow = next && next->getNumResults() != 0;
  if (op->getNumOperands() == 0 && attributes.empty() && resultsFollow)
    printer << " {}";
  else
    printer.printOptionalAttrDict(attributes.getValue());
}

#define GET_OP_CLASSES
#include "vesk/VESKOps.cpp.inc"

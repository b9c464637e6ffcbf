//===- Common.h - What the families of operations share ---------*- C++ -*-===//

#ifndef VESK_LIB_OPS_COMMON_H
#define VESK_LIB_OPS_COMMON_H

#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

namespace quarn::vesk {

/// Parses how tests and sequences end: the attribute dictionary with its
/// keyword, and a body that takes `arguments`.
mlir::ParseResult
parseAttrDictAndBody(mlir::OpAsmParser &parser, mlir::OperationState &result,
                     llvm::ArrayRef<mlir::OpAsmParser::Argument> arguments);

/// Prints what `parseAttrDictAndBody` reads. An attribute with one of the
/// `propertyNames` is left out: read back, it would replace the property.
void printAttrDictAndBody(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          llvm::ArrayRef<llvm::StringRef> propertyNames);

/// Returns the `OpT` that `user` refers to by `name`. If there is none, reports
/// that on `user` and returns null.
template <typename OpT>
OpT resolveSymbol(mlir::Operation *user, mlir::StringAttr name,
                  mlir::SymbolTableCollection &symbolTables) {
  auto symbol = symbolTables.lookupNearestSymbolFrom<OpT>(user, name);
  if (!symbol)
    user->emitOpError() << "'" << name.getValue()
                        << "' does not reference a valid '"
                        << OpT::getOperationName() << "' operation";
  return symbol;
}

/// Verifies that the elements from which `op` creates a set or a bag, known to
/// be of one type, have the element type of its result.
template <typename CreateOp>
llvm::LogicalResult verifyElementType(CreateOp op) {
  auto type = op.getType();
  mlir::OperandRange elements = op.getElements();
  if (elements.empty() || elements.front().getType() == type.getElementType())
    return llvm::success();
  return op.emitOpError("operand types must match ")
         << type.getMnemonic() << " element type";
}

/// Returns the fold result that replaces `op` by the existing `value`.
mlir::OpFoldResult foldToValue(mlir::Operation *op, mlir::Value value);

} // namespace quarn::vesk

#endif // VESK_LIB_OPS_COMMON_H

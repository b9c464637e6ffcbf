//===- Parsing.h - Syntax shared by types and attributes --------*- C++ -*-===//

#ifndef VESK_LIB_PARSING_H
#define VESK_LIB_PARSING_H

#include "mlir/IR/OpImplementation.h"

namespace quarn::vesk {

/// Parses a comma-separated list, which may be empty, between `<` and `>`.
/// MLIR 22's own `Delimiter::LessGreater` will not do: it reports a missing `<`
/// and then answers success, as if it had read an empty list.
inline mlir::ParseResult
parseAngledList(mlir::AsmParser &parser,
                llvm::function_ref<mlir::ParseResult()> parseItem) {
  if (parser.parseLess())
    return mlir::failure();
  if (mlir::succeeded(parser.parseOptionalGreater()))
    return mlir::success();
  return mlir::failure(parser.parseCommaSeparatedList(parseItem) ||
                       parser.parseGreater());
}

} // namespace quarn::vesk

#endif // VESK_LIB_PARSING_H

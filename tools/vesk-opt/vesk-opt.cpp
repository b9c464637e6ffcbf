//===- vesk-opt.cpp - A host for the vesk dialect -------------------------===//

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "vesk/VESKDialect.h"

// Runs the standard MLIR optimizer driver on IR that may mix the vesk, arith and func dialects,
// offering canonicalization, CSE and symbol DCE as passes, and returns the driver's outcome as the
// exit code.
int main(int argc, char **argv) {
  mlir::registerCanonicalizer();
  mlir::registerCSE();
  mlir::registerSymbolDCE();

  mlir::DialectRegistry registry;
  registry.insert<quarn::vesk::VESKDialect, mlir::arith::ArithDialect,
                  mlir::func::FuncDialect>();
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "vesk optimizer driver\n", registry));
}

//===- Fixture.h - What the unit tests share --------------------*- C++ -*-===//

#ifndef VESK_UNITTESTS_FIXTURE_H
#define VESK_UNITTESTS_FIXTURE_H

#include "Toy.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OwningOpRef.h"
#include "vesk/VESKOps.h"
#include "gtest/gtest.h"

/// A context with both dialects, and a builder that appends to a module.
struct Fixture : testing::Test {
  Fixture() {
    context.loadDialect<quarn::vesk::VESKDialect, toy::ToyDialect>();
    builder.setInsertionPointToEnd(module->getBody());
  }

  /// Returns a value of `type` about which nothing else is known.
  mlir::Value valueOf(mlir::Type type) {
    return mlir::UnrealizedConversionCastOp::create(builder, type,
                                                    mlir::ValueRange())
        .getResult(0);
  }

  mlir::MLIRContext context;
  mlir::Location loc = mlir::UnknownLoc::get(&context);
  mlir::ImplicitLocOpBuilder builder{loc, &context};
  mlir::OwningOpRef<mlir::ModuleOp> module = mlir::ModuleOp::create(loc);
  mlir::Type i32 = builder.getI32Type();
  mlir::Type index = builder.getIndexType();

  /// The text of the last diagnostic.
  std::string error;
  mlir::ScopedDiagnosticHandler handler{
      &context,
      [&](mlir::Diagnostic &diagnostic) { error = diagnostic.str(); }};
  std::function<mlir::InFlightDiagnostic()> emitError = [&] {
    return mlir::emitError(loc);
  };
};

#endif // VESK_UNITTESTS_FIXTURE_H

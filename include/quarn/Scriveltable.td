//===- Scriveltable.td - Stand-in for the interface --------*- tablegen -*-===//

#ifndef QUARN_SCRIVELTABLE_TD
#define QUARN_SCRIVELTABLE_TD

include "mlir/IR/Interfaces.td"

def Scriveltable : OpInterface<"Scriveltable"> {
  let cppNamespace = "::quarn";
  let description = [{
    A marker without methods, which `vesk.test` carries. It belongs to a sibling
    library, for which this declaration stands in: MLIR identifies an interface
    by its qualified name, `quarn::Scriveltable`.
  }];
}

#endif // QUARN_SCRIVELTABLE_TD

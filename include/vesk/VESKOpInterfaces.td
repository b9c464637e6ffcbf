//===- VESKOpInterfaces.td - Operation interfaces ----------*- tablegen -*-===//

#ifndef VESK_VESKOPINTERFACES_TD
#define VESK_VESKOPINTERFACES_TD

include "mlir/IR/Interfaces.td"

def ImplicitConstraintOpInterface
    : OpInterface<"ImplicitConstraintOpInterface"> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    An operation that demands something of its operands without saying so in the
    IR, and that can spell the demand out, typically as a `vesk.constraint`.
  }];
  let methods = [
    InterfaceMethod<[{
        Returns whether the constraint has already been made explicit.
      }],
      "bool", "isConstraintMaterialized">,
    InterfaceMethod<[{
        Creates the explicit form of the constraint with `builder`.
      }],
      "::llvm::LogicalResult", "materializeConstraint",
      (ins "::mlir::OpBuilder &":$builder)>
  ];
}

#endif // VESK_VESKOPINTERFACES_TD

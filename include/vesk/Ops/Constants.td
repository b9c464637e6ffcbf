//===- Constants.td - Constants ----------------------------*- tablegen -*-===//

#ifndef VESK_OPS_CONSTANTS_TD
#define VESK_OPS_CONSTANTS_TD

include "mlir/IR/BuiltinAttributeInterfaces.td"
include "vesk/Ops/Common.td"

def ConstantOp : VESKOp<"constant", [
  Pure, ConstantLike, InferTypeOpAdaptor,
  DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
]> {
  let summary = "constant value";
  let description = [{
    Yields `value`, which may be any typed attribute, builtin or not. The result
    has its type. What the folds of this dialect compute enters the IR as such a
    constant. When the value is a register, the result is named after it.

    ```mlir
    %count = vesk.constant 16 : index
    %offset = vesk.constant #vesk.isa.immediate<12, -4>
    %x5 = vesk.constant #toy.gpr<5>
    ```
  }];
  let arguments = (ins TypedAttrInterface:$value);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = "$value attr-dict";
  let hasFolder = 1;
}

#endif // VESK_OPS_CONSTANTS_TD

//===- Registers.td - Registers ----------------------------*- tablegen -*-===//

#ifndef VESK_OPS_REGISTERS_TD
#define VESK_OPS_REGISTERS_TD

include "vesk/Ops/Common.td"
include "vesk/VESKAttributes.td"
include "vesk/VESKISAAssemblyTypeInterfaces.td"

def VirtualRegisterOp : VESKOp<"virtual_reg", [InferTypeOpAdaptor]> {
  let summary = "register that is yet to be chosen";
  let description = [{
    Declares a register that may become any one of `allowedRegs`, and has their
    type. Each declaration is a register of its own, so two are never merged.

    ```mlir
    %scratch = vesk.virtual_reg [#toy.gpr<5>, #toy.gpr<6>]
    ```
  }];
  let arguments = (ins VirtualRegisterConfigAttr:$allowedRegs);
  let results = (outs Res<RegisterTypeInterface, "", [MemAlloc]>:$result);
  let assemblyFormat = "$allowedRegs attr-dict";
}

def IndexToRegisterOp : VESKOp<"isa.index_to_register", [Pure]> {
  let summary = "register at an index of its class";
  let description = [{
    Yields the register at index `input` of the register class written. A
    constant index must be below the size of the class, and folds.

    ```mlir
    %five = vesk.constant 5 : index
    %x5 = vesk.isa.index_to_register %five : !toy.gpr
    ```
  }];
  let arguments = (ins Index:$input);
  let results = (outs RegisterTypeInterface:$result);
  let assemblyFormat = "$input `:` type($result) attr-dict";
  let hasVerifier = 1;
  let hasFolder = 1;
}

def RegisterToIndexOp : VESKOp<"isa.register_to_index", [Pure]> {
  let summary = "index of a register within its class";
  let description = [{
    Yields the index of the register `input` within its class. It folds when the
    register is constant or comes from a `vesk.isa.index_to_register`.

    ```mlir
    %x5 = vesk.constant #toy.gpr<5>
    %five = vesk.isa.register_to_index %x5 : !toy.gpr
    ```
  }];
  let arguments = (ins RegisterTypeInterface:$input);
  let results = (outs Index:$result);
  let assemblyFormat = "$input `:` type($input) attr-dict";
  let hasFolder = 1;
}

#endif // VESK_OPS_REGISTERS_TD

//===- Immediates.td - Immediates --------------------------*- tablegen -*-===//

#ifndef VESK_OPS_IMMEDIATES_TD
#define VESK_OPS_IMMEDIATES_TD

include "vesk/Ops/Common.td"

def ConcatImmediateOp : VESKOp<"isa.concat_immediate", [
  Pure, InferTypeOpAdaptor
]> {
  let summary = "join immediates";
  let description = [{
    Joins one or more immediates, with the first in the most significant bits.
    The width of the result is the sum of their widths, which must fit in 32
    bits. It folds when all operands are constant, or when there is only one.

    ```mlir
    %high = vesk.constant #vesk.isa.immediate<4, 0xa>
    %low = vesk.constant #vesk.isa.immediate<4, 0x5>
    // Folds to the 8 bits 0xa5.
    %byte = vesk.isa.concat_immediate %high, %low : !vesk.isa.immediate<4>, !vesk.isa.immediate<4>
    ```
  }];
  let arguments = (ins Variadic<ImmediateType>:$operands);
  let results = (outs ImmediateType:$result);
  let assemblyFormat = "$operands `:` qualified(type($operands)) attr-dict";
  let hasFolder = 1;
}

def SliceImmediateOp : VESKOp<"isa.slice_immediate", [Pure]> {
  let summary = "take bits out of an immediate";
  let description = [{
    Takes as many bits of `input` as the result is wide, from `lowBit` upwards;
    bit 0 is the least significant. They must all lie inside `input`. It folds
    when `input` is constant.

    ```mlir
    %byte = vesk.constant #vesk.isa.immediate<8, 0xa5>
    // Folds to the 4 bits 0xa.
    %high = vesk.isa.slice_immediate %byte from 4 : !vesk.isa.immediate<8> -> !vesk.isa.immediate<4>
    ```
  }];
  let arguments = (ins ImmediateType:$input, I32Attr:$lowBit);
  let results = (outs ImmediateType:$result);
  let assemblyFormat = [{
    $input `from` $lowBit `:` qualified(type($input)) `->`
    qualified(type($result)) attr-dict
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def IntToImmediateOp : VESKOp<"isa.int_to_immediate", [Pure]> {
  let summary = "immediate from an index";
  let description = [{
    Turns the index `input` into an immediate of the type written. It does not
    fold, even when `input` is constant.

    ```mlir
    %size = vesk.constant 16 : index
    %offset = vesk.isa.int_to_immediate %size : !vesk.isa.immediate<12>
    ```
  }];
  let arguments = (ins Index:$input);
  let results = (outs ImmediateType:$result);
  let assemblyFormat = "$input `:` qualified(type($result)) attr-dict";
}

#endif // VESK_OPS_IMMEDIATES_TD

//===- Strings.td - Strings and formatting -----------------*- tablegen -*-===//

#ifndef VESK_OPS_STRINGS_TD
#define VESK_OPS_STRINGS_TD

include "vesk/Ops/Common.td"
include "vesk/VESKISAAssemblyTypeInterfaces.td"

// Yields a string, and folds to it when its operands are constant.
class StringOp<string mnemonic> : VESKOp<mnemonic, [Pure]> {
  let results = (outs StringType:$result);
  let hasFolder = 1;
}

// Writes one value as text.
class FormatOp<string mnemonic, Type input> : StringOp<mnemonic> {
  let arguments = (ins input:$input);
  let assemblyFormat = "$input `:` qualified(type($input)) attr-dict";
}

def StringConcatOp : StringOp<"string_concat"> {
  let summary = "join strings";
  let description = [{
    Joins `strings`, which may be none, in order and without a separator. It
    folds when all of them are constant.

    Without operands, and followed by an operation with results, it must be
    written with an attribute dictionary, if only an empty one. The name of the
    next result would otherwise be read as its operand. The printer does so.

    ```mlir
    %empty = vesk.string_concat {}
    %prefix = vesk.constant "trap_" : !vesk.string
    %cause = vesk.constant "illegal" : !vesk.string
    %name = vesk.string_concat %prefix, %cause
    ```
  }];
  let arguments = (ins Variadic<StringType>:$strings);
  let assemblyFormat = "$strings `` custom<ClosingAttrDict>(attr-dict)";
}

def IntFormatOp : FormatOp<"int_format", Index> {
  let summary = "index as decimal text";
  let description = [{
    Writes `input` in decimal, as an unsigned number of 64 bits: -1 gives
    `18446744073709551615`. It folds when `input` is constant.

    ```mlir
    %count = vesk.constant 42 : index
    %text = vesk.int_format %count
    ```
  }];
  let assemblyFormat = "$input attr-dict";
}

def ImmediateFormatOp : FormatOp<"immediate_format", ImmediateType> {
  let summary = "immediate as hexadecimal text";
  let description = [{
    Writes `input` as `0x` and its unsigned value in upper-case hexadecimal,
    without leading zeros. It folds when `input` is constant.

    ```mlir
    %ones = vesk.constant #vesk.isa.immediate<8, -1>
    // Folds to "0xFF".
    %text = vesk.immediate_format %ones : !vesk.isa.immediate<8>
    ```
  }];
}

def RegisterFormatOp : FormatOp<"register_format", RegisterTypeInterface> {
  let summary = "name of a register";
  let description = [{
    Yields the name that the register `input` has in assembly text. It folds
    when `input` is constant.

    ```mlir
    %x5 = vesk.constant #toy.gpr<5>
    // Folds to "x5".
    %name = vesk.register_format %x5 : !toy.gpr
    ```
  }];
}

#endif // VESK_OPS_STRINGS_TD

//===- Tuples.td - Tuples ----------------------------------*- tablegen -*-===//

#ifndef VESK_OPS_TUPLES_TD
#define VESK_OPS_TUPLES_TD

include "vesk/Ops/Common.td"

def TupleCreateOp : VESKOp<"tuple_create", [Pure, InferTypeOpAdaptor]> {
  let summary = "tuple of the given values";
  let description = [{
    Yields the tuple whose fields are `elements`, which may be none.

    Without operands, and followed by an operation with results, it must be
    written with an attribute dictionary, if only an empty one. The name of the
    next result would otherwise be read as its operand. The printer does so.

    ```mlir
    %empty = vesk.tuple_create {}
    %size = vesk.constant 4 : index
    %signed = vesk.constant true
    %load = vesk.tuple_create %size, %signed : index, i1
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$elements);
  let results = (outs TupleType:$result);
  let assemblyFormat = [{
    ($elements^ `:` type($elements))? `` custom<ClosingAttrDict>(attr-dict)
  }];
}

def TupleExtractOp : VESKOp<"tuple_extract", [Pure, InferTypeOpAdaptor]> {
  let summary = "field of a tuple";
  let description = [{
    Yields the field of `tuple` at the constant `index`, counted from 0.

    ```mlir
    %load = vesk.constant #vesk.tuple<4 : index, true>
    %signed = vesk.tuple_extract %load at 1 : !vesk.tuple<index, i1>
    ```
  }];
  let arguments = (ins TupleType:$tuple, IndexAttr:$index);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat =
      "$tuple `at` $index `:` qualified(type($tuple)) attr-dict";
}

#endif // VESK_OPS_TUPLES_TD

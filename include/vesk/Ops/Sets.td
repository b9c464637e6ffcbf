//===- Sets.td - Sets --------------------------------------*- tablegen -*-===//

#ifndef VESK_OPS_SETS_TD
#define VESK_OPS_SETS_TD

include "vesk/Ops/Collections.td"

def SetCreateOp : VESKOp<"set_create", [Pure, SameTypeOperands]> {
  let summary = "set of the given values";
  let description = [{
    Yields the set of `elements`, which may be none. The type written is that of
    the elements, and attributes stand before it.

    ```mlir
    %x5 = vesk.constant #toy.gpr<5>
    %x6 = vesk.constant #toy.gpr<6>
    %registers = vesk.set_create %x5, %x6 : !toy.gpr
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$elements);
  let results = (outs SetType:$output);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def SetSelectRandomOp : SelectRandomOp<"set_select_random", SetType,
    "output must be of the element type of input set"> {
  let summary = "draw an element of a set";
  let description = [{
    Draws one element of `set` at random.

    ```mlir
    %sizes = vesk.constant #vesk.set<4 : index, 8 : index>
    %size = vesk.set_select_random %sizes : !vesk.set<index>
    ```
  }];
}

def SetDifferenceOp : DifferenceOp<"set_difference", SetType> {
  let summary = "difference of two sets";
  let description = [{
    Yields the elements of `original` that are not in `diff`.

    ```mlir
    vesk.sequence @example(%all: !vesk.set<index>, %used: !vesk.set<index>) {
      %free = vesk.set_difference %all, %used : !vesk.set<index>
    }
    ```
  }];
  let arguments = (ins SetType:$original, SetType:$diff);
  let assemblyFormat =
      "$original `,` $diff `:` qualified(type($output)) attr-dict";
}

def SetUnionOp : UnionOp<"set_union", SetType, "sets"> {
  let summary = "union of sets";
  let description = [{
    Yields the elements that are in any of `sets`: one or more, of one type.

    ```mlir
    vesk.sequence @example(%read: !vesk.set<index>, %written: !vesk.set<index>) {
      %used = vesk.set_union %read, %written : !vesk.set<index>
    }
    ```
  }];
}

def SetSizeOp : CollectionQueryOp<"set_size", SetType, [Pure]> {
  let summary = "number of elements in a set";
  let description = [{
    Counts the distinct elements of `set`.

    ```mlir
    %sizes = vesk.constant #vesk.set<4 : index, 8 : index>
    %count = vesk.set_size %sizes : !vesk.set<index>
    ```
  }];
  let results = (outs Index:$output);
}

def SetCartesianProductOp : VESKOp<"set_cartesian_product", [
  Pure, InferTypeOpAdaptor
]> {
  let summary = "cartesian product of sets";
  let description = [{
    Yields the set of all tuples that take their first field from the first of
    `inputs`, their second from the second, and so on. It needs at least one.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.set<index>, %signs: !vesk.set<i1>) {
      // Yields a !vesk.set<!vesk.tuple<index, i1>>.
      %loads = vesk.set_cartesian_product %sizes, %signs : !vesk.set<index>, !vesk.set<i1>
    }
    ```
  }];
  let arguments = (ins Variadic<SetType>:$inputs);
  let results = (outs SetType:$output);
  let assemblyFormat = "$inputs `:` qualified(type($inputs)) attr-dict";
}

def SetConvertToBagOp : ConvertOp<"set_convert_to_bag", SetType, BagType> {
  let summary = "bag of the elements of a set";
  let description = [{
    Yields the bag that holds the elements of the set `input`.

    ```mlir
    %sizes = vesk.constant #vesk.set<4 : index, 8 : index>
    %bag = vesk.set_convert_to_bag %sizes : !vesk.set<index>
    ```
  }];
}

#endif // VESK_OPS_SETS_TD

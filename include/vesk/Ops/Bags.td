//===- Bags.td - Bags --------------------------------------*- tablegen -*-===//

#ifndef VESK_OPS_BAGS_TD
#define VESK_OPS_BAGS_TD

include "vesk/Ops/Collections.td"

def BagCreateOp : VESKOp<"bag_create", [
  Pure, SameVariadicOperandSize, VerifiesOperandGroups
]> {
  let summary = "bag of the given values";
  let description = [{
    Yields the bag that holds each of `elements` as often as the corresponding
    one of `multiples` says. A pair is written with its multiple first, while
    the operand list holds all elements and then all multiples. The type written
    is that of the elements.

    ```mlir
    vesk.sequence @example(%load: !vesk.sequence, %fence: !vesk.sequence) {
      %often = vesk.constant 9 : index
      %once = vesk.constant 1 : index
      %mix = vesk.bag_create (%often x %load, %once x %fence) : !vesk.sequence
      %empty = vesk.bag_create : !vesk.sequence
    }
    ```
  }];
  let arguments = (ins
    Variadic<AnyNonTokenType>:$elements,
    Variadic<Index>:$multiples
  );
  let results = (outs BagType:$output);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def BagSelectRandomOp : SelectRandomOp<"bag_select_random", BagType,
    "output must be element type of input bag"> {
  let summary = "draw an element of a bag";
  let description = [{
    Draws one element of `bag` at random.

    ```mlir
    vesk.sequence @example(%mix: !vesk.bag<!vesk.sequence>) {
      %next = vesk.bag_select_random %mix : !vesk.bag<!vesk.sequence>
    }
    ```
  }];
}

def BagDifferenceOp : DifferenceOp<"bag_difference", BagType> {
  let summary = "difference of two bags";
  let description = [{
    Yields `original` less `diff`. The flag `inf` is carried for the tool that
    runs the program; the dialect gives it no meaning.

    ```mlir
    vesk.sequence @example(%all: !vesk.bag<index>, %used: !vesk.bag<index>) {
      %left = vesk.bag_difference %all, %used : !vesk.bag<index>
      %flagged = vesk.bag_difference %all, %used inf : !vesk.bag<index>
    }
    ```
  }];
  let arguments = (ins BagType:$original, BagType:$diff, UnitAttr:$inf);
  let assemblyFormat = [{
    $original `,` $diff (`inf` $inf^)? `:` qualified(type($output)) attr-dict
  }];
}

def BagUnionOp : UnionOp<"bag_union", BagType, "bags"> {
  let summary = "union of bags";
  let description = [{
    Yields the union of `bags`: one or more, of one type.

    ```mlir
    vesk.sequence @example(%small: !vesk.bag<index>, %large: !vesk.bag<index>) {
      %sizes = vesk.bag_union %small, %large : !vesk.bag<index>
    }
    ```
  }];
}

def BagUniqueSizeOp : CollectionQueryOp<"bag_unique_size", BagType, [Pure]> {
  let summary = "number of distinct elements in a bag";
  let description = [{
    Counts the elements of `bag`, each once however often it occurs.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.bag<index>) {
      %count = vesk.bag_unique_size %sizes : !vesk.bag<index>
    }
    ```
  }];
  let results = (outs Index:$output);
}

def BagConvertToSetOp : ConvertOp<"bag_convert_to_set", BagType, SetType> {
  let summary = "set of the elements of a bag";
  let description = [{
    Yields the set of the distinct elements of the bag `input`.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.bag<index>) {
      %distinct = vesk.bag_convert_to_set %sizes : !vesk.bag<index>
    }
    ```
  }];
}

#endif // VESK_OPS_BAGS_TD

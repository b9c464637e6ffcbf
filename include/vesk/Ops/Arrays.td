//===- Arrays.td - Arrays ----------------------------------*- tablegen -*-===//

#ifndef VESK_OPS_ARRAYS_TD
#define VESK_OPS_ARRAYS_TD

include "vesk/Ops/Collections.td"

// The value `name` has the element type of the operand `array`.
class IsArrayElement<string name>
    : IsElementOf<name, ArrayType,
                  name # " type must match array element type">;

def ArrayCreateOp : VESKOp<"array_create", [Pure, SameTypeOperands]> {
  let summary = "array of the given values";
  let description = [{
    Yields the array of `elements`, which may be none. The type written is that
    of the elements.

    ```mlir
    %word = vesk.constant 4 : index
    %double = vesk.constant 8 : index
    %sizes = vesk.array_create %word, %double, %word : index
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$elements);
  let results = (outs ArrayType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def ArrayAppendOp : VESKOp<"array_append", [
  Pure, AllTypesMatch<["array", "result"]>, IsArrayElement<"element">
]> {
  let summary = "array with one more element";
  let description = [{
    Yields a copy of `array` with `element` at its end. Canonicalization turns
    an append onto a `vesk.array_create` into a longer `vesk.array_create`.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.array<index>, %size: index) {
      %longer = vesk.array_append %sizes, %size : !vesk.array<index>
    }
    ```
  }];
  let arguments = (ins ArrayType:$array, AnyNonTokenType:$element);
  let results = (outs ArrayType:$result);
  let assemblyFormat =
      "$array `,` $element `:` qualified(type($array)) attr-dict";
  let hasCanonicalizeMethod = 1;
}

def ArrayExtractOp : VESKOp<"array_extract", [Pure, IsArrayElement<"result">]> {
  let summary = "element of an array";
  let description = [{
    Yields the element of `array` at `index`. What an index beyond the end gives
    is up to the tool that runs the program.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.array<index>, %i: index) {
      %size = vesk.array_extract %sizes[%i] : !vesk.array<index>
    }
    ```
  }];
  let arguments = (ins ArrayType:$array, Index:$index);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat =
      "$array `[` $index `]` `:` qualified(type($array)) attr-dict";
}

def ArrayInjectOp : VESKOp<"array_inject", [
  Pure, AllTypesMatch<["array", "result"]>, IsArrayElement<"value">
]> {
  let summary = "array with a value put at an index";
  let description = [{
    Yields a copy of `array` with `value` at `index`.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.array<index>, %i: index, %size: index) {
      %changed = vesk.array_inject %sizes[%i], %size : !vesk.array<index>
    }
    ```
  }];
  let arguments = (ins ArrayType:$array, Index:$index, AnyNonTokenType:$value);
  let results = (outs ArrayType:$result);
  let assemblyFormat =
      "$array `[` $index `]` `,` $value `:` qualified(type($array)) attr-dict";
}

def ArraySizeOp : CollectionQueryOp<"array_size", ArrayType, [Pure]> {
  let summary = "number of elements in an array";
  let description = [{
    Counts the elements of `array`.

    ```mlir
    vesk.sequence @example(%sizes: !vesk.array<index>) {
      %count = vesk.array_size %sizes : !vesk.array<index>
    }
    ```
  }];
  let results = (outs Index:$result);
}

#endif // VESK_OPS_ARRAYS_TD

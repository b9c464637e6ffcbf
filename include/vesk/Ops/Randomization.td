//===- Randomization.td - Random scopes and numbers --------*- tablegen -*-===//

#ifndef VESK_OPS_RANDOMIZATION_TD
#define VESK_OPS_RANDOMIZATION_TD

include "vesk/Ops/Common.td"

def RandomScopeOp : VESKOp<"random_scope", [
  NoRegionArguments, SingleBlockImplicitTerminator<"YieldOp">, UsesRNGState,
  RecursiveMemoryEffects
]> {
  let summary = "scope of randomization";
  let description = [{
    Makes the draws in its body one scope of randomization, optionally with a
    fixed `seed`. The body may use values from outside, and what it yields
    becomes the results. The yield is not checked against the result types.

    ```mlir
    %low = vesk.constant 1 : index
    %high = vesk.constant 64 : index
    %size = vesk.random_scope seed 7 : index {
      %drawn = vesk.random_number_in_range [%low, %high]
      vesk.yield %drawn : index
    }
    ```
  }];
  let arguments = (ins OptionalAttr<IndexAttr>:$seed);
  let results = (outs Variadic<AnyNonTokenType>:$results);
  let regions = (region SizedRegion<1>:$bodyRegion);
  let assemblyFormat = [{
    (`seed` $seed^)? attr-dict-with-keyword (`:` type($results)^)? $bodyRegion
  }];
}

def RandomNumberInRangeOp : VESKOp<"random_number_in_range", [UsesRNGState]> {
  let summary = "draw a number from a range";
  let description = [{
    Draws an index from the range between `lowerBound` and `upperBound`. The
    distribution, whether the upper bound is included and what an empty range
    gives are up to the tool that runs the program.

    ```mlir
    %low = vesk.constant 1 : index
    %high = vesk.constant 64 : index
    %size = vesk.random_number_in_range [%low, %high]
    ```
  }];
  let arguments = (ins Index:$lowerBound, Index:$upperBound);
  let results = (outs Index:$result);
  let assemblyFormat = "` ` `[` $lowerBound `,` $upperBound `]` attr-dict";
}

#endif // VESK_OPS_RANDOMIZATION_TD

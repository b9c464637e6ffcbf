//===- Sequences.td - Reusable pieces of a test ------------*- tablegen -*-===//

#ifndef VESK_OPS_SEQUENCES_TD
#define VESK_OPS_SEQUENCES_TD

include "vesk/Ops/Common.td"

def SequenceOp : VESKOp<"sequence", [
  IsolatedFromAbove, SingleBlock, NoTerminator, HasParent<"::mlir::ModuleOp">,
  DeclareOpInterfaceMethods<Symbol, ["getVisibility", "setVisibility"]>
]> {
  let summary = "named piece of test code";
  let description = [{
    Declares a piece of test code with parameters. It reaches a test in four
    steps: `vesk.get_sequence` yields a handle to it, `vesk.substitute_sequence`
    supplies the arguments, `vesk.randomize_sequence` makes the random choices
    of the body, and `vesk.embed_sequence` puts the outcome in place.

    A sequence is always private, so one that nothing refers to may be erased.

    ```mlir
    vesk.sequence @pad(%size: index) {
      vesk.isa.space %size
    }
    ```
  }];
  let arguments = (ins
    SymbolNameAttr:$sym_name,
    TypeAttrOf<SequenceType>:$sequenceType
  );
  let regions = (region SizedRegion<1>:$bodyRegion);
  let hasCustomAssemblyFormat = 1;
  let hasRegionVerifier = 1;
}

def GetSequenceOp : VESKOp<"get_sequence", [
  Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>
]> {
  let summary = "handle to a sequence";
  let description = [{
    Yields a handle to the `vesk.sequence` named `sequence`. Its type must list
    exactly the types of that sequence's parameters.

    ```mlir
    vesk.sequence @pad(%size: index) {}
    %pad = vesk.get_sequence @pad : !vesk.sequence<index>
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$sequence);
  let results = (outs SequenceType:$result);
  let assemblyFormat = "$sequence `:` qualified(type($result)) attr-dict";
}

def SubstituteSequenceOp : VESKOp<"substitute_sequence", [
  Pure, InferTypeOpAdaptor
]> {
  let summary = "bind the leading arguments of a sequence";
  let description = [{
    Binds the first arguments of `sequence` to `replacements`, at least one, and
    yields a handle that takes the remaining ones. The type written is that of
    `sequence`.

    ```mlir
    vesk.sequence @example(%fill: !vesk.sequence<index, i32>, %size: index) {
      // Yields a !vesk.sequence<i32>.
      %sized = vesk.substitute_sequence %fill(%size) : !vesk.sequence<index, i32>
    }
    ```
  }];
  let arguments = (ins
    SequenceType:$sequence,
    Variadic<AnyNonTokenType>:$replacements
  );
  let results = (outs SequenceType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def RandomizeSequenceOp : VESKOp<"randomize_sequence"> {
  let summary = "make the random choices of a sequence";
  let description = [{
    Makes all random choices in the fully substituted `sequence`. Randomizing a
    handle twice makes them twice, so the operations are never merged.

    ```mlir
    vesk.sequence @example(%body: !vesk.sequence) {
      %drawn = vesk.randomize_sequence %body
    }
    ```
  }];
  let arguments = (ins FullySubstitutedSequenceType:$sequence);
  let results = (outs RandomizedSequenceType:$result);
  let assemblyFormat = "$sequence attr-dict";
}

def EmbedSequenceOp : VESKOp<"embed_sequence"> {
  let summary = "put a randomized sequence in place";
  let description = [{
    Stands for the code of the randomized `sequence`, at this point of the
    enclosing test or sequence.

    ```mlir
    vesk.sequence @twice(%drawn: !vesk.randomized_sequence) {
      vesk.embed_sequence %drawn
      vesk.embed_sequence %drawn
    }
    ```
  }];
  let arguments = (ins RandomizedSequenceType:$sequence);
  let assemblyFormat = "$sequence attr-dict";
}

def InterleaveSequencesOp : VESKOp<"interleave_sequences", [Pure]> {
  let summary = "interleave randomized sequences";
  let description = [{
    Merges one or more randomized `sequences` into one, in batches of
    `batchSize`, which is 1 unless given. With one operand, it folds to that.

    ```mlir
    vesk.sequence @example(%loads: !vesk.randomized_sequence,
                           %stores: !vesk.randomized_sequence) {
      %mixed = vesk.interleave_sequences %loads, %stores batch 4
    }
    ```
  }];
  // The batch size is optional so that its getter and the printer cope when it
  // has been removed. mlir-tblgen fills in no default for an optional attribute
  // when the operation is created, hence `populateDefaultProperties`.
  let arguments = (ins
    Variadic<RandomizedSequenceType>:$sequences,
    DefaultValuedOptionalAttr<I32Attr, "1">:$batchSize
  );
  let results = (outs RandomizedSequenceType:$result);
  let assemblyFormat = "$sequences (`batch` $batchSize^)? attr-dict";
  let extraClassDeclaration = [{
    static void populateDefaultProperties(::mlir::OperationName name,
                                          Properties &properties);
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

#endif // VESK_OPS_SEQUENCES_TD

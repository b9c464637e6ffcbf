//===- Validation.td - Conditions, checks and reports ------*- tablegen -*-===//

#ifndef VESK_OPS_VALIDATION_TD
#define VESK_OPS_VALIDATION_TD

include "vesk/Ops/Common.td"
include "vesk/VESKISAAssemblyOpInterfaces.td"
include "vesk/VESKTypeInterfaces.td"

def ConstraintOp : VESKOp<"constraint"> {
  let summary = "condition on the generated program";
  let description = [{
    Demands that `condition` holds in the generated program. Canonicalization
    erases a constraint on the constant true.

    ```mlir
    vesk.sequence @example(%source: index, %destination: index) {
      %distinct = arith.cmpi ne, %source, %destination : index
      vesk.constraint %distinct
    }
    ```
  }];
  let arguments = (ins I1:$condition);
  let assemblyFormat = "$condition attr-dict";
  let hasCanonicalizeMethod = 1;
}

def ValidateOp : VESKOp<"validate", [
  AttrSizedOperandSegments, VerifiesOperandGroups,
  AllTypesMatch<["defaultValue", "value"]>,
  AllTypesMatch<["defaultUsedValues", "elseValues", "values"]>,
  DeclareOpInterfaceMethods<RegisterAllocationOpInterface>,
  DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
]> {
  let summary = "obtain the content of a reference";
  let description = [{
    Yields as `value` the content of `ref`, such as a register, for which
    `defaultValue` stands in. The type of `ref` decides which types its content
    may have. `id` names the validation.

    `defaultUsedValues` and `elseValues` are two alternatives for the further
    results, `values`; all three share one list of types. To a register
    allocator, a `ref` that is a register is a source.

    ```mlir
    %x5 = vesk.constant #toy.gpr<5>
    %zero = vesk.constant #vesk.isa.immediate<32, 0>
    %content = vesk.validate %x5, %zero, "sum" : !toy.gpr -> !vesk.isa.immediate<32>

    %no = vesk.constant false
    %yes = vesk.constant true
    %value, %known = vesk.validate %x5, %zero (%no else %yes : i1) : !toy.gpr -> !vesk.isa.immediate<32>
    ```
  }];
  let arguments = (ins
    ValidationTypeInterface:$ref,
    AnyNonTokenType:$defaultValue,
    OptionalAttr<StrAttr>:$id,
    Variadic<AnyNonTokenType>:$defaultUsedValues,
    Variadic<AnyNonTokenType>:$elseValues
  );
  let results = (outs
    AnyNonTokenType:$value,
    Variadic<AnyNonTokenType>:$values
  );
  let assemblyFormat = [{
    $ref `,` $defaultValue (`,` $id^)?
    (` ` `(` $defaultUsedValues^ `else` $elseValues `:` type($elseValues) `)`)?
    `:` qualified(type($ref)) `->` type($defaultValue) attr-dict
  }];
  let hasVerifier = 1;
}

def TestSuccessOp : VESKOp<"test.success"> {
  let summary = "mark that a test has passed";
  let description = [{
    Marks the point of the generated program at which the test has passed.

    ```mlir
    vesk.test @empty() {
      vesk.test.success
    }
    ```
  }];
  let assemblyFormat = "attr-dict";
}

def TestFailureOp : VESKOp<"test.failure"> {
  let summary = "mark that a test has failed";
  let description = [{
    Marks a point of the generated program at which the test has failed, for the
    reason given in `errorMessage`.

    ```mlir
    %reason = vesk.constant "unexpected trap" : !vesk.string
    vesk.test.failure %reason
    ```
  }];
  let arguments = (ins StringType:$errorMessage);
  let assemblyFormat = "$errorMessage attr-dict";
}

def CommentOp : VESKOp<"comment"> {
  let summary = "comment in the generated program";
  let description = [{
    Puts the string `comment` into the generated program as a comment.

    ```mlir
    %text = vesk.constant "fill the store buffer" : !vesk.string
    vesk.comment %text
    ```
  }];
  let arguments = (ins StringType:$comment);
  let assemblyFormat = "$comment attr-dict";
}

#endif // VESK_OPS_VALIDATION_TD

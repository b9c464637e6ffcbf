//===- Labels.td - Labels ----------------------------------*- tablegen -*-===//

#ifndef VESK_OPS_LABELS_TD
#define VESK_OPS_LABELS_TD

include "vesk/Ops/Common.td"
include "vesk/VESKEnums.td"

def LabelOp : VESKOp<"label"> {
  let summary = "place a label";
  let description = [{
    Places `label` at this point of the program, with the `visibility` `local`,
    `global` or `external`.

    ```mlir
    %entry = vesk.constant #vesk.isa.label<"_start">
    vesk.label global %entry
    ```
  }];
  let arguments = (ins LabelVisibility:$visibility, LabelType:$label);
  let assemblyFormat = "$visibility $label attr-dict";
}

def LabelUniqueDeclOp : VESKOp<"label_unique_decl"> {
  let summary = "label that differs from all others";
  let description = [{
    Declares a new label from the string `name`. Each declaration is a label of
    its own, so two are never merged, even when their names are equal.

    ```mlir
    %name = vesk.constant "loop" : !vesk.string
    %loop = vesk.label_unique_decl %name
    ```
  }];
  let arguments = (ins StringType:$name);
  let results = (outs Res<LabelType, "", [MemAlloc]>:$result);
  let assemblyFormat = "$name attr-dict";
}

def StringToLabelOp : VESKOp<"string_to_label", [Pure]> {
  let summary = "label of a given name";
  let description = [{
    Yields the label whose name is exactly `string`. It folds when the string is
    constant.

    ```mlir
    %name = vesk.constant "trap_handler" : !vesk.string
    %handler = vesk.string_to_label %name
    ```
  }];
  let arguments = (ins StringType:$string);
  let results = (outs LabelType:$result);
  let assemblyFormat = "$string attr-dict";
  let hasFolder = 1;
}

#endif // VESK_OPS_LABELS_TD

//===- Contexts.td - Where sequences run -------------------*- tablegen -*-===//

#ifndef VESK_OPS_CONTEXTS_TD
#define VESK_OPS_CONTEXTS_TD

include "vesk/Ops/Common.td"
include "vesk/VESKAttrInterfaces.td"
include "vesk/VESKTypeInterfaces.td"

def OnContextOp : VESKOp<"on_context"> {
  let summary = "put a sequence on a context";
  let description = [{
    Puts the fully substituted `sequence` on `context`, such as another core.

    ```mlir
    vesk.sequence @example(%core: !toy.core, %body: !vesk.sequence) {
      vesk.on_context %core, %body : !toy.core
    }
    ```
  }];
  let arguments = (ins
    ContextResourceTypeInterface:$context,
    FullySubstitutedSequenceType:$sequence
  );
  let assemblyFormat =
      "$context `,` $sequence `:` qualified(type($context)) attr-dict";
}

def ContextSwitchOp : VESKOp<"context_switch", [HasParent<"TargetOp">]> {
  let summary = "how a target gets from one context to another";
  let description = [{
    Names the `sequence` with which the enclosing target switches from the
    context `from` to the context `to`. That sequence takes three arguments: a
    context of the type of `from`, one of the type of `to`, and a fully
    substituted sequence.

    ```mlir
    !switch = !vesk.sequence<!toy.core, !toy.core, !vesk.sequence>

    vesk.sequence @wake(%from: !toy.core, %to: !toy.core, %body: !vesk.sequence) {}

    vesk.target @board : !vesk.dict<> {
      %wake = vesk.get_sequence @wake : !switch
      vesk.context_switch #vesk.default : !toy.core -> #vesk.any_context : !toy.core, %wake : !switch
    }
    ```
  }];
  let arguments = (ins
    ContextResourceAttrInterface:$from,
    ContextResourceAttrInterface:$to,
    SequenceType:$sequence
  );
  let assemblyFormat =
      "$from `->` $to `,` $sequence `:` qualified(type($sequence)) attr-dict";
  let hasVerifier = 1;
}

#endif // VESK_OPS_CONTEXTS_TD

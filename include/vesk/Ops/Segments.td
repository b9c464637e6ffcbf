//===- Segments.td - Segments and raw data -----------------*- tablegen -*-===//

#ifndef VESK_OPS_SEGMENTS_TD
#define VESK_OPS_SEGMENTS_TD

include "vesk/Ops/Common.td"
include "vesk/VESKEnums.td"

def SegmentOp : VESKOp<"isa.segment", [
  SingleBlock, NoTerminator, NoRegionArguments
]> {
  let summary = "segment of the program";
  let description = [{
    Puts the operations of its body into a segment of the `kind` `data` or
    `text`. The body may use values from outside.

    ```mlir
    %size = vesk.constant 64 : index
    vesk.isa.segment data {
      vesk.isa.space %size
    }
    ```
  }];
  let arguments = (ins SegmentKind:$kind);
  let regions = (region SizedRegion<1>:$bodyRegion);
  let assemblyFormat = "$kind attr-dict-with-keyword $bodyRegion";
}

def SpaceOp : VESKOp<"isa.space"> {
  let summary = "reserve space";
  let description = [{
    Reserves space of the given `size` at this point of the program. The unit is
    up to the tool that emits it.

    ```mlir
    %size = vesk.constant 64 : index
    vesk.isa.space %size
    ```
  }];
  let arguments = (ins Index:$size);
  let assemblyFormat = "$size attr-dict";
}

def StringDataOp : VESKOp<"isa.string_data"> {
  let summary = "string as raw data";
  let description = [{
    Puts `string` into the program as raw data. The encoding is up to the tool
    that emits it.

    ```mlir
    %text = vesk.constant "PASS" : !vesk.string
    vesk.isa.string_data %text
    ```
  }];
  let arguments = (ins StringType:$string);
  let assemblyFormat = "$string attr-dict";
}

#endif // VESK_OPS_SEGMENTS_TD

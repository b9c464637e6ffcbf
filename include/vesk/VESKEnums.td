//===- VESKEnums.td - Enumerations of the vesk dialect -----*- tablegen -*-===//

#ifndef VESK_VESKENUMS_TD
#define VESK_VESKENUMS_TD

include "mlir/IR/EnumAttr.td"

def LabelVisibility : I32EnumAttr<"LabelVisibility",
    "visibility specifiers for labels", [
  I32EnumAttrCase<"local", 0>,
  I32EnumAttrCase<"global", 1>,
  I32EnumAttrCase<"external", 2>
]> {
  let cppNamespace = "::quarn::vesk";
}

def SegmentKind : I32EnumAttr<"SegmentKind", "kind of segment", [
  I32EnumAttrCase<"data", 0>,
  I32EnumAttrCase<"text", 1>
]> {
  let cppNamespace = "::quarn::vesk";
}

#endif // VESK_VESKENUMS_TD

//===- VESKAttrInterfaces.td - Attribute interfaces --------*- tablegen -*-===//

#ifndef VESK_VESKATTRINTERFACES_TD
#define VESK_VESKATTRINTERFACES_TD

include "mlir/IR/BuiltinAttributeInterfaces.td"

def ContextResourceAttrInterface
    : AttrInterface<"ContextResourceAttrInterface", [TypedAttrInterface]> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    A constant context: a place where code can run, such as a core or a
    privilege level. Its type is the kind of context. `vesk.context_switch`
    leads from one such attribute to another.
  }];
}

#endif // VESK_VESKATTRINTERFACES_TD

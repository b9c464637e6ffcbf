//===- VESKISAAssemblyAttrInterfaces.td - Registers --------*- tablegen -*-===//

#ifndef VESK_VESKISAASSEMBLYATTRINTERFACES_TD
#define VESK_VESKISAASSEMBLYATTRINTERFACES_TD

include "mlir/IR/BuiltinAttributeInterfaces.td"

def RegisterAttrInterface
    : AttrInterface<"RegisterAttrInterface", [TypedAttrInterface]> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    One register of an instruction set. Its type is its register class, which
    implements `RegisterTypeInterface`.
  }];
  let methods = [
    InterfaceMethod<[{
        Returns the index of the register within its class.
      }],
      "unsigned", "getClassIndex">,
    InterfaceMethod<[{
        Returns the name of the register in assembly text.
      }],
      "::llvm::StringLiteral", "getRegisterAssembly">
  ];
}

#endif // VESK_VESKISAASSEMBLYATTRINTERFACES_TD

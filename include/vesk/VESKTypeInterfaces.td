//===- VESKTypeInterfaces.td - Type interfaces -------------*- tablegen -*-===//

#ifndef VESK_VESKTYPEINTERFACES_TD
#define VESK_VESKTYPEINTERFACES_TD

include "mlir/IR/Interfaces.td"

def ContextResourceTypeInterface
    : TypeInterface<"ContextResourceTypeInterface"> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    Marks the type of a context: a place where code can run, such as a core or a
    privilege level. `vesk.on_context` takes values of such types.
  }];
}

def ValidationTypeInterface : TypeInterface<"ValidationTypeInterface"> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    The type of a reference whose content `vesk.validate` can obtain, such as a
    register or a memory cell.
  }];
  let methods = [
    InterfaceMethod<[{
        Returns whether a reference of this type may hold a value of `type`.
      }],
      "bool", "isValidContentType", (ins "::mlir::Type":$type)>,
    InterfaceMethod<[{
        Reads a value of `contentType` from `text`. Returns null if the text is
        unreadable.
      }],
      "::mlir::TypedAttr", "parseContentValue",
      (ins "::llvm::StringRef":$text, "::mlir::Type":$contentType)>,
    InterfaceMethod<[{
        Returns a label for `value` and the identifier `id`.
      }],
      "std::string", "getIntrinsicLabel",
      (ins "::mlir::Attribute":$value, "::llvm::StringRef":$id)>
  ];
}

#endif // VESK_VESKTYPEINTERFACES_TD

//===- VESKISAAssemblyTypeInterfaces.td - Register classes -*- tablegen -*-===//

#ifndef VESK_VESKISAASSEMBLYTYPEINTERFACES_TD
#define VESK_VESKISAASSEMBLYTYPEINTERFACES_TD

include "mlir/IR/Interfaces.td"

def RegisterTypeInterface : TypeInterface<"RegisterTypeInterface"> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    A register class: the type of a group of registers that are numbered from 0.
  }];
  let methods = [
    StaticInterfaceMethod<[{
        Returns the number of registers in the class.
      }],
      "unsigned", "getRegisterClassSize">,
    StaticInterfaceMethod<[{
        Returns the register at `index`. For an index below the size of the
        class, the register must have this class as its type and `index` as its
        `getClassIndex`: the folds of the register operations rely on it.
      }],
      "::quarn::vesk::RegisterAttrInterface", "getRegisterAttrForClassIndex",
      (ins "::mlir::MLIRContext *":$context, "unsigned":$index)>
  ];
}

#endif // VESK_VESKISAASSEMBLYTYPEINTERFACES_TD

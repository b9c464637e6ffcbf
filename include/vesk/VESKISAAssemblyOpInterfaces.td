//===- VESKISAAssemblyOpInterfaces.td - Instructions -------*- tablegen -*-===//

#ifndef VESK_VESKISAASSEMBLYOPINTERFACES_TD
#define VESK_VESKISAASSEMBLYOPINTERFACES_TD

include "mlir/IR/Interfaces.td"

def RegisterAllocationOpInterface
    : OpInterface<"RegisterAllocationOpInterface"> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    Tells a register allocator which operands of an operation are registers that
    it reads, and which are registers that it writes.
  }];
  let methods = [
    InterfaceMethod<[{
        Returns whether operand `index` is a register that the operation reads.
      }],
      "bool", "isSourceRegister", (ins "unsigned":$index)>,
    InterfaceMethod<[{
        Returns whether operand `index` is a register that the operation writes.
      }],
      "bool", "isDestinationRegister", (ins "unsigned":$index)>
  ];
}

def InstructionOpInterface
    : OpInterface<"InstructionOpInterface", [RegisterAllocationOpInterface]> {
  let cppNamespace = "::quarn::vesk";
  let description = [{
    A machine instruction, which can be written out once the values of its
    operands are known.
  }];
  let methods = [
    StaticInterfaceMethod<[{
        Writes the binary encoding of the instruction to `os`. `operands` holds
        the value of each operand.
      }],
      "void", "printInstructionBinary",
      (ins "::llvm::raw_ostream &":$os,
           "::llvm::ArrayRef<::mlir::Attribute>":$operands)>,
    StaticInterfaceMethod<[{
        Writes the assembly text of the instruction to `os`. `operands` holds
        the value of each operand.
      }],
      "void", "printInstructionAssembly",
      (ins "::llvm::raw_ostream &":$os,
           "::llvm::ArrayRef<::mlir::Attribute>":$operands)>
  ];
}

#endif // VESK_VESKISAASSEMBLYOPINTERFACES_TD

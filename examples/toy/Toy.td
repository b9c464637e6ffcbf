//===- Toy.td - A toy instruction set ----------------------*- tablegen -*-===//

include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/OpBase.td"
include "vesk/VESKAttrInterfaces.td"
include "vesk/VESKISAAssemblyAttrInterfaces.td"
include "vesk/VESKISAAssemblyOpInterfaces.td"
include "vesk/VESKISAAssemblyTypeInterfaces.td"
include "vesk/VESKOpInterfaces.td"
include "vesk/VESKTypeInterfaces.td"

def ToyDialect : Dialect {
  let name = "toy";
  let cppNamespace = "::toy";
  let summary = "an instruction set just large enough to use every interface";
  let dependentDialects = [
    "::mlir::arith::ArithDialect", "::quarn::vesk::VESKDialect"
  ];
  let useDefaultAttributePrinterParser = 1;
  let useDefaultTypePrinterParser = 1;
}

//===----------------------------------------------------------------------===//
// Registers
//===----------------------------------------------------------------------===//

// A register class is a type.
class RegisterClass<string name, int size, list<Trait> traits = []>
    : TypeDef<ToyDialect, name,
              [DeclareTypeInterfaceMethods<RegisterTypeInterface>] # traits> {
  let mnemonic = !tolower(name);
  let extraClassDefinition = [{
    unsigned $cppClass::getRegisterClassSize() { return }] # size # [{; }

    ::quarn::vesk::RegisterAttrInterface
    $cppClass::getRegisterAttrForClassIndex(::mlir::MLIRContext *context,
                                            unsigned index) {
      return }] # name # [{Attr::get(context, index);
    }
  }];
}

// A register is an attribute of that type. Its one parameter is named so that
// the generated getter is the interface's `getClassIndex`.
class Register<string name, RegisterClass registerClass>
    : AttrDef<ToyDialect, name, [RegisterAttrInterface]> {
  let mnemonic = registerClass.mnemonic;
  let parameters = (ins "unsigned":$classIndex);
  let assemblyFormat = "`<` $classIndex `>`";
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    ::mlir::Type getType() const {
      return }] # registerClass.cppType # [{::get(getContext());
    }
    ::llvm::StringLiteral getRegisterAssembly() const;
  }];
}

def GPRType : RegisterClass<"GPR", 8,
    [DeclareTypeInterfaceMethods<ValidationTypeInterface>]> {
  let summary = "general-purpose register, whose 32 bits can be validated";
}

def GPRAttr : Register<"GPR", GPRType> {
  let summary = "one of x0 to x7";
}

def FPRType : RegisterClass<"FPR", 4> {
  let summary = "floating-point register";
}

def FPRAttr : Register<"FPR", FPRType> {
  let summary = "one of f0 to f3";
}

//===----------------------------------------------------------------------===//
// Memory cells and cores
//===----------------------------------------------------------------------===//

def CellType : TypeDef<ToyDialect, "Cell",
    [DeclareTypeInterfaceMethods<ValidationTypeInterface>]> {
  let summary = "memory cell, whose 32 bits can be validated";
  let mnemonic = "cell";
}

def CoreType : TypeDef<ToyDialect, "Core", [ContextResourceTypeInterface]> {
  let summary = "core that a sequence can be put on";
  let mnemonic = "core";
}

def CoreAttr : AttrDef<ToyDialect, "Core", [ContextResourceAttrInterface]> {
  let summary = "the core of the given number";
  let mnemonic = "core";
  let parameters = (ins "unsigned":$number);
  let assemblyFormat = "`<` $number `>`";
  let extraClassDeclaration = [{
    ::mlir::Type getType() const { return CoreType::get(getContext()); }
  }];
}

//===----------------------------------------------------------------------===//
// Instructions
//===----------------------------------------------------------------------===//

def AddOp : Op<ToyDialect, "add", [
  DeclareOpInterfaceMethods<RegisterAllocationOpInterface>,
  DeclareOpInterfaceMethods<InstructionOpInterface>,
  DeclareOpInterfaceMethods<ImplicitConstraintOpInterface>
]> {
  let summary = "add two registers";
  let description = [{
    Writes the sum of `rs1` and `rs2` to `rd`, which must not be x0. The flag
    `constrained` records that a `vesk.constraint` says so.

    ```mlir
    %x1 = vesk.constant #toy.gpr<1>
    toy.add %x1, %x1, %x1
    ```
  }];
  let arguments = (ins
    GPRType:$rd,
    GPRType:$rs1,
    GPRType:$rs2,
    UnitAttr:$constrained
  );
  let assemblyFormat = "$rd `,` $rs1 `,` $rs2 attr-dict";
}

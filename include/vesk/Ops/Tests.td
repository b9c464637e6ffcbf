//===- Tests.td - Tests and their targets ------------------*- tablegen -*-===//

#ifndef VESK_OPS_TESTS_TD
#define VESK_OPS_TESTS_TD

include "quarn/Scriveltable.td"
include "vesk/Ops/Common.td"

def TestOp : VESKOp<"test", [
  IsolatedFromAbove, Symbol, SingleBlock, NoTerminator,
  HasParent<"::mlir::ModuleOp">, Scriveltable,
  DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>,
  DeclareOpInterfaceMethods<SymbolUserOpInterface>
]> {
  let summary = "randomized test";
  let description = [{
    Declares a test and the named values that it needs. They make up the
    dictionary `targetType`, so they are written in ascending order of their
    names. The body receives them as arguments.

    A test may name a `target`, which must then provide each of those values
    under the same name and with the same type; it may provide more. The name of
    the test's template, `templateName`, is its own name unless one is given.

    ```mlir
    vesk.target @board : !vesk.dict<cores: index> {
      %cores = vesk.constant 4 : index
      vesk.yield %cores : index
    }

    vesk.test @boot_0(cores = %cores: index) template "boot" target @board {
      vesk.test.success
    }
    ```
  }];
  let arguments = (ins
    SymbolNameAttr:$sym_name,
    SymbolNameAttr:$templateName,
    TypeAttrOf<DictType>:$targetType,
    OptionalAttr<SymbolNameAttr>:$target
  );
  let regions = (region SizedRegion<1>:$bodyRegion);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasRegionVerifier = 1;
}

def TargetOp : VESKOp<"target", [
  IsolatedFromAbove, Symbol, NoRegionArguments,
  SingleBlockImplicitTerminator<"YieldOp">, HasParent<"::mlir::ModuleOp">
]> {
  let summary = "machine that tests can run on";
  let description = [{
    Describes a machine by the named values that it provides to tests. The body
    yields one value for each entry of the dictionary `target`, in order. It is
    also the place for memory blocks and context switches.

    ```mlir
    vesk.target @board : !vesk.dict<ram: !vesk.isa.memory_block<32>> {
      %ram = vesk.isa.memory_block_declare [0x1000 - 0xffff] : !vesk.isa.memory_block<32>
      vesk.yield %ram : !vesk.isa.memory_block<32>
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, TypeAttrOf<DictType>:$target);
  let regions = (region SizedRegion<1>:$bodyRegion);
  let assemblyFormat =
      "$sym_name `:` $target attr-dict-with-keyword $bodyRegion";
  let hasRegionVerifier = 1;
}

def YieldOp : VESKOp<"yield", [Pure, Terminator]> {
  let summary = "hand values out of a body";
  let description = [{
    Ends the body of a `vesk.target` or a `vesk.random_scope`, and hands
    `operands` out of it. A yield without operands may be left out.

    ```mlir
    %four = vesk.random_scope : index {
      %0 = vesk.constant 4 : index
      vesk.yield %0 : index
    }
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$operands);
  let assemblyFormat = "($operands^ `:` type($operands))? attr-dict";
  let builders = [OpBuilder<(ins), [{ /* There is nothing to add. */ }]>];
}

#endif // VESK_OPS_TESTS_TD

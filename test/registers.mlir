// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize --cse %t/folds.mlir | FileCheck %t/folds.mlir
// RUN: not %opt --canonicalize %t/late-index.mlir 2>&1 | FileCheck %t/late-index.mlir

//--- valid.mlir

%0 = vesk.virtual_reg [#toy.fpr<1> : !toy.fpr, #toy.fpr<2> : !toy.fpr] {tag}
%1 = vesk.isa.register_to_index %0 : !toy.fpr
%2 = vesk.isa.index_to_register %1 : !toy.gpr

//--- errors.mlir

// expected-error @+1 {{invalid kind of attribute specified}}
vesk.virtual_reg #toy.gpr<1>

// -----
// expected-error @+1 {{requires attribute 'allowedRegs'}}
"vesk.virtual_reg"() : () -> !toy.gpr

// -----
// expected-error @+2 {{inferred type(s) '!toy.fpr' are incompatible with return type(s) of operation '!toy.gpr'}}
// expected-error @+1 {{failed to infer returned types}}
"vesk.virtual_reg"() <{allowedRegs = #vesk<virtual_register_config[#toy.fpr<0>]>}> : () -> !toy.gpr

// -----
// expected-error @+1 {{invalid kind of type specified}}
vesk.isa.index_to_register %a : i32

// -----
%index = vesk.constant 4 : index
// expected-error @+1 {{index 4 is out of range for register class '!toy.fpr'}}
vesk.isa.index_to_register %index : !toy.fpr

// -----
%index = arith.constant -1 : index
// expected-error @+1 {{index 18446744073709551615 is out of range for register class '!toy.fpr'}}
vesk.isa.index_to_register %index : !toy.fpr

// -----
// The producer of the index is invalid, and is verified later than its user.
vesk.isa.index_to_register %index : !toy.gpr
// expected-error @+1 {{'vesk.constant' op requires attribute 'value'}}
%index = "vesk.constant"() : () -> index

// -----
vesk.isa.index_to_register %index : !toy.gpr
// expected-error @+1 {{'arith.constant' op requires attribute 'value'}}
%index = "arith.constant"() : () -> index

//--- folds.mlir

// CHECK-LABEL: func @constants
// CHECK-DAG:   %f3 = vesk.constant #toy.fpr<3>
// CHECK-DAG:   %[[SEVEN:.*]] = vesk.constant 7 : index
// CHECK:       return %f3, %[[SEVEN]]
func.func @constants() -> (!toy.fpr, index) {
  %three = vesk.constant 3 : index
  %last = vesk.isa.index_to_register %three : !toy.fpr
  %reg = vesk.constant #toy.gpr<7>
  %seven = vesk.isa.register_to_index %reg : !toy.gpr
  return %last, %seven : !toy.fpr, index
}

// An index comes back from a register. A register does not from an index.
// CHECK-LABEL: func @there_and_back
// CHECK-NEXT:  %0 = vesk.isa.register_to_index %arg1
// CHECK-NEXT:  %1 = vesk.isa.index_to_register %0
// CHECK-NEXT:  return %arg0, %1
func.func @there_and_back(%index: index, %reg: !toy.gpr) -> (index, !toy.gpr) {
  %a = vesk.isa.index_to_register %index : !toy.gpr
  %b = vesk.isa.register_to_index %a : !toy.gpr
  %c = vesk.isa.register_to_index %reg : !toy.gpr
  %d = vesk.isa.index_to_register %c : !toy.gpr
  return %b, %d : index, !toy.gpr
}

// CHECK-LABEL: func @distinct
// CHECK:       return %0, %1
func.func @distinct() -> (!toy.gpr, !toy.gpr) {
  %a = vesk.virtual_reg [#toy.gpr<1>]
  %b = vesk.virtual_reg [#toy.gpr<1>]
  return %a, %b : !toy.gpr, !toy.gpr
}

// An index that would fold to itself does not fold, and the pass ends.
// CHECK: vesk.isa.register_to_index
module {
  %self = vesk.isa.register_to_index %reg : !toy.gpr
  %reg = vesk.isa.index_to_register %self : !toy.gpr
  vesk.isa.space %self
}

//--- late-index.mlir

// The index becomes constant only by folding. Its low 32 bits are in range.
// CHECK: index 4294967297 is out of range for register class '!toy.gpr'
func.func @late() -> !toy.gpr {
  %high = arith.constant 4294967296 : index
  %one = arith.constant 1 : index
  %index = arith.addi %high, %one : index
  %reg = vesk.isa.index_to_register %index : !toy.gpr
  return %reg : !toy.gpr
}

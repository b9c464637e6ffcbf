// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

vesk.test @reports(condition = %condition: i1, text = %text: !vesk.string) {
  vesk.constraint %condition
  vesk.comment %text
  vesk.test.failure %text {tag}
  vesk.test.success
}
vesk.test @plain(cell = %cell: !toy.cell, word = %word: !vesk.isa.immediate<32>) {
  %value = vesk.validate %cell, %word : !toy.cell -> !vesk.isa.immediate<32>
}
vesk.test @full(a = %a: index, b = %b: index, c = %c: i1, reg = %reg: !toy.gpr, word = %word: !vesk.isa.immediate<32>) {
  %value, %values:2 = vesk.validate %reg, %word, "id" (%a, %c else %b, %c : index, i1) : !toy.gpr -> !vesk.isa.immediate<32> {tag}
  vesk.constraint %values#1
}

//--- errors.mlir

vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{operand #0 must be 1-bit signless integer, but got 'i32'}}
  "vesk.constraint"(%a) : (i32) -> ()
}

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{operand #0 must be ValidationTypeInterface instance, but got 'i32'}}
  vesk.validate %a, %a : i32 -> i32
}

// -----
vesk.sequence @s(%ref: !toy.cell, %a: i32) {
  // expected-error @+1 {{result type must be a valid content type for the ref value}}
  vesk.validate %ref, %a : !toy.cell -> i32
}

// -----
vesk.sequence @s(%ref: !toy.cell, %a: i32) {
  // expected-error @+1 {{number of operands and types do not match: got 0 operands and 1 types}}
  vesk.validate %ref, %a (%a else : i32) : !toy.cell -> i32
}

// -----
vesk.sequence @s(%ref: !toy.cell, %a: i32) {
  // expected-error @+1 {{failed to verify that all of {defaultValue, value} have same type}}
  "vesk.validate"(%ref, %a) <{operandSegmentSizes = array<i32: 1, 1, 0, 0>}> : (!toy.cell, i32) -> i64
}

// -----
// The sizes are also found under their older name.
vesk.sequence @s(%ref: !toy.cell, %a: i32) {
  // expected-error @+1 {{failed to verify that all of {defaultUsedValues, elseValues, values} have same type}}
  "vesk.validate"(%ref, %a, %a) <{operand_segment_sizes = array<i32: 1, 1, 0, 1>}> : (!toy.cell, i32, i32) -> (i32, i32)
}

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{requires exactly one 'ref' and one 'defaultValue' operand}}
  "vesk.validate"(%a, %a) <{operandSegmentSizes = array<i32: 0, 1, 1, 0>}> : (i32, i32) -> i32
}

// -----
vesk.sequence @s(%ref: !toy.cell) {
  // expected-error @+1 {{requires exactly one 'ref' and one 'defaultValue' operand}}
  "vesk.validate"(%ref, %ref) <{operandSegmentSizes = array<i32: 2, 0, 0, 0>}> : (!toy.cell, !toy.cell) -> i32
}

// -----
vesk.sequence @s(%ref: !toy.cell, %a: i32) {
  // expected-error @+1 {{requires exactly one 'ref' and one 'defaultValue' operand}}
  "vesk.validate"(%ref, %a, %a) <{operandSegmentSizes = array<i32: 1, 2, 0, 0>}> : (!toy.cell, i32, i32) -> i32
}

//--- folds.mlir

// Only a constraint on true goes, whichever dialect the constant is from.
// CHECK-LABEL: vesk.test @constraints
// CHECK-NEXT:  %[[FALSE:.*]] = vesk.constant false
// CHECK-NEXT:  vesk.constraint %[[FALSE]]
// CHECK-NEXT:  vesk.constraint %unknown
// CHECK-NEXT:  }
vesk.test @constraints(unknown = %unknown: i1) {
  %true = vesk.constant true
  %also_true = arith.constant true
  %false = vesk.constant false
  vesk.constraint %true
  vesk.constraint %also_true
  vesk.constraint %false
  vesk.constraint %unknown
}

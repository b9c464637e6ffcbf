// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

vesk.sequence @immediates(%arg0: index, %arg1: !vesk.isa.immediate<4294967291>) {
  %0 = vesk.isa.int_to_immediate %arg0 : !vesk.isa.immediate<8>
  %1 = vesk.isa.slice_immediate %0 from 4 : !vesk.isa.immediate<8> -> !vesk.isa.immediate<4> {tag}
  %2 = vesk.isa.concat_immediate %1, %arg1 : !vesk.isa.immediate<4>, !vesk.isa.immediate<4294967291>
  // The low bit prints signed, and counts as unsigned.
  %3 = vesk.isa.slice_immediate %2 from -2 : !vesk.isa.immediate<4294967295> -> !vesk.isa.immediate<1>
}

//--- errors.mlir

vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{all operands must be of immediate type}}
  vesk.isa.concat_immediate %a : i32
}

// -----
// expected-error @+2 {{at least one operand must be provided}}
// expected-error @+1 {{failed to infer returned types}}
"vesk.isa.concat_immediate"() : () -> !vesk.isa.immediate<0>

// -----
vesk.sequence @s(%a: !vesk.isa.immediate<4294967295>, %b: !vesk.isa.immediate<1>) {
  // expected-error @+1 {{total width of the operands does not fit in 32 bits}}
  vesk.isa.concat_immediate %a, %b : !vesk.isa.immediate<4294967295>, !vesk.isa.immediate<1>
}

// -----
vesk.sequence @s(%a: !vesk.isa.immediate<8>) {
  // expected-error @+1 {{from bit too large for input (got 8, but input width is 8)}}
  vesk.isa.slice_immediate %a from 8 : !vesk.isa.immediate<8> -> !vesk.isa.immediate<0>
}

// -----
vesk.sequence @s(%a: !vesk.isa.immediate<8>) {
  // expected-error @+1 {{slice does not fit in input (trying to extract 4 bits starting at index 5, but only 3 bits are available)}}
  vesk.isa.slice_immediate %a from 5 : !vesk.isa.immediate<8> -> !vesk.isa.immediate<4>
}

// -----
// The low bit and the width add up to 0 in 32 bits.
vesk.sequence @s(%a: !vesk.isa.immediate<8>) {
  // expected-error @+1 {{trying to extract 4294967295 bits starting at index 1, but only 7 bits are available}}
  vesk.isa.slice_immediate %a from 1 : !vesk.isa.immediate<8> -> !vesk.isa.immediate<4294967295>
}

//--- folds.mlir

!i0 = !vesk.isa.immediate<0>
!i4 = !vesk.isa.immediate<4>
!i8 = !vesk.isa.immediate<8>
!i64 = !vesk.isa.immediate<64>
!i72 = !vesk.isa.immediate<72>
!i140 = !vesk.isa.immediate<140>

// The first operand is the most significant, across any word boundary.
// CHECK-LABEL: vesk.sequence @concat
// CHECK:       "0xA0123456789ABCDEFF1E2D3C4B5A6978879"
vesk.sequence @concat() {
  %a = vesk.constant #vesk.isa.immediate<4, 0xa>
  %b = vesk.constant #vesk.isa.immediate<64, 0x0123456789abcdef>
  %c = vesk.constant #vesk.isa.immediate<72, 0xf1e2d3c4b5a6978879>
  %none = vesk.constant #vesk.isa.immediate<0, 0>
  %all = vesk.isa.concat_immediate %none, %a, %b, %none, %c, %none : !i0, !i4, !i64, !i0, !i72, !i0
  %text = vesk.immediate_format %all : !i140
  vesk.comment %text
}

// CHECK-LABEL: func @slice
// CHECK-DAG:   %[[TOP:.*]] = vesk.constant #vesk.isa.immediate<4, 7>
// CHECK-DAG:   %[[WORD:.*]] = vesk.constant #vesk.isa.immediate<64, -2>
// CHECK-DAG:   %[[NONE:.*]] = vesk.constant #vesk.isa.immediate<0, 0>
// CHECK:       return %[[TOP]], %[[WORD]], %[[NONE]], %[[NONE]]
func.func @slice() -> (!i4, !i64, !i0, !i0) {
  %wide = vesk.constant #vesk.isa.immediate<72, 0x7fffffffffffffffe1>
  %top = vesk.isa.slice_immediate %wide from 68 : !i72 -> !i4
  %word = vesk.isa.slice_immediate %wide from 4 : !i72 -> !i64
  %none = vesk.isa.slice_immediate %wide from 0 : !i72 -> !i0
  %still_none = vesk.isa.concat_immediate %none, %none : !i0, !i0
  return %top, %word, %none, %still_none : !i4, !i64, !i0, !i0
}

// Of unknown bits, only a concatenation with one operand folds.
// CHECK-LABEL: func @unknown
// CHECK:       %[[BITS:.*]] = vesk.isa.int_to_immediate
// CHECK-NEXT:  vesk.isa.concat_immediate %[[BITS]], %
// CHECK-NEXT:  vesk.isa.slice_immediate
func.func @unknown() -> !i4 {
  %number = vesk.constant 1 : index
  %known = vesk.constant #vesk.isa.immediate<4, 1>
  %bits = vesk.isa.int_to_immediate %number : !i4
  %alone = vesk.isa.concat_immediate %bits : !i4
  %both = vesk.isa.concat_immediate %alone, %known : !i4, !i4
  %slice = vesk.isa.slice_immediate %both from 2 : !i8 -> !i4
  return %slice : !i4
}

// An operation that uses its own result does not fold, and the pass ends.
// CHECK: %[[SELF:.*]] = vesk.isa.concat_immediate %[[SELF]]
module {
  %self = vesk.isa.concat_immediate %self : !i4
  %text = vesk.immediate_format %self : !i4
  vesk.comment %text
}

// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

func.func @sets(%arg0: i32, %arg1: i32, %arg2: !vesk.set<i1>) -> (i32, index, !vesk.set<!vesk.tuple<i32, i1>>, !vesk.bag<i32>) {
  %0 = vesk.set_create  : i32
  %1 = vesk.set_create %arg0, %arg1 {tag} : i32
  %2 = vesk.set_union %0, %1, %0 : !vesk.set<i32>
  %3 = vesk.set_difference %2, %1 : !vesk.set<i32>
  %4 = vesk.set_select_random %3 : !vesk.set<i32>
  %5 = vesk.set_size %3 : !vesk.set<i32>
  %6 = vesk.set_cartesian_product %3, %arg2 : !vesk.set<i32>, !vesk.set<i1>
  %7 = vesk.set_convert_to_bag %3 : !vesk.set<i32>
  return %4, %5, %6, %7 : i32, index, !vesk.set<!vesk.tuple<i32, i1>>, !vesk.bag<i32>
}

//--- errors.mlir

vesk.sequence @s(%a: i32, %b: i64) {
  // expected-error @+1 {{requires all operands to have the same type}}
  "vesk.set_create"(%a, %b) : (i32, i64) -> !vesk.set<i32>
}

// -----
vesk.sequence @s(%a: i64) {
  // expected-error @+1 {{operand types must match set element type}}
  "vesk.set_create"(%a) : (i64) -> !vesk.set<i32>
}

// -----
// expected-error @+1 {{'set' must be a set of values, but got 'i32'}}
vesk.set_select_random %a : i32

// -----
vesk.sequence @s(%a: !vesk.set<i32>) {
  // expected-error @+1 {{failed to verify that output must be of the element type of input set}}
  "vesk.set_select_random"(%a) : (!vesk.set<i32>) -> i64
}

// -----
vesk.sequence @s(%a: !vesk.set<i32>, %b: !vesk.set<i64>) {
  // expected-error @+1 {{failed to verify that all of {original, diff, output} have same type}}
  "vesk.set_difference"(%a, %b) : (!vesk.set<i32>, !vesk.set<i64>) -> !vesk.set<i64>
}

// -----
// expected-error @+1 {{expected 1 or more operands, but found 0}}
vesk.set_union : !vesk.set<i32>

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{operand #0 must be a set of values, but got 'i32'}}
  vesk.set_size %a : i32
}

// -----
vesk.sequence @s(%a: !vesk.set<i32>, %b: i32) {
  // expected-error @+1 {{all operands must be of set type}}
  vesk.set_cartesian_product %a, %b : !vesk.set<i32>, i32
}

// -----
// expected-error @+2 {{at least one set must be provided}}
// expected-error @+1 {{failed to infer returned types}}
"vesk.set_cartesian_product"() : () -> !vesk.set<!vesk.tuple>

// -----
// expected-error @+1 {{'input' must be a set of values, but got '!vesk.bag<i32>'}}
vesk.set_convert_to_bag %a : !vesk.bag<i32>

// -----
vesk.sequence @s(%a: !vesk.set<i32>) {
  // expected-error @+1 {{failed to verify that element type of set must match the bag's element type}}
  "vesk.set_convert_to_bag"(%a) : (!vesk.set<i32>) -> !vesk.bag<i64>
}

//--- folds.mlir

// A union is commutative, so its constants move to the end.
// CHECK: vesk.set_union %arg0, %0 :
func.func @union(%unknown: !vesk.set<i64>) -> !vesk.set<i64> {
  %constant = vesk.constant #vesk.set<1>
  %union = vesk.set_union %constant, %unknown : !vesk.set<i64>
  return %union : !vesk.set<i64>
}

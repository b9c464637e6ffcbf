// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

func.func @arrays(%arg0: i32, %arg1: i32) -> i32 {
  %0 = vesk.array_create  : i32
  %1 = vesk.array_create %arg0, %arg1 : i32 {tag}
  %2 = vesk.array_size %0 : !vesk.array<i32>
  %3 = vesk.array_append %1, %arg0 : !vesk.array<i32>
  %4 = vesk.array_inject %3[%2], %arg1 : !vesk.array<i32>
  %5 = vesk.array_extract %4[%2] : !vesk.array<i32>
  return %5 : i32
}

//--- errors.mlir

vesk.sequence @s(%a: i64) {
  // expected-error @+1 {{operand types must match array element type, expected 'i32' but got 'i64'}}
  "vesk.array_create"(%a) : (i64) -> !vesk.array<i32>
}

// -----
// expected-error @+1 {{'array' must be an array type with dynamic size, but got 'i32'}}
vesk.array_append %a, %b : i32

// -----
vesk.sequence @s(%array: !vesk.array<i32>, %a: i64) {
  // expected-error @+1 {{failed to verify that all of {array, result} have same type}}
  "vesk.array_append"(%array, %a) : (!vesk.array<i32>, i64) -> !vesk.array<i64>
}

// -----
vesk.sequence @s(%array: !vesk.array<i32>, %a: i64) {
  // expected-error @+1 {{failed to verify that element type must match array element type}}
  "vesk.array_append"(%array, %a) : (!vesk.array<i32>, i64) -> !vesk.array<i32>
}

// -----
vesk.sequence @s(%array: !vesk.array<i32>, %i: index) {
  // expected-error @+1 {{failed to verify that result type must match array element type}}
  "vesk.array_extract"(%array, %i) : (!vesk.array<i32>, index) -> i64
}

// -----
vesk.sequence @s(%array: !vesk.array<i32>, %i: index) {
  // expected-error @+1 {{failed to verify that value type must match array element type}}
  "vesk.array_inject"(%array, %i, %i) : (!vesk.array<i32>, index, index) -> !vesk.array<i32>
}

//--- folds.mlir

!array = !vesk.array<i32>

// A chain of appends becomes one create. The first stays for its other use.
// CHECK-LABEL: func @chain
// CHECK-NEXT:  %0 = vesk.array_create %arg0 : i32
// CHECK-NEXT:  %1 = vesk.array_create %arg0, %arg1, %arg2 : i32
// CHECK-NEXT:  return %0, %1
func.func @chain(%a: i32, %b: i32, %c: i32) -> (!array, !array) {
  %one = vesk.array_create %a : i32
  %two = vesk.array_append %one, %b : !array
  %three = vesk.array_append %two, %c : !array
  return %one, %three : !array, !array
}

// CHECK-LABEL: func @unknown
// CHECK-NEXT:  vesk.array_append
func.func @unknown(%array: !array, %a: i32) -> !array {
  %longer = vesk.array_append %array, %a : !array
  return %longer : !array
}

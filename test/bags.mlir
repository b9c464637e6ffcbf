// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize --mlir-print-op-generic %t/operands.mlir | FileCheck %t/operands.mlir

//--- valid.mlir

func.func @bags(%arg0: i32, %arg1: i32, %arg2: index, %arg3: index) -> (i32, index, !vesk.set<i32>) {
  %0 = vesk.bag_create  : i32
  %1 = vesk.bag_create (%arg2 x %arg0, %arg3 x %arg1) : i32 {tag}
  %2 = vesk.bag_union %0, %1, %0 : !vesk.bag<i32>
  %3 = vesk.bag_difference %2, %1 : !vesk.bag<i32>
  %4 = vesk.bag_difference %3, %1 inf : !vesk.bag<i32>
  %5 = vesk.bag_select_random %4 : !vesk.bag<i32>
  %6 = vesk.bag_unique_size %4 : !vesk.bag<i32>
  %7 = vesk.bag_convert_to_set %4 : !vesk.bag<i32>
  return %5, %6, %7 : i32, index, !vesk.set<i32>
}

//--- errors.mlir

// expected-error @+1 {{expected SSA operand}}
vesk.bag_create () : i32

// -----
vesk.sequence @s(%a: i32, %n: index) {
  // expected-error @+1 {{must have as many multiples as elements}}
  "vesk.bag_create"(%a, %a, %n) : (i32, i32, index) -> !vesk.bag<i32>
}

// -----
vesk.sequence @s(%a: i32, %n: index) {
  // expected-error @+1 {{operand #3 must be variadic of index, but got 'i32'}}
  "vesk.bag_create"(%a, %a, %n, %a) : (i32, i32, index, i32) -> !vesk.bag<i32>
}

// -----
vesk.sequence @s(%a: i32, %n: index) {
  // expected-error @+1 {{types of all elements must match}}
  "vesk.bag_create"(%a, %n, %n, %n) : (i32, index, index, index) -> !vesk.bag<i64>
}

// -----
vesk.sequence @s(%a: i32, %n: index) {
  // expected-error @+1 {{operand types must match bag element type}}
  "vesk.bag_create"(%a, %n) : (i32, index) -> !vesk.bag<i64>
}

// -----
// expected-error @+1 {{'bag' must be a bag of values, but got 'i32'}}
vesk.bag_select_random %a : i32

// -----
vesk.sequence @s(%a: !vesk.bag<i32>) {
  // expected-error @+1 {{failed to verify that output must be element type of input bag}}
  "vesk.bag_select_random"(%a) : (!vesk.bag<i32>) -> i64
}

// -----
// expected-error @+1 {{'vesk.bag_difference' op attribute 'inf' failed to satisfy constraint: unit attribute}}
vesk.bag_difference %a, %a : !vesk.bag<i32> {inf = true}

//--- operands.mlir

func.func @order(%a: i32, %b: i32, %m: index, %n: index) -> !vesk.bag<i32> {
  // The operand list holds the elements, then the multiples.
  // CHECK: %[[BAG:.*]] = "vesk.bag_create"(%arg0, %arg1, %arg2, %arg3)
  %bag = vesk.bag_create (%m x %a, %n x %b) : i32

  // A union is commutative, so its constants move to the end.
  // CHECK: "vesk.bag_union"(%[[BAG]], %0)
  %constant = vesk.constant #vesk.default : !vesk.bag<i32>
  %union = vesk.bag_union %constant, %bag : !vesk.bag<i32>
  return %union : !vesk.bag<i32>
}

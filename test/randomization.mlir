// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --cse --canonicalize %t/effects.mlir | FileCheck %t/effects.mlir

//--- valid.mlir

%0 = vesk.constant 1 : index
%1 = vesk.constant 8 : index
vesk.random_scope {
}
%2:2 = vesk.random_scope seed 0 attributes {tag} : index, index {
  %4 = vesk.random_number_in_range [%0, %1]
  // The bounds are not compared.
  %5 = vesk.random_number_in_range [%1, %0] {tag}
  vesk.yield %4, %5 : index, index
}
// Nor are the results with the yield.
%3 = vesk.random_scope seed -1 : i32 {
}

//--- errors.mlir

// expected-error @+1 {{invalid kind of attribute specified}}
vesk.random_scope seed "x" {}

// -----
// expected-error @+1 {{'vesk.random_scope' op attribute 'seed' failed to satisfy constraint: index attribute}}
vesk.random_scope attributes {seed = 1 : i32} {}

// -----
// expected-error @+1 {{region should have no arguments}}
vesk.random_scope {
^bb0(%a: index):
}

//--- effects.mlir

// Draws are neither merged nor dropped, however alike and unused they are.
// CHECK-LABEL:   vesk.sequence @draws
// CHECK-COUNT-2: vesk.random_number_in_range
// CHECK-COUNT-2: vesk.set_select_random
// CHECK-COUNT-2: vesk.bag_select_random
// CHECK-COUNT-2: vesk.random_scope
vesk.sequence @draws(%n: index, %set: !vesk.set<i1>, %bag: !vesk.bag<i1>) {
  vesk.random_number_in_range [%n, %n]
  vesk.random_number_in_range [%n, %n]
  vesk.set_select_random %set : !vesk.set<i1>
  vesk.set_select_random %set : !vesk.set<i1>
  vesk.bag_select_random %bag : !vesk.bag<i1>
  vesk.bag_select_random %bag : !vesk.bag<i1>
  vesk.random_scope {}
  vesk.random_scope {}
}

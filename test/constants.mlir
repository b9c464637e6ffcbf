// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --cse %t/merging.mlir | FileCheck %t/merging.mlir

//--- valid.mlir

%0 = vesk.constant 5 : i32 {tag}
%1 = vesk.constant "text" : !vesk.string
// A register names its result.
%f3 = vesk.constant #toy.fpr<3> : !toy.fpr

//--- errors.mlir

// expected-error @+1 {{invalid kind of attribute specified}}
vesk.constant unit

// -----
// expected-error @+1 {{'vesk.constant' op attribute 'value' failed to satisfy constraint: TypedAttr instance}}
vesk.constant 1 {value = unit}

// -----
// expected-error @+1 {{'vesk.constant' op requires attribute 'value'}}
"vesk.constant"() : () -> i32

// -----
// expected-error @+2 {{inferred type(s) 'i64' are incompatible with return type(s) of operation 'i32'}}
// expected-error @+1 {{failed to infer returned types}}
"vesk.constant"() <{value = 1}> : () -> i32

//--- merging.mlir

// Sets and maps are equal by content, in whatever order they are written.
// CHECK-LABEL: func @equal_contents
// CHECK:       return %0, %0, %1, %2, %2, %3 :
!set = !vesk.set<i64>
!map = !vesk.map<i64 -> i64>
func.func @equal_contents() -> (!set, !set, !set, !map, !map, !map) {
  %a = vesk.constant #vesk.set<1, 2, 3>
  %b = vesk.constant #vesk.set<3, 1, 2>
  %c = vesk.constant #vesk.set<1, 2, 4>
  %d = vesk.constant #vesk.map<1 -> 2, 3 -> 4>
  %e = vesk.constant #vesk.map<3 -> 4, 1 -> 2>
  %f = vesk.constant #vesk.map<1 -> 4, 3 -> 2>
  return %a, %b, %c, %d, %e, %f : !set, !set, !set, !map, !map, !map
}

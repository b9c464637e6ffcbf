// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose
// RUN: %opt --canonicalize --cse %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

vesk.test @labels(name = %name: !vesk.string) {
  %0 = vesk.label_unique_decl %name
  %1 = vesk.string_to_label %name
  vesk.label local %0
  vesk.label global %1 {tag}
  vesk.label external %1
}

//--- errors.mlir

// expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'visibility' [local, global, external]}}
vesk.label weak %label

// -----
// expected-error @+1 {{invalid visibility attribute specification: "Local"}}
vesk.label "Local" %label

// -----
%label = vesk.constant #vesk.isa.label<"a">
// expected-error @+1 {{'vesk.label' op requires attribute 'visibility'}}
vesk.label "" %label

// -----
// expected-error @+1 {{'vesk.label' op attribute 'visibility' failed to satisfy constraint: visibility specifiers for labels}}
vesk.label local %label {visibility = 3 : i32}

//--- folds.mlir

// CHECK-LABEL: vesk.test @named
// CHECK-NEXT:  %0 = vesk.constant #vesk.isa.label<"a\00b">
// CHECK-NEXT:  %1 = vesk.string_to_label %unknown
vesk.test @named(unknown = %unknown: !vesk.string) {
  %known = vesk.constant "a\00b" : !vesk.string
  %a = vesk.string_to_label %known
  %b = vesk.string_to_label %unknown
  vesk.label local %a
  vesk.label local %b
}

// CHECK-LABEL:   vesk.test @unique
// CHECK-COUNT-2: vesk.label_unique_decl
vesk.test @unique(name = %name: !vesk.string) {
  %a = vesk.label_unique_decl %name
  %b = vesk.label_unique_decl %name
  vesk.label local %a
  vesk.label local %b
}

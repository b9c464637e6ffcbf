// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %opt --mlir-print-debuginfo --mlir-print-local-scope %t/spellings.mlir | FileCheck %t/spellings.mlir
// RUN: %diagnose
// RUN: %opt --canonicalize --cse --symbol-dce %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

vesk.sequence @empty() {
}
vesk.sequence @"two arguments"(%arg0: index, %arg1: i1) attributes {tag} {
}
vesk.sequence @user(%arg0: index, %arg1: i1) {
  %0 = vesk.get_sequence @"two arguments" : !vesk.sequence<index, i1> {tag}
  %1 = vesk.substitute_sequence %0(%arg0) : !vesk.sequence<index, i1> {tag}
  %2 = vesk.substitute_sequence %1(%arg1) : !vesk.sequence<i1>
  %3 = vesk.substitute_sequence %0(%arg0, %arg1) : !vesk.sequence<index, i1>
  %4 = vesk.randomize_sequence %2
  %5 = vesk.randomize_sequence %3
  %6 = vesk.interleave_sequences %4, %5
  %7 = vesk.interleave_sequences %6 batch 0 {tag}
  vesk.embed_sequence %7
}

//--- spellings.mlir

// An argument keeps its location and loses its attributes.
// CHECK: vesk.sequence @s(%arg0: !vesk.randomized_sequence loc("here")) {
vesk.sequence @s(%a: !vesk.randomized_sequence {tag} loc("here")) {
  // CHECK-NEXT: vesk.interleave_sequences %arg0 loc
  vesk.interleave_sequences %a batch 1

  // An attribute of the wrong kind leaves the batch size absent, which means 1.
  // CHECK-NEXT: vesk.interleave_sequences %arg0 loc
  "vesk.interleave_sequences"(%a) <{}> {batchSize = "x"} : (!vesk.randomized_sequence) -> !vesk.randomized_sequence
}

//--- errors.mlir

// expected-error @+1 {{sequence type does not match block argument types}}
"vesk.sequence"() <{sym_name = "s", sequenceType = !vesk.sequence<i32>}> ({
^bb0(%a: i64):
}) : () -> ()

// -----
// expected-error @+1 {{region #0 ('bodyRegion') failed to verify constraint: region with 1 blocks}}
"vesk.sequence"() <{sym_name = "s", sequenceType = !vesk.sequence}> ({}) : () -> ()

// -----
vesk.sequence @s()
// expected-error @+1 {{'vesk.sequence' op attribute 'sym_name' failed to satisfy constraint: string attribute}}
    attributes {sym_name = 1} {}

// -----
%outside = vesk.constant 1 : index
// expected-note @+1 {{required by region isolation constraints}}
vesk.sequence @s() {
  // expected-error @+1 {{using value defined outside the region}}
  vesk.isa.space %outside
}

// -----
// expected-error @+1 {{'s' does not reference a valid 'vesk.sequence' operation}}
vesk.get_sequence @s : !vesk.sequence

// -----
vesk.sequence @s(%a: i32) {}
// expected-error @+1 {{referenced 'vesk.sequence' op's type does not match}}
vesk.get_sequence @s : !vesk.sequence

// -----
// expected-error @+1 {{result #0 must be handle to a sequence or sequence family, but got 'i32'}}
vesk.get_sequence @s : i32

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{'sequence' must be handle to a sequence or sequence family, but got 'i32'}}
  vesk.substitute_sequence %a(%a) : i32
}

// -----
vesk.sequence @s(%s: !vesk.sequence<i32>) {
  // expected-error @+1 {{must at least have one replacement value}}
  vesk.substitute_sequence %s() : !vesk.sequence<i32>
}

// -----
vesk.sequence @s(%s: !vesk.sequence<i32>, %a: i32) {
  // expected-error @+1 {{number of operands and types do not match: got 2 operands and 1 types}}
  vesk.substitute_sequence %s(%a, %a) : !vesk.sequence<i32>
}

// -----
vesk.sequence @s(%s: !vesk.sequence<i32>, %a: i32) {
  // expected-error @+1 {{must not have more replacement values than sequence arguments}}
  "vesk.substitute_sequence"(%s, %a, %a) : (!vesk.sequence<i32>, i32, i32) -> !vesk.sequence
}

// -----
vesk.sequence @s(%s: !vesk.sequence<i32, i1>, %a: i1) {
  // expected-error @+1 {{replacement types must match the same number of sequence argument types from the front}}
  "vesk.substitute_sequence"(%s, %a) : (!vesk.sequence<i32, i1>, i1) -> !vesk.sequence<i32>
}

// -----
vesk.sequence @s(%s: !vesk.sequence<i32>) {
  // expected-error @+1 {{operand #0 must be fully substituted sequence type, but got '!vesk.sequence<i32>'}}
  "vesk.randomize_sequence"(%s) : (!vesk.sequence<i32>) -> !vesk.randomized_sequence
}

// -----
// expected-error @+1 {{must have at least one sequence in the list}}
vesk.interleave_sequences batch 2

//--- folds.mlir

// A sequence is private whatever it says, so it goes when nothing refers to it.
// CHECK-NOT: @unused
vesk.sequence @unused() attributes {sym_visibility = "public"} {}
// CHECK: vesk.sequence @used
vesk.sequence @used() {}

// CHECK-LABEL: func @interleave
// CHECK-NEXT:  %[[S:.*]] = vesk.get_sequence
// CHECK-NEXT:  %[[A:.*]] = vesk.randomize_sequence %[[S]]
// CHECK-NEXT:  %[[B:.*]] = vesk.randomize_sequence %[[S]]
// CHECK-NEXT:  %[[BOTH:.*]] = vesk.interleave_sequences %[[A]], %[[B]]
// CHECK-NEXT:  vesk.embed_sequence %[[BOTH]]
func.func @interleave() {
  %s = vesk.get_sequence @used : !vesk.sequence
  %a = vesk.randomize_sequence %s
  %b = vesk.randomize_sequence %s
  %alone = vesk.interleave_sequences %a batch 4
  %both = vesk.interleave_sequences %alone, %b
  vesk.embed_sequence %both
  return
}

// An operation that uses its own result does not fold, and the pass ends.
// CHECK: %[[SELF:.*]] = vesk.interleave_sequences %[[SELF]]
module {
  %self = vesk.interleave_sequences %self
  vesk.embed_sequence %self
}

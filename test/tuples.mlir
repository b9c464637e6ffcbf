// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose

//--- valid.mlir

func.func @tuples(%arg0: i32, %arg1: index) -> index {
  %0 = vesk.tuple_create %arg0, %arg1 : i32, index
  %1 = vesk.tuple_extract %0 at 1 : !vesk.tuple<i32, index> {tag}
  return %1 : index
}

// An empty dictionary is printed only where the next result would otherwise be
// read as an operand.
vesk.sequence @empty() {
  %0 = vesk.tuple_create {}
  %1 = vesk.tuple_create {tag}
  %2 = vesk.tuple_create
  vesk.test.success
  %3 = vesk.tuple_create
}

//--- errors.mlir

// expected-error @+1 {{number of operands and types do not match: got 2 operands and 1 types}}
vesk.tuple_create %a, %b : i32

// -----
vesk.sequence @s(%a: tuple<i32>) {
  // expected-error @+1 {{only VESK tuples are supported}}
  vesk.tuple_extract %a at 0 : tuple<i32>
}

// -----
vesk.sequence @s(%a: !vesk.tuple<i1, i2>) {
  // expected-error @+1 {{index (2) must be smaller than number of elements in tuple (2)}}
  vesk.tuple_extract %a at 2 : !vesk.tuple<i1, i2>
}

// -----
vesk.sequence @s(%a: !vesk.tuple) {
  // expected-error @+1 {{index (18446744073709551615) must be smaller than number of elements in tuple (0)}}
  vesk.tuple_extract %a at -1 : !vesk.tuple
}

// -----
vesk.sequence @s(%a: !vesk.tuple<i1>) {
  // expected-error @+1 {{'vesk.tuple_extract' op attribute 'index' failed to satisfy constraint: index attribute}}
  vesk.tuple_extract %a at false : !vesk.tuple<i1>
}

// -----
vesk.sequence @s(%a: !vesk.tuple<i1>) {
  // expected-error @+1 {{requires attribute 'index'}}
  "vesk.tuple_extract"(%a) : (!vesk.tuple<i1>) -> i1
}

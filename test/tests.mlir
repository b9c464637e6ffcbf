// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %opt %t/spellings.mlir | FileCheck %t/spellings.mlir
// RUN: %diagnose

//--- valid.mlir

vesk.target @empty : !vesk.dict<> {
}
vesk.target @tagged : !vesk.dict<> attributes {tag} {
  vesk.yield {tag}
}
vesk.target @board : !vesk.dict<a: i32, b: index, c: i32> {
  %0 = vesk.constant 0 : i32
  %1 = vesk.constant 0 : index
  vesk.yield %0, %1, %0 : i32, index, i32
}

vesk.test @plain() {
}
vesk.test @needs_nothing() target @board {
}
// A target may provide more than a test needs.
vesk.test @needs_some(a = %a: i32, c = %c: i32) template "a\22b" target @board attributes {tag} {
}
vesk.test @quoted("core count" = %core_count: index) {
}

//--- spellings.mlir

// Arguments take the names of their entries and lose their attributes. A
// template name that is the test's own is not printed.
// CHECK: vesk.test @t(size = %size: index) {
vesk.test @t(size = %n: index {tag}) template "t" {}

//--- errors.mlir

vesk.test @t(b = %b: i1, a = %a: i1)
// expected-error @+1 {{dictionary must be sorted by names and contain no duplicates, first violation at entry 'a'}}
{}

// -----
// expected-error @+1 {{expected '(' in argument list}}
vesk.test @t {}

// -----
vesk.test @t() template
// expected-error @+1 {{template name must not be empty}}
    "" {}

// -----
// expected-error @+1 {{'vesk.test' op template name must not be empty}}
vesk.test @t() attributes {templateName = ""} {}

// -----
// expected-error @+1 {{'vesk.test' op attribute 'targetType' failed to satisfy constraint: type attribute of a dictionary}}
vesk.test @t() attributes {targetType = i32} {}

// -----
// expected-error @+1 {{argument types must match dict entry types}}
vesk.test @t(a = %a: i1, b = %b: i2) attributes {targetType = !vesk.dict<a: i2, b: i1>} {}

// -----
vesk.test @outer() {
  // expected-error @+1 {{expects parent op 'builtin.module'}}
  vesk.test @inner() {}
}

// -----
vesk.sequence @s() {}
// expected-error @+1 {{'s' does not reference a valid 'vesk.target' operation}}
vesk.test @t() target @s {}

// -----
vesk.target @board : !vesk.dict<b: i64> {
  %0 = vesk.constant 0
  vesk.yield %0 : i64
}
// expected-error @+1 {{referenced 'vesk.target' op's type is invalid: missing entry called 'b' of type 'i16'}}
vesk.test @t(b = %b: i16) target @board {}

// -----
vesk.target @board : !vesk.dict<b: i64> {
  %0 = vesk.constant 0
  vesk.yield %0 : i64
}
// expected-error @+1 {{missing entry called 'a' of type 'i64'}}
vesk.test @t(a = %a: i64, b = %b: i64) target @board {}

// -----
vesk.target @board : !vesk.dict<> {}
// expected-error @+1 {{missing entry called 'c' of type 'i64'}}
vesk.test @t(c = %c: i64) target @board {}

// -----
// expected-error @+1 {{terminator operand types must match dict entry types}}
vesk.target @board : !vesk.dict<a: i64> {}

// -----
// expected-error @+1 {{attribute 'target' failed to satisfy constraint: type attribute of a dictionary}}
vesk.target @board : i32 {}

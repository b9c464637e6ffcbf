// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %opt --no-implicit-module %t/detached.mlir | FileCheck %t/detached.mlir
// RUN: %diagnose
// RUN: %opt --canonicalize %t/folds.mlir | FileCheck %t/folds.mlir

//--- valid.mlir

vesk.test @strings(bits = %bits: !vesk.isa.immediate<8>, number = %number: index, reg = %reg: !toy.gpr) {
  %0 = vesk.int_format %number
  %1 = vesk.immediate_format %bits : !vesk.isa.immediate<8>
  %2 = vesk.register_format %reg : !toy.gpr
  %3 = vesk.string_concat %0, %1, %2 {tag}
}

// An empty dictionary is printed only where the next result would otherwise be
// read as an operand. The blank before the operands is there without them too.
vesk.sequence @empty() {
  %0 = vesk.string_concat  {}
  %1 = vesk.string_concat 
  vesk.comment %1
}

//--- detached.mlir

// Nothing follows an operation that is in no block.
// CHECK: vesk.string_concat {{$}}
%0 = vesk.string_concat

//--- errors.mlir

vesk.sequence @s(%text: !vesk.string, %a: i32) {
  // expected-error @+1 {{operand #1 must be variadic of a string type, but got 'i32'}}
  "vesk.string_concat"(%text, %a) : (!vesk.string, i32) -> !vesk.string
}

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{operand #0 must be an ISA immediate, but got 'i32'}}
  vesk.immediate_format %a : i32
}

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{operand #0 must be RegisterTypeInterface instance, but got 'i32'}}
  vesk.register_format %a : i32
}

//--- folds.mlir

// CHECK-LABEL: vesk.sequence @numbers
// CHECK-NEXT:  vesk.constant "0 18446744073709551615" : !vesk.string
vesk.sequence @numbers() {
  %zero = vesk.constant 0 : index
  %minus_one = arith.constant -1 : index
  %a = vesk.int_format %zero
  %b = vesk.int_format %minus_one
  %blank = vesk.constant " " : !vesk.string
  %empty = vesk.string_concat {}
  %text = vesk.string_concat %a, %empty, %blank, %b
  vesk.comment %text
}

// CHECK-LABEL: vesk.sequence @operands
// CHECK-NEXT:  vesk.constant "f2 0xFF 0xA 0x0" : !vesk.string
vesk.sequence @operands() {
  %reg = vesk.constant #toy.fpr<2>
  %ones = vesk.constant #vesk.isa.immediate<8, -1>
  %ten = vesk.constant #vesk.isa.immediate<16, 10>
  %none = vesk.constant #vesk.isa.immediate<0, 0>
  %a = vesk.register_format %reg : !toy.fpr
  %b = vesk.immediate_format %ones : !vesk.isa.immediate<8>
  %c = vesk.immediate_format %ten : !vesk.isa.immediate<16>
  %d = vesk.immediate_format %none : !vesk.isa.immediate<0>
  %blank = vesk.constant " " : !vesk.string
  %text = vesk.string_concat %a, %blank, %b, %blank, %c, %blank, %d
  vesk.comment %text
}

// A constant of the right type but the wrong kind does not fold, and one unknown
// operand keeps a whole concatenation.
// CHECK-LABEL: vesk.sequence @wrong_kinds
// CHECK:       vesk.int_format
// CHECK-NEXT:  vesk.immediate_format
// CHECK-NEXT:  vesk.register_format
// CHECK-NEXT:  vesk.string_concat %[[KNOWN:[0-9]+]], %[[KNOWN]], %
vesk.sequence @wrong_kinds() {
  %number = vesk.constant "1" : index
  %bits = vesk.constant "1" : !vesk.isa.immediate<8>
  %reg = vesk.constant "x1" : !toy.gpr
  %a = vesk.int_format %number
  %b = vesk.immediate_format %bits : !vesk.isa.immediate<8>
  %c = vesk.register_format %reg : !toy.gpr
  %known = vesk.constant "known" : !vesk.string
  %text = vesk.string_concat %known, %known, %a, %b, %c
  vesk.comment %text
}

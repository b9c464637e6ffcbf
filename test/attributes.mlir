// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %opt %t/spellings.mlir | FileCheck %t/spellings.mlir
// RUN: %diagnose

//--- valid.mlir

%0 = vesk.constant #vesk.default
%1 = vesk.constant #vesk.default : !toy.core
%2 = vesk.constant #vesk.any_context : i32
%3 = vesk.constant #vesk.set<> : !vesk.set<i32>
%4 = vesk.constant #vesk.set<#vesk.set<1 : i64> : !vesk.set<i64>> : !vesk.set<!vesk.set<i64>>
%5 = vesk.constant #vesk.map<> : !vesk.map<i32 -> i1>
%6 = vesk.constant #vesk.map<"a" -> true, "b" -> false> : !vesk.map<none -> i1>
%7 = vesk.constant #vesk.tuple<> : !vesk.tuple
%8 = vesk.constant #vesk.tuple<2 : i64, #vesk.tuple<true> : !vesk.tuple<i1>> : !vesk.tuple<i64, !vesk.tuple<i1>>
%9 = vesk.constant #vesk.isa.immediate<0, 0> : !vesk.isa.immediate<0>
%10 = vesk.constant #vesk.isa.immediate<1, -1> : !vesk.isa.immediate<1>
%11 = vesk.constant #vesk.isa.immediate<8, -128> : !vesk.isa.immediate<8>
%12 = vesk.constant #vesk.isa.immediate<200, -1267650600228229401496703205376> : !vesk.isa.immediate<200>
%13 = vesk.constant #vesk.isa.label<""> : !vesk.isa.label
%14 = vesk.constant #vesk.isa.label<"a\22>\0A"> : !vesk.isa.label
%15 = vesk.constant #vesk<virtual_register_config[#toy.fpr<2> : !toy.fpr, #toy.fpr<1> : !toy.fpr, #toy.fpr<2> : !toy.fpr]> : !toy.fpr

//--- spellings.mlir

// Elements print once each, in the order of their text.
// CHECK: #vesk.set<10 : i32, 2 : i32, 3 : i32> : !vesk.set<i32>
vesk.constant #vesk.set<3 : i32, 2 : i32, 10 : i32, 2 : i32>

// A repeated key keeps its first value.
// CHECK: #vesk.map<10 : i64 -> "b", 2 : i64 -> "a"> : !vesk.map<i64 -> none>
vesk.constant #vesk.map<2 -> "a", 10 -> "b", 2 -> "c">

// Immediates print signed. A type that is no immediate type is ignored.
// CHECK: #vesk.isa.immediate<8, -1> : !vesk.isa.immediate<8>
vesk.constant #vesk.isa.immediate<8, 255> : i32
// CHECK: #vesk.isa.immediate<64, -1>
vesk.constant #vesk.isa.immediate<64, 0xffffffffffffffff>
// CHECK: #vesk.isa.immediate<65, 18446744073709551615>
vesk.constant #vesk.isa.immediate<65, 0xffffffffffffffff>

//--- errors.mlir

// expected-error @+1 {{unknown attribute `foo` in dialect `vesk`}}
#a = #vesk.foo

// -----
// expected-error @+1 {{expected '<'}}
#a = #vesk.set : !vesk.set<i32>

// -----
// expected-error @+1 {{expected '<'}}
#a = #vesk<set[1 : i32, 2 : i32]> : !vesk.set<i32>

// -----
// expected-error @+1 {{invalid kind of attribute specified}}
#a = #vesk.set<unit>

// -----
// expected-error @+1 {{type must be a an '!vesk.set' type}}
#a = #vesk.set<1> : i64

// -----
// expected-error @+1 {{type must be explicitly provided: cannot infer set element type from empty set}}
#a = #vesk.set<>

// -----
// The last element decides, even when it is a repetition.
// expected-error @+1 {{all elements must be of the set element type 'i8'}}
#a = #vesk.set<1 : i8, 1 : i32,
               1 : i8>

// -----
// expected-error @+1 {{expected '<'}}
#a = #vesk.map : !vesk.map<i32 -> i32>

// -----
// expected-error @+1 {{type must be an '!vesk.map' type}}
#a = #vesk.map<1 -> 2> : i64

// -----
// expected-error @+1 {{type must be explicitly provided: cannot infer map key and value types from empty map}}
#a = #vesk.map<>

// -----
// The last entry decides, even when its value is dropped.
// expected-error @+1 {{all keys must be of type 'i64' and all values must be of type 'i8'}}
#a = #vesk.map<1 -> 2, 1 -> 3 : i8>

// -----
// expected-error @+1 {{all keys must be of type 'i8' and all values must be of type 'i64'}}
#a = #vesk.map<1 -> 2> : !vesk.map<i8 -> i64>

// -----
// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse TupleAttr parameter 'elements' which is to be a `::llvm::ArrayRef<::mlir::TypedAttr>`}}
#a = #vesk.tuple<unit>

// -----
// expected-error @+1 {{explicit immediate type bit-width does not match attribute bit-width, 16 vs 8}}
#a = #vesk.isa.immediate<8, 0> : !vesk.isa.immediate<16>

// -----
// expected-error @+1 {{integer value out-of-range for bit-width 8}}
#a = #vesk.isa.immediate<8, 256>

// -----
// expected-error @+1 {{integer value out-of-range for bit-width 8}}
#a = #vesk.isa.immediate<8, -129>

// -----
// expected-error @+1 {{integer value out-of-range for bit-width 0}}
#a = #vesk.isa.immediate<0, -1>

// -----
// expected-error @+2 {{expected string}}
// expected-error @+1 {{failed to parse LabelAttr parameter 'name' which is to be a `::llvm::StringRef`}}
#a = #vesk.isa.label<start>

// -----
// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse VirtualRegisterConfigAttr parameter 'allowedRegs' which is to be a `::llvm::ArrayRef<vesk::RegisterAttrInterface>`}}
#a = #vesk<virtual_register_config[1]>

// -----
// expected-error @+1 {{all allowed registers must be of the same type}}
#a = #vesk<virtual_register_config[#toy.gpr<0>,
                                   #toy.fpr<0>]>

// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %opt --mlir-print-op-generic %t/spellings.mlir | FileCheck %t/spellings.mlir
// RUN: %diagnose
// RUN: not %opt %t/silent-error.mlir 2>&1 | count 0

//--- valid.mlir

vesk.target @board : !vesk.dict<> {
  // Addresses compare as unsigned numbers, and may be equal.
  %0 = vesk.isa.memory_block_declare [0x7f - 0xff] : !vesk.isa.memory_block<8> {tag}
  %1 = vesk.isa.memory_block_declare [0x0 - 0x0] : !vesk.isa.memory_block<0>
  %2 = vesk.isa.memory_block_declare [0x1 - 0x1] : !vesk.isa.memory_block<1>
  %3 = vesk.isa.memory_block_declare [0x0 - 0xffffffffffffffff] : !vesk.isa.memory_block<64>
  %4 = vesk.isa.memory_block_declare [0xa - 0x10000000000000000] : !vesk.isa.memory_block<65>
}
func.func @allocate(%arg0: !vesk.isa.memory_block<32>, %arg1: index, %arg2: index) -> (!vesk.isa.immediate<32>, index) {
  %0 = vesk.isa.memory_alloc %arg0, %arg1, %arg2 : !vesk.isa.memory_block<32>
  %1 = vesk.isa.memory_base_address %0 : !vesk.isa.memory<32>
  %2 = vesk.isa.memory_size %0 : !vesk.isa.memory<32>
  return %1, %2 : !vesk.isa.immediate<32>, index
}

//--- spellings.mlir

vesk.target @board : !vesk.dict<> {
  // CHECK: baseAddress = 16 : i8, endAddress = -1 : i8
  vesk.isa.memory_block_declare [16 - 255] : !vesk.isa.memory_block<8>
  // CHECK: baseAddress = 0 : i8, endAddress = 1 : i8
  vesk.isa.memory_block_declare [false - true] : !vesk.isa.memory_block<8>
  // CHECK: baseAddress = 0 : i16777215, endAddress = 1 : i16777215
  vesk.isa.memory_block_declare [0 - 1] : !vesk.isa.memory_block<16777215>
}

//--- errors.mlir

// Each address gets its own error.
// expected-error @+1 {{address out of range for memory block with address width 8}}
vesk.isa.memory_block_declare [256 -
// expected-error @+1 {{address out of range for memory block with address width 8}}
                               257] : !vesk.isa.memory_block<8>

// -----
// expected-error @+1 {{address out of range for memory block with address width 32}}
vesk.isa.memory_block_declare [-1 - 0x20] : !vesk.isa.memory_block<32>

// -----
// In one bit, -1 would look like `true`.
// expected-error @+1 {{address out of range for memory block with address width 1}}
vesk.isa.memory_block_declare [true - -1] : !vesk.isa.memory_block<1>

// -----
// expected-error @+1 {{address width must not exceed 16777215}}
vesk.isa.memory_block_declare [0 - 1] : !vesk.isa.memory_block<16777216>

// -----
// expected-error @+1 {{invalid kind of type specified: expected vesk.isa.memory_block, but found 'i32'}}
vesk.isa.memory_block_declare [0 - 1] : i32

// -----
// expected-error @+1 {{expects parent op 'vesk.target'}}
vesk.isa.memory_block_declare [0 - 1] : !vesk.isa.memory_block<8>

// -----
vesk.target @board : !vesk.dict<> {
  // expected-error @+1 {{base address must be smaller than or equal to the end address}}
  vesk.isa.memory_block_declare [0x80 - 0x7f] : !vesk.isa.memory_block<8>
}

// -----
vesk.target @board : !vesk.dict<> {
  // expected-error @+1 {{base address width must match memory block address width}}
  "vesk.isa.memory_block_declare"() <{baseAddress = 0 : i32, endAddress = 0 : i32}> : () -> !vesk.isa.memory_block<8>
}

// -----
vesk.target @board : !vesk.dict<> {
  // expected-error @+1 {{end address width must match memory block address width}}
  "vesk.isa.memory_block_declare"() <{baseAddress = 0 : i8, endAddress = 0 : i32}> : () -> !vesk.isa.memory_block<8>
}

// -----
// expected-error @+1 {{'memoryBlock' must be handle to a memory block, but got 'i32'}}
vesk.isa.memory_alloc %a, %n, %n : i32

// -----
vesk.sequence @s(%ram: !vesk.isa.memory_block<32>, %n: index) {
  // expected-error @+1 {{failed to verify that memory must have the same address width as the memory block}}
  "vesk.isa.memory_alloc"(%ram, %n, %n) : (!vesk.isa.memory_block<32>, index, index) -> !vesk.isa.memory<64>
}

// -----
vesk.sequence @s(%a: i32) {
  // expected-error @+1 {{operand #0 must be handle to a memory, but got 'i32'}}
  vesk.isa.memory_size %a : i32
}

//--- silent-error.mlir

// This fails to parse, without a message.
vesk.sequence @s(%a: i32) {
  vesk.isa.memory_base_address %a : i32
}

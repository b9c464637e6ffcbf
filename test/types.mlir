// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose

//--- valid.mlir

func.func private @sequences(!vesk.sequence, !vesk.sequence<index, !vesk.sequence<i1>>, !vesk.randomized_sequence)
func.func private @collections(!vesk.set<i32>, !vesk.bag<!vesk.set<i32>>, !vesk.array<!vesk.string>)
func.func private @maps(!vesk.map<index -> !vesk.isa.label>)
func.func private @tuples(!vesk.tuple, !vesk.tuple<index, !vesk.tuple>)
func.func private @widths(!vesk.isa.immediate<0>, !vesk.isa.immediate<4294967295>, !vesk.isa.memory<32>, !vesk.isa.memory_block<64>)

// Names sort as unsigned bytes, a prefix first, and are quoted where they must be.
func.func private @dictionaries(!vesk.dict<>, !vesk.dict<B: i1, a: i2, "a b>": i3, ab: i4, "\FF": i5>)

//--- errors.mlir

// expected-error @+1 {{unknown  type `foo` in dialect `vesk`}}
!t = !vesk.foo

// -----
// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse SequenceType parameter 'elementTypes' which is to be a `::llvm::ArrayRef<mlir::Type>`}}
!t = !vesk.sequence<>

// -----
// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse TupleType parameter 'fieldTypes' which is to be a `::llvm::ArrayRef<::mlir::Type>`}}
!t = !vesk.tuple<>

// -----
// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse BagType parameter 'elementType' which is to be a `::mlir::Type`}}
!t = !vesk.bag<1>

// -----
// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse MapType parameter 'valueType' which is to be a `::mlir::Type`}}
!t = !vesk.map<i32 -> >

// -----
// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse ImmediateType parameter 'width' which is to be a `uint32_t`}}
!t = !vesk.isa.immediate<4294967296>

// -----
// expected-error @+2 {{expected integer value}}
// expected-error @+1 {{failed to parse MemoryBlockType parameter 'addressWidth' which is to be a `uint32_t`}}
!t = !vesk.isa.memory_block<i32>

// -----
// expected-error @+1 {{expected '<'}}
vesk.target @t : !vesk.dict {}

// -----
// expected-error @+1 {{expected '>'}}
!t = !vesk.dict<a: i1 b: i1>

// -----
// The error names the first violation, and stands at the last entry.
!t = !vesk.dict<b: i1, a: i1,
// expected-error @+1 {{dictionary must be sorted by names and contain no duplicates, first violation at entry 'a'}}
                c: i1>

// -----
// expected-error @+1 {{first violation at entry 'a'}}
!t = !vesk.dict<a: i1, a: i2>

// -----
// expected-error @+1 {{empty strings not allowed as entry names}}
!t = !vesk.dict<"": i1>

// -----
// expected-error @+1 {{expected valid keyword or string}}
!t = !vesk.dict<1: i1>

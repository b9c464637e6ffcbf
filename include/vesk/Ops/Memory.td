//===- Memory.td - Memory blocks and allocations -----------*- tablegen -*-===//

#ifndef VESK_OPS_MEMORY_TD
#define VESK_OPS_MEMORY_TD

include "vesk/Ops/Common.td"

// Asks something of an allocated memory.
class MemoryQueryOp<string mnemonic, Type answer, list<Trait> traits = []>
    : VESKOp<mnemonic, [Pure] # traits> {
  let arguments = (ins MemoryType:$input);
  let results = (outs answer:$result);
  let assemblyFormat = "$input `:` qualified(type($input)) attr-dict";
}

def MemoryBlockDeclareOp : VESKOp<"isa.memory_block_declare", [
  HasParent<"TargetOp">
]> {
  let summary = "range of addresses that a target has";
  let description = [{
    Declares the addresses from `baseAddress` to `endAddress` as a block from
    which tests can allocate. Both are unsigned and as wide as the type says, at
    most 16777215 bits, and the base must not exceed the end.

    ```mlir
    vesk.target @board : !vesk.dict<rom: !vesk.isa.memory_block<16>> {
      %rom = vesk.isa.memory_block_declare [0x0 - 0x7fff] : !vesk.isa.memory_block<16>
      vesk.yield %rom : !vesk.isa.memory_block<16>
    }
    ```
  }];
  let arguments = (ins APIntAttr:$baseAddress, APIntAttr:$endAddress);
  let results = (outs Res<MemoryBlockType, "", [MemAlloc]>:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def MemoryAllocOp : VESKOp<"isa.memory_alloc", [
  TypesMatchWith<"memory must have the same address width as the memory block",
                 "memoryBlock", "result", [{
    MemoryType::get($_self.getContext(),
                    ::llvm::cast<MemoryBlockType>($_self).getAddressWidth())
  }]>
]> {
  let summary = "allocate from a memory block";
  let description = [{
    Allocates a memory from `memoryBlock`, with the same address width.
    `firstIndex` and `secondIndex` are carried for the tool that runs the
    program, which might take them for a size and an alignment. Two allocations
    are never merged.

    ```mlir
    vesk.test @example(ram = %ram: !vesk.isa.memory_block<32>) {
      %size = vesk.constant 256 : index
      %alignment = vesk.constant 8 : index
      %buffer = vesk.isa.memory_alloc %ram, %size, %alignment : !vesk.isa.memory_block<32>
    }
    ```
  }];
  let arguments = (ins
    MemoryBlockType:$memoryBlock,
    Index:$firstIndex,
    Index:$secondIndex
  );
  let results = (outs Res<MemoryType, "", [MemAlloc]>:$result);
  let assemblyFormat = [{
    $memoryBlock `,` $firstIndex `,` $secondIndex `:`
    qualified(type($memoryBlock)) attr-dict
  }];
}

def MemoryBaseAddressOp : MemoryQueryOp<"isa.memory_base_address",
                                        ImmediateType, [InferTypeOpAdaptor]> {
  let summary = "address of a memory";
  let description = [{
    Yields the base address of the memory `input`, as an immediate of its
    address width.

    ```mlir
    vesk.sequence @example(%buffer: !vesk.isa.memory<32>) {
      %address = vesk.isa.memory_base_address %buffer : !vesk.isa.memory<32>
    }
    ```
  }];
}

def MemorySizeOp : MemoryQueryOp<"isa.memory_size", Index> {
  let summary = "size of a memory";
  let description = [{
    Yields the size of the memory `input`.

    ```mlir
    vesk.sequence @example(%buffer: !vesk.isa.memory<32>) {
      %size = vesk.isa.memory_size %buffer : !vesk.isa.memory<32>
    }
    ```
  }];
}

#endif // VESK_OPS_MEMORY_TD

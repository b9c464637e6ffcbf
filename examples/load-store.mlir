// A load-store test: a buffer of random size in the board's RAM, and one access
// to it, which is a store three times out of four.

vesk.target @board : !vesk.dict<ram: !vesk.isa.memory_block<32>> {
  %ram = vesk.isa.memory_block_declare [0x80000000 - 0x8000ffff] : !vesk.isa.memory_block<32>
  vesk.yield %ram : !vesk.isa.memory_block<32>
}

// With an instruction set loaded, an instruction would take the comment's place.
vesk.sequence @access(%mnemonic: !vesk.string, %buffer: !vesk.isa.memory<32>) {
  %address = vesk.isa.memory_base_address %buffer : !vesk.isa.memory<32>
  %operand = vesk.immediate_format %address : !vesk.isa.immediate<32>
  %line = vesk.string_concat %mnemonic, %operand
  vesk.comment %line
}

vesk.test @load_store(ram = %ram: !vesk.isa.memory_block<32>) target @board {
  // Build the label "load_store_0x2A" from a group and a number.
  %group = vesk.constant #vesk.isa.immediate<4, 2>
  %number = vesk.constant #vesk.isa.immediate<4, 10>
  %id = vesk.isa.concat_immediate %group, %number : !vesk.isa.immediate<4>, !vesk.isa.immediate<4>
  %prefix = vesk.constant "load_store_" : !vesk.string
  %suffix = vesk.immediate_format %id : !vesk.isa.immediate<8>
  %name = vesk.string_concat %prefix, %suffix
  %entry = vesk.string_to_label %name
  vesk.label global %entry

  // Draw a size from a set, and allocate a buffer with it.
  %sizes = vesk.constant #vesk.set<2 : index, 4 : index, 8 : index>
  %size = vesk.set_select_random %sizes : !vesk.set<index>
  %buffer = vesk.isa.memory_alloc %ram, %size, %size : !vesk.isa.memory_block<32>

  // Draw the kind of access from a bag.
  %one = vesk.constant 1 : index
  %three = vesk.constant 3 : index
  %load = vesk.constant "load " : !vesk.string
  %store = vesk.constant "store " : !vesk.string
  %mix = vesk.bag_create (%one x %load, %three x %store) : !vesk.string
  %mnemonic = vesk.bag_select_random %mix : !vesk.bag<!vesk.string>

  %access = vesk.get_sequence @access : !vesk.sequence<!vesk.string, !vesk.isa.memory<32>>
  %bound = vesk.substitute_sequence %access(%mnemonic, %buffer) : !vesk.sequence<!vesk.string, !vesk.isa.memory<32>>
  %drawn = vesk.randomize_sequence %bound
  vesk.embed_sequence %drawn
  vesk.test.success
}

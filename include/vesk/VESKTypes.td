//===- VESKTypes.td - Types of the vesk dialect ------------*- tablegen -*-===//

#ifndef VESK_VESKTYPES_TD
#define VESK_VESKTYPES_TD

include "mlir/IR/AttrTypeBase.td"
include "vesk/VESKDialect.td"

// Diagnostics quote these definitions: the name of a record and the spelling of
// a parameter's C++ type appear in parse errors, and a summary in the errors of
// every operation that demands the type. Types are registered in the order in
// which they stand here.
class VESKType<string name, string keyword> : TypeDef<VESKDialect, name> {
  let mnemonic = keyword;
}

// A collection of values of one type.
class CollectionType<string name, string keyword> : VESKType<name, keyword> {
  let parameters = (ins "::mlir::Type":$elementType);
  let assemblyFormat = "`<` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

// A handle to something that has addresses.
class AddressedType<string name, string keyword> : VESKType<name, keyword> {
  let parameters = (ins "uint32_t":$addressWidth);
  let assemblyFormat = "`<` $addressWidth `>`";
}

def SequenceType : VESKType<"Sequence", "sequence"> {
  let summary = "handle to a sequence or sequence family";
  let description = [{
    Refers to a `vesk.sequence`, and lists the types of the arguments that are
    still to be substituted. A handle that lists none is *fully substituted*.

    ```mlir
    !needs_two_arguments = !vesk.sequence<index, !vesk.string>
    !fully_substituted = !vesk.sequence
    ```
  }];
  let parameters = (ins OptionalArrayRefParameter<"mlir::Type">:$elementTypes);
  let assemblyFormat = "(`<` $elementTypes^ `>`)?";
}

def RandomizedSequenceType
    : VESKType<"RandomizedSequence", "randomized_sequence"> {
  let summary = "handle to a fully randomized sequence";
  let description = [{
    Refers to a sequence whose random choices have all been made. It can be
    embedded, or interleaved with others.

    ```mlir
    !ready_to_embed = !vesk.randomized_sequence
    ```
  }];
}

def SetType : CollectionType<"Set", "set"> {
  let summary = "a set of values";
  let description = [{
    An unordered collection of distinct values of one type.

    ```mlir
    !sizes = !vesk.set<index>
    ```
  }];
}

def BagType : CollectionType<"Bag", "bag"> {
  let summary = "a bag of values";
  let description = [{
    An unordered collection of values of one type, in which a value may occur
    more than once.

    ```mlir
    !instruction_mix = !vesk.bag<!vesk.sequence>
    ```
  }];
}

def DictType : VESKType<"Dict", "dict"> {
  let summary = "a dictionary";
  let description = [{
    The names and types of the values that a test needs or a target provides.
    Names must not be empty, and must be written in strictly ascending byte
    order. A name that is not a bare keyword is written as a string.

    MLIR's walkers and replacers do not see the entries.

    ```mlir
    !board = !vesk.dict<"core count": index, ram: !vesk.isa.memory_block<32>>
    ```
  }];
  let parameters = (ins ArrayRefParameter<"::quarn::vesk::DictEntry">:$entries);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;

  // The default `get` verifies when assertions are on; this one never does.
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins "::llvm::ArrayRef<::quarn::vesk::DictEntry>":$entries)>
  ];

  let extraClassDeclaration = [{
    /// Returns whether `types` are exactly the types of the entries, in order.
    bool entryTypesMatch(::mlir::TypeRange types) const;
  }];
}

def ArrayType : CollectionType<"Array", "array"> {
  let summary = "an array type with dynamic size";
  let description = [{
    An ordered collection of values of one type. The number of values is not
    part of the type.

    ```mlir
    !jump_table = !vesk.array<!vesk.isa.label>
    ```
  }];
}

def MapType : VESKType<"Map", "map"> {
  let summary = "a map from keys to values";
  let description = [{
    Associates distinct keys of one type with values of another.

    ```mlir
    !trap_names = !vesk.map<index -> !vesk.string>
    ```
  }];
  let parameters = (ins "::mlir::Type":$keyType, "::mlir::Type":$valueType);
  let assemblyFormat = "`<` $keyType `->` $valueType `>`";
  let builders = [
    TypeBuilderWithInferredContext<
        (ins "::mlir::Type":$keyType, "::mlir::Type":$valueType), [{
      return $_get(keyType.getContext(), keyType, valueType);
    }]>
  ];
}

def TupleType : VESKType<"Tuple", "tuple"> {
  let summary = "a tuple of zero or more fields";
  let description = [{
    A fixed number of fields, each of its own type. The tuple without fields is
    written without brackets.

    ```mlir
    !pair = !vesk.tuple<index, !vesk.string>
    !empty = !vesk.tuple
    ```
  }];
  let parameters = (ins OptionalArrayRefParameter<"::mlir::Type">:$fieldTypes);
  let assemblyFormat = "(`<` $fieldTypes^ `>`)?";
}

def StringType : VESKType<"String", "string"> {
  let summary = "a string type";
  let description = [{
    A string of bytes. Its constants are builtin string attributes of this type.

    ```mlir
    %text = vesk.constant "done" : !vesk.string
    ```
  }];
}

def LabelType : VESKType<"Label", "isa.label"> {
  let summary = "a reference to a label";
  let description = [{
    Refers to a label of the assembly program, which `vesk.label` places.

    ```mlir
    !branch_target = !vesk.isa.label
    ```
  }];
}

def ImmediateType : VESKType<"Immediate", "isa.immediate"> {
  let summary = "an ISA immediate";
  let description = [{
    A string of `width` bits that an instruction can carry. It has no sign, and
    any width is allowed, 0 included.

    ```mlir
    !offset = !vesk.isa.immediate<12>
    ```
  }];
  let parameters = (ins "uint32_t":$width);
  let assemblyFormat = "`<` $width `>`";
}

def MemoryType : AddressedType<"Memory", "isa.memory"> {
  let summary = "handle to a memory";
  let description = [{
    Refers to a piece of memory allocated from a memory block. Its addresses
    have `addressWidth` bits.

    ```mlir
    !buffer = !vesk.isa.memory<32>
    ```
  }];
}

def MemoryBlockType : AddressedType<"MemoryBlock", "isa.memory_block"> {
  let summary = "handle to a memory block";
  let description = [{
    Refers to a range of addresses that a target declares and tests allocate
    from. Its addresses have `addressWidth` bits.

    ```mlir
    !ram = !vesk.isa.memory_block<32>
    ```
  }];
}

#endif // VESK_VESKTYPES_TD

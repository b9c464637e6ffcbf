//===- VESKAttributes.td - Attributes of the vesk dialect --*- tablegen -*-===//

#ifndef VESK_VESKATTRIBUTES_TD
#define VESK_VESKATTRIBUTES_TD

include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"
include "vesk/VESKAttrInterfaces.td"
include "vesk/VESKDialect.td"

// Diagnostics quote these definitions as they do those of the types. Attributes
// are registered in the order in which they stand here.
//
// The default `get` of an attribute with a verifier asserts that it passes. In
// this dialect only `getChecked` verifies, so such attributes declare their own
// builders.
class VESKAttr<string name, string keyword,
               list<Trait> traits = [TypedAttrInterface]>
    : AttrDef<VESKDialect, name, traits> {
  let mnemonic = keyword;
}

// A context that every context type has.
class ContextAttr<string name, string keyword>
    : VESKAttr<name, keyword, [ContextResourceAttrInterface]> {
  let parameters = (ins AttributeSelfTypeParameter<"">:$type);
  let assemblyFormat = "";
}

// A constant held in a hash table, of which it keeps its own copy. `key` lists
// its type and the pointer to the table. The storage is written by hand because
// generated storage would compare the pointers, not the contents.
class HashedAttr<string name, string keyword, dag key>
    : VESKAttr<name, keyword> {
  let parameters = key;
  let genStorageClass = 0;
  let genVerifyDecl = 1;
  let hasCustomAssemblyFormat = 1;
  let skipDefaultBuilders = 1;
  list<AttrOrTypeBuilder> keyBuilders = [
    AttrBuilder<key>, AttrBuilderWithInferredContext<key>
  ];
  let builders = keyBuilders;
}

def DefaultContextAttr : ContextAttr<"DefaultContext", "default"> {
  let summary = "the default context of a context type";
  let description = [{
    The context of the given type in which code runs unless it is put on
    another. Written without a type, it has the type `none`.

    ```mlir
    %boot_core = vesk.constant #vesk.default : !toy.core
    ```
  }];
}

def AnyContextAttr : ContextAttr<"AnyContext", "any_context"> {
  let summary = "any context of a context type";
  let description = [{
    Stands for any context of the given type, so that one `vesk.context_switch`
    can serve them all. Written without a type, it has the type `none`.

    ```mlir
    #any_core = #vesk.any_context : !toy.core
    ```
  }];
}

def SetAttr : HashedAttr<"Set", "set", (ins
    "::quarn::vesk::SetType":$type,
    "const ::llvm::DenseSet<::mlir::TypedAttr> *":$elements
)> {
  let summary = "a constant set";
  let description = [{
    A set of typed attributes of one type. An element written twice counts once,
    and the elements print in the byte order of their text. The type may be left
    out unless the set is empty.

    ```mlir
    %sizes = vesk.constant #vesk.set<4 : index, 8 : index>
    %none = vesk.constant #vesk.set<> : !vesk.set<index>
    ```
  }];
}

def MapAttr : HashedAttr<"Map", "map", (ins
    "::quarn::vesk::MapType":$type,
    "const ::llvm::DenseMap<::mlir::TypedAttr, ::mlir::TypedAttr> *":$entries
)> {
  let summary = "a constant map";
  let description = [{
    Maps typed attributes of one type to typed attributes of another. A key
    written twice keeps its first value, and the entries print in the byte order
    of their text. The type may be left out unless the map is empty.

    ```mlir
    %traps = vesk.constant #vesk.map<2 : index -> "illegal" : !vesk.string>
    %none = vesk.constant #vesk.map<> : !vesk.map<index -> !vesk.string>
    ```
  }];
  let builders = keyBuilders # [
    AttrBuilderWithInferredContext<(ins "::quarn::vesk::MapType":$type)>
  ];
}

def TupleAttr : VESKAttr<"Tuple", "tuple"> {
  let summary = "a constant tuple";
  let description = [{
    A list of typed attributes, possibly empty. Its type is the tuple of their
    types.

    ```mlir
    %pair = vesk.constant #vesk.tuple<4 : index, "word" : !vesk.string>
    ```
  }];
  let parameters = (ins
    OptionalArrayRefParameter<"::mlir::TypedAttr">:$elements
  );
  let assemblyFormat = "`<` (`>`) : ($elements^ `>`)?";
  let extraClassDeclaration = [{
    TupleType getType() const;
  }];
}

def ImmediateAttr : VESKAttr<"Immediate", "isa.immediate"> {
  let summary = "a constant immediate";
  let description = [{
    A width and a value of that many bits. The value may be written signed or
    unsigned, so 8 bits hold -128 to 255, and always prints signed.

    ```mlir
    %mask = vesk.constant #vesk.isa.immediate<12, 0x7f>
    %ones = vesk.constant #vesk.isa.immediate<8, -1>
    ```
  }];
  let parameters = (ins APIntParameter<"">:$value);
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    ImmediateType getType() const;
  }];
}

def VirtualRegisterConfigAttr
    : VESKAttr<"VirtualRegisterConfig", "virtual_register_config"> {
  let summary = "an allowed register configuration for a virtual register";
  let description = [{
    The registers that a `vesk.virtual_reg` may become: at least one, all of one
    register class, which is the type of the attribute. The list keeps its order
    and may repeat a register.

    ```mlir
    #scratch = #vesk<virtual_register_config[#toy.gpr<5>, #toy.gpr<6>]>
    ```
  }];
  let parameters = (ins
    ArrayRefParameter<"vesk::RegisterAttrInterface">:$allowedRegs
  );
  let assemblyFormat = "`[` $allowedRegs `]`";
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    AttrBuilder<(ins "::llvm::ArrayRef<RegisterAttrInterface>":$allowedRegs)>
  ];
  let extraClassDeclaration = [{
    /// Returns the class of the registers, or null if there are none.
    ::mlir::Type getType() const;
  }];
}

def LabelAttr : VESKAttr<"Label", "isa.label"> {
  let summary = "a constant label";
  let description = [{
    The label of the given name, which may be any string.

    ```mlir
    %entry = vesk.constant #vesk.isa.label<"_start">
    ```
  }];
  let parameters = (ins StringRefParameter<>:$name);
  let assemblyFormat = "`<` $name `>`";
  let extraClassDeclaration = [{
    LabelType getType() const;
  }];
}

#endif // VESK_VESKATTRIBUTES_TD

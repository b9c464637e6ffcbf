//===- Collections.td - What sets, bags and arrays share ---*- tablegen -*-===//

#ifndef VESK_OPS_COLLECTIONS_TD
#define VESK_OPS_COLLECTIONS_TD

include "vesk/Ops/Common.td"

// The C++ for the element type of `$_self`, a `collection`.
class ElementTypeOf<CollectionType collection> : StrFunc<
    "::llvm::cast<" # collection.cppType # ">($_self).getElementType()">;

// The value `element` has the element type of the operand that is named after
// its type, `collection`.
class IsElementOf<string element, CollectionType collection, string summary>
    : TypesMatchWith<summary, collection.mnemonic, element,
                     ElementTypeOf<collection>.result>;

// An operation on one `collection`, whose type is the only one it spells out.
class CollectionQueryOp<string mnemonic, CollectionType collection,
                        list<Trait> traits,
                        string operand = collection.mnemonic>
    : VESKOp<mnemonic, traits> {
  let arguments = !dag(ins, [collection], [operand]);
  let assemblyFormat =
      "$" # operand # " `:` qualified(type($" # operand # ")) attr-dict";
}

// Draws an element. `relation` words the demand on the result's type.
class SelectRandomOp<string mnemonic, CollectionType collection,
                     string relation>
    : CollectionQueryOp<mnemonic, collection, [
        UsesRNGState, IsElementOf<"output", collection, relation>
      ]> {
  let results = (outs AnyNonTokenType:$output);
}

// Turns a set into a bag, or a bag into a set.
class ConvertOp<string mnemonic, CollectionType from, CollectionType to>
    : CollectionQueryOp<mnemonic, from, [
        Pure,
        TypesMatchWith<"element type of set must match the bag's element type",
                       "input", "output",
                       to.cppType # "::get(" # ElementTypeOf<from>.result # ")">
      ], "input"> {
  let results = (outs to:$output);
}

class DifferenceOp<string mnemonic, CollectionType collection>
    : VESKOp<mnemonic, [Pure, AllTypesMatch<["original", "diff", "output"]>]> {
  let results = (outs collection:$output);
}

class UnionOp<string mnemonic, CollectionType collection, string operand>
    : VESKOp<mnemonic, [Pure, SameOperandsAndResultType, Commutative]> {
  let arguments = !dag(ins, [Variadic<collection>], [operand]);
  let results = (outs collection:$output);
  let assemblyFormat =
      "$" # operand # " `:` qualified(type($output)) attr-dict";
}

#endif // VESK_OPS_COLLECTIONS_TD

//===- Common.td - What all families of operations share ---*- tablegen -*-===//

#ifndef VESK_OPS_COMMON_TD
#define VESK_OPS_COMMON_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "vesk/VESKDialect.td"
include "vesk/VESKTypes.td"

class VESKOp<string mnemonic, list<Trait> traits = []>
    : Op<VESKDialect, mnemonic, traits>;

// MLIR 22 has no builtin token type, so there is nothing to reject.
def AnyNonTokenType : Type<TruePred, "any non-token type">;

def FullySubstitutedSequenceType : Type<
    And<[SequenceType.predicate,
         CPred<"::llvm::cast<::quarn::vesk::SequenceType>($_self)"
               ".getElementTypes().empty()">]>,
    "fully substituted sequence type", SequenceType.cppType> {
  let builderCall =
      "::quarn::vesk::SequenceType::get($_builder.getContext(), {})";
}

def RNGStateResource : Resource<"::quarn::vesk::RNGStateResource">;

// A random draw depends on the state of the generator and advances it. That
// keeps MLIR from merging, dropping or reordering draws.
def UsesRNGState
    : MemoryEffects<[MemRead<RNGStateResource>, MemWrite<RNGStateResource>]>;

// Runs the operation's `verifyOperandGroups` ahead of the generated checks,
// which take the division of the operands into groups on trust.
def VerifiesOperandGroups
    : NativeOpTrait<"VerifiesOperandGroups", [], [{
        ::llvm::LogicalResult verifyOperandGroups();
      }]>, StructuralOpTrait {
  let cppNamespace = "::quarn::vesk::detail";
}

#endif // VESK_OPS_COMMON_TD

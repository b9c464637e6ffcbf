//===- VESKOps.h - Operations of the vesk dialect ---------------*- C++ -*-===//

#ifndef VESK_VESKOPS_H
#define VESK_VESKOPS_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "quarn/Scriveltable.h"
#include "vesk/VESKAttributes.h"
#include "vesk/VESKDialect.h"
#include "vesk/VESKISAAssemblyOpInterfaces.h"
#include "vesk/VESKISAAssemblyTypeInterfaces.h"
#include "vesk/VESKTypeInterfaces.h"
#include "vesk/VESKTypes.h"

namespace quarn::vesk {

/// The state of the random-number generator, which every draw reads and writes.
struct RNGStateResource : mlir::SideEffects::Resource::Base<RNGStateResource> {
  llvm::StringRef getName() final { return "VESKRNGStateResource"; }

  /// Returns the resource that this one is a part of.
  mlir::SideEffects::Resource *getParent() const {
    return mlir::SideEffects::DefaultResource::get();
  }

  /// Returns false: no value of a program can point into the state.
  bool isAddressable() const { return false; }
};

namespace detail {

/// Calls the operation's `verifyOperandGroups` among its structural checks.
template <typename ConcreteOp>
struct VerifiesOperandGroups
    : mlir::OpTrait::TraitBase<ConcreteOp, VerifiesOperandGroups> {
  static llvm::LogicalResult verifyTrait(mlir::Operation *op) {
    return llvm::cast<ConcreteOp>(op).verifyOperandGroups();
  }
};

} // namespace detail
} // namespace quarn::vesk

#define GET_OP_CLASSES
#include "vesk/VESKOps.h.inc"

#endif // VESK_VESKOPS_H

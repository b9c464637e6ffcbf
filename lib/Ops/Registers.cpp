//===- Registers.cpp - Registers ------------------------------------------===//

#include "Common.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// VirtualRegisterOp
//===----------------------------------------------------------------------===//

LogicalResult
VirtualRegisterOp::inferReturnTypes(MLIRContext *, std::optional<Location>,
                                    Adaptor adaptor,
                                    SmallVectorImpl<Type> &types) {
  VirtualRegisterConfigAttr config = adaptor.getProperties().allowedRegs;
  if (!config || config.getAllowedRegs().empty())
    return failure();
  types.push_back(config.getType());
  return success();
}

//===----------------------------------------------------------------------===//
// IndexToRegisterOp
//===----------------------------------------------------------------------===//

/// Returns the integer constant that `value` is, or null. Its producer may be
/// invalid, as one that stands later has not been verified yet: MLIR's constant
/// matcher would assert that it folds.
static IntegerAttr getUnverifiedConstant(Value value) {
  Operation *producer = value.getDefiningOp();
  SmallVector<OpFoldResult, 1> folded;
  if (!producer || !producer->hasTrait<OpTrait::ConstantLike>() ||
      failed(producer->fold(/*operands=*/{}, folded)) || folded.empty())
    return {};
  return dyn_cast_if_present<IntegerAttr>(
      dyn_cast_if_present<Attribute>(folded.front()));
}

LogicalResult IndexToRegisterOp::verify() {
  IntegerAttr index = getUnverifiedConstant(getInput());
  if (!index || index.getValue().ult(getType().getRegisterClassSize()))
    return success();
  return emitOpError("index ")
         << llvm::toString(index.getValue(), /*Radix=*/10, /*Signed=*/false)
         << " is out of range for register class " << getType();
}

OpFoldResult IndexToRegisterOp::fold(FoldAdaptor adaptor) {
  // The verifier has not seen an index that became constant during folding.
  auto index = dyn_cast_if_present<IntegerAttr>(adaptor.getInput());
  if (!index || index.getValue().uge(getType().getRegisterClassSize()))
    return {};
  return getType().getRegisterAttrForClassIndex(
      getContext(), index.getValue().getZExtValue());
}

//===----------------------------------------------------------------------===//
// RegisterToIndexOp
//===----------------------------------------------------------------------===//

OpFoldResult RegisterToIndexOp::fold(FoldAdaptor adaptor) {
  if (auto reg = dyn_cast_if_present<RegisterAttrInterface>(adaptor.getInput()))
    return IntegerAttr::get(getType(), reg.getClassIndex());
  if (auto producer = getInput().getDefiningOp<IndexToRegisterOp>())
    return foldToValue(*this, producer.getInput());
  return {};
}

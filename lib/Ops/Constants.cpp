//===- Constants.cpp - Constants ------------------------------------------===//

#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

LogicalResult ConstantOp::inferReturnTypes(MLIRContext *,
                                           std::optional<Location>,
                                           Adaptor adaptor,
                                           SmallVectorImpl<Type> &types) {
  TypedAttr value = adaptor.getProperties().value;
  if (!value || !value.getType())
    return failure();
  types.push_back(value.getType());
  return success();
}

OpFoldResult ConstantOp::fold(FoldAdaptor) {
  // The verifier of a user may ask before this operation has been verified, and
  // `getValue` asserts that there is a value.
  return getProperties().value;
}

void ConstantOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  if (auto reg = dyn_cast<RegisterAttrInterface>(getValue()))
    setName(getResult(), reg.getRegisterAssembly());
}

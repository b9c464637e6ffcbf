//===- VESKDialect.cpp - The vesk dialect and its enumerations ------------===//

#include "vesk/VESKDialect.h"
#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

#include "vesk/VESKDialect.cpp.inc"
#include "vesk/VESKEnums.cpp.inc"

void VESKDialect::initialize() {
  registerAttributes();
  registerTypes();
  addOperations<
#define GET_OP_LIST
#include "vesk/VESKOps.cpp.inc"
      >();
}

Operation *VESKDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                            Type type, Location loc) {
  // MLIR calls this to turn a folded attribute, such as the text of a string concatenation, into
  // an operation. The constant is built from the value alone, so the value's type must equal the
  // requested one; null means that no constant can be made.
  auto typedValue = dyn_cast<TypedAttr>(value);
  if (!typedValue || typedValue.getType() != type)
    return nullptr;
  return ConstantOp::create(builder, loc, typedValue);
}

//===- Tuples.cpp - Tuples ------------------------------------------------===//

#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

LogicalResult TupleCreateOp::inferReturnTypes(MLIRContext *context,
                                              std::optional<Location>,
                                              Adaptor adaptor,
                                              SmallVectorImpl<Type> &types) {
  // The tuple type takes its fields from the operands in order. No minimum is set here, so no
  // operands means a tuple type without fields.
  SmallVector<Type> fieldTypes(adaptor.getElements().getTypes());
  types.push_back(TupleType::get(context, fieldTypes));
  return success();
}

LogicalResult TupleExtractOp::inferReturnTypes(MLIRContext *,
                                               std::optional<Location> loc,
                                               Adaptor adaptor,
                                               SmallVectorImpl<Type> &types) {
  // Inference may run before the operand count is verified, and `getTuple` needs an operand to
  // read.
  if (adaptor.getOperands().empty())
    return failure();
  auto tupleType = dyn_cast<TupleType>(adaptor.getTuple().getType());
  if (!tupleType)
    return emitOptionalError(loc, "only VESK tuples are supported");

  // Even the parser can get here with a bad index: `at true` gives an `i1`. The
  // adaptor's own check has the words for it.
  IntegerAttr indexAttr = adaptor.getProperties().index;
  // Without a location there is nowhere to report to, so the failure is silent. Past this check
  // the value has the width of an index and fits into 64 bits.
  if (!indexAttr || !indexAttr.getType().isIndex())
    return loc ? adaptor.verify(*loc) : failure();

  // Zero extension turns a negative index into a huge one, so the single upper bound catches both:
  // with two fields, 0 and 1 pass, while 2 and -1 are rejected.
  uint64_t index = indexAttr.getValue().getZExtValue();
  ArrayRef<Type> fieldTypes = tupleType.getFieldTypes();
  if (index >= fieldTypes.size())
    return emitOptionalError(
        loc, "index (", index,
        ") must be smaller than number of elements in tuple (",
        fieldTypes.size(), ")");
  types.push_back(fieldTypes[index]);
  return success();
}

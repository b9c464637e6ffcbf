//===- Immediates.cpp - Immediates ----------------------------------------===//

#include "Common.h"
#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// ConcatImmediateOp
//===----------------------------------------------------------------------===//

LogicalResult ConcatImmediateOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, Adaptor adaptor,
    SmallVectorImpl<Type> &types) {
  if (adaptor.getOperands().empty())
    return emitOptionalError(loc, "at least one operand must be provided");

  // Summed in 64 bits so that the range check below sees the true total. Two widths of 2147483648
  // add up to 4294967296, which would wrap to 0 in 32 bits.
  uint64_t width = 0;
  for (Type type : adaptor.getOperands().getTypes()) {
    auto immediateType = dyn_cast<ImmediateType>(type);
    // Inference can run before the operands have been verified, so their type is tested, not
    // assumed.
    if (!immediateType)
      return emitOptionalError(loc, "all operands must be of immediate type");
    width += immediateType.getWidth();
  }
  if (!llvm::isUInt<32>(width))
    return emitOptionalError(
        loc, "total width of the operands does not fit in 32 bits");
  types.push_back(ImmediateType::get(context, width));
  return success();
}

OpFoldResult ConcatImmediateOp::fold(FoldAdaptor adaptor) {
  // Concatenating a single operand yields that operand, constant or not.
  if (getNumOperands() == 1)
    return foldToValue(*this, getOperand(0));
  // An operand that is not constant arrives as a null attribute, and one of those is enough to
  // prevent the fold.
  if (!llvm::all_of(adaptor.getOperands(),
                    llvm::IsaAndPresentPred<ImmediateAttr>))
    return {};

  auto parts =
      llvm::map_range(adaptor.getOperands(), llvm::CastTo<ImmediateAttr>);
  uint64_t width = 0;
  for (ImmediateAttr part : parts)
    width += part.getType().getWidth();
  // The folded attribute must have the type of the result. Without this check, an operation whose
  // declared width disagrees with its operands would change type when folded.
  if (width != getType().getWidth())
    return {};

  // Each part is written once, into its place. Growing the value with
  // `APInt::concat` would copy all that came before, every time.
  APInt result = APInt::getZero(width);
  unsigned lowBit = width;
  // The first operand takes the highest bits. For a 4-bit 0xA and an 8-bit 0x5C, `lowBit` goes
  // from 12 to 8 and then to 0, giving 0xA5C.
  for (ImmediateAttr part : parts) {
    APInt bits = part.getValue();
    lowBit -= bits.getBitWidth();
    result.insertBits(bits, lowBit);
  }
  return ImmediateAttr::get(getContext(), std::move(result));
}

//===----------------------------------------------------------------------===//
// SliceImmediateOp
//===----------------------------------------------------------------------===//

LogicalResult SliceImmediateOp::verify() {
  unsigned inputWidth = getInput().getType().getWidth();
  unsigned width = getType().getWidth();
  unsigned lowBit = getLowBit();
  if (lowBit >= inputWidth)
    return emitOpError("from bit too large for input (got ")
           << lowBit << ", but input width is " << inputWidth << ")";
  // Subtracting cannot wrap, as `lowBit` is known to be below `inputWidth`, whereas `lowBit +
  // width` could. With an input of 8 bits and a low bit of 6, two bits remain, so a width of 3 is
  // refused.
  if (inputWidth - lowBit < width)
    return emitOpError("slice does not fit in input (trying to extract ")
           << width << " bits starting at index " << lowBit << ", but only "
           << inputWidth - lowBit << " bits are available)";
  return success();
}

OpFoldResult SliceImmediateOp::fold(FoldAdaptor adaptor) {
  auto input = dyn_cast_if_present<ImmediateAttr>(adaptor.getInput());
  if (!input)
    return {};
  APInt bits = input.getValue();
  unsigned width = getType().getWidth();
  unsigned lowBit = getLowBit();
  // Repeats the bounds of `verify`, as a fold can be asked for before verification and
  // `extractBits` asserts its range. Four bits from bit 4 of 0xA5 give 0xA.
  if (lowBit >= bits.getBitWidth() || bits.getBitWidth() - lowBit < width)
    return {};
  // `extractBits` locates the last bit taken, so there has to be one.
  return ImmediateAttr::get(getContext(),
                            width == 0 ? APInt::getZeroWidth()
                                       : bits.extractBits(width, lowBit));
}

//===- Memory.cpp - Memory blocks and allocations -------------------------===//

#include "vesk/VESKOps.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// MemoryBlockDeclareOp
//===----------------------------------------------------------------------===//

/// Returns the `address` written at `loc` as an attribute of `width` bits. If
/// it does not fit, reports that and returns null.
static IntegerAttr fitAddress(OpAsmParser &parser, SMLoc loc,
                              const APInt &address, unsigned width) {
  // MLIR reads `true` as the one-bit 1. A number always comes with more bits,
  // one of them for its sign.
  bool isNegative = address.getBitWidth() > 1 && address.isNegative();
  // Counts significant bits, not the width the literal was parsed with: for 8 address bits, 255
  // fits and 256 does not.
  if (isNegative || !address.isIntN(width)) {
    parser.emitError(loc)
        << "address out of range for memory block with address width " << width;
    return {};
  }
  // Brings the parsed literal to exactly the width that `verify` demands. After the check above,
  // truncation drops nothing but zeros.
  return IntegerAttr::get(parser.getBuilder().getIntegerType(width),
                          address.zextOrTrunc(width));
}

ParseResult MemoryBlockDeclareOp::parse(OpAsmParser &parser,
                                        OperationState &result) {
  // The type comes last in the text, so the addresses can be checked only after it is read. The
  // saved locations let those errors still point at the address concerned.
  SMLoc baseLoc, endLoc, typeLoc;
  APInt base, end;
  MemoryBlockType type;
  if (parser.parseLSquare() || parser.getCurrentLocation(&baseLoc) ||
      parser.parseInteger(base) || parser.parseMinus() ||
      parser.getCurrentLocation(&endLoc) || parser.parseInteger(end) ||
      parser.parseRSquare() || parser.getCurrentLocation(&typeLoc) ||
      parser.parseColonType(type) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();

  // The addresses become builtin integers, and MLIR cannot read wider ones.
  unsigned width = type.getAddressWidth();
  // Must precede `fitAddress`, which builds an integer type of this width.
  if (width > IntegerType::kMaxWidth)
    return parser.emitError(typeLoc, "address width must not exceed ")
           << IntegerType::kMaxWidth;

  // Both addresses are converted before either result is tested, so two bad addresses give two
  // errors in one run.
  IntegerAttr baseAttr = fitAddress(parser, baseLoc, base, width);
  IntegerAttr endAttr = fitAddress(parser, endLoc, end, width);
  if (!baseAttr || !endAttr)
    return failure();
  result.addAttribute(getBaseAddressAttrName(result.name), baseAttr);
  result.addAttribute(getEndAddressAttrName(result.name), endAttr);
  result.addTypes(type);
  return success();
}

// Formats as unsigned, so an 8-bit 255 prints as 0xff. A signed form would have a minus sign, and
// `fitAddress` refuses negative addresses when the text is read back.
static std::string formatAddress(const APInt &address) {
  return llvm::toString(address, /*Radix=*/16, /*Signed=*/false,
                        /*formatAsCLiteral=*/true, /*UpperCase=*/false);
}

void MemoryBlockDeclareOp::print(OpAsmPrinter &printer) {
  printer << " [" << formatAddress(getBaseAddress()) << " - "
          << formatAddress(getEndAddress()) << "] : " << getType();
  // The operation's own attributes are left out of the dictionary, since the brackets already show
  // both addresses.
  printer.printOptionalAttrDict((*this)->getAttrs(), getAttributeNames());
}

LogicalResult MemoryBlockDeclareOp::verify() {
  unsigned width = getType().getAddressWidth();
  APInt base = getBaseAddress();
  APInt end = getEndAddress();
  // The two width checks have to come before `ugt`, which asserts that both values have the same
  // width.
  if (base.getBitWidth() != width)
    return emitOpError(
        "base address width must match memory block address width");
  if (end.getBitWidth() != width)
    return emitOpError(
        "end address width must match memory block address width");
  // Compares without sign, so for 8 bits 0x80 lies above 0x7f. Equal addresses are accepted.
  if (base.ugt(end))
    return emitOpError(
        "base address must be smaller than or equal to the end address");
  return success();
}

//===----------------------------------------------------------------------===//
// MemoryBaseAddressOp
//===----------------------------------------------------------------------===//

LogicalResult
MemoryBaseAddressOp::inferReturnTypes(MLIRContext *context,
                                      std::optional<Location>, Adaptor adaptor,
                                      SmallVectorImpl<Type> &types) {
  // `getInput` reads the first operand, and inference can run before the operand count has been
  // verified.
  if (adaptor.getOperands().empty())
    return failure();
  auto memoryType = dyn_cast<MemoryType>(adaptor.getInput().getType());
  if (!memoryType)
    return failure();
  // The address is as wide as the memory's address space: a width of 32 gives a 32-bit immediate.
  types.push_back(ImmediateType::get(context, memoryType.getAddressWidth()));
  return success();
}

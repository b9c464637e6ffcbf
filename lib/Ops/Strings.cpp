//===- Strings.cpp - Strings and formatting -------------------------------===//

#include "vesk/VESKOps.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace quarn::vesk;

OpFoldResult StringConcatOp::fold(FoldAdaptor adaptor) {
  SmallString<32> text;
  for (Attribute operand : adaptor.getStrings()) {
    // The attribute is null for an operand that is not a known constant. One such operand stops
    // the whole fold, as no partial result is built.
    auto part = dyn_cast_if_present<StringAttr>(operand);
    if (!part)
      return {};
    text += part.getValue();
  }
  return StringAttr::get(text, getType());
}

OpFoldResult IntFormatOp::fold(FoldAdaptor adaptor) {
  auto input = dyn_cast_if_present<IntegerAttr>(adaptor.getInput());
  // Integers of other types are left unfolded.
  if (!input || !input.getType().isIndex())
    return {};
  // The bits are read as unsigned, so an index of -1 becomes "18446744073709551615".
  return StringAttr::get(Twine(input.getValue().getZExtValue()), getType());
}

OpFoldResult ImmediateFormatOp::fold(FoldAdaptor adaptor) {
  auto input = dyn_cast_if_present<ImmediateAttr>(adaptor.getInput());
  if (!input)
    return {};
  SmallString<16> text("0x");
  // The digits are appended after the prefix, unsigned and without padding: an 8-bit -1 gives
  // "0xFF", and 10 gives "0xA".
  input.getValue().toStringUnsigned(text, /*Radix=*/16);
  return StringAttr::get(text, getType());
}

OpFoldResult RegisterFormatOp::fold(FoldAdaptor adaptor) {
  auto input = dyn_cast_if_present<RegisterAttrInterface>(adaptor.getInput());
  if (!input)
    return {};
  return StringAttr::get(input.getRegisterAssembly(), getType());
}

//===- Labels.cpp - Labels ------------------------------------------------===//

#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

// Turns a string known at compile time into a label constant; with any other input the operation
// stays as it is.
OpFoldResult StringToLabelOp::fold(FoldAdaptor adaptor) {
  auto name = dyn_cast_if_present<StringAttr>(adaptor.getString());
  if (!name)
    return {};
  return LabelAttr::get(getContext(), name.getValue());
}

//===- VESKTypes.h - Types of the vesk dialect ------------------*- C++ -*-===//

#ifndef VESK_VESKTYPES_H
#define VESK_VESKTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/TypeRange.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/Hashing.h"

namespace quarn::vesk {

/// One named entry of a `DictType`.
struct DictEntry {
  mlir::StringAttr name;
  mlir::Type type;
};

inline bool operator==(const DictEntry &lhs, const DictEntry &rhs) {
  return lhs.name == rhs.name && lhs.type == rhs.type;
}

inline bool operator!=(const DictEntry &lhs, const DictEntry &rhs) {
  return !(lhs == rhs);
}

inline llvm::hash_code hash_value(const DictEntry &entry) {
  return llvm::hash_combine(entry.name, entry.type);
}

} // namespace quarn::vesk

#define GET_TYPEDEF_CLASSES
#include "vesk/VESKTypes.h.inc"

#endif // VESK_VESKTYPES_H

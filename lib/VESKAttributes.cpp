//===- VESKAttributes.cpp - Attributes of the vesk dialect ----------------===//

#include "vesk/VESKAttributes.h"
#include "Parsing.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "vesk/VESKDialect.h"
#include "llvm/ADT/SmallVectorExtras.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace quarn::vesk;
using mlir::detail::AttributeUniquer;

using ElementSet = DenseSet<TypedAttr>;
using EntryMap = DenseMap<TypedAttr, TypedAttr>;

//===----------------------------------------------------------------------===//
// Storage and registration
//===----------------------------------------------------------------------===//

namespace quarn::vesk::detail {

/// The storage of a constant set or map: its type and its own copy of a hash
/// table, uniqued by content.
template <typename ConcreteT, typename TypeT, typename TableT>
struct HashedAttrStorage : AttributeStorage {
  using KeyTy = std::tuple<TypeT, const TableT *>;

  // The table is copied, so the one that the caller points to may be a local variable that dies
  // after the call.
  HashedAttrStorage(TypeT type, const TableT *source)
      : type(type), table(source->begin(), source->end()) {}

  // MLIR calls this only when no equal storage exists, so the table is copied once for each
  // distinct content. The copy keeps its buckets on the heap, outside the allocator; MLIR runs the
  // destructors of storages that are not trivially destructible.
  static ConcreteT *construct(AttributeStorageAllocator &allocator,
                              const KeyTy &key) {
    auto [type, source] = key;
    return new (allocator.allocate<ConcreteT>()) ConcreteT(type, source);
  }

  static llvm::hash_code hashKey(const KeyTy &key) {
    auto [type, source] = key;
    // Equal tables may iterate in different orders, which a sum does not see.
    size_t sum = 0;
    // An item is an element of a set or a key-value pair of a map. Hashing the pair as a whole
    // ties each value to its key, so swapping the values of two keys normally changes the sum.
    for (const typename TableT::value_type &item : *source)
      sum += llvm::hash_combine(item);
    return llvm::hash_combine(type, sum);
  }

  // Contents are compared, not pointers, and the order of iteration plays no part. The type counts
  // too, which keeps empty sets of different element types apart.
  bool operator==(const KeyTy &key) const {
    return type == std::get<0>(key) && table == *std::get<1>(key);
  }

  /// MLIR finds the sub-elements here. It does not look behind the pointer, so
  /// the type is the only one.
  KeyTy getAsKey() const { return {type, &table}; }

  TypeT type;
  // This must not change after construction, because the uniquer files the storage under the hash
  // of its content. Accessors therefore hand out pointers to const.
  TableT table;
};

struct SetAttrStorage : HashedAttrStorage<SetAttrStorage, SetType, ElementSet> {
  using HashedAttrStorage::HashedAttrStorage;
};

struct MapAttrStorage : HashedAttrStorage<MapAttrStorage, MapType, EntryMap> {
  using HashedAttrStorage::HashedAttrStorage;
};

} // namespace quarn::vesk::detail

#define GET_ATTRDEF_CLASSES
#include "vesk/VESKAttributes.cpp.inc"

// `initialize` calls this when the dialect is set up. Attributes must be registered before the
// uniquer can create them, and the list expands to the classes defined by the include above.
void VESKDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "vesk/VESKAttributes.cpp.inc"
      >();
}

/// Returns the text of `attr` with its type, free of any printer's aliases.
/// Sets and maps print in the order of these texts: that of their hash tables
/// changes from run to run.
static std::string render(Attribute attr) {
  std::string text;
  llvm::raw_string_ostream os(text);
  attr.print(os);
  return text;
}

/// Returns the type of a set or map being parsed: the `written` one or, without
/// that, the one `inferred` from the item read last, which is null if there are
/// no items. If that gives no `TypeT`, reports why and returns null.
template <typename TypeT>
static TypeT chooseType(AsmParser &parser, Type written, TypeT inferred,
                        StringRef wrongTypeError, StringRef noTypeError) {
  // A written type always wins, and one of the wrong kind is an error even if a type could be
  // inferred. Whether the items fit the chosen type is not looked at here; that is left to
  // `verify`, which the callers reach through `getChecked`.
  TypeT type = written ? dyn_cast<TypeT>(written) : inferred;
  if (!type)
    parser.emitError(parser.getNameLoc(),
                     written ? wrongTypeError : noTypeError);
  return type;
}

//===----------------------------------------------------------------------===//
// SetAttr
//===----------------------------------------------------------------------===//

SetAttr SetAttr::get(MLIRContext *context, SetType type,
                     const ElementSet *elements) {
  // The pointer is only a lookup key: equal contents give the same attribute, whichever table they
  // came from. This goes straight to the uniquer without running `verify`, so the caller must see
  // to it that the elements have the right type.
  return AttributeUniquer::get<SetAttr>(context, type, elements);
}

SetAttr SetAttr::get(SetType type, const ElementSet *elements) {
  return get(type.getContext(), type, elements);
}

SetAttr SetAttr::getChecked(function_ref<InFlightDiagnostic()> emitError,
                            MLIRContext *context, SetType type,
                            const ElementSet *elements) {
  // The base class runs `verify` first and returns null after the error has been reported. Use
  // this path for input that may be wrong.
  return Base::getChecked(emitError, context, type, elements);
}

SetAttr SetAttr::getChecked(function_ref<InFlightDiagnostic()> emitError,
                            SetType type, const ElementSet *elements) {
  return getChecked(emitError, type.getContext(), type, elements);
}

SetType SetAttr::getType() const { return getImpl()->type; }

// The pointer leads into the uniqued storage, so it stays valid as long as the context does and
// needs no freeing.
const ElementSet *SetAttr::getElements() const { return &getImpl()->table; }

LogicalResult SetAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                              SetType type, const ElementSet *elements) {
  // The first mismatch ends the check. An empty set fits any set type.
  for (TypedAttr element : *elements)
    if (element.getType() != type.getElementType())
      return emitError() << "all elements must be of the set element type "
                         << type.getElementType();
  return success();
}

Attribute SetAttr::parse(AsmParser &parser, Type type) {
  ElementSet elements;
  // Declared outside the lambda so that the element read last is still there after the list, where
  // the type is inferred from it. It stays null for an empty list.
  TypedAttr element;
  auto parseElement = [&]() -> ParseResult {
    if (parser.parseAttribute(element))
      return failure();
    // Repeated elements collapse into one: `<1 : i32, 1 : i32>` is a set with a single element.
    elements.insert(element);
    return success();
  };
  if (parseAngledList(parser, parseElement))
    return {};

  // Elements of mixed types are not noticed here. `<1 : i32, 2 : i64>` infers a set of `i64`, and
  // `verify` then rejects the `i32` element.
  SetType setType = chooseType(
      parser, type, element ? SetType::get(element.getType()) : SetType(),
      "type must be a an '!vesk.set' type",
      "type must be explicitly provided: cannot infer set element type from "
      "empty set");
  if (!setType)
    return {};
  return parser.getChecked<SetAttr>(parser.getNameLoc(), setType, &elements);
}

void SetAttr::print(AsmPrinter &printer) const {
  auto texts = llvm::map_to_vector(*getElements(), render);
  // The order is that of text, not of numbers, so `10 : i32` comes before `2 : i32`. What matters
  // is that equal sets print alike.
  llvm::sort(texts);
  printer << '<';
  llvm::interleaveComma(texts, printer);
  printer << '>';
}

//===----------------------------------------------------------------------===//
// MapAttr
//===----------------------------------------------------------------------===//

MapAttr MapAttr::get(MLIRContext *context, MapType type,
                     const EntryMap *entries) {
  // As with sets, equal contents share one attribute and `verify` is not run, so keys and values
  // must already have the types that the map type names.
  return AttributeUniquer::get<MapAttr>(context, type, entries);
}

MapAttr MapAttr::get(MapType type, const EntryMap *entries) {
  return get(type.getContext(), type, entries);
}

MapAttr MapAttr::get(MapType type) {
  // A local table will do, because the storage makes its own copy. With no entries there is
  // nothing that could break the rule on types.
  const EntryMap empty;
  return get(type, &empty);
}

MapAttr MapAttr::getChecked(function_ref<InFlightDiagnostic()> emitError,
                            MLIRContext *context, MapType type,
                            const EntryMap *entries) {
  return Base::getChecked(emitError, context, type, entries);
}

MapAttr MapAttr::getChecked(function_ref<InFlightDiagnostic()> emitError,
                            MapType type, const EntryMap *entries) {
  return getChecked(emitError, type.getContext(), type, entries);
}

MapAttr MapAttr::getChecked(function_ref<InFlightDiagnostic()> emitError,
                            MapType type) {
  const EntryMap empty;
  return getChecked(emitError, type, &empty);
}

MapType MapAttr::getType() const { return getImpl()->type; }

const EntryMap *MapAttr::getEntries() const { return &getImpl()->table; }

LogicalResult MapAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                              MapType type, const EntryMap *entries) {
  // One message covers both cases, so it names the key type and the value type whichever of them
  // is wrong.
  for (auto [key, value] : *entries)
    if (key.getType() != type.getKeyType() ||
        value.getType() != type.getValueType())
      return emitError() << "all keys must be of type " << type.getKeyType()
                         << " and all values must be of type "
                         << type.getValueType();
  return success();
}

Attribute MapAttr::parse(AsmParser &parser, Type type) {
  EntryMap entries;
  // The last entry read outlives the list and supplies both types. If `key` is set after a
  // successful parse, so is `value`, since an entry without a value fails.
  TypedAttr key, value;
  auto parseEntry = [&]() -> ParseResult {
    if (parser.parseAttribute(key) || parser.parseArrow() ||
        parser.parseAttribute(value))
      return failure();
    // The first entry for a key stays and later ones are dropped without an error: `<1 -> 2, 1 ->
    // 3>` keeps 1 -> 2. A dropped entry that comes last still supplies the inferred types.
    entries.try_emplace(key, value);
    return success();
  };
  if (parseAngledList(parser, parseEntry))
    return {};

  MapType mapType =
      chooseType(parser, type,
                 key ? MapType::get(key.getType(), value.getType()) : MapType(),
                 "type must be an '!vesk.map' type",
                 "type must be explicitly provided: cannot infer map key and "
                 "value types from empty map");
  if (!mapType)
    return {};
  return parser.getChecked<MapAttr>(parser.getNameLoc(), mapType, &entries);
}

void MapAttr::print(AsmPrinter &printer) const {
  // Both sides are rendered once, before sorting, so that comparisons work on finished strings.
  // The pairs sort by key text first.
  auto texts = llvm::map_to_vector(*getEntries(), [](const auto &entry) {
    return std::pair(render(entry.first), render(entry.second));
  });
  llvm::sort(texts);
  printer << '<';
  llvm::interleaveComma(texts, printer, [&](const auto &entry) {
    printer << entry.first << " -> " << entry.second;
  });
  printer << '>';
}

//===----------------------------------------------------------------------===//
// TupleAttr
//===----------------------------------------------------------------------===//

quarn::vesk::TupleType TupleAttr::getType() const {
  // The type follows from the elements in their order, so the two cannot disagree.
  auto fieldTypes = llvm::map_to_vector(
      getElements(), [](TypedAttr element) { return element.getType(); });
  return TupleType::get(getContext(), fieldTypes);
}

//===----------------------------------------------------------------------===//
// ImmediateAttr
//===----------------------------------------------------------------------===//

ImmediateType ImmediateAttr::getType() const {
  // `getValue` would copy the bits, of which there may be many.
  return ImmediateType::get(getContext(), getImpl()->value.getBitWidth());
}

Attribute ImmediateAttr::parse(AsmParser &parser, Type type) {
  // Taken before the `<`, so the errors on width and range point at the start of the attribute's
  // text.
  SMLoc loc = parser.getCurrentLocation();
  uint32_t width = 0;
  APInt value;
  if (parser.parseLess() || parser.parseInteger(width) || parser.parseComma() ||
      parser.parseInteger(value) || parser.parseGreater())
    return {};

  auto writtenType = dyn_cast_if_present<ImmediateType>(type);
  // The width stands in the attribute itself, so a written immediate type can only confirm it.
  // Without one, the width in the text decides alone.
  if (writtenType && writtenType.getWidth() != width) {
    parser.emitError(loc) << "explicit immediate type bit-width does not match "
                             "attribute bit-width, "
                          << writtenType.getWidth() << " vs " << width;
    return {};
  }

  // Only a negative value needs room for a sign: 8 bits hold -128 to 255.
  unsigned neededWidth =
      value.isNegative() ? value.getSignificantBits() : value.getActiveBits();
  // For 8 bits, 256 and -129 both need 9 and are rejected, while 255 and -128 need 8 and pass.
  if (neededWidth > width) {
    parser.emitError(loc) << "integer value out-of-range for bit-width "
                          << width;
    return {};
  }
  // The parser leaves the sign bit clear unless a minus was written, so sign extension keeps the
  // value: 5 stays 5 and -1 becomes all ones. After the range check, truncation drops no bits that
  // matter.
  return get(parser.getContext(), value.sextOrTrunc(width));
}

void ImmediateAttr::print(AsmPrinter &printer) const {
  const APInt &value = getImpl()->value;
  printer << '<' << value.getBitWidth() << ", ";
  // Printing is signed, so `<8, 255>` comes back as `<8, -1>`. Both spellings give the same bits
  // and hence the same attribute.
  value.print(printer.getStream(), /*isSigned=*/true);
  printer << '>';
}

//===----------------------------------------------------------------------===//
// VirtualRegisterConfigAttr
//===----------------------------------------------------------------------===//

VirtualRegisterConfigAttr
VirtualRegisterConfigAttr::get(MLIRContext *context,
                               ArrayRef<RegisterAttrInterface> allowedRegs) {
  // This does not run `verify`; `getChecked` does. A caller must pass at least one register, all
  // of one type.
  return AttributeUniquer::get<VirtualRegisterConfigAttr>(context, allowedRegs);
}

VirtualRegisterConfigAttr VirtualRegisterConfigAttr::getChecked(
    function_ref<InFlightDiagnostic()> emitError, MLIRContext *context,
    ArrayRef<RegisterAttrInterface> allowedRegs) {
  return Base::getChecked(emitError, context, allowedRegs);
}

Type VirtualRegisterConfigAttr::getType() const {
  // The first register speaks for all, as `verify` demands a common type. The type is null for an
  // empty list, which has no first register.
  return getAllowedRegs().empty() ? Type() : getAllowedRegs().front().getType();
}

LogicalResult
VirtualRegisterConfigAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                                  ArrayRef<RegisterAttrInterface> allowedRegs) {
  // This has to come first, because the loop's message and comparison rest on there being a front
  // register.
  if (allowedRegs.empty())
    return emitError() << "must have at least one allowed register";
  for (RegisterAttrInterface reg : allowedRegs)
    if (reg.getType() != allowedRegs.front().getType())
      return emitError() << "all allowed registers must be of the same type";
  return success();
}

//===----------------------------------------------------------------------===//
// LabelAttr
//===----------------------------------------------------------------------===//

LabelType LabelAttr::getType() const { return LabelType::get(getContext()); }

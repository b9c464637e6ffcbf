//===- VESKTypes.cpp - Types of the vesk dialect --------------------------===//

#include "vesk/VESKTypes.h"
#include "Parsing.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "vesk/VESKDialect.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace quarn::vesk;

#define GET_TYPEDEF_CLASSES
#include "vesk/VESKTypes.cpp.inc"

// Registers the generated types with the dialect and gives the dictionary type its construction,
// checking and text form. Text enters through parse, which collects entries and hands them to
// getChecked, so verify can turn a bad dictionary into a diagnostic and a null type. The unchecked
// get bypasses verify, and print writes the form that parse reads.
void VESKDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "vesk/VESKTypes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// DictType
//===----------------------------------------------------------------------===//

DictType DictType::get(MLIRContext *context, ArrayRef<DictEntry> entries) {
  // Goes straight to the uniquer, since Base::get would assert the invariants in builds with
  // assertions. Callers can therefore hold an unsorted dictionary.
  return mlir::detail::TypeUniquer::get<DictType>(context, entries);
}

DictType DictType::getChecked(function_ref<InFlightDiagnostic()> emitError,
                              MLIRContext *context,
                              ArrayRef<DictEntry> entries) {
  return Base::getChecked(emitError, context, entries);
}

LogicalResult DictType::verify(function_ref<InFlightDiagnostic()> emitError,
                               ArrayRef<DictEntry> entries) {
  // Starting from the empty string is sound because empty names are rejected before the
  // comparison.
  StringRef previous;
  for (const DictEntry &entry : entries) {
    StringRef name = entry.name.getValue();
    if (name.empty())
      return emitError() << "empty strings not allowed as entry names";
    // One strict comparison catches both disorder and duplicates. The order is bytewise, so "r10"
    // must come before "r2", and a second "a" fails because it equals the previous name.
    if (name <= previous)
      return emitError() << "dictionary must be sorted by names and contain no "
                            "duplicates, first violation at entry '"
                         << name << "'";
    previous = name;
  }
  return success();
}

bool DictType::entryTypesMatch(TypeRange types) const {
  auto getType = [](const DictEntry &entry) { return entry.type; };
  // Matches by position and ignores the names; a different number of types is a mismatch.
  return llvm::equal(llvm::map_range(getEntries(), getType), types);
}

Type DictType::parse(AsmParser &parser) {
  SMLoc lastEntryLoc = parser.getCurrentLocation();
  SmallVector<DictEntry> entries;
  auto parseEntry = [&]() -> ParseResult {
    lastEntryLoc = parser.getCurrentLocation();
    std::string name;
    Type type;
    if (parser.parseKeywordOrString(&name) || parser.parseColonType(type))
      return failure();
    entries.push_back({parser.getBuilder().getStringAttr(name), type});
    return success();
  };
  if (parseAngledList(parser, parseEntry))
    return {};
  // Verification errors point at the last entry read, even if an earlier one broke the order; the
  // message names the offender.
  return parser.getChecked<DictType>(lastEntryLoc, parser.getContext(),
                                     ArrayRef(entries));
}

void DictType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getEntries(), printer, [&](const DictEntry &entry) {
    // Names that are not bare keywords are quoted, so that parse can read them back.
    printer.printKeywordOrString(entry.name.getValue());
    printer << ": " << entry.type;
  });
  printer << '>';
}

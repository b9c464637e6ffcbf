//===- Tests.cpp - Tests and their targets --------------------------------===//

#include "Common.h"
#include "vesk/VESKOps.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// TestOp
//===----------------------------------------------------------------------===//

/// Parses `(name = %value: type, ...)` into the `arguments` of a test's body
/// and the dictionary that they make up.
static ParseResult
parseNamedArguments(OpAsmParser &parser,
                    SmallVectorImpl<OpAsmParser::Argument> &arguments,
                    TypeAttr &targetType) {
  SmallVector<DictEntry> entries;
  auto parseEntry = [&]() -> ParseResult {
    std::string name;
    // The argument and its dictionary entry are added in the same step, so entry i always belongs
    // to argument i. Printing and naming pair them by that position.
    OpAsmParser::Argument &argument = arguments.emplace_back();
    if (parser.parseKeywordOrString(&name) || parser.parseEqual() ||
        parser.parseArgument(argument, /*allowType=*/true, /*allowAttrs=*/true))
      return failure();
    entries.push_back({parser.getBuilder().getStringAttr(name), argument.type});
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parseEntry,
                                     " in argument list"))
    return failure();

  // The checked form runs the verifier of the dictionary type and reports a bad list of entries as
  // a parse error at this location, returning null. A plain `get` would give the user no such
  // diagnostic.
  auto type = parser.getChecked<DictType>(
      parser.getCurrentLocation(), parser.getContext(), ArrayRef(entries));
  if (!type)
    return failure();
  targetType = TypeAttr::get(type);
  return success();
}

static constexpr StringLiteral emptyTemplateNameError =
    "template name must not be empty";

ParseResult TestOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &properties = result.getOrAddProperties<Properties>();
  SmallVector<OpAsmParser::Argument> arguments;
  if (parser.parseSymbolName(properties.sym_name) ||
      parseNamedArguments(parser, arguments, properties.targetType))
    return failure();

  // The symbol name is the default template name. `print` writes the `template` clause only if the
  // two differ, so a clause that repeats the symbol name vanishes on a round trip without changing
  // the operation.
  properties.templateName = properties.sym_name;
  if (succeeded(parser.parseOptionalKeyword("template"))) {
    SMLoc nameLoc = parser.getCurrentLocation();
    std::string name;
    if (parser.parseString(&name))
      return failure();
    // `verify` makes the same check for operations that were not parsed; here the error can point
    // at the string itself.
    if (name.empty())
      return parser.emitError(nameLoc, emptyTemplateNameError);
    properties.templateName = parser.getBuilder().getStringAttr(name);
  }

  // This fails only if the keyword is there and no symbol name follows it. Without the keyword the
  // target stays unset. The `template` clause has to come first, and `print` keeps that order.
  if (succeeded(parser.parseOptionalKeyword("target")) &&
      parser.parseSymbolName(properties.target))
    return failure();
  return parseAttrDictAndBody(parser, result, arguments);
}

void TestOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printSymbolName(getSymName());
  printer << '(';
  // `zip` stops at the shorter of the two lists, so surplus entries or arguments would be left out
  // of the text. `verifyRegions` is what holds the two lists together.
  llvm::interleaveComma(
      llvm::zip(getTargetType().getEntries(), getBody()->getArguments()),
      printer, [&](auto pair) {
        auto [entry, argument] = pair;
        printer.printKeywordOrString(entry.name.getValue());
        printer << " = ";
        printer.printRegionArgument(argument);
      });
  printer << ')';

  if (getTemplateName() != getSymName()) {
    printer << " template ";
    printer.printString(getTemplateName());
  }
  if (std::optional<StringRef> target = getTarget()) {
    printer << " target ";
    printer.printSymbolName(*target);
  }
  printAttrDictAndBody(printer, *this, getAttributeNames());
}

void TestOp::getAsmBlockArgumentNames(Region &region,
                                      OpAsmSetValueNameFn setName) {
  // The entry names serve as name hints, so the argument of entry `clk` prints as `%clk`. MLIR
  // adds a suffix if that name is already taken.
  for (auto [entry, argument] :
       llvm::zip(getTargetType().getEntries(), region.getArguments()))
    setName(argument, entry.name.getValue());
}

LogicalResult TestOp::verify() {
  if (getTemplateName().empty())
    return emitOpError(emptyTemplateNameError);
  return success();
}

// MLIR calls this after the operations nested in the body have been verified. The rest of the
// class relies on the match it establishes, since entries and arguments are paired by position.
LogicalResult TestOp::verifyRegions() {
  if (!getTargetType().entryTypesMatch(getBody()->getArgumentTypes()))
    return emitOpError("argument types must match dict entry types");
  return success();
}

// The target is optional, and a test without one has nothing to check. Otherwise the target may
// provide more entries than the test needs, but each needed entry must be among them.
LogicalResult TestOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  if (!getTargetAttr())
    return success();
  auto target = resolveSymbol<TargetOp>(*this, getTargetAttr(), symbolTables);
  if (!target)
    return failure();

  // Both dictionaries are sorted by name, so one pass over them suffices.
  ArrayRef<DictEntry> provided = target.getTarget().getEntries();
  // With needed entries b and d and provided entries a, b, c and d, the first round drops a and
  // matches b; the second drops b and c and matches d. `provided` never moves back, which is
  // correct only while both lists have the same order.
  for (const DictEntry &needed : getTargetType().getEntries()) {
    provided = provided.drop_while([&](const DictEntry &entry) {
      return entry.name.getValue() < needed.name.getValue();
    });
    // Whole entries are compared, so a matching name is not enough. If b is needed and c is now in
    // front, b cannot come later either, and the search ends here.
    if (provided.empty() || provided.front() != needed)
      return emitOpError("referenced 'vesk.target' op's type is invalid: "
                         "missing entry called '")
             << needed.name.getValue() << "' of type " << needed.type;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// TargetOp
//===----------------------------------------------------------------------===//

LogicalResult TargetOp::verifyRegions() {
  // Yielded operands carry no names. Their types are compared with those of the entries, and
  // position decides which operand belongs to which entry.
  Operation *yield = getBody()->getTerminator();
  if (!getTarget().entryTypesMatch(yield->getOperandTypes()))
    return emitOpError("terminator operand types must match dict entry types");
  return success();
}

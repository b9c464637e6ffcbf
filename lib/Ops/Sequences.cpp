//===- Sequences.cpp - Reusable pieces of a test --------------------------===//

#include "Common.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace quarn::vesk;

//===----------------------------------------------------------------------===//
// SequenceOp
//===----------------------------------------------------------------------===//

ParseResult SequenceOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &properties = result.getOrAddProperties<Properties>();
  SmallVector<OpAsmParser::Argument> arguments;
  // Each argument has to state its type, because the sequence type is built from those types.
  if (parser.parseSymbolName(properties.sym_name) ||
      parser.parseArgumentList(arguments, OpAsmParser::Delimiter::Paren,
                               /*allowType=*/true, /*allowAttrs=*/true))
    return failure();

  auto types = llvm::map_to_vector(
      arguments, [](const auto &argument) { return argument.type; });
  // The sequence type has no text of its own: arguments of types A and B make it the sequence type
  // over A and B.
  properties.sequenceType =
      TypeAttr::get(SequenceType::get(parser.getContext(), types));
  return parseAttrDictAndBody(parser, result, arguments);
}

void SequenceOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printSymbolName(getSymName());
  printer << '(';
  // Prints the header from the block arguments, not from the sequence type. The arguments have to
  // appear here, as `printAttrDictAndBody` prints the region without them.
  llvm::interleaveComma(
      getBody()->getArguments(), printer,
      [&](BlockArgument argument) { printer.printRegionArgument(argument); });
  printer << ')';
  printAttrDictAndBody(printer, *this, getAttributeNames());
}

LogicalResult SequenceOp::verifyRegions() {
  // The parser derives both lists from the same arguments. Code that later adds, removes or
  // retypes a block argument must update the sequence type as well, or this check fails.
  if (!llvm::equal(getSequenceType().getElementTypes(),
                   getBody()->getArgumentTypes()))
    return emitOpError("sequence type does not match block argument types");
  return success();
}

// A fixed answer: as private symbols, sequences that nothing refers to may be removed by MLIR's
// symbol cleanup.
SymbolTable::Visibility SequenceOp::getVisibility() {
  return SymbolTable::Visibility::Private;
}

// Ignores the request, as visibility is not stored; `getVisibility` goes on answering private.
void SequenceOp::setVisibility(SymbolTable::Visibility) {}

//===----------------------------------------------------------------------===//
// GetSequenceOp
//===----------------------------------------------------------------------===//

LogicalResult
GetSequenceOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  auto sequence = resolveSymbol<SequenceOp>(*this, getSequenceAttr().getAttr(),
                                            symbolTables);
  // `resolveSymbol` has already reported the error, so no second message is added.
  if (!sequence)
    return failure();
  // The handle must have the full type of the sequence it names, so its users can read the
  // argument types from the handle without a symbol lookup.
  if (sequence.getSequenceType() != getType())
    return emitOpError("referenced 'vesk.sequence' op's type does not match");
  return success();
}

//===----------------------------------------------------------------------===//
// SubstituteSequenceOp
//===----------------------------------------------------------------------===//

ParseResult SubstituteSequenceOp::parse(OpAsmParser &parser,
                                        OperationState &result) {
  OpAsmParser::UnresolvedOperand sequence;
  SmallVector<OpAsmParser::UnresolvedOperand> replacements;
  SMLoc replacementsLoc;
  Type type;
  if (parser.parseOperand(sequence) || parser.parseLParen() ||
      parser.getCurrentLocation(&replacementsLoc) ||
      parser.parseOperandList(replacements) || parser.parseRParen() ||
      parser.parseColonType(type) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();

  // Parsed as a general type and then cast, so that a wrong type gets the message below.
  auto sequenceType = dyn_cast<SequenceType>(type);
  if (!sequenceType)
    return parser.emitError(parser.getNameLoc())
           << "'sequence' must be handle to a sequence or sequence family, but "
              "got "
           << type;

  // `take_front` stops at the end of the list. With three replacements for two argument types it
  // returns two, and `resolveOperands` then reports the mismatch at `replacementsLoc`.
  ArrayRef<Type> replacementTypes =
      sequenceType.getElementTypes().take_front(replacements.size());
  if (parser.resolveOperand(sequence, sequenceType, result.operands) ||
      parser.resolveOperands(replacements, replacementTypes, replacementsLoc,
                             result.operands))
    return failure();
  // The text gives the type of the input sequence only. The result type is inferred from the
  // operands, so they must be resolved before this call.
  return inferReturnTypes(parser.getContext(), result.location,
                          Adaptor(result.operands), result.types);
}

void SubstituteSequenceOp::print(OpAsmPrinter &printer) {
  // Prints the input's type, not the result's; the parser takes the replacement types from the
  // front of it.
  printer << ' ' << getSequence() << '(' << getReplacements()
          << ") : " << getSequence().getType();
  printer.printOptionalAttrDict((*this)->getAttrs());
}

LogicalResult
SubstituteSequenceOp::inferReturnTypes(MLIRContext *context,
                                       std::optional<Location>, Adaptor adaptor,
                                       SmallVectorImpl<Type> &types) {
  if (adaptor.getOperands().empty())
    return failure();
  auto type = dyn_cast<SequenceType>(adaptor.getSequence().getType());
  size_t numBound = adaptor.getReplacements().size();
  // `drop_front` below asserts that there are enough types to drop, so too many replacements have
  // to fail here.
  if (!type || numBound > type.getElementTypes().size())
    return failure();
  // Replacements bind arguments from the front: with types A, B and C and two replacements, the
  // result is a sequence over C. Binding all three leaves an empty list, the form
  // `ContextSwitchOp` requires of its third argument.
  types.push_back(
      SequenceType::get(context, type.getElementTypes().drop_front(numBound)));
  return success();
}

LogicalResult SubstituteSequenceOp::verify() {
  ArrayRef<Type> argumentTypes = getSequence().getType().getElementTypes();
  OperandRange replacements = getReplacements();
  // Inference accepts zero replacements and would return the type unchanged, so that case is
  // refused here.
  if (replacements.empty())
    return emitOpError("must at least have one replacement value");
  // Tested before the types, so that a surplus is reported as such and not as a type mismatch.
  if (replacements.size() > argumentTypes.size())
    return emitOpError(
        "must not have more replacement values than sequence arguments");
  if (!llvm::equal(replacements.getTypes(),
                   argumentTypes.take_front(replacements.size())))
    return emitOpError("replacement types must match the same number of "
                       "sequence argument types from the front");
  return success();
}

//===----------------------------------------------------------------------===//
// InterleaveSequencesOp
//===----------------------------------------------------------------------===//

void InterleaveSequencesOp::populateDefaultProperties(OperationName name,
                                                      Properties &properties) {
  // Fills in a batch size of 1 only if none is set, leaving an explicit value alone.
  if (!properties.batchSize)
    properties.batchSize = Builder(name.getContext()).getI32IntegerAttr(1);
}

LogicalResult InterleaveSequencesOp::verify() {
  if (getSequences().empty())
    return emitOpError("must have at least one sequence in the list");
  return success();
}

OpFoldResult InterleaveSequencesOp::fold(FoldAdaptor) {
  // A lone sequence has nothing to interleave with, so the result is that sequence whatever the
  // batch size.
  if (getSequences().size() != 1)
    return {};
  return foldToValue(*this, getSequences().front());
}

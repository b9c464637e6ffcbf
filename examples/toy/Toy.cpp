//===- Toy.cpp - A toy instruction set ------------------------------------===//

#include "Toy.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/Tools/Plugins/DialectPlugin.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/EndianStream.h"

using namespace mlir;
using namespace quarn;
using namespace toy;

#include "Toy.dialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "Toy.typedef.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "Toy.attrdef.cpp.inc"

#define GET_OP_CLASSES
#include "Toy.op.cpp.inc"

// Defines a small instruction set with two register classes, a memory cell type and one add
// instruction, packaged as a loadable MLIR plugin. The plugin entry point puts the dialect in a
// registry, and the hook below registers its types, attributes and operation once a context loads
// it. Attribute verification bounds the register indices, and the name tables and the binary
// encoding rely on that bound. Registers and cells share the helpers that check for and parse a
// 32-bit word.
void ToyDialect::initialize() {
  addTypes<GPRType, FPRType, CellType, CoreType>();
  addAttributes<GPRAttr, FPRAttr, CoreAttr>();
  addOperations<AddOp>();
}

/// The entry point that `--load-dialect-plugin` looks for.
extern "C" DialectPluginLibraryInfo mlirGetDialectPluginInfo() {
  // The loader compares the API version with its own before it uses the callback. Inserting only
  // records how to build the dialect; `initialize` runs later, when a context loads it.
  return {MLIR_PLUGIN_API_VERSION, "toy", "1",
          [](DialectRegistry *registry) { registry->insert<ToyDialect>(); }};
}

//===----------------------------------------------------------------------===//
// Registers
//===----------------------------------------------------------------------===//

template <typename RegisterClass>
static LogicalResult
verifyClassIndex(function_ref<InFlightDiagnostic()> emitError, unsigned index) {
  // Indices start at 0, so the class size itself is the first one refused. The returned diagnostic
  // converts to failure.
  if (index >= RegisterClass::getRegisterClassSize())
    return emitError() << "there is no register " << index;
  return success();
}

LogicalResult GPRAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                              unsigned index) {
  return verifyClassIndex<GPRType>(emitError, index);
}

LogicalResult FPRAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                              unsigned index) {
  return verifyClassIndex<FPRType>(emitError, index);
}

StringLiteral GPRAttr::getRegisterAssembly() const {
  // The lookup has no bounds check, so the table needs a name for each index that `verify`
  // accepts. It ends at index 7; a larger register class needs more names.
  static constexpr StringLiteral names[] = {"x0", "x1", "x2", "x3",
                                            "x4", "x5", "x6", "x7"};
  return names[getClassIndex()];
}

StringLiteral FPRAttr::getRegisterAssembly() const {
  static constexpr StringLiteral names[] = {"f0", "f1", "f2", "f3"};
  return names[getClassIndex()];
}

//===----------------------------------------------------------------------===//
// Validation
//===----------------------------------------------------------------------===//

/// Registers and memory cells both hold a word of this many bits.
static constexpr unsigned wordWidth = 32;

static bool isWord(Type type) {
  // Types are uniqued within a context, so this equality is a pointer comparison.
  return type == vesk::ImmediateType::get(type.getContext(), wordWidth);
}

static TypedAttr parseWord(StringRef text, Type type) {
  uint32_t word = 0;
  // The radix comes from the prefix: "0x10" gives 16. Text that is empty, negative or above
  // 4294967295 fails to parse and yields a null attribute.
  if (!isWord(type) || !llvm::to_integer(text, word))
    return {};
  return vesk::ImmediateAttr::get(type.getContext(), APInt(wordWidth, word));
}

bool GPRType::isValidContentType(Type type) const { return isWord(type); }

TypedAttr GPRType::parseContentValue(StringRef text, Type type) const {
  return parseWord(text, type);
}

std::string GPRType::getIntrinsicLabel(Attribute value, StringRef id) const {
  StringRef name = cast<GPRAttr>(value).getRegisterAssembly();
  // The `+` chain builds a Twine that refers to its temporaries, so it must become a string within
  // this expression. For x3 and the id "7" the label is "read_x3_7".
  return ("read_" + name + "_" + id).str();
}

bool CellType::isValidContentType(Type type) const { return isWord(type); }

TypedAttr CellType::parseContentValue(StringRef text, Type type) const {
  return parseWord(text, type);
}

std::string CellType::getIntrinsicLabel(Attribute, StringRef id) const {
  return ("read_cell_" + id).str();
}

//===----------------------------------------------------------------------===//
// AddOp
//===----------------------------------------------------------------------===//

bool AddOp::isSourceRegister(unsigned index) {
  // Operand 0 is the destination and operands 1 and 2 are the sources, the order in which both
  // printers take them.
  return index == 1 || index == 2;
}

bool AddOp::isDestinationRegister(unsigned index) { return index == 0; }

/// Writes two bytes, the high one first: the opcode and three bits a register.
void AddOp::printInstructionBinary(raw_ostream &os,
                                   ArrayRef<Attribute> operands) {
  constexpr uint16_t opcode = 1;
  uint16_t encoding = opcode;
  // For `add x1, x2, x3` the value goes from 1 to 9, 74 and 595, which is 0x253, so the bytes are
  // 02 53. Three bits hold indices 0 to 7; a larger index would spill into the field before it.
  for (Attribute operand : operands)
    encoding = encoding << 3 | cast<GPRAttr>(operand).getClassIndex();
  llvm::support::endian::write(os, encoding, llvm::endianness::big);
}

void AddOp::printInstructionAssembly(raw_ostream &os,
                                     ArrayRef<Attribute> operands) {
  os << "add ";
  llvm::interleaveComma(operands, os, [&](Attribute operand) {
    os << cast<GPRAttr>(operand).getRegisterAssembly();
  });
}

bool AddOp::isConstraintMaterialized() { return getConstrained(); }

LogicalResult AddOp::materializeConstraint(OpBuilder &builder) {
  ImplicitLocOpBuilder b(getLoc(), builder);
  Value index = vesk::RegisterToIndexOp::create(b, getRd());
  Value zero = vesk::ConstantOp::create(b, b.getIndexAttr(0));
  // Requires the destination to be a register other than the one with index 0, x0.
  vesk::ConstraintOp::create(
      b, arith::CmpIOp::create(b, arith::CmpIPredicate::ne, index, zero));
  // From now on `isConstraintMaterialized` returns true, so a caller that asks first does not emit
  // the constraint twice.
  setConstrained(true);
  return success();
}

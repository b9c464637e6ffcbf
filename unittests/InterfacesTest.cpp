//===- InterfacesTest.cpp - Interfaces, as a tool calls them --------------===//

#include "Fixture.h"
#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace quarn::vesk;

namespace {

// Drives the dialect's interfaces as a generic tool would, through the interface and not the
// concrete operation. The toy dialect supplies the register type, the register attributes and an
// add instruction for the queries on register use, assembly printing, implicit constraints and
// validation values.
struct Interfaces : Fixture {
  Type gpr = toy::GPRType::get(&context);
  Type word = ImmediateType::get(&context, 32);
  Attribute x5 = toy::GPRAttr::get(&context, 5);

  toy::AddOp createAdd() {
    Value reg = valueOf(gpr);
    return toy::AddOp::create(builder, reg, reg, reg);
  }
};

} // namespace

TEST_F(Interfaces, ValidateReadsOnlyAReferenceThatIsARegister) {
  auto validate = [&](Type refType) -> RegisterAllocationOpInterface {
    return ValidateOp::create(builder, gpr, TypeRange(), valueOf(refType),
                              valueOf(gpr), {}, {}, {});
  };
  // Operand 0 is the reference and counts as read only if its type is a register; the cell type
  // below is not one.
  EXPECT_TRUE(validate(gpr).isSourceRegister(0));
  EXPECT_FALSE(validate(gpr).isSourceRegister(1));
  EXPECT_FALSE(validate(gpr).isDestinationRegister(0));
  EXPECT_FALSE(validate(toy::CellType::get(&context)).isSourceRegister(0));
}

TEST_F(Interfaces, AnInstructionNamesItsRegistersAndPrintsItself) {
  InstructionOpInterface add = createAdd();
  EXPECT_TRUE(add.isDestinationRegister(0));
  EXPECT_FALSE(add.isSourceRegister(0));

  Attribute x1 = toy::GPRAttr::get(&context, 1);
  std::string text;
  llvm::raw_string_ostream os(text);
  // Both forms go to the same stream, so the expected string is the assembly text followed
  // directly by the two encoded bytes.
  add.printInstructionAssembly(os, {x5, x1, x5});
  add.printInstructionBinary(os, {x5, x1, x5});
  EXPECT_EQ(text, "add x5, x1, x5\x03\x4d");
}

TEST_F(Interfaces, AnImplicitConstraintBecomesExplicit) {
  ImplicitConstraintOpInterface add = createAdd();
  EXPECT_FALSE(add.isConstraintMaterialized());
  ASSERT_TRUE(succeeded(add.materializeConstraint(builder)));
  EXPECT_TRUE(add.isConstraintMaterialized());
  // The builder appends to the module, so the new constraint is its last operation.
  EXPECT_TRUE(isa<ConstraintOp>(module->getBody()->back()));
  EXPECT_TRUE(succeeded(verify(*module))) << error;
}

TEST_F(Interfaces, AValidationTypeReadsItsContent) {
  auto type = cast<ValidationTypeInterface>(gpr);
  // The text is parsed at the width of the given type, so "0x2a" becomes a 32-bit 42, while text
  // that is no number yields null.
  EXPECT_EQ(type.parseContentValue("0x2a", word),
            ImmediateAttr::get(&context, APInt(32, 42)));
  EXPECT_FALSE(type.parseContentValue("many", word));
  EXPECT_EQ(type.getIntrinsicLabel(x5, "sum"), "read_x5_sum");
}

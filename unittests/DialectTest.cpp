//===- DialectTest.cpp - The dialect as a whole ---------------------------===//

#include "Fixture.h"

using namespace mlir;
using namespace quarn::vesk;

namespace {

// Pins down facts about the dialect's registered operations, so that adding one or changing its
// traits shows up as a failing list or count. Tests filter the registered names with a predicate,
// and for memory effects the fixture creates a bare instance of each operation and turns its
// reported effects into text to compare. Separate tests cover constant materialization and the
// random number resource.
struct Catalogue : Fixture {
  using Names = std::vector<std::string>;

  /// Returns the sorted mnemonics of the operations that satisfy `predicate`.
  Names select(function_ref<bool(RegisteredOperationName)> predicate) {
    Names names;
    for (auto name : context.getRegisteredOperationsByDialect("vesk"))
      if (predicate(name))
        names.push_back(name.stripDialect().str());
    // Expected lists must be written in this order, in which a prefix comes first: "test" precedes
    // "test.failure".
    llvm::sort(names);
    return names;
  }

  /// Returns the effects of an operation called `name` as text, such as
  /// "read RESOURCE;", or "unknown" if it does not report any.
  std::string describeEffects(RegisteredOperationName name) {
    // The instance has no operands, attributes or regions and is never verified, so this works
    // only while getEffects needs none of them. The single i32 result exists for the getResult(0)
    // comparison below, even for operations that normally have no result.
    OperationState state(loc, name);
    state.addTypes(i32);
    auto op = dyn_cast<MemoryEffectOpInterface>(builder.create(state));
    // "unknown" means the interface is absent, which differs from the empty string of an operation
    // that reports no effects.
    if (!op)
      return "unknown";

    SmallVector<MemoryEffects::EffectInstance> effects;
    op.getEffects(effects);
    std::string text;
    for (const auto &effect : effects) {
      text += isa<MemoryEffects::Read>(effect.getEffect())       ? "read "
              : isa<MemoryEffects::Write>(effect.getEffect())    ? "write "
              : isa<MemoryEffects::Allocate>(effect.getEffect()) ? "allocate "
                                                                 : "free ";
      // Tells an effect tied to the result from one on the resource as a whole: an allocation of
      // the result reads "allocate result on <Default>;".
      if (effect.getValue() == op->getResult(0))
        text += "result on ";
      text += effect.getResource()->getName().str() + ";";
    }
    return text;
  }

  Names withEffects(StringRef effects) {
    return select([&](auto name) { return describeEffects(name) == effects; });
  }
};

} // namespace

TEST_F(Catalogue, EveryOperationHasItsEffects) {
  // The four groups below cover every operation once: 4 use the random state, 4 allocate, 16 are
  // unknown and 35 have no effects, which makes 59. A new operation must change this total and one
  // group.
  EXPECT_EQ(select([](auto) { return true; }).size(), 59u);
  EXPECT_EQ(
      withEffects("read VESKRNGStateResource;write VESKRNGStateResource;"),
      (Names{"bag_select_random", "random_number_in_range", "random_scope",
             "set_select_random"}));
  EXPECT_EQ(withEffects("allocate result on <Default>;"),
            (Names{"isa.memory_alloc", "isa.memory_block_declare",
                   "label_unique_decl", "virtual_reg"}));
  EXPECT_EQ(withEffects("unknown"),
            (Names{"comment", "constraint", "context_switch", "embed_sequence",
                   "isa.segment", "isa.space", "isa.string_data", "label",
                   "on_context", "randomize_sequence", "sequence", "target",
                   "test", "test.failure", "test.success", "validate"}));

  // Having no effects and being always speculatable must go together, so an operation given only
  // one of the two breaks the comparison.
  Names pure = withEffects("");
  EXPECT_EQ(pure.size(), 35u);
  EXPECT_EQ(pure, select([](RegisteredOperationName name) {
              return name.hasTrait<OpTrait::AlwaysSpeculatableImplTrait>();
            }));
}

TEST_F(Catalogue, TheOperationsWithPropertiesWriteThemToBytecode) {
  // The bytecode interface is what carries properties through serialization, so an operation that
  // gains its first property belongs in this list.
  EXPECT_EQ(
      select([](RegisteredOperationName name) {
        return name.hasInterface<BytecodeOpInterface>();
      }),
      (Names{"bag_difference", "constant", "context_switch", "get_sequence",
             "interleave_sequences", "isa.memory_block_declare", "isa.segment",
             "isa.slice_immediate", "label", "random_scope", "sequence",
             "target", "test", "tuple_extract", "validate", "virtual_reg"}));
}

TEST_F(Catalogue, OnlyTestsAreScriveltable) {
  EXPECT_EQ(select([](RegisteredOperationName name) {
              return name.hasInterface<quarn::Scriveltable>();
            }),
            Names{"test"});
}

using Materialization = Fixture;

TEST_F(Materialization, NeedsAnAttributeOfTheRequestedType) {
  auto materialize = [&](Attribute value, Type type) {
    return context.getLoadedDialect<VESKDialect>()->materializeConstant(
        builder, value, type, loc);
  };
  Attribute five = builder.getIndexAttr(5);
  // An array attribute has no type to match, and an index 5 is not converted to i32; both give a
  // null operation.
  EXPECT_FALSE(materialize(builder.getArrayAttr({}), index));
  EXPECT_FALSE(materialize(five, i32));
  EXPECT_EQ(cast<ConstantOp>(materialize(five, index)).getValue(), five);
}

TEST(RNGState, IsAnUnaddressablePartOfTheDefaultResource) {
  EXPECT_FALSE(RNGStateResource::get()->isAddressable());
  // Resources are singletons, so comparing the pointers is enough.
  EXPECT_EQ(RNGStateResource::get()->getParent(),
            SideEffects::DefaultResource::get());
}

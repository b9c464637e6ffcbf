//===- TypesTest.cpp - Types, where no text can reach ---------------------===//

#include "Fixture.h"

using namespace mlir;
using namespace quarn::vesk;

using Types = Fixture;

// Checks which way of building a dictionary type verifies it, and how far type replacement
// descends into nested types.
TEST_F(Types, OnlyGetCheckedVerifiesADictionary) {
  SmallVector<DictEntry> unsorted = {{builder.getStringAttr("b"), i32},
                                     {builder.getStringAttr("a"), i32}};
  EXPECT_EQ(DictType::get(&context, unsorted).getEntries().size(), 2u);
  EXPECT_EQ(error, "");
  // Fails at "a", which follows "b"; the unchecked get above accepted the same entries silently.
  EXPECT_FALSE(DictType::getChecked(emitError, &context, ArrayRef(unsorted)));
  EXPECT_NE(error, "");
}

TEST_F(Types, ReplacementReachesAllButTheEntriesOfADictionary) {
  Type dict = DictType::get(&context, {{builder.getStringAttr("a"), i32}});
  auto nest = [&](Type leaf) {
    Type map = MapType::get(SetType::get(leaf), BagType::get(leaf));
    Type tuple = quarn::vesk::TupleType::get(&context, {ArrayType::get(leaf)});
    return SequenceType::get(&context, {map, tuple, dict});
  };
  // Every leaf becomes index, yet the dictionary keeps its i32 entry: both sides contain the same
  // untouched dict.
  EXPECT_EQ(nest(i32).replace([&](IntegerType) { return index; }), nest(index));
}

//===- AttributesTest.cpp - Attributes, where no text can reach -----------===//

#include "Fixture.h"

using namespace mlir;
using namespace quarn::vesk;

using Attributes = Fixture;

// Builds set, map and register configuration attributes directly in C++ and checks their
// ownership, uniquing, type replacement and empty cases. The shared fixture supplies the context,
// the builder and the last diagnostic text.
TEST_F(Attributes, ASetKeepsItsOwnCopyOfTheElements) {
  SetType type = SetType::get(index);
  DenseSet<TypedAttr> elements = {builder.getIndexAttr(1)};
  SetAttr one = SetAttr::get(type, &elements);
  elements.insert(builder.getIndexAttr(2));
  SetAttr two = SetAttr::get(type, &elements);

  EXPECT_EQ(one.getElements()->size(), 1u);
  EXPECT_EQ(*two.getElements(), elements);
}

TEST_F(Attributes, ASetIsUniquedWhateverOrderItsTableHas) {
  // The same forty numbers go into tables of different capacity and in opposite orders, so
  // uniquing must not depend on iteration order.
  DenseSet<TypedAttr> tight, roomy(4096);
  for (int64_t number : llvm::seq(40)) {
    tight.insert(builder.getIndexAttr(number));
    roomy.insert(builder.getIndexAttr(39 - number));
  }
  SetType type = SetType::get(index);
  EXPECT_EQ(SetAttr::get(type, &tight), SetAttr::get(type, &roomy));
}

TEST_F(Attributes, TheTypeIsTheOnlySubElementOfASet) {
  DenseSet<TypedAttr> elements = {builder.getI32IntegerAttr(1)};
  Attribute set = SetAttr::get(SetType::get(i32), &elements);

  // Only the set's type changes from i32 to index. The element stays an i32 attribute, so the
  // replaced set holds an element that no longer has its element type.
  auto replaced =
      cast<SetAttr>(set.replace([&](IntegerType) { return index; }));
  EXPECT_EQ(replaced.getType(), SetType::get(index));
  EXPECT_EQ(*replaced.getElements(), elements);
}

TEST_F(Attributes, AMapOfATypeAloneIsEmpty) {
  MapType type = MapType::get(i32, index);
  EXPECT_TRUE(MapAttr::get(type).getEntries()->empty());
  EXPECT_EQ(MapAttr::getChecked(emitError, type), MapAttr::get(type));
}

TEST_F(Attributes, AnEmptyRegisterConfigurationHasNoTypeAndDoesNotVerify) {
  ArrayRef<RegisterAttrInterface> none;
  // Plain get accepts the empty list and leaves the type null, whereas getChecked reports the
  // error that the fixture's handler stores.
  EXPECT_FALSE(VirtualRegisterConfigAttr::get(&context, none).getType());
  EXPECT_FALSE(
      VirtualRegisterConfigAttr::getChecked(emitError, &context, none));
  EXPECT_EQ(error, "must have at least one allowed register");
}

//===- OpsTest.cpp - Operations, where no text can reach ------------------===//

#include "Fixture.h"
#include "mlir/Support/DebugStringHelper.h"

using namespace mlir;
using namespace quarn::vesk;

namespace {

// Exercises type inference, symbol visibility, printing, default properties and folding on
// operations built directly in C++, including states that the verifier never gets to see. The
// inference tests call the static hooks with raw operands and properties, so no operation needs to
// exist, while the others create operations in the fixture's module and query them.
struct Ops : Fixture {
  template <typename OpT>
  bool infers(ValueRange operands, OpaqueProperties properties = nullptr) {
    SmallVector<Type> types;
    bool inferred = succeeded(OpT::inferReturnTypes(
        &context, std::nullopt, operands, {}, properties, {}, types));
    // Failure must leave the result list empty, and success must add exactly one type.
    EXPECT_EQ(types.size(), inferred ? 1u : 0u);
    return inferred;
  }
};

} // namespace

TEST_F(Ops, InferenceFailsOnMissingOrIllTypedOperands) {
  Value number = valueOf(i32);
  // A valid index, so that extraction can fail only because of its operands.
  TupleExtractOp::Properties first{builder.getIndexAttr(0)};
  // Tries no operands at all, then a lone i32 where another type is needed.
  for (ValueRange operands : {ValueRange(), ValueRange(number)}) {
    EXPECT_FALSE(infers<ConcatImmediateOp>(operands));
    EXPECT_FALSE(infers<MemoryBaseAddressOp>(operands));
    EXPECT_FALSE(infers<SetCartesianProductOp>(operands));
    EXPECT_FALSE(infers<SubstituteSequenceOp>(operands));
    EXPECT_FALSE(infers<TupleExtractOp>(operands, &first));
  }

  Value sequence = valueOf(SequenceType::get(&context, {i32}));
  // The sequence takes one i32, so one replacement after it fits and a second is too many.
  EXPECT_TRUE(infers<SubstituteSequenceOp>({sequence, number}));
  EXPECT_FALSE(infers<SubstituteSequenceOp>({sequence, number, number}));
  // Inference is called without a location, so its failures must stay silent.
  EXPECT_EQ(error, "");
}

TEST_F(Ops, InferenceFailsOnMissingOrIllTypedProperties) {
  Value tuple = valueOf(quarn::vesk::TupleType::get(&context, {i32}));
  // The value 0 is fine, but the attribute is typed i32 where index is required.
  TupleExtractOp::Properties narrow{builder.getI32IntegerAttr(0)};
  EXPECT_FALSE(infers<TupleExtractOp>(tuple));
  EXPECT_FALSE(infers<TupleExtractOp>(tuple, &narrow));

  // A configuration without registers has a null type, leaving nothing to infer from. It needs the
  // unchecked get, as getChecked rejects it.
  auto typeless = VirtualRegisterConfigAttr::get(&context, {});
  ConstantOp::Properties constant{typeless};
  VirtualRegisterOp::Properties virtualRegister{typeless};
  EXPECT_FALSE(infers<ConstantOp>({}));
  EXPECT_FALSE(infers<ConstantOp>({}, &constant));
  EXPECT_FALSE(infers<VirtualRegisterOp>({}));
  EXPECT_FALSE(infers<VirtualRegisterOp>({}, &virtualRegister));
}

TEST_F(Ops, ASequenceStaysPrivate) {
  SymbolOpInterface sequence =
      SequenceOp::create(builder, "s", SequenceType::get(&context, {}));
  // The request is ignored: the sequence stays private and no visibility attribute is stored.
  sequence.setNested();
  EXPECT_TRUE(sequence.isPrivate());
  EXPECT_FALSE(sequence->hasAttr(SymbolTable::getVisibilityAttrName()));
}

TEST_F(Ops, ADiscardableAttributeNamedLikeAPropertyIsNotPrinted) {
  auto print = [&](auto op) {
    op.getBodyRegion().emplaceBlock();
    op->setDiscardableAttr("tag", builder.getUnitAttr());
    // Shadows every inherent attribute name with a discardable "other". Only "tag" may be printed,
    // since the rest would clash with the properties of the same name.
    for (StringRef name : op.getAttributeNames())
      op->setDiscardableAttr(name, builder.getStringAttr("other"));
    return debugString(*op);
  };
  EXPECT_EQ(
      print(SequenceOp::create(builder, "s", SequenceType::get(&context, {}))),
      "vesk.sequence @s() attributes {tag} {\n}");
  EXPECT_EQ(print(TestOp::create(builder, "t", "t", DictType::get(&context, {}),
                                 StringAttr())),
            "vesk.test @t() attributes {tag} {\n}");
}

TEST_F(Ops, TheBatchSizeIsFilledInOnCreationAndIsOneWhenRemoved) {
  Value sequence = valueOf(RandomizedSequenceType::get(&context));
  // A null attribute is replaced by the default at creation. Removing it later leaves no
  // attribute, and the accessor itself then falls back to 1.
  auto op = InterleaveSequencesOp::create(builder, sequence, IntegerAttr());
  EXPECT_EQ(op.getBatchSizeAttr(), builder.getI32IntegerAttr(1));

  op.setBatchSizeAttr({});
  EXPECT_EQ(op.getBatchSize(), 1u);
}

TEST_F(Ops, ImmediateFoldsDeclineWhenTheWidthsDoNotAddUp) {
  Type byte = ImmediateType::get(&context, 8);
  Value input = valueOf(byte);
  Attribute bits = ImmediateAttr::get(&context, APInt(8, 1));
  SmallVector<OpFoldResult> folded;

  // An 8-bit slice of an 8-bit input fits only at bit 0. Starting at 1 needs bit 8, one past the
  // end, and 9 starts outside. With ~0u, adding the width 8 wraps to 7 in 32 bits, so a plain
  // end-of-slice check would let it through.
  for (unsigned lowBit : {1u, 9u, ~0u}) {
    auto slice = SliceImmediateOp::create(builder, byte, input, lowBit);
    EXPECT_TRUE(failed(slice->fold(bits, folded))) << lowBit;
  }
  // Two 8-bit inputs make 16 bits, but the result type claims 8.
  auto concat = ConcatImmediateOp::create(builder, byte, {input, input});
  EXPECT_TRUE(failed(concat->fold({bits, bits}, folded)));
}

//===- VESKDialect.td - The vesk dialect -------------------*- tablegen -*-===//

#ifndef VESK_VESKDIALECT_TD
#define VESK_VESKDIALECT_TD

include "mlir/IR/DialectBase.td"

def VESKDialect : Dialect {
  let name = "vesk";
  let cppNamespace = "::quarn::vesk";
  let summary = "randomized test programs for processors";
  let description = [{
    A *test* lists the values it needs, and a *target* provides them for one
    machine. The body of a test draws values at random from sets, bags and
    ranges, and embeds *sequences*: reusable pieces of code that are randomized
    anew for each use.

    The dialect describes and checks such programs; drawing the values and
    emitting the code is up to the tool that loads it. It knows no instruction
    set either. Registers, instructions and contexts come from other dialects,
    through the interfaces of this one. The examples below that need them use
    `toy`, the instruction set in `examples/toy`.

    Under "Syntax", a type or an attribute only lists its parameters. Its
    example shows how it is written.
  }];

  let useDefaultAttributePrinterParser = 1;
  let useDefaultTypePrinterParser = 1;

  let extraClassDeclaration = [{
  private:
    void registerAttributes();
    void registerTypes();
  }];
  let hasConstantMaterializer = 1;
}

#endif // VESK_VESKDIALECT_TD

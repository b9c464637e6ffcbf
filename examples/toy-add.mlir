// A test for the toy instruction set in toy/: on the second core, add a random
// register to x1 and validate the sum.

vesk.target @dual_core : !vesk.dict<core: !toy.core> {
  %core = vesk.constant #toy.core<1>
  vesk.yield %core : !toy.core
}

vesk.sequence @add() {
  %one = vesk.constant 1 : index
  %x1 = vesk.isa.index_to_register %one : !toy.gpr
  %candidates = vesk.constant #vesk.set<#toy.gpr<2>, #toy.gpr<3>, #toy.gpr<4>>
  %addend = vesk.set_select_random %candidates : !vesk.set<!toy.gpr>
  %sum = vesk.virtual_reg [#toy.gpr<5>, #toy.gpr<6>]
  toy.add %sum, %x1, %addend

  %zero = vesk.constant #vesk.isa.immediate<32, 0>
  %content = vesk.validate %sum, %zero, "sum" : !toy.gpr -> !vesk.isa.immediate<32>
}

vesk.test @remote_add(core = %core: !toy.core) target @dual_core {
  %add = vesk.get_sequence @add : !vesk.sequence
  vesk.on_context %core, %add : !toy.core
}

// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose

//--- valid.mlir

vesk.sequence @remote(%arg0: !toy.core, %arg1: !vesk.sequence) {
  vesk.on_context %arg0, %arg1 : !toy.core
}
vesk.sequence @switch(%arg0: i8, %arg1: !toy.core, %arg2: !vesk.sequence) {
}
vesk.target @board : !vesk.dict<> {
  %0 = vesk.get_sequence @switch : !vesk.sequence<i8, !toy.core, !vesk.sequence>
  vesk.context_switch #vesk.default : i8 -> #vesk.any_context : !toy.core, %0 : !vesk.sequence<i8, !toy.core, !vesk.sequence>
  vesk.context_switch #vesk.any_context : i8 -> #toy.core<1> : !toy.core, %0 : !vesk.sequence<i8, !toy.core, !vesk.sequence> {tag}
}

//--- errors.mlir

vesk.sequence @s(%context: i32, %body: !vesk.sequence) {
  // expected-error @+1 {{operand #0 must be ContextResourceTypeInterface instance, but got 'i32'}}
  vesk.on_context %context, %body : i32
}

// -----
// expected-error @+1 {{invalid kind of attribute specified}}
vesk.context_switch 0 -> #vesk.default, %s : !vesk.sequence

// -----
vesk.sequence @s(%s: !vesk.sequence) {
  // expected-error @+1 {{expects parent op 'vesk.target'}}
  vesk.context_switch #vesk.default -> #vesk.default, %s : !vesk.sequence
}

// -----
!switch = !vesk.sequence<i1, i2>
vesk.target @board : !vesk.dict<> {
  %s = vesk.get_sequence @s : !switch
  // expected-error @+1 {{sequence type must have exactly 3 element types}}
  vesk.context_switch #vesk.default : i1 -> #vesk.default : i2, %s : !switch
}

// -----
!switch = !vesk.sequence<i2, i1, i3>
vesk.target @board : !vesk.dict<> {
  %s = vesk.get_sequence @s : !switch
  // expected-error @+1 {{first sequence element type must match 'from' attribute type}}
  vesk.context_switch #vesk.default : i1 -> #vesk.default : i2, %s : !switch
}

// -----
!switch = !vesk.sequence<i1, i1, i3>
vesk.target @board : !vesk.dict<> {
  %s = vesk.get_sequence @s : !switch
  // expected-error @+1 {{second sequence element type must match 'to' attribute type}}
  vesk.context_switch #vesk.default : i1 -> #vesk.default : i2, %s : !switch
}

// -----
!switch = !vesk.sequence<i1, i2, !vesk.sequence<i3>>
vesk.target @board : !vesk.dict<> {
  %s = vesk.get_sequence @s : !switch
  // expected-error @+1 {{third sequence element type must be a fully substituted sequence}}
  vesk.context_switch #vesk.default : i1 -> #vesk.default : i2, %s : !switch
}

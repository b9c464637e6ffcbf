//===- VESKOps.td - Operations of the vesk dialect ---------*- tablegen -*-===//

#ifndef VESK_VESKOPS_TD
#define VESK_VESKOPS_TD

include "vesk/Ops/Arrays.td"
include "vesk/Ops/Bags.td"
include "vesk/Ops/Constants.td"
include "vesk/Ops/Contexts.td"
include "vesk/Ops/Immediates.td"
include "vesk/Ops/Labels.td"
include "vesk/Ops/Memory.td"
include "vesk/Ops/Randomization.td"
include "vesk/Ops/Registers.td"
include "vesk/Ops/Segments.td"
include "vesk/Ops/Sequences.td"
include "vesk/Ops/Sets.td"
include "vesk/Ops/Strings.td"
include "vesk/Ops/Tests.td"
include "vesk/Ops/Tuples.td"
include "vesk/Ops/Validation.td"

#endif // VESK_VESKOPS_TD

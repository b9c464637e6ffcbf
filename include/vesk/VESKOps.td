//===- VESKOps.td - Operations of the vesk dialect ---------*- tablegen -*-===//

#ifndef VESK_VESKOPS_TD
#define VESK_VESKOPS_TD

include "vesk/Ops/Constants.td"

#endif // VESK_VESKOPS_TD

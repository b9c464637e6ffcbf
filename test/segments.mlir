// RUN: split-file --leading-lines %s %t
// RUN: %roundtrip
// RUN: %diagnose

//--- valid.mlir

vesk.test @segments(size = %size: index, text = %text: !vesk.string) {
  vesk.isa.segment text {
  }
  vesk.isa.segment data attributes {tag} {
    vesk.isa.space %size
    vesk.isa.string_data %text
  }
}

//--- errors.mlir

// expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'kind' [data, text]}}
vesk.isa.segment bss {}

// -----
// expected-error @+1 {{'vesk.isa.segment' op attribute 'kind' failed to satisfy constraint: kind of segment}}
vesk.isa.segment data attributes {kind = 2 : i32} {}

// -----
// expected-error @+1 {{region #0 ('bodyRegion') failed to verify constraint: region with 1 blocks}}
"vesk.isa.segment"() <{kind = 0 : i32}> ({}) : () -> ()

// -----
// expected-error @+1 {{region should have no arguments}}
vesk.isa.segment data {
^bb0(%a: index):
}

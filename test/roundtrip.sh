#!/usr/bin/env bash
# Checks that FILE prints as it is written, down to the blanks, and that it
# comes back unchanged from generic text and from bytecode.
#
#   roundtrip.sh FILE TOOL [OPTION...]

set -euo pipefail
file=$1
tool=("${@:2}")

# FILE has comments and empty lines; the output has a module around it.
"${tool[@]}" "$file" | sed -E '1d; /^}?$/d; s/^  //' |
  diff -u <(sed -E '\,^ *(//.*)?$,d' "$file") -

generic=$("${tool[@]}" --mlir-print-op-generic "$file")

# comes_back OPTION...: the program survives being written with these options.
comes_back() {
  "${tool[@]}" "$@" "$file" | "${tool[@]}" --mlir-print-op-generic |
    diff -u -B <(echo "$generic") -
}

comes_back --mlir-print-op-generic
comes_back --emit-bytecode
# Version 5 encodes the sizes of operand groups differently, and version 4 has
# no properties.
comes_back --emit-bytecode --emit-bytecode-version=5
comes_back --emit-bytecode --emit-bytecode-version=4

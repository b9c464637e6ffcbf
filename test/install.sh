#!/usr/bin/env bash
# Uses the library as its users do: installed from the build FOLDER, then moved
# elsewhere. CXX, CXXFLAGS and CMAKE_GENERATOR are those of that build.
#
#   install.sh FOLDER LLVM_PREFIX

set -euxo pipefail
examples=$(cd "$(dirname "$0")/../examples" && pwd)
llvm=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

prefix=$scratch/moved
cmake --install "$1" --prefix "$scratch/installed"
mv "$scratch/installed" "$prefix"

# The tool runs on the installed library, which brings no MLIR of its own.
ldd "$prefix/bin/vesk-opt" | grep -F "=> $prefix/bin/../lib/libQUARNVESKDialect.so"
nm -DC "$prefix/lib/libQUARNVESKDialect.so" | grep ' U mlir::Dialect::~Dialect'

# Each public file can be included alone.
includes=(-I "$prefix/include" -I "$llvm/include")
find "$prefix/include" -name '*.h' -print0 |
  xargs -0 -n 1 -P 4 "$CXX" -std=c++17 -fsyntax-only "${includes[@]}" -x c++
find "$prefix/include" -name '*.td' -print0 |
  xargs -0 -n 1 "$llvm/bin/mlir-tblgen" -print-records -o /dev/null "${includes[@]}"

# An instruction set builds against it as a project of its own, and plugs in.
cmake -S "$examples/toy" -B "$scratch/toy" -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$scratch/toy"
"$prefix/bin/vesk-opt" --load-dialect-plugin="$scratch/toy/libToyDialect.so" \
  --canonicalize "$examples/toy-add.mlir" | grep -F '%x1 = vesk.constant #toy.gpr<1>'

#!/usr/bin/env bash
# Builds vesk-opt and runs it with the given arguments, and with the toy
# instruction set loaded. Only what vesk-opt prints goes to standard output.
#
#   scripts/run.sh examples/load-store.mlir --canonicalize

set -euo pipefail
source "$(dirname "$0")/setup.sh"

folder=$root/build/release
install_packages "${build_packages[@]}"
build "$folder" -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_TESTS=OFF
exec "$folder/bin/vesk-opt" --load-dialect-plugin="$folder/lib/libToyDialect.so" "$@"

#!/usr/bin/env bash
# Builds with assertions on and runs every test.
#
#   scripts/test.sh [--sanitize] [CMAKE_OPTION...]
#
# --sanitize adds AddressSanitizer, with leak detection, and
# UndefinedBehaviorSanitizer.

set -euo pipefail
source "$(dirname "$0")/setup.sh"

folder=$root/build/debug
options=(-DCMAKE_BUILD_TYPE=Debug)
if [[ ${1-} == --sanitize ]]; then
  shift
  folder=$root/build/sanitize
  options+=("-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all")
  # LLVM's allocators poison their memory in inline code, and the system's MLIR,
  # which is not instrumented, hands out pieces of it without lifting that.
  export ASAN_OPTIONS=detect_leaks=1:allow_user_poisoning=0
  export UBSAN_OPTIONS=print_stacktrace=1
fi

install_packages "${build_packages[@]}" libgtest-dev
build "$folder" "${options[@]}" "$@"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error

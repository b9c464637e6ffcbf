"""Configures lit.

A test file describes one family. It splits itself into sections under %t, and
checks them with these:

  %roundtrip  The section valid.mlir is written exactly as it prints, and must
              come back unchanged from custom text, generic text and bytecode.
  %diagnose   The section errors.mlir holds invalid programs between `// -----`
              lines. Each must be rejected, with the diagnostics that it names.
  %opt        vesk-opt with the toy instruction set, for any other section.
"""

import os
import shlex

import lit.formats

config.name = "vesk"
config.test_format = lit.formats.ShTest()
config.suffixes = [".mlir", ".test"]
config.test_source_root = os.path.dirname(__file__)
config.environment["PATH"] = os.pathsep.join(
    [config.llvm_tools, os.path.dirname(config.vesk_opt), os.environ["PATH"]]
)

# A sanitizer's finding must not pass for the failure that a test expects.
for options in "ASAN_OPTIONS", "UBSAN_OPTIONS":
    config.environment[options] = os.environ.get(options, "") + ":abort_on_error=1"

config.substitutions = [
    ("%roundtrip", '"%S/roundtrip.sh" %t/valid.mlir %opt'),
    # The first run does not see whether a program is accepted. In the second,
    # one that is shows on standard output. That run also prints the invalid
    # operations in its diagnostics, which must not crash.
    (
        "%diagnose",
        "%opt --split-input-file --verify-diagnostics %t/errors.mlir"
        " && not %opt --split-input-file %t/errors.mlir"
        " | not grep -vx '// -----'",
    ),
    ("%opt", "vesk-opt --load-dialect-plugin=" + shlex.quote(config.toy_plugin)),
    ("%root", shlex.quote(config.source_root)),
    ("%generated_docs", shlex.quote(config.generated_docs)),
]

#!/bin/sh
# Makes the packages of every package preset, configuring and building
# without running the tests, and copies each package that CPack names into
# build/packages/, which it empties first.
# usage: packaging/make-packages.sh
set -eu
cd "$(dirname "$0")/.."
rm -rf build/packages
mkdir -p build/packages
presets=$(cmake --list-presets=package)
for preset in $(printf '%s\n' "$presets" | sed -n 's/^  "\([^"]*\)".*/\1/p'); do
  # The preset "package" packages the release build; every other package
  # preset packages the build of its own name.
  build=$preset
  [ "$preset" != package ] || build=release
  cmake --preset "$build" >/dev/null
  cmake --build --preset "$build" >/dev/null
  log=$(cpack --preset "$preset")
  made=$(printf '%s\n' "$log" | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
  [ -n "$made" ] || { printf '%s\n' "$log" >&2; echo "make-packages: cpack --preset $preset made no package" >&2; exit 1; }
  printf '%s\n' "$made" | while IFS= read -r package; do
    cp "$package" build/packages/ || exit 1
  done
done

#!/bin/sh
# Makes the packages of every package preset, configuring and building
# without running the tests, and copies them into build/packages/, which it
# empties first.  packaging/package-presets.cmake lists the presets, with the
# configure preset of each, whose build preset has its name.  A preset
# package-ARCH, for another Debian architecture, needs that architecture's
# libraries, which only a dpkg that knows ARCH can have: where dpkg does
# not, it is skipped, saying so.
# usage: packaging/make-packages.sh
set -eu
cd "$(dirname "$0")/.."
rm -rf build/packages
mkdir -p build/packages
presets=$(cmake -P packaging/package-presets.cmake)
known=$(dpkg --print-architecture && dpkg --print-foreign-architectures)
printf '%s\n' "$presets" | while read -r preset configure; do
  case $preset in
    package-*)
      if ! printf '%s\n' "$known" | grep -qxF "${preset#package-}"; then
        echo "make-packages: skipped $preset: dpkg here knows no architecture ${preset#package-}" >&2
        continue
      fi
      ;;
  esac
  cmake --preset "$configure" >/dev/null
  cmake --build --preset "$configure" >/dev/null
  # cpack writes the packages into a folder of their own, beside its
  # staging folder, so that every file there is one it has just made.
  made=$(mktemp -d "$PWD/build/packages.XXXXXX")
  cpack --preset "$preset" -B "$made" >/dev/null
  find "$made" -maxdepth 1 -type f -exec cp {} build/packages/ \;
  rm -rf "$made"
done
[ -n "$(ls build/packages)" ] || { echo "make-packages: no package preset made a package" >&2; exit 1; }

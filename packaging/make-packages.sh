#!/bin/sh
# Makes the packages of every package preset, configuring and building
# without running the tests, and copies them into build/packages/, which it
# empties first.  Each package preset is named after the configure and
# build presets of the build that it packages.  A preset package-ARCH, for
# another Debian architecture, needs that architecture's libstdc++6
# installed, as a foreign architecture: where it is not, the preset is
# skipped, saying so.
# usage: packaging/make-packages.sh
set -eu
cd "$(dirname "$0")/.."
rm -rf build/packages
mkdir -p build/packages
presets=$(cmake --list-presets=package | sed -n 's/^  "\([^"]*\)".*/\1/p')
for preset in $presets; do
  case $preset in
    package-*)
      library=libstdc++6:${preset#package-}
      if [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$library" 2>/dev/null)" != installed ]; then
        echo "make-packages: skipped $preset: $library is not installed" >&2
        continue
      fi
      ;;
  esac
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
  # cpack writes the packages into a folder of their own, beside its
  # staging folder, so that every file there is one it has just made.
  made=$(mktemp -d "$PWD/build/packages.XXXXXX")
  cpack --preset "$preset" -B "$made" >/dev/null
  find "$made" -maxdepth 1 -type f -exec cp {} build/packages/ \;
  rm -rf "$made"
done
[ -n "$(ls build/packages)" ] || { echo "make-packages: no package preset made a package" >&2; exit 1; }

#!/usr/bin/env bash
# "./setup.sh run" builds the whole program folder (the program, Pirvaska,
# Venumor, the shipped database, every report template) and nothing of the
# tests or the benchmark. Reads the targets from setup.sh and asks the build
# (Ninja) which commands they take.
set -euo pipefail
kaynak=$1
build=$2
hedefler=$(sed -n 's/^.*cmake --build .* --target \(.*\)$/\1/p' "$kaynak/setup.sh")
if [ -z "$hedefler" ]; then
  echo "setup.sh: the run command names no targets" >&2
  exit 1
fi
# shellcheck disable=SC2086
komutlar=$(ninja -C "$build" -t commands $hedefler)
hata=0
gerekenler=(Tarsolin/Tarsolin Tarsolin/Tools/Pirvaska Tarsolin/Venumor Tarsolin/Data/Tarsolin.ksd)
for s in "$kaynak"/reports/templates/*.ksr; do
  gerekenler+=("Tarsolin/Reports/$(basename "$s")")
done
for g in "${gerekenler[@]}"; do
  if ! grep -q "$g\b" <<<"$komutlar"; then
    echo "setup.sh run does not build $g" >&2
    hata=1
  fi
done
if fazla=$(grep -E "(^| )(tests|bench)/|CMakeFiles/(test_|tarsolin_bench|tarsolin_test)" <<<"$komutlar"); then
  echo "setup.sh run builds tests or the benchmark:" >&2
  cut -c1-200 <<<"$fazla" | head -n 3 >&2
  hata=1
fi
exit $hata

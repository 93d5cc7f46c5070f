#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Tarsolin, and either
# starts it (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

PAKETLER=(qt6-base-dev libqt6sql6-sqlite qt6-translations-l10n cmake ninja-build g++ libsqlite3-dev sqlite3
          fonts-dejavu-core ccache)
# The tests also read back the PDF pages they print, and watch with strace
# which files a report run opens.
[ "${1:-}" = test ] && PAKETLER+=(poppler-utils strace)
eksik=()
for p in "${PAKETLER[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
done
if [ ${#eksik[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${eksik[@]}"
fi

BUILD=${BUILD_DIR:-build}
case "${1:-}" in
  run)
    # Only what runs: the program, Pirvaska, Venumor, the shipped database and
    # the report templates; not the tests and the benchmark. The warning
    # setting stays as the build folder has it, so that switching between
    # the two commands compiles nothing again.
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$BUILD" -j "$(nproc)" --target Tarsolin Pirvaska Venumor shipped_database report_templates
    exec "$BUILD/Tarsolin/Tarsolin"
    ;;
  test)
    # Everything, every compiler warning treated as an error.
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARSOLIN_UYARI_HATADIR=ON > /dev/null
    cmake --build "$BUILD" -j "$(nproc)"
    cd "$BUILD"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "kullanım: $0 run|test" >&2
    exit 2
    ;;
esac

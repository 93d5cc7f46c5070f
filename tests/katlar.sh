#!/usr/bin/env bash
# Include floors: an #include only runs downward or stays on its floor, the
# areas on one floor form no circle, and widget-free code includes only
# widget-free code.
#
#   floor 0  common/            the ground floor
#   floor 1  platform/          stand-ins for the platform
#   floor 2  movements/ customers/ reports/   the areas
#   floor 3  shell/             main window, menus, top panel, openers
#   floor 4  tools/             the companion programs
#
# Widget-free: common/*.{h,cpp} (not common/ui), platform/*.{h,cpp} (not
# platform/ui), and every <area>/core/. Tests and the benchmark stand above
# everything and are not checked.
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2

kat() {
  case "$1" in
    common) echo 0 ;;
    platform) echo 1 ;;
    movements|customers|reports) echo 2 ;;
    shell) echo 3 ;;
    tools) echo 4 ;;
    *) echo "" ;;
  esac
}
arayuzsuz() { # widget-free file?
  case "$1" in
    common/ui/*|platform/ui/*) return 1 ;;
    common/*|platform/*|*/core/*) return 0 ;;
    *) return 1 ;;
  esac
}

hata=0
kenarlar=$(mktemp)
trap 'rm -f "$kenarlar"' EXIT
while IFS= read -r dosya; do
  ust=${dosya%%/*}
  k=$(kat "$ust")
  [ -n "$k" ] || continue
  while IFS= read -r hedef; do
    hust=${hedef%%/*}
    hk=$(kat "$hust")
    [ -n "$hk" ] || continue
    if [ "$hk" -gt "$k" ]; then
      echo "yukarı doğru: $dosya -> $hedef"
      hata=1
    fi
    if arayuzsuz "$dosya" && ! arayuzsuz "$hedef"; then
      echo "arayüzsüz koddan arayüze: $dosya -> $hedef"
      hata=1
    fi
    [ "$hust" != "$ust" ] && echo "$ust $hust" >> "$kenarlar"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$dosya")
done < <(find common platform movements customers reports shell tools -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)

# A circle between folders: tsort finds it.
if ! sort -u "$kenarlar" | tsort > /dev/null 2> "$kenarlar.tsort"; then
  echo "klasörler arasında döngü:"
  cat "$kenarlar.tsort"
  hata=1
fi
rm -f "$kenarlar.tsort"
[ "$hata" = 0 ] && echo "katlar: yukarı doğru include yok, döngü yok"
exit "$hata"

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
#
# An include is taken as the compiler finds it: a name in quotes beside the
# including file first, then from the top of the tree, so that
# "../shell/frm_anamenu.h" in common/ is shell/frm_anamenu.h; a name in angle
# brackets from the top of the tree too (the tree is on the include path).
# Widget-free code includes no header of Qt's widget modules either, by module
# path (<QtWidgets/QWidget>) or by class name alone (<QPushButton>).
#
#   katlar.sh [TREE [QT_HEADERS]]
# QT_HEADERS: Qt's include folder; by default what qmake6 says.
set -u
qt_basliklari=${2:-$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null)}
if [ ! -d "$qt_basliklari/QtWidgets" ]; then
  echo "Qt başlık klasörü bulunamadı: '$qt_basliklari' (qt6-base-dev kurulu mu?)" >&2
  exit 2
fi
qt_basliklari=$(realpath "$qt_basliklari")
cd "${1:-$(dirname "$0")/..}" || exit 2
arayuz_modulleri=(QtWidgets QtPrintSupport QtOpenGLWidgets)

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
arayuz_basligi() { # a header of a widget module, as written in the include?
  local m
  for m in "${arayuz_modulleri[@]}"; do
    case "$1" in "$m"|"$m"/*) return 0 ;; esac
    [[ "$1" != */* && -f "$qt_basliklari/$m/$1" ]] && return 0
  done
  return 1
}
# The path without "." and "dir/.." steps, into $yol ("../" kept at the front).
sadelestir() {
  local parca parcalar sonuc=() IFS=/
  read -ra parcalar <<< "$1"
  for parca in "${parcalar[@]}"; do
    case "$parca" in
      ''|.) ;;
      ..) if [ ${#sonuc[@]} -gt 0 ] && [ "${sonuc[-1]}" != .. ]; then unset 'sonuc[-1]'; else sonuc+=(..); fi ;;
      *) sonuc+=("$parca") ;;
    esac
  done
  yol="${sonuc[*]}"
}

hata=0
kenarlar=$(mktemp)
trap 'rm -f "$kenarlar"' EXIT
while IFS= read -r dosya; do
  ust=${dosya%%/*}
  k=$(kat "$ust")
  [ -n "$k" ] || continue
  while read -r tur ad; do
    # The file in the tree that the include takes, if any.
    hedef=""
    if [ "$tur" = q ]; then
      sadelestir "${dosya%/*}/$ad"
      if [ -f "$yol" ]; then
        hedef=$yol
      else
        sadelestir "$ad"
        [ -f "$yol" ] && hedef=$yol
      fi
      if [ -z "$hedef" ] && [[ "$yol" == ../* ]]; then
        echo "ağacın dışına: $dosya -> $ad"
        hata=1
        continue
      fi
    else
      sadelestir "$ad"
      [[ "$yol" != ../* && -f "$yol" ]] && hedef=$yol
    fi
    if [ -z "$hedef" ]; then
      if arayuzsuz "$dosya" && arayuz_basligi "$ad"; then
        echo "arayüzsüz koddan arayüz başlığına: $dosya -> $ad"
        hata=1
      fi
      continue
    fi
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
  done < <(sed -n -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/q \1/p' \
                  -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/a \1/p' "$dosya")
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

#!/usr/bin/env bash
# The include check on trees made to break it: each folder of
# katlar_ornekleri/ holds a small tree and, in `beklenen`, what the check
# must say of it; there the check must fail with just that.
#
#   katlar_ornekleri.sh [QT_HEADERS]
set -u
cd "$(dirname "$0")" || exit 2
hata=0
sayi=0
for ornek in katlar_ornekleri/*/; do
  ornek=${ornek%/}
  cikti=$(bash katlar.sh "$ornek" "$@" 2>&1)
  rc=$?
  sayi=$((sayi + 1))
  if [ "$rc" -ne 1 ] || [ "$cikti" != "$(cat "$ornek/beklenen")" ]; then
    echo "$ornek: çıkış kodu $rc, çıktı:"
    echo "$cikti"
    echo "beklenen (çıkış kodu 1):"
    cat "$ornek/beklenen"
    hata=1
  fi
done
[ "$sayi" -gt 0 ] || { echo "örnek yok"; exit 2; }
[ "$hata" = 0 ] && echo "katlar: $sayi örneğin hepsi reddedildi"
exit "$hata"

#!/usr/bin/env bash
# The widget-free core library holds no widget code: none of its objects
# uses a symbol that the widget libraries define (a call, a class derived
# from theirs, their type information), nor names one of their classes in a
# symbol of its own (an inline member compiled into the library).
#
#   cekirdek_arayuzsuz.sh LIBRARY WIDGET_LIBRARY...
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "kullanım: $0 KÜTÜPHANE ARAYÜZ_KÜTÜPHANESİ..." >&2
  exit 2
fi
kutuphane=$1
shift
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT

# The library's symbols, used and defined (an archive's member lines have one
# field only).
nm -P "$kutuphane" | awk 'NF >= 2 { print $1 }' | sort -u > "$gecici/simgeler"
nm -C "$kutuphane" | sed -n 's/^[0-9a-fA-F ]* [A-Za-z] //p' | sort -u > "$gecici/okunur"
[ -s "$gecici/simgeler" ] || { echo "simge okunamadı: $kutuphane" >&2; exit 2; }
for a in "$@"; do
  nm -D --defined-only -P "$a" | awk '{ sub(/@.*/, "", $1); print $1 }' >> "$gecici/arayuz"
  nm -DC --defined-only "$a" | sed -n 's/.* typeinfo for \(Q[A-Za-z0-9_]*\)@.*$/\1/p' >> "$gecici/siniflar"
done
sort -u -o "$gecici/arayuz" "$gecici/arayuz"
sort -u -o "$gecici/siniflar" "$gecici/siniflar"
[ -s "$gecici/arayuz" ] && [ -s "$gecici/siniflar" ] || { echo "arayüz kütüphanesinde simge yok: $*" >&2; exit 2; }

hata=0
if comm -12 "$gecici/simgeler" "$gecici/arayuz" > "$gecici/ortak" && [ -s "$gecici/ortak" ]; then
  echo "çekirdekte arayüz simgesi:"
  c++filt < "$gecici/ortak" | sed 's/^/  /'
  hata=1
fi
if grep -wFf "$gecici/siniflar" "$gecici/okunur" > "$gecici/adlar"; then
  echo "çekirdekte arayüz sınıfı adı:"
  sed 's/^/  /' "$gecici/adlar"
  hata=1
fi
[ "$hata" = 0 ] && echo "çekirdek: $(wc -l < "$gecici/simgeler") simge, hiçbiri arayüzden değil"
exit "$hata"

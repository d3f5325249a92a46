#!/bin/sh
# Runs two builds of tikora-gen over the same table of options and compares
# everything each run leaves behind byte for byte: the audio file, the answer
# key, standard output and the exit status.
#
#   tools/compare_outputs.sh [NEW] [REFERENCE]
#
# NEW defaults to build/cli/tikora-gen, REFERENCE to /work/ref/tikora-gen.
# Prints every difference and, at the end, how many outputs were compared;
# the exit status is 1 when any differs.
set -u

new=$(realpath "${1:-build/cli/tikora-gen}")
ref=$(realpath "${2:-/work/ref/tikora-gen}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compared=0
differ=0

# run TAG EXTENSION OPTIONS...: one line of the table.
run() {
  tag=$1
  ext=$2
  shift 2
  for side in new ref; do
    mkdir -p "$work/$side/$tag"
    if [ "$side" = new ]; then prog=$new; else prog=$ref; fi
    (cd "$work/$side/$tag" && LC_ALL=C.UTF-8 "$prog" --out "out.$ext" "$@" >stdout 2>stderr
     echo $? >status
     # The key tells when it was written: to the second, which two runs need not share.
     if [ -e out.chiave.txt ]; then
       grep -v '^# data ' out.chiave.txt >key.tmp && mv key.tmp out.chiave.txt
     fi)
  done
  for file in "out.$ext" out.chiave.txt stdout stderr status; do
    compared=$((compared + 1))
    a=$work/new/$tag/$file
    b=$work/ref/$tag/$file
    # A file that neither run wrote is the same.
    if [ -e "$a" ] || [ -e "$b" ] && ! cmp -s "$a" "$b"; then
      differ=$((differ + 1))
      echo "DIFFERS: $tag $file ($*)"
    fi
  done
}

words=$work/words.txt
printf 'CASA\nMARE\nSOLE\nLUNA\nPANE\nVINO\nTRENO\nRADIO\nKOCH\nMORSE\n' >"$words"

for rate in 11025 22050 44100; do
  run "plain-$rate" wav --rate "$rate" --seed 11 --groups 6
  run "fast-$rate" wav --rate "$rate" --seed 12 --groups 4 --cpm 400 --shp 1
  run "slow-$rate" wav --rate "$rate" --seed 13 --groups 2 --cpm 20 --freq 400
  run "farns-$rate" wav --rate "$rate" --seed 14 --groups 5 --cpm 120 --effective-cpm 50
  run "farnstd-$rate" wav --rate "$rate" --seed 15 --groups 5 --cpm 120 --effective-cpm 50 \
    --farnsworth standard
  run "hand-$rate" wav --rate "$rate" --seed 16 --groups 4 --hand 15
  for band in buona media difficile; do
    run "band-$band-$rate" wav --rate "$rate" --seed 17 --groups 3 --band "$band"
  done
done

for seed in 1 2 3; do
  run "snr-$seed" wav --seed "$seed" --groups 3 --snr 5
  run "qsb-$seed" wav --seed "$seed" --groups 3 --qsb 20,3
  run "qrm-$seed" wav --seed "$seed" --groups 3 --qrm 300,-3,90
  run "hand-$seed" wav --seed "$seed" --groups 3 --hand 25 --effective-cpm 40
  run "all-$seed" wav --seed "$seed" --groups 3 --snr 0 --qsb 10 --qrm -200 --hand 10 \
    --effective-cpm 60 --farnsworth standard
done

for koch in 2 9 36; do
  run "koch-$koch" wav --seed 21 --groups 5 --koch "$koch"
done
run koch-extended wav --seed 22 --groups 5 --koch 45 --koch-order extended
run koch-farns wav --seed 23 --groups 5 --koch 12 --effective-cpm 40 --cpm 110
run chars wav --seed 24 --groups 4 --chars "AB5<AR>?"
run chars-band wav --seed 25 --groups 4 --chars "KM=" --band media

for material in words calls qcodes qso; do
  run "mat-$material" wav --seed 31 --groups 4 --material "$material" --word-list "$words"
  run "mat-$material-farns" wav --seed 32 --groups 3 --material "$material" \
    --word-list "$words" --effective-cpm 45
  run "mat-$material-band" wav --seed 33 --groups 3 --material "$material" \
    --word-list "$words" --band difficile
done
run words-koch wav --seed 34 --groups 4 --material words --word-list "$words" --koch 20

run text wav --text "CQ DE IK2ABC <AR> 73 <SK>"
run text-spaces wav --text "  A   B  "
run text-farns wav --text "PARIS PARIS 5NN" --cpm 150 --effective-cpm 60
run text-farnstd wav --text "PARIS PARIS 5NN" --cpm 150 --effective-cpm 60 \
  --farnsworth standard
run text-hand wav --text "TEST <BT> = + 1234" --hand 20 --seed 5

long=$(yes ZERO0 | head -n 1000 | tr '\n' ' ')
run text-too-long wav --text "$long" --cpm 20 --effective-cpm 5 --rate 44100
run text-too-long-band wav --text "$long" --cpm 20 --effective-cpm 5 --rate 44100 --hand 5
run text-long flac --text "$long" --cpm 550 --rate 11025

run one-group wav --seed 41 --groups 1
run one-group-band wav --seed 42 --groups 1 --band buona
run largest wav --seed 43 --groups 100 --cpm 20 --rate 44100
run largest-band wav --seed 44 --groups 100 --cpm 20 --rate 44100 --band difficile

for flac in plain farns band; do
  case $flac in
    plain) set -- ;;
    farns) set -- --effective-cpm 40 ;;
    band) set -- --band media ;;
  esac
  for rate in 11025 44100; do
    run "flac-$flac-$rate" flac --rate "$rate" --seed 51 --groups 3 "$@"
  done
done

run speak-1 wav --seed 61 --groups 4 --speak 1
run speak-2-en wav --seed 62 --groups 5 --speak 2 --voice en
run speak-end wav --seed 63 --groups 3 --speak fine --effective-cpm 50
run speak-band wav --seed 64 --groups 3 --speak 1 --band media
run speak-flac flac --seed 65 --groups 3 --speak 1
run speak-qso wav --seed 66 --groups 2 --speak 1 --material qso

# Refusals: the same message and status, no file.
run bad-cpm wav --cpm 10
run bad-shp wav --cpm 500 --shp 50
run bad-text wav --text "ä"

echo "compared $compared outputs, $differ differ"
[ "$differ" -eq 0 ]

#!/bin/bash
# Makes the same exercises with two builds of tikora-gen over a wide table of
# options and compares the files byte for byte; compressed files that differ
# are compared again by their decoded samples (an encoder need not be
# deterministic). Also compares the answer key (less its title and date
# lines, which tell when it was written), standard output, standard error
# and the exit status.
#
#   tools/compare_outputs.sh OLD_TIKORA_GEN NEW_TIKORA_GEN [SNDFILE_READ]
#
# Prints one line per difference and a count at the end; exits 1 on any
# difference.
set -u
old=${1:?usage: compare_outputs.sh OLD NEW [SNDFILE_READ]}
new=${2:?usage: compare_outputs.sh OLD NEW [SNDFILE_READ]}
reader=${3:-}
old=$(realpath "$old")
new=$(realpath "$new")
[[ -n $reader ]] && reader=$(realpath "$reader")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
words=$work/words.txt
printf 'CASA\nMARE\nSOLE\nLUNA\nPANE\nVINO\nTRENO\nRADIO\nKOCH\nMORSE\n' >"$words"

cases=()
add() { cases+=("$*"); }
for rate in 11025 22050 44100; do
  r="--rate $rate --groups 4"
  add "$r --seed 1"
  add "$r --seed 2 --cpm 120 --freq 600 --shp 3"
  add "$r --seed 3 --cpm 300 --freq 1000 --shp 1"
  add "$r --seed 4 --groups 1"
  add "$r --seed 5 --text 'CQ DE IK1ABC'"
  for band in buona media difficile; do
    for seed in 1 2; do add "$r --band $band --seed $seed"; done
  done
  for cond in "--snr 6" "--qsb 10,3" "--qrm 300,-6,60" "--hand 10" "--snr 0 --hand 20"; do
    for seed in 7 8; do add "$r $cond --seed $seed"; done
  done
  add "$r --seed 9 --cpm 100 --effective-cpm 40"
  add "$r --seed 9 --cpm 100 --effective-cpm 40 --farnsworth standard"
  add "$r --seed 9 --cpm 100 --effective-cpm 50 --band media"
  add "$r --seed 10 --koch 10"
  add "$r --seed 10 --koch 40 --koch-order extended"
  add "$r --seed 10 --chars KMRS"
  for material in words calls qcodes qso; do add "$r --seed 11 --material $material"; done
  add "$r --seed 12 --material calls --band difficile"
  for fmt in mp3 ogg flac opus; do
    add "$r --seed 13 --out @.$fmt"
    add "$r --seed 13 --band media --out @.$fmt"
  done
  add "$r --seed 14 --out @.ogg --quality 8"
  add "$r --seed 14 --out @.mp3 --quality 0"
  add "$r --seed 15 --speak 1"
  add "$r --seed 15 --speak 2 --voice en"
  add "$r --seed 15 --speak fine"
  add "$r --seed 15 --speak 1 --groups 1"
  add "$r --seed 15 --speak 1 --cpm 100 --effective-cpm 40"
  add "$r --seed 15 --speak 1 --out @.flac"
  add "$r --seed 15 --speak fine --out @.ogg"
  add "$r --seed 15 --speak 1 --material qso"
  add "$r --seed 16 --speak 3 --groups 7"
  add "$r --seed 16 --speak 1 --koch 12"
  add "$r --seed 16 --speak 1 --text 'PARIS PARIS'"
  add "$r --seed 17 --amp 30000 --freq 50"
  add "$r --seed 17 --amp 1000 --freq 2000"
  add "$r --seed 17 --cpm 20 --groups 2"
  add "$r --seed 17 --cpm 550 --groups 10"
  add "$r --seed 17 --cpm 550 --shp 1 --groups 10"
  add "$r --seed 18 --band buona --out @.flac"
  add "$r --seed 18 --qsb 20,5 --qrm 200,0,90 --out @.ogg"
  add "$r --seed 18 --snr 12 --effective-cpm 30 --cpm 90"
  add "$r --seed 19 --speak 1 --out @.mp3"
  add "$r --seed 20 --hand 15 --effective-cpm 40"
  add "$r --seed 20 --snr 0 --qsb 10 --qrm -200 --hand 10 --effective-cpm 60 --farnsworth standard"
done

# Fixed texts, other materials and sizes, at the default rate.
add "--seed 21 --groups 5 --koch 2"
add "--seed 21 --groups 5 --koch 36"
add "--seed 23 --groups 5 --koch 12 --effective-cpm 40 --cpm 110"
add "--seed 24 --groups 4 --chars 'AB5<AR>?'"
add "--seed 25 --groups 4 --chars 'KM=' --band media"
for material in words calls qcodes qso; do
  add "--seed 31 --groups 4 --material $material --word-list $words"
  add "--seed 32 --groups 3 --material $material --word-list $words --effective-cpm 45"
  add "--seed 33 --groups 3 --material $material --word-list $words --band difficile"
done
add "--seed 34 --groups 4 --material words --word-list $words --koch 20"
add "--text 'CQ DE IK2ABC <AR> 73 <SK>'"
add "--text '  A   B  '"
add "--text 'A  B' --band media --seed 5"
add "--text 'PARIS PARIS 5NN' --cpm 150 --effective-cpm 60"
add "--text 'PARIS PARIS 5NN' --cpm 150 --effective-cpm 60 --farnsworth standard"
add "--text 'TEST <BT> = + 1234' --hand 20 --seed 5"
long=$(yes ZERO0 | head -n 1000 | tr '\n' ' ')
add "--text '$long' --cpm 20 --effective-cpm 5 --rate 44100"
add "--text '$long' --cpm 20 --effective-cpm 5 --rate 44100 --hand 5"
add "--text '$long' --cpm 550 --rate 11025 --out @.flac"
add "--seed 43 --groups 100 --cpm 20 --rate 44100"
add "--seed 44 --groups 100 --cpm 20 --rate 44100 --band difficile"
# Refusals: the same message and status, no file.
add "--cpm 10"
add "--cpm 500 --shp 50"
add "--text 'ä'"
add "--text '   '"

compared=0
differences=0
decode() { "$reader" "$1" "$2" >/dev/null 2>&1; }
for k in "${!cases[@]}"; do
  args=${cases[$k]}
  ext=wav
  [[ $args =~ --out\ @\.([a-z0-9]+) ]] && ext=${BASH_REMATCH[1]}
  # Relative names, run in each side's folder: the key and the messages
  # name the files alike.
  for side in old new; do
    mkdir -p "$work/$side"
    out="case$k.$ext"
    line=${args//@/case$k}
    [[ $line == *--out* ]] || line="$line --out $out"
    bin=$old
    [[ $side == new ]] && bin=$new
    eval "set -- $line"
    (cd "$work/$side" && LC_ALL=C.UTF-8 "$bin" "$@" --key "case$k.key" >"case$k.out" \
      2>"case$k.err"
    echo $? >"case$k.status"
    # The key tells when it was written (its title line, with the day, and
    # its date line, to the second), which two runs need not share; the
    # line after the title tells the exercise's settings all the same.
    if [[ -e case$k.key ]]; then sed -E '1{/^# Tikora/d}; /^# data /d' "case$k.key" >"case$k.k"; fi)
  done
  compared=$((compared + 1))
  a="$work/old/case$k.$ext"
  b="$work/new/case$k.$ext"
  for what in out err status k; do
    x="$work/old/case$k.$what"
    y="$work/new/case$k.$what"
    if [[ -e $x || -e $y ]] && ! cmp -s "$x" "$y"; then
      echo "DIFF $what: $args"
      differences=$((differences + 1))
      continue 2
    fi
  done
  if [[ -e $a || -e $b ]] && ! cmp -s "$a" "$b"; then
    if [[ $ext != wav && -n $reader ]] && decode "$a" "$a.pcm.wav" && decode "$b" "$b.pcm.wav" &&
      cmp -s "$a.pcm.wav" "$b.pcm.wav"; then
      echo "same samples, other bytes: $args"
    else
      echo "DIFF file: $args"
      differences=$((differences + 1))
    fi
  fi
done
echo "compared $compared exercises: $differences differ"
[[ $differences -eq 0 ]]

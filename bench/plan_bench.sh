#!/usr/bin/env bash
# tarvello-calc plan --batch on random plans beside node with LoanJS planning the same
# loans in one process (bench/plan_peer.js): plans per second of each, their peak
# memory, and how many of the peer's figures (regular payment, number of payments,
# total interest) are ours to the cent.
#
#   bench/plan_bench.sh [path/to/tarvello-calc] [number of plans...]
#
# The plans (1,000,000 and 1,000 by default, each size a run of its own): monthly loans
# of 1,000 to 500,000 at 0.5 % to 14.5 % over 12 to 480 months, one in ten with an
# extra of 10 to 500 a month; drawn by awk from a fixed seed, so every run plans the same.
#
# The peer needs LoanJS installed with npm outside this repository, its node_modules
# folder named in TARVELLO_PLAN_PEER_NODE_PATH:
#   (mkdir -p /tmp/plan-peer && cd /tmp/plan-peer && npm install loanjs@1.1.2)
#   TARVELLO_PLAN_PEER_NODE_PATH=/tmp/plan-peer/node_modules bench/plan_bench.sh
#
# Target: tarvello-calc (every processor) at least 2 times as fast as the peer, on
# both sizes, by the wall clock. Times come from GNU time (Debian package "time").
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
calc="${1:-build/cli/tarvello-calc}"
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000000 1000)
if [ ! -x "$calc" ]; then
    echo "plan_bench: no tarvello-calc at '$calc' (build it, or pass its path)" >&2
    exit 2
fi
if [ ! -x /usr/bin/time ]; then
    echo "plan_bench: needs GNU time at /usr/bin/time (Debian package \"time\")" >&2
    exit 2
fi
peer_path="${TARVELLO_PLAN_PEER_NODE_PATH:-}"
if [ -z "$peer_path" ] || [ ! -d "$peer_path/loanjs" ]; then
    echo "plan_bench: set TARVELLO_PLAN_PEER_NODE_PATH to the node_modules folder of an" \
         "install of loanjs (see the top of this script)" >&2
    exit 2
fi
cores=$(nproc)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME OUT COMMAND...: the command on the plans, its output into OUT; one line of
# figures, and the wall clock into NAME.wall.
run() {
    local name="$1" out="$2"
    shift 2
    /usr/bin/time -f '%e %U %S %M' -o "$work/$name.time" "$@" < "$work/plans.tsv" > "$out"
    local wall user sys peak_kb
    read -r wall user sys peak_kb < "$work/$name.time"
    awk -v name="$name" -v n="$plans" -v wall="$wall" -v user="$user" -v sys="$sys" \
        -v peak="$peak_kb" 'BEGIN {
        cpu = user + sys
        printf "%-26s %7.3f s %10.0f/s   %7.3f s   %7.1f MB\n", name, wall,
               (wall > 0 ? n / wall : 0), cpu, peak / 1024
    }'
    echo "$wall" > "$work/$name.wall"
}

for plans in "${sizes[@]}"; do
    awk -v n="$plans" 'BEGIN {
        srand(20261218)
        for (i = 0; i < n; i++) {
            principal = 1000 + int(rand() * 499001)
            rate = sprintf("%.2f", 0.5 + rand() * 14)
            months = 12 + int(rand() * 469)
            extra = rand() < 0.1 ? "--extra\t" (10 + int(rand() * 491)) "\t" : ""
            print extra principal "\t" rate "\t" months "\t1"
        }
    }' > "$work/plans.tsv"

    echo "$plans plans, $cores processors"
    printf "%-26s %23s   %9s   %10s\n" "" "wall clock" "cpu time" "peak memory"
    ours="tarvello-calc --jobs $cores"
    run "$ours" "$work/ours.jsonl" "$calc" plan --batch --jobs "$cores"
    run "node + loanjs" "$work/peer.tsv" env NODE_PATH="$peer_path" node "$here/plan_peer.js"

    # Our figures in the peer's form, then compared line by line.
    awk '{
        match($0, /"regular_payment":"[^"]*"/); payment = substr($0, RSTART + 19, RLENGTH - 20)
        match($0, /"payments":[0-9]+/); count = substr($0, RSTART + 11, RLENGTH - 11)
        match($0, /"total_interest":"[^"]*"/); interest = substr($0, RSTART + 18, RLENGTH - 19)
        print payment "\t" count "\t" interest
    }' "$work/ours.jsonl" > "$work/ours.tsv"
    paste "$work/ours.tsv" "$work/peer.tsv" | awk -F'\t' -v n="$plans" '
        { p += ($1 == $4); c += ($2 == $5); t += ($3 == $6)
          d = $3 - $6; d = d < 0 ? -d : d; if (d > worst) worst = d; if (d <= 0.10) near++ }
        END {
            printf "agree with the peer: payment %d, payments %d, total interest %d of %d",
                   p, c, t, n
            printf " (within 0.10: %d; largest difference %.2f)\n", near, worst
        }'
    awk -v ours="$(cat "$work/$ours.wall")" -v peer="$(cat "$work/node + loanjs.wall")" \
        'BEGIN { printf "wall clock: tarvello-calc is %.1f times as fast as node + loanjs\n",
                 (ours > 0 ? peer / ours : 0) }'
    echo
done
echo "target: tarvello-calc at least 2 times as fast as node + loanjs on both sizes"

#!/usr/bin/env bash
# tarvello-calc --batch on a million requests: requests per second with one worker
# (--jobs 1) and with every processor, and the peak memory of each run.
#
#   bench/batch_bench.sh [path/to/tarvello-calc] [number of requests] [mix]
#
# mix "loans" (the default): a fifth each of codes 5, 8, 9, 11 and 12 with terms of 1
# to 720 periods, the compounding requests of real loan and annuity work.
# mix "all": every calculator code, with a refusal, an empty entry and a text that is
# not a number now and then.
# mix "hostile" (give a few thousand requests): a slow line first, then lines of 65,000
# bytes that are not numbers, whose answers quote every byte as \xHH: the answers pile
# up behind the slow one. Also run with --jobs 256; the target is the peak memory, which
# the batch keeps within its budget of 64 MB of answers in flight whatever --jobs says.
#
# Beside us, when TARVELLO_PEER_NODE_PATH names the node_modules folder of an install
# of formulajs made outside this repository, node with formulajs answers the same
# "loans" requests (bench/batch_peer.js), timed the same way:
#   (mkdir -p /tmp/peer && cd /tmp/peer && npm install @formulajs/formulajs)
#   TARVELLO_PEER_NODE_PATH=/tmp/peer/node_modules bench/batch_bench.sh
#
# Targets: with every processor, at least 3 times the requests per second of node with
# formulajs on the "loans" mix; peak memory under 50 MB.
#
# Times come from GNU time (Debian package "time"): wall clock, and CPU time (user +
# system) for a figure that depends less on what else runs on the machine.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
calc="${1:-build/cli/tarvello-calc}"
requests="${2:-1000000}"
mix="${3:-loans}"
if [ ! -x "$calc" ]; then
    echo "batch_bench: no tarvello-calc at '$calc' (build it, or pass its path)" >&2
    exit 2
fi
if [ ! -x /usr/bin/time ]; then
    echo "batch_bench: needs GNU time at /usr/bin/time (Debian package \"time\")" >&2
    exit 2
fi
cores=$(nproc)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

case "$mix" in
loans)
    # Amounts of 1,000 to 100,000, annual rates of 0.5 % to 14.5 %, monthly periods.
    awk -v n="$requests" 'BEGIN {
        split("5 8 9 11 12", codes, " ")
        for (i = 0; i < n; i++) {
            amount = 1000 + (i * 7919) % 99000
            rate = 0.5 + ((i * 31) % 1400) / 100
            term = 1 + (i * 97) % 720
            print codes[i % 5 + 1] "\t" amount "\t" rate "\t" term "\t12"
        }
    }' > "$work/requests.tsv"
    ;;
all)
    awk -v n="$requests" 'BEGIN {
        for (i = 0; i < n; i++) {
            a = 1000 + (i % 997); r = 1 + (i % 17) * 0.5; code = i % 13 + 1
            if (i % 1000 == 500)      line = "1\t" a "\t\t12\t12"
            else if (i % 1000 == 999) line = "5\t" a "\tsix\t12\t12"
            else if (i % 100 == 50)   line = "7\t" a * 10 "\t1\t" r "\t12"
            else if (code == 1)  line = "1\t" a "\t" r "\t12\t" 12 + i % 48
            else if (code == 2)  line = "2\t" a "\t" r "\t4\t60"
            else if (code == 3)  line = "3\t" a "\t" a * 1.1 "\t12\t12"
            else if (code == 4)  line = "4\t" a "\t" a * 1.5 "\t" r "\t12"
            else if (code == 5)  line = "5\t" a * 10 "\t" r "\t" 12 + i % 348 "\t12"
            else if (code == 6)  line = "6\t" a / 2 "\t" r "\t24\t12"
            else if (code == 7)  line = "7\t" a * 10 "\t500\t" r "\t12"
            else if (code == 8)  line = "8\t" a / 10 "\t" r "\t12\t12"
            else if (code == 9)  line = "9\t" a "\t" r "\t12\t12"
            else if (code == 10) line = "10\t" a / 10 "\t" a "\t" r "\t12"
            else if (code == 11) line = "11\t" a / 10 "\t" r "\t12\t12"
            else if (code == 12) line = "12\t" a "\t" r "\t12\t12"
            else                 line = "13\t" a "\t" a / 10 "\t" r "\t12"
            print line
        }
    }' > "$work/requests.tsv"
    ;;
hostile)
    awk -v n="$requests" 'BEGIN {
        long = "\377"
        while (length(long) < 65000)
            long = long long
        long = substr(long, 1, 65000)
        print "8\t100\t0.0001\t300000000\t12"
        for (i = 1; i < n; i++)
            print "1\t" long "\t6\t12\t12"
    }' > "$work/requests.tsv"
    ;;
*)
    echo "batch_bench: unknown mix '$mix' (loans, all or hostile)" >&2
    exit 2
    ;;
esac

# run NAME COMMAND...: runs the command on the requests, answers into NAME.tsv, and
# prints one line of figures.
run() {
    local name="$1"
    shift
    /usr/bin/time -f '%e %U %S %M' -o "$work/$name.time" \
        "$@" < "$work/requests.tsv" > "$work/$name.tsv"
    local wall user sys peak_kb
    read -r wall user sys peak_kb < "$work/$name.time"
    local answers
    answers=$(wc -l < "$work/$name.tsv")
    if [ "$answers" -ne "$requests" ]; then
        echo "batch_bench: $name gave $answers answers to $requests requests" >&2
        exit 1
    fi
    awk -v name="$name" -v n="$requests" -v wall="$wall" -v user="$user" -v sys="$sys" \
        -v peak="$peak_kb" 'BEGIN {
        cpu = user + sys
        printf "%-22s %6.2f s %10.0f/s   %6.2f s %10.0f/s   %7.1f MB\n", name, wall,
               (wall > 0 ? n / wall : 0), cpu, (cpu > 0 ? n / cpu : 0), peak / 1024
    }'
    echo "$wall" > "$work/$name.wall"
}

echo "$requests requests, mix \"$mix\", $cores processors"
printf "%-22s %21s   %21s   %10s\n" "" "wall clock" "cpu time" "peak memory"
run "tarvello-calc --jobs 1" "$calc" --decimal . --thousands , --batch --jobs 1
run "tarvello-calc --jobs $cores" "$calc" --decimal . --thousands , --batch --jobs "$cores"
if [ "$mix" = hostile ]; then
    run "tarvello-calc --jobs 256" "$calc" --decimal . --thousands , --batch --jobs 256
fi
if ! cmp -s "$work/tarvello-calc --jobs 1.tsv" "$work/tarvello-calc --jobs $cores.tsv"; then
    echo "batch_bench: --jobs 1 and --jobs $cores answer differently" >&2
    exit 1
fi

echo "answers:"
cut -f1 "$work/tarvello-calc --jobs 1.tsv" | sort | uniq -c | sed 's/^/  /'

if [ -n "${TARVELLO_PEER_NODE_PATH:-}" ]; then
    if [ "$mix" != loans ]; then
        echo "batch_bench: the peer answers the \"loans\" mix only" >&2
        exit 2
    fi
    run "node + formulajs" env NODE_PATH="$TARVELLO_PEER_NODE_PATH" node "$here/batch_peer.js"
    same=$(paste "$work/tarvello-calc --jobs 1.tsv" "$work/node + formulajs.tsv" |
           awk -F'\t' '$2 == $4 { same++ } END { print same + 0 }')
    echo "the peer's answer is ours, to the cent, for $same of $requests requests"
    awk -v ours="$(cat "$work/tarvello-calc --jobs $cores.wall")" \
        -v peer="$(cat "$work/node + formulajs.wall")" 'BEGIN {
        printf "wall clock: tarvello-calc --jobs %d is %.1f times as fast as node + formulajs\n",
               '"$cores"', (ours > 0 ? peer / ours : 0)
    }'
fi
if [ "$mix" = hostile ]; then
    echo "target: peak memory under 100 MB with any --jobs (64 MB of answers in flight)"
else
    echo "targets: every processor at least 3 times node + formulajs; peak memory under 50 MB"
fi

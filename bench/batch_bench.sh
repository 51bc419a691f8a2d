#!/usr/bin/env bash
# tarvello-calc --batch on 1,000,000 requests of every calculator code (1 to 13).
# Targets: 1,000,000 requests per second or more on one core, peak memory under 20 MB.
#
#   bench/batch_bench.sh [path/to/tarvello-calc] [number of requests]
#
# Prints the requests per second (wall clock and CPU time) and the peak resident
# memory, measured with GNU time (Debian package "time").
set -euo pipefail

calc="${1:-build/cli/tarvello-calc}"
requests="${2:-1000000}"
if [ ! -x "$calc" ]; then
    echo "batch_bench: no tarvello-calc at '$calc' (build it, or pass its path)" >&2
    exit 2
fi
if [ ! -x /usr/bin/time ]; then
    echo "batch_bench: needs GNU time at /usr/bin/time (Debian package \"time\")" >&2
    exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Mostly computed requests with varied amounts and rates, plus a refusal every 100th
# line and an empty entry and a text that is not a number every 1000th, as in real data.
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

/usr/bin/time -f '%e %U %S %M' -o "$work/time" \
    "$calc" --decimal . --thousands , --batch < "$work/requests.tsv" > "$work/answers.tsv"
read -r wall user sys peak_kb < "$work/time"

answers=$(wc -l < "$work/answers.tsv")
if [ "$answers" -ne "$requests" ]; then
    echo "batch_bench: $answers answers to $requests requests" >&2
    exit 1
fi
echo "answers:"
cut -f1 "$work/answers.tsv" | sort | uniq -c | sed 's/^/  /'
awk -v n="$requests" -v wall="$wall" -v user="$user" -v sys="$sys" -v peak="$peak_kb" 'BEGIN {
    cpu = user + sys
    printf "requests:        %d\n", n
    printf "wall time:       %.2f s  (%.0f requests/s)\n", wall, (wall > 0 ? n / wall : 0)
    printf "cpu time:        %.2f s  (%.0f requests/s; user %.2f s, system %.2f s)\n", cpu, (cpu > 0 ? n / cpu : 0), user, sys
    printf "peak memory:     %.1f MB (maximum resident set)\n", peak / 1024
    printf "targets:         1000000 requests/s or more, peak memory under 20 MB\n"
}'

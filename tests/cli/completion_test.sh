#!/bin/bash
# The bash completion of tarvello-calc: it parses, and it completes what each place of
# the command line takes. Usage: completion_test.sh SCRIPT TARVELLO-CALC
set -u
script=$1
calc=$(realpath "$2")
failures=0

if ! bash -n "$script"; then
    echo "FAIL: $script does not parse"
    exit 1
fi
# shellcheck source=/dev/null
source "$script"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir plans
touch loan.tarvello other.tarvello notes.txt

# complete WORDS...: the completions of the last word, sorted, one a line.
complete_line()
{
    COMP_WORDS=("$calc" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tarvello_calc
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

# expect "WORDS" "EXPECTED (one a line)"
expect()
{
    local got
    read -r -a words <<<"$1"
    [[ $1 == *" " ]] && words+=("")
    got=$(complete_line "${words[@]}")
    if [[ $got != "$2" ]]; then
        echo "FAIL: '$1' completes to:"
        echo "$got"
        echo "expected:"
        echo "$2"
        failures=$((failures + 1))
    fi
}

expect "plan --ex" $'--extra\n--extra-from\n--extra-until'
expect "plan --rec" "--recast"
expect "--decimal , plan --lump-y" "--lump-yearly"
expect "--eff" "--effective"
expect "compare --c" "--csv"
expect "compare --j" "--json"
expect "plan --b" "--batch"
# Codes with their names while several match, the bare code once one does.
expect "15" "15"
expect "--decimal , pl" "plan"
expect "1" $'1  Investment: Final Value\n10  Annuity with Deposit: Annuity Term\n11  Annuity with Withdrawals: Principal\n12  Annuity with Withdrawals: Withdrawal Amount\n13  Annuity with Withdrawals: Number of Withdrawals\n14  Mortgage (writes MORTGAGE.TXT)\n15  Loans: Interest Rate\n16  Annuity with Deposit: Interest Rate\n17  Annuity with Withdrawals: Interest Rate'
# File names: any file to save to, plan files and folders to open or compare.
expect "plan --save " $'loan.tarvello\nnotes.txt\nother.tarvello\nplans'
# bash splits "--save=l" at the "=" into three words.
expect "plan --save = l" "loan.tarvello"
expect "plan --open " $'loan.tarvello\nother.tarvello\nplans'
expect "compare loan.tarvello o" "other.tarvello"
expect "reconcile --d" "--date-order"
expect "reconcile --date-order " $'dmy\nmdy'
expect "reconcile --csv " $'loan.tarvello\nother.tarvello\nplans'
expect "reconcile loan.tarvello n" "notes.txt"
# Numbers are the user's own.
expect "15 100000 " ""
expect "plan --extra " ""

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "all completion cases passed"

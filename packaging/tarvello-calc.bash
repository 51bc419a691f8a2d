# bash completion for tarvello-calc                          -*- shell-script -*-
# Installed as share/bash-completion/completions/tarvello-calc, where bash-completion
# loads it on first use. Completes the commands, the options of tarvello-calc and of
# each command, the codes with their names (from `tarvello-calc --list`), and file names
# after --save, --open, the files of compare and those of reconcile.

_tarvello_calc()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--save=FILE" reaches us as three words: --save, "=" and FILE.
    if [[ $cur == "=" ]]; then
        cur=
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    elif [[ $prev == "=" ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local main_options="--decimal --thousands --effective --batch --jobs --list --help --version"
    local plan_options="--per-year --compounding --accelerated --interest-only --rate-change
        --keep-payment --term-months --extra --extra-from --extra-until --lump --lump-yearly
        --recast --payoff-within --start --rounding --payment-rounding --method
        --initial-repayment --day-count --funded --save --open --csv --json --decimal --batch
        --jobs --help"
    local compare_options="--csv --json --decimal --help"
    local reconcile_options="--csv --json --date-order --help"
    local commands="plan compare reconcile"

    COMPREPLY=()
    case $prev in
        --save)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --open)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.tarvello' -- "$cur"))
            return
            ;;
        --decimal | --thousands | --jobs | --per-year | --compounding | --interest-only | \
            --rate-change | --term-months | --extra | --extra-from | --extra-until | --lump | \
            --lump-yearly | --payoff-within | --start | --initial-repayment | --funded)
            return  # a value of the user's own
            ;;
        --rounding)
            COMPREPLY=($(compgen -W "half-up half-even report" -- "$cur"))
            return
            ;;
        --payment-rounding)
            COMPREPLY=($(compgen -W "nearest up" -- "$cur"))
            return
            ;;
        --method)
            COMPREPLY=($(compgen -W "annuity equal-principal" -- "$cur"))
            return
            ;;
        --day-count)
            COMPREPLY=($(compgen -W "periodic 30/360 30e/360 actual/365 actual/360 actual/actual" -- "$cur"))
            return
            ;;
        --date-order)
            COMPREPLY=($(compgen -W "dmy mdy" -- "$cur"))
            return
            ;;
    esac

    # The command or code: the first word after tarvello-calc's own options.
    local i word command=
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --decimal | --thousands | --jobs)
                [[ ${COMP_WORDS[i + 1]} == "=" ]] && ((i++))
                ((i++))
                ;;
            -*) ;;
            *)
                command=$word
                break
                ;;
        esac
    done

    case $command in
        "")
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "$main_options" -- "$cur"))
                return
            fi
            # The codes with their names while several match; the bare code once one does.
            local line code name
            local -a matches=()
            while IFS= read -r line; do
                [[ $line =~ ^\ ?([0-9]+)\ \ (.*)$ ]] || continue
                code=${BASH_REMATCH[1]}
                name=${BASH_REMATCH[2]}
                [[ $code == "$cur"* ]] && matches+=("$code  $name")
            done < <("${COMP_WORDS[0]}" --list 2>/dev/null)
            for word in $commands; do
                [[ $word == "$cur"* ]] && matches+=("$word")
            done
            if ((${#matches[@]} == 1)); then
                COMPREPLY=("${matches[0]%%  *}")
            else
                COMPREPLY=("${matches[@]}")
            fi
            ;;
        plan)
            [[ $cur == -* ]] && COMPREPLY=($(compgen -W "$plan_options" -- "$cur"))
            ;;
        compare)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "$compare_options" -- "$cur"))
            else
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.tarvello' -- "$cur"))
            fi
            ;;
        reconcile)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "$reconcile_options" -- "$cur"))
                return
            fi
            # The plan file first, then the statement (any file).
            local files=0
            for ((i = i + 1; i < COMP_CWORD; i++)); do
                case ${COMP_WORDS[i]} in
                    --date-order) ((i++)) ;;
                    -*) ;;
                    *) ((files++)) ;;
                esac
            done
            compopt -o filenames 2>/dev/null
            if ((files == 0)); then
                COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.tarvello' -- "$cur"))
            else
                COMPREPLY=($(compgen -f -- "$cur"))
            fi
            ;;
    esac
}
complete -F _tarvello_calc tarvello-calc

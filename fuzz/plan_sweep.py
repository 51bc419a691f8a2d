#!/usr/bin/env python3
"""A random sweep of `tarvello-calc plan`: do the CSV's columns add up to the summary?

Not part of CTest: a tool to run by hand after a change to the planner's arithmetic.

    cmake -S . -B build -G Ninja && cmake --build build -j2 --target tarvello-calc
    python3 fuzz/plan_sweep.py build/cli/tarvello-calc --plans 2000 --seed 1

For each random plan (large principals near the size limit, tiny rates, ordinary and
negative ones, every payments-a-year value, compounding, rate changes with and without
--keep-payment, interest-only payments, a renewal term, extras with --extra-from and
--extra-until, one-off and yearly lump sums up to the limits, --recast, --accelerated,
--start) it runs the command twice, once with --csv and once for the summary, and checks
to the cent, in integer arithmetic on the printed digits:
  - both runs end with the same status; a plan refused (1) or wrong use (64) is counted,
    anything else (2, a crash, a hang) is a fault;
  - each row: payment = interest + principal; interest_to_date and principal_to_date are
    the running sums of the interest and principal columns; the balance is the one
    before less the principal, never below 0, and 0 after the last row; the extra column
    is never below 0;
  - the summary: payments = rows, last payment = the last row's payment, total paid = the
    payment column's sum, total interest = the interest column's sum, the last
    principal_to_date = the principal (rounded to cents), balance at end of term and
    interest in term = that row's balance and interest_to_date, interest saved = base
    total interest - total interest, payments saved = base payments - payments.
Prints the figures and every plan that does not add up (as a command line to rerun);
exits 1 when one does not.
"""

import argparse
import decimal
import random
import subprocess
import sys

LIMIT = 10**13  # the planner's largest amount, and largest principal x periods
PER_YEAR = [1, 2, 4, 12, 24, 26, 52]


def cents(text):
    """The whole cents of a printed amount: digits, a point, two decimals."""
    negative = text.startswith("-")
    whole, _, frac = text.lstrip("-").partition(".")
    if len(frac) != 2 or not whole.isdigit() or not frac.isdigit():
        raise ValueError("not an amount with two decimals: %r" % text)
    value = int(whole) * 100 + int(frac)
    return -value if negative else value


def amount_text(rng, value):
    """An amount in one of the forms a user types."""
    form = rng.random()
    if form < 0.7:
        return "%.2f" % value
    if form < 0.85:
        return "%.6f" % value  # more decimals than cents: the reader rounds
    return "%.6e" % value


def log_uniform(rng, low, high):
    return 10 ** rng.uniform(decimal.Decimal(low).log10().__float__(),
                             decimal.Decimal(high).log10().__float__())


def random_rate(rng):
    kind = rng.random()
    if kind < 0.25:
        return "%.3e" % log_uniform(rng, 1e-15, 1e-6)  # near zero: paid as at rate 0
    if kind < 0.30:
        return "-%.3e" % log_uniform(rng, 1e-15, 1e-6)
    if kind < 0.35:
        return "0"
    if kind < 0.85:
        return "%.4f" % rng.uniform(0.01, 30)
    if kind < 0.93:
        return "%.3f" % rng.uniform(30, 99.9)
    return "%.3f" % -rng.uniform(0.01, 10)


def random_plan(rng):
    """Arguments after `plan`, mostly plans the checks accept."""
    options = []
    per_year = rng.choice(PER_YEAR)
    step = {1: 12, 2: 6, 4: 3, 12: 1, 24: 1, 26: 6, 52: 3}[per_year]
    size = rng.random()
    if size < 0.6:
        months = step * rng.randint(1, max(1, 480 // step))
    elif size < 0.9:
        months = step * rng.randint(1, max(1, 60 // step))
    else:
        months = step * rng.randint(1, max(1, 3000 // step))
    if rng.random() < 0.02:
        months += 1  # mostly not a whole number of payments
    periods = months * per_year // 12

    # The principal: ordinary, or large up to (and now and then past) the size limit.
    kind = rng.random()
    if kind < 0.4:
        principal = rng.uniform(0.01, 500000)
    elif kind < 0.8:
        principal = log_uniform(rng, 1e6, min(LIMIT, LIMIT / max(periods, 1)))
    elif kind < 0.95:
        principal = min(LIMIT, LIMIT / max(periods, 1)) * rng.uniform(0.97, 1.0)
    else:
        principal = min(LIMIT, LIMIT / max(periods, 1)) * rng.uniform(1.0, 1.05)
    principal = max(principal, 0.01)
    principal_text = "%.2f" % principal if rng.random() < 0.9 else "%.3f" % principal
    rate = random_rate(rng)

    if per_year in (12, 24) and rng.random() < 0.3:
        texts = [principal_text, rate, str(months), str(per_year // 12)]
    else:
        options += ["--per-year", str(per_year)]
        texts = [principal_text, rate, str(months)]

    accelerated = per_year in (26, 52) and rng.random() < 0.3
    if accelerated:
        options.append("--accelerated")
    if rng.random() < 0.25:
        options += ["--compounding", str(rng.choice([1, 2, 4, 12, 26, 52, 365,
                                                     rng.randint(1, 365)]))]
    if not accelerated and rng.random() < 0.15 and periods > 1:
        options += ["--interest-only", str(rng.randint(0, periods - 1))]
    keep = rng.random() < 0.5
    if rng.random() < 0.25 and periods > 1:
        used = set()
        for _ in range(rng.randint(1, 3)):
            period = rng.randint(2, periods + 2)
            if period in used:
                continue
            used.add(period)
            options += ["--rate-change", "%d:%s" % (period, random_rate(rng))]
        if keep or accelerated:
            options.append("--keep-payment")
    if rng.random() < 0.15:
        term = months
        if rng.random() < 0.8:
            term = step * rng.randint(1, max(1, months // step))
        options += ["--term-months", str(term)]

    # The extra and the lump sums, together at most the limit (now and then past it).
    budget = LIMIT * (rng.uniform(1.0, 1.2) if rng.random() < 0.05 else 1.0)

    def spend(big):
        nonlocal budget
        if big:
            value = rng.uniform(0.5, 1.0) * min(budget, LIMIT)
        else:
            value = log_uniform(rng, 0.01, max(0.02, min(budget, principal)))
        budget -= value
        return max(value, 0.01)

    if rng.random() < 0.4:
        options += ["--extra", amount_text(rng, spend(rng.random() < 0.1))]
        if rng.random() < 0.3:
            options += ["--extra-from", str(rng.randint(1, periods + 1))]
        if rng.random() < 0.3:
            first = 1
            if "--extra-from" in options:
                first = int(options[options.index("--extra-from") + 1])
            options += ["--extra-until", str(rng.randint(first, periods + 2))]
    if rng.random() < 0.35:
        for _ in range(rng.randint(1, 4)):
            options += ["--lump", "%d:%s" % (rng.randint(1, periods + 1),
                                             amount_text(rng, spend(rng.random() < 0.15)))]
    if rng.random() < 0.2:
        for _ in range(rng.randint(1, 2)):
            options += ["--lump-yearly", "%d:%s" % (rng.randint(1, periods + 1),
                                                    amount_text(rng, spend(rng.random() < 0.1)))]
    if not accelerated and rng.random() < 0.3:
        options.append("--recast")
    if rng.random() < 0.2:
        day = rng.randint(1, 15 if per_year == 24 else 28)
        year = rng.randint(1990, 2060) if rng.random() < 0.95 else rng.randint(9000, 9999)
        month = rng.randint(1, 12)
        if per_year in (26, 52) or rng.random() < 0.5:
            options += ["--start", "%04d-%02d-%02d" % (year, month, day)]
        else:
            options += ["--start", "%04d-%02d" % (year, month)]
    # The options in any order, then the texts.
    pairs = []
    i = 0
    while i < len(options):
        if options[i] in ("--accelerated", "--keep-payment", "--recast"):
            pairs.append([options[i]])
            i += 1
        else:
            pairs.append(options[i:i + 2])
            i += 2
    rng.shuffle(pairs)
    return [a for pair in pairs for a in pair] + ["--"] + texts


def principal_cents(args):
    """The principal in cents as the planner rounds it: the double nearest the text,
    to the nearest cent, halves to even."""
    text = args[args.index("--") + 1]
    value = decimal.Decimal(float(text)) * 100
    return int(value.quantize(decimal.Decimal(1), rounding=decimal.ROUND_HALF_EVEN))


def check(args, csv_text, summary_text):
    """The faults of one plan: an empty list when its CSV adds up to its summary."""
    faults = []
    lines = csv_text.split("\r\n")
    if lines[0] != ("period,date,payment,extra,interest,principal,balance,"
                    "interest_to_date,principal_to_date") or lines[-1] != "":
        return ["unexpected CSV layout"]
    summary = {}
    for line in summary_text.splitlines():
        key, _, value = line.partition(": ")
        summary[key] = value

    balance = principal_cents(args)
    paid = interest = principal = 0
    rows = []
    for number, line in enumerate(lines[1:-1], start=1):
        fields = line.split(",")
        if len(fields) != 9 or fields[0] != str(number):
            return ["row %d: unexpected fields %r" % (number, line)]
        pay, extra, intr, prin, bal, itd, ptd = (cents(f) for f in fields[2:])
        paid += pay
        interest += intr
        principal += prin
        balance -= prin
        where = "row %d" % number
        if pay != intr + prin:
            faults.append("%s: payment %s != interest + principal" % (where, fields[2]))
        if itd != interest:
            faults.append("%s: interest_to_date %s, running sum %d" % (where, fields[7], interest))
        if ptd != principal:
            faults.append("%s: principal_to_date %s, running sum %d" % (where, fields[8], principal))
        if bal < 0 or bal != balance:
            faults.append("%s: balance %s, expected %d cents" % (where, fields[6], balance))
            balance = bal
        if extra < 0:
            faults.append("%s: extra below 0" % where)
        rows.append((pay, bal, itd))
        if len(faults) > 5:
            return faults
    if not rows:
        return ["no rows"]
    if rows[-1][1] != 0:
        faults.append("last balance is not 0")
    if principal != principal_cents(args):
        faults.append("principal_to_date %d != principal %d" % (principal, principal_cents(args)))

    def expect(key, value):
        if key not in summary:
            faults.append("summary has no %r" % key)
        elif summary[key] != value:
            faults.append("%s: summary %s, rows %s" % (key, summary[key], value))

    def money(c):
        return "%s%d.%02d" % ("-" if c < 0 else "", abs(c) // 100, abs(c) % 100)

    expect("payments", str(len(rows)))
    expect("last payment", money(rows[-1][0]))
    expect("total paid", money(paid))
    expect("total interest", money(interest))
    if "interest in term" in summary:
        months = int(args[args.index("--term-months") + 1])
        per_year = 12
        if "--per-year" in args:
            per_year = int(args[args.index("--per-year") + 1])
        elif len(args) - args.index("--") - 1 == 4:
            per_year = 12 * int(args[-1])
        term = months * per_year // 12
        if term <= len(rows):
            expect("interest in term", money(rows[term - 1][2]))
            expect("balance at end of term", money(rows[term - 1][1]))
        else:
            expect("interest in term", money(interest))
            expect("balance at end of term", "0.00")
    if "base total interest" in summary:
        base = cents(summary["base total interest"])
        expect("interest saved", money(base - interest))
        if "base payments" in summary:
            expect("payments saved", str(int(summary["base payments"]) - len(rows)))
    return faults


def run(binary, args, timeout):
    try:
        done = subprocess.run([binary, "plan"] + args, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, b"", b"timed out"
    return done.returncode, done.stdout, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the tarvello-calc to run")
    parser.add_argument("--plans", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=60)
    options = parser.parse_args()

    rng = random.Random(options.seed)
    statuses = {}
    reasons = {}
    consistent = 0
    bad = []
    rows = 0
    for _ in range(options.plans):
        args = random_plan(rng)
        status, csv_out, csv_err = run(options.binary, ["--csv"] + args, options.timeout)
        summary_status, summary_out, summary_err = run(options.binary, args, options.timeout)
        statuses[status] = statuses.get(status, 0) + 1
        line = "tarvello-calc plan " + " ".join(args)
        if status != summary_status or status not in (0, 1, 64):
            bad.append((line, ["status %s with --csv, %s without: %s" %
                               (status, summary_status, (csv_err or summary_err).decode()[:200])]))
            continue
        if status != 0:
            reason = csv_err.decode(errors="replace").strip()
            if status == 64:
                reason = reason.split(" takes ")[0].split(" needs ")[0].split(": ")[0:2]
                reason = ": ".join(reason)
            reasons[(status, reason)] = reasons.get((status, reason), 0) + 1
            continue
        faults = check(args, csv_out.decode(), summary_out.decode())
        rows += csv_out.count(b"\r\n") - 1
        if faults:
            bad.append((line, faults))
        else:
            consistent += 1

    print("plans run: %d (each with --csv and without)" % options.plans)
    print("exit statuses: %s" % ", ".join("%s: %d" % (k, v) for k, v in sorted(
        statuses.items(), key=lambda kv: (kv[0] is None, kv[0] or 0))))
    print("computed and consistent: %d (%d rows)" % (consistent, rows))
    print("refused (1) or wrong use (64): %d" % (statuses.get(1, 0) + statuses.get(64, 0)))
    for (status, reason), count in sorted(reasons.items(), key=lambda kv: -kv[1]):
        print("    %d x exit %d: %s" % (count, status, reason))
    print("not adding up or failing: %d" % len(bad))
    for line, faults in bad:
        print("\n" + line)
        for fault in faults:
            print("    " + fault)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

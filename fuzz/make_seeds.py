#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target into fuzz/corpus/<target>/ from the cases
the unit tests use (tests/engine/*_test.cpp, tests/cli/*). Run it again after changing
the cases; a seed's file name is the SHA-1 of its bytes, as libFuzzer names its own.

Input layouts (see the comment at the top of each target):
  evaluate: code, decimal, thousands, 3 environment bytes, texts ended by NUL
  mortgage: decimal (top bit: raw-schedule mode), 3 environment bytes, sink-limit byte,
            texts ended by NUL
  batch:    decimal, thousands, 3 environment bytes, the lines separated by line feeds
  plan:     decimal, 3 environment bytes, switches (recast, semicolon CSV, accelerated,
            keep payment), payments a year (0: from the repayments a month, 1-7 the
            planner's choices, 8-15 the number itself), the lists' rows (bits 0-1 rate
            changes, bits 2-3 yearly lump sums), texts ended by NUL: the four entries,
            extra, its first period, first payment date, compounding, interest-only
            payments, renewal term, the extra's last period, then the rate changes
            and yearly lump sums (period and value), then one-off lump sums
  plan_file: the bytes of a plan file, valid or broken
Regression inputs found by fuzzing are kept beside the seeds as regression-*: they are
written by hand (or copied from a crash file), not by this script.
"""

import hashlib
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# Environment bytes: the default, and two that a careless engine would trip over
# (round upward with 53-bit precision and flags raised; round toward zero with 24-bit
# precision, flush-to-zero and denormals-are-zero).
DEFAULT_ENV = bytes([0x0C, 0, 0])
ODD_ENVS = [bytes([0x0A | 0x20, 0x3F, 0x3F]), bytes([0x03 | 0x30 | 0xC0, 0x21, 0x05])]

EVALUATION_CASES = [
    (1, ["1000", "6", "12", "12"]), (1, ["1000", "0", "12", "12"]),
    (1, ["1000", "6", "0", "12"]), (2, ["1000", "6", "12", "12"]),
    (3, ["1000", "1100", "12", "12"]), (4, ["1000", "1100", "6", "12"]),
    (4, ["1000", "1000", "6", "12"]), (4, ["1000", "900", "6", "12"]),
    (5, ["10000", "12", "12", "12"]), (5, ["10000", "0", "12", "12"]),
    (6, ["500", "12", "24", "12"]), (7, ["10000", "500", "12", "12"]),
    (7, ["10000", "99", "12", "12"]), (7, ["10000", "100", "12", "12"]),
    (8, ["100", "6", "12", "12"]), (9, ["1000", "6", "12", "12"]),
    (10, ["100", "1000", "6", "12"]), (10, ["100", "0", "6", "12"]),
    (11, ["100", "6", "12", "12"]), (12, ["1000", "6", "12", "12"]),
    (13, ["1000", "100", "6", "12"]), (13, ["1000", "100", "6", "365"]),
    (13, ["1000", "5", "6", "12"]), (13, ["1000", "4", "6", "12"]),
    (1, ["1000", "6", "12.5", "12"]), (1, ["1-2", "6", "12", "12.5"]),
    (1, [" ", "6", "12", "12"]), (1, ["1000", "6", " 12", "12"]),
    (1, ["1000", "6", "12 ", "12"]), (1, ["1000", "6", ".", "12"]),
    (1, ["1e400", "x", "12", "12"]), (1, ["1e5000", "6", "12", "12"]),
    (1, ["1000", ".", "12", "12"]), (1, ["  1e3  ", "+6.", "+12", "12"]),
    (1, ["1-2", "", "12", "12"]), (1, ["", "", "", ""]),
    (7, ["1e400", "500", "12", ""]), (1, ["1000", "100", "1", "12000"]),
    (1, ["1", "100", "1", "13000"]), (5, ["10000", "12", "-2147483648", "12"]),
    (8, ["100", "6", "2147483647", "12"]), (8, ["100", "-1200", "12", "12"]),
    (4, ["1e-300", "1e300", "1e-10", "1"]), (3, ["-5", "5", "12", "12"]),
    (15, ["100000", "599.55", "360", "12"]), (15, ["1200", "90", "12", "12"]),
    (15, ["0", "599.55", "360", "12"]), (15, ["1e-300", "1e300", "360", "12"]),
    (15, ["100000", "599.55", "2147483647", "12"]), (15, ["524800", "263169", "2", "1"]),
    (16, ["100", "1233.56", "12", "12"]), (16, ["100", "100", "12", "12"]),
    (16, ["100", "1233.56", "1", "12"]), (16, ["1", "1e300", "2147483647", "12"]),
    (17, ["1000", "86.07", "12", "12"]), (17, ["1e300", "1e-300", "360", "12"]),
    (17, ["1000", "86.07", "12", "0"]),
]

# The evaluate target's code byte picks from these codes (byte modulo their number).
EVALUATE_CODES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17]
COMMA_CASES = [  # "," as decimal separator with "." or " " as thousands
    (1, ["1000,5", "6", "12", "12"]), (6, ["500", "12", "24", "12"]),
    (3, ["1000", "1100", "12", "12"]), (1, ["1000.5", "6", "12", "12"]),
    (1, [",", "6", "12", "12"]), (1, ["1 000", "6", "12", "12"]),
]

MORTGAGE_CASES = [
    ["100000", "6", "360", "1"], ["", "6", "360", "1"], ["", "", "", ""],
    ["0", "6", "360", "1"], ["-1", "6", "360", "1"], ["0.01", "6", "360", "1"],
    ["   5", "6", "360", "1"], ["100000", "", "360", "1"], ["100000", "100", "360", "1"],
    ["100000", "1e3", "360", "1"], ["100000", "99.99", "360", "1"],
    ["100000", "0", "360", "1"], ["100000", "-5", "360", "1"], ["100000", "6", "", "1"],
    ["100000", "6", "0", "1"], ["100000", "6", "-12", "1"], ["100000", "6", "0.5", "1"],
    ["100000", "6", "500000", "1"], ["100000", "6", "500000.5", "1"],
    ["100000", "6", "500001", "1"], ["100000", "6", "1e10", "1"],
    ["100000", "6", "360", ""], ["100000", "6", "360", "0"], ["100000", "6", "360", "2"],
    ["100000", "6", "360", "3"], ["100000", "6", "360", "-1"], ["100000", "6", "360", "+2"],
    ["0", "x", "y", "z"], ["1000", "100", "y", "z"], ["1000", "6", "0", "z"],
    ["12a", "x", "360", "1"], ["1000", "6%", "360", "1"], ["1000", "6", "12 m", "1"],
    ["1000", "6", "360", "1.0"], ["1e400", "6", "360", "1"], ["1000", "12", "12", "1"],
    ["1700", "24", "360", "1"], ["200000", "5.5", "300", "2"], ["1000", "-1200", "12", "1"],
    ["1000", "-2400", "12", "2"], ["1000", "-1300", "12", "1"], ["1e17", "5", "12", "1"],
    ["1e20", "5", "24", "2"],
]
MORTGAGE_COMMA_CASES = [
    ["0,01", "99,99", "0,5", "1"], ["0,00", "6", "360", "1"], ["100000,5", "5,5", "300", " 2"],
    ["1000.5", "6", "360", "1"],
]

BATCH_LINES = [
    "1\t1000\t6\t12\t12", "4\t1000\t1100\t6\t12", "13\t1000\t100\t6\t12",
    "7\t10000\t99\t12\t12", "1\t1000\t\t12\t12", "1\t1000\t6\t12.5\t12",
    "5\t10000\t0\t12\t12", "1\t 1000 \t6\t12\t12\r", "", "\r", "1\t1000\t6\t12",
    "1\t1000\t6\t12\t12\t", "18\t1000\t6\t12\t12", "15\t1200\t90\t12\t12",
    "16\t100\t100\t12\t12", "14\t100000\t6\t360\t1",
    "1\t1000\t6\t12\0\t12", "8\t100\t6\t12\t12", "3\t1000\t1100\t12\t12",
    "9\t1000\t6\t\t12", "01\t1000\t6\t12\t12", "x\t1\t2\t3\t4",
]


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / (name or hashlib.sha1(data).hexdigest())).write_bytes(data)


def texts(entries):
    return b"".join(t.encode() + b"\0" for t in entries)


# Loan plans: (switches, [principal, rate, months, per month, extra, from, start,
# lump period, lump amount, ...]) from the engine's and the command line's tests.
PLAN_CASES = [
    (0, ["100000", "6", "360", "1", "100", "", ""]),
    (1, ["100000", "6", "360", "1", "", "", "", "12", "10000"]),
    (0, ["1000", "12", "12", "1", "100", "3", ""]),
    (0, ["1000", "12", "12", "1", "", "", "", "2", "100", "2", "50.5"]),
    (0, ["1000", "12", "12", "1", "", "", "", "12", "500"]),
    (0, ["1000", "12", "12", "1", "", "", "", "3", "5000"]),
    (1, ["1000", "12", "12", "1", "", "", "", "4", "500"]),
    (1, ["1000", "0", "12", "1", "", "", "", "4", "500.01"]),
    (2, ["1000", "0", "6", "2", "50", "", "2026-12"]),
    (2, ["5000", "6", "12", "2", "25", "5", "2026-12"]),
    (0, ["1000", "12", "3", "1", "", "", "2026-12", "2", "100"]),
    (0, ["1700", "24", "360", "1", "", "", ""]),
    (1, ["100000", "-3", "240", "1", "1e300", "", ""]),
    (0, ["1000", "6", "12", "1", "-1", "0", "2026-13", "0", "0"]),
    (0, ["1000", "6", "12.5", "1", "", "", ""]),
    (0, ["1e400", "6", "12", "1", "", "", ""]),
    (0, ["1000", "-1200", "12", "1", "", "", ""]),
]

RECAST, SEMICOLON, ACCELERATED, KEEP = 1, 2, 4, 8
# The payments-a-year byte of each choice (0: from the repayments a month).
PER_YEAR = {1: 1, 2: 2, 4: 3, 12: 4, 24: 5, 26: 6, 52: 7}


def plan_seed(loan, switches=0, per_year=None, extra=("", "", ""), start="",
              compounding="", interest_only="", term="", rate_changes=(), yearly=(),
              lumps=()):
    """A plan input: loan is (principal, rate, months); per_year None leaves the
    payments to the repayments a month (1); extra is (amount, from, until)."""
    year_byte = 0 if per_year is None else PER_YEAR.get(per_year, per_year)
    lists = len(rate_changes) | len(yearly) << 2
    fixed = [*loan, "1", extra[0], extra[1], start, compounding, interest_only, term, extra[2]]
    rows = [t for pair in (*rate_changes, *yearly, *lumps) for t in pair]
    return bytes([switches, year_byte, lists]) + texts(fixed + rows)


# The planner's options, one or two at a time, and the combinations it refuses.
LOAN = ("100000", "6", "360")
SHORT = ("10000", "6", "24")
PLAN_OPTION_SEEDS = [
    # first payment dates with a day: a month's end, a leap day, twice a month
    plan_seed(LOAN, start="2027-01-15"), plan_seed(SHORT, start="2027-01-31"),
    plan_seed(SHORT, per_year=4, start="2028-02-29"), plan_seed(SHORT, per_year=24, start="2027-03-15"),
    plan_seed(SHORT, per_year=24, start="2027-03-16"), plan_seed(SHORT, start="2027-02-30"),
    plan_seed(SHORT, per_year=26, start="2027-12-24"), plan_seed(SHORT, per_year=52, start="2024-02-26"),
    plan_seed(SHORT, per_year=26, start="2027-12"), plan_seed(("1000", "6", "12"), start="9999-01-31"),
    # payments a year, and numbers the planner refuses
    *[plan_seed(SHORT, per_year=n) for n in (1, 2, 4, 12, 24, 26, 52)],
    plan_seed(SHORT, per_year=5), plan_seed(("10000", "6", "25"), per_year=26),
    # compounding
    plan_seed(LOAN, compounding="2"), plan_seed(SHORT, per_year=26, compounding="365"),
    plan_seed(SHORT, per_year=52, compounding="12"), plan_seed(SHORT, compounding="0"),
    plan_seed(SHORT, compounding="366"),
    # acceleration, and what it cannot go with
    plan_seed(LOAN, ACCELERATED, per_year=26, start="2027-01-08"),
    plan_seed(SHORT, ACCELERATED, per_year=52, compounding="2"),
    plan_seed(SHORT, ACCELERATED, per_year=12), plan_seed(SHORT, ACCELERATED | RECAST, per_year=26),
    plan_seed(SHORT, ACCELERATED, per_year=26, rate_changes=[("13", "7")]),
    plan_seed(SHORT, ACCELERATED | KEEP, per_year=26, rate_changes=[("13", "7")]),
    # rate changes, recomputed or with the payment kept (a balloon, a balance that grows)
    plan_seed(LOAN, rate_changes=[("61", "7")]), plan_seed(LOAN, KEEP, rate_changes=[("61", "7")]),
    plan_seed(LOAN, KEEP, rate_changes=[("61", "90")]),
    plan_seed(SHORT, rate_changes=[("13", "0"), ("2", "12.5"), ("20", "-1")]),
    plan_seed(SHORT, rate_changes=[("1", "5")]), plan_seed(SHORT, rate_changes=[("5", "5"), ("5", "6")]),
    plan_seed(SHORT, rate_changes=[("5", "100")]), plan_seed(SHORT, rate_changes=[("", "5")]),
    # interest-only payments
    plan_seed(LOAN, interest_only="12"), plan_seed(SHORT, interest_only="23", rate_changes=[("6", "8")]),
    plan_seed(SHORT, interest_only="24"), plan_seed(SHORT, interest_only="-1"),
    # a renewal term
    plan_seed(LOAN, term="60", extra=("100", "", "")), plan_seed(SHORT, per_year=26, term="6"),
    plan_seed(SHORT, per_year=26, term="5"), plan_seed(SHORT, term="25"),
    # the extra's last period
    plan_seed(SHORT, extra=("100", "3", "12")), plan_seed(SHORT, extra=("100", "13", "5")),
    # yearly lump sums, with one-off ones and recast
    plan_seed(LOAN, yearly=[("12", "1000")]),
    plan_seed(SHORT, RECAST, per_year=4, yearly=[("2", "500"), ("6", "250.5")], lumps=[("2", "100")]),
    plan_seed(SHORT, per_year=26, yearly=[("26", "1000"), ("0", "5")]),
    plan_seed(SHORT, yearly=[("3", "1e14")]),
    # everything at once, as the plan file seed has it
    plan_seed(("250000", "6.5", "300"), ACCELERATED | KEEP, per_year=26,
              extra=("100", "13", "520"), start="2027-01-15", compounding="2", term="60",
              rate_changes=[("131", "7.25"), ("261", "0")], yearly=[("26", "1000")],
              lumps=[("12", "5000"), ("24", "2500.50")]),
]


# Plan files: valid ones with every entry, numbers in place of texts, and broken ones
# (not JSON, not a plan, newer, unknown or missing members, wrong types, duplicates).
PLAN_FILE_HEAD = '{"format": "tarvello-plan", "version": 1, '
PLAN_FILE_SEEDS = [
    PLAN_FILE_HEAD + '"principal": "100000", "rate": "6", "months": 360, "paymentsPerMonth": 1}\n',
    """{
  "format": "tarvello-plan",
  "version": 1,
  "name": "Fixed, then variable",
  "principal": "250000.00",
  "rate": "6.500",
  "months": 300,
  "paymentsPerYear": 26,
  "compounding": 2,
  "accelerated": true,
  "interestOnlyPayments": 12,
  "rateChanges": [{"payment": 131, "rate": "7.25"}, {"payment": 261, "rate": "0"}],
  "keepPayment": true,
  "extra": "100",
  "extraFrom": 13,
  "extraUntil": 520,
  "lumpSums": [{"payment": 12, "amount": "5000"}, {"payment": 24, "amount": "2500.50"}],
  "yearlyLumpSums": [{"payment": 26, "amount": "1000"}],
  "recast": false,
  "termMonths": 60,
  "firstPaymentDate": "2027-01-15"
}
""",
    PLAN_FILE_HEAD + '"principal": 100000, "rate": 6.5, "months": "360", "paymentsPerYear": 12, '
    '"extra": 1e2, "lumpSums": [{"payment": 12, "amount": 2500.5}]}',
    PLAN_FILE_HEAD + '"principal": "1000", "rate": "6", "months": 12, "paymentsPerYear": 5}',
    PLAN_FILE_HEAD + '"principal": "x", "rate": "", "months": " 12", "paymentsPerMonth": "3"}',
    PLAN_FILE_HEAD + '"principal": "1e13", "rate": "1e-15", "months": 500000, "paymentsPerYear": 52, '
    '"firstPaymentDate": "9999-12-31"}',
    "", "{", "[1, 2]", "null", '{"version": 1}', '{"format": "tarvello-report", "version": 1}',
    '{"format": "tarvello-plan", "version": 2}', '{"format": "tarvello-plan", "version": -1}',
    '{"format": "tarvello-plan", "version": 18446744073709551616}',
    PLAN_FILE_HEAD + '"rat": "6"}', PLAN_FILE_HEAD + '"rate": "6", "rate": "7"}',
    PLAN_FILE_HEAD + '"principal": "1", "rate": "6", "months": 1.5, "paymentsPerYear": 12}',
    PLAN_FILE_HEAD + '"principal": "1", "rate": "6", "months": 12, "paymentsPerYear": 12, '
    '"lumpSums": [{"payment": 1}, [2, 3], {"payment": 1, "amount": "1", "x": 0}]}',
    PLAN_FILE_HEAD + '"name": "\\ud800", "principal": "1", "rate": "6", "months": 12, '
    '"paymentsPerYear": 12, "paymentsPerMonth": 1}',
    '\ufeff' + PLAN_FILE_HEAD + '"principal": "1", "rate": "6", "months": 12, "paymentsPerYear": 12}',
]


def main():
    for code, entries in EVALUATION_CASES:
        write("evaluate", None, bytes([EVALUATE_CODES.index(code)]) + b".," + DEFAULT_ENV + texts(entries))
    for env in ODD_ENVS:
        for code, entries in EVALUATION_CASES[:24]:
            write("evaluate", None, bytes([EVALUATE_CODES.index(code)]) + b".," + env + texts(entries))
    for code, entries in COMMA_CASES:
        for thousands in b". ":
            write("evaluate", None, bytes([EVALUATE_CODES.index(code), ord(","), thousands]) + DEFAULT_ENV + texts(entries))

    for entries in MORTGAGE_CASES:
        write("mortgage", None, b"." + DEFAULT_ENV + b"\0" + texts(entries))
    for env in ODD_ENVS:
        for entries in MORTGAGE_CASES[-9:]:
            write("mortgage", None, b"." + env + b"\0" + texts(entries))
    for entries in MORTGAGE_COMMA_CASES:
        write("mortgage", None, b"," + DEFAULT_ENV + b"\0" + texts(entries))
    # The report alone, with a sink that fails part-way.
    write("mortgage", None, b"." + DEFAULT_ENV + b"\x01" + texts(["100000", "6", "360", "1"]))
    # The report alone from a raw schedule: a huge balance, a negative period, a tie.
    raw = struct.pack("<ddiiddddi5d", 1e20, 6.0, 12, 1, 599.55, 599.97, 215838.42, 100000.0,
                      -7, 1e300, 0.125, -0.005, 2.675, 1e19) + struct.pack("<i5d", 1, 99900.45, 500.0, 500.0, 99.55, 99.55)
    write("mortgage", None, bytes([0x80 | ord(".")]) + DEFAULT_ENV + b"\0" + raw)

    def old_case(switches, entries):
        # Seven texts, then one-off lump sums: the options added since stay empty.
        return bytes([switches, 0, 0]) + texts(entries[:7] + [""] * 4 + entries[7:])

    for switches, entries in PLAN_CASES:
        write("plan", None, b"." + DEFAULT_ENV + old_case(switches, entries))
    for env in ODD_ENVS:
        for switches, entries in PLAN_CASES[:4]:
            write("plan", None, b"." + env + old_case(switches, entries))
    write("plan", None, b"," + DEFAULT_ENV + old_case(2, ["1000,5", "6", "12", "2", "10,005", "3", "", "2", "2,5"]))
    for seed in PLAN_OPTION_SEEDS:
        write("plan", None, b"." + DEFAULT_ENV + seed)
    for seed in PLAN_OPTION_SEEDS[-3:]:
        write("plan", None, b"." + ODD_ENVS[1] + seed)

    for document in PLAN_FILE_SEEDS:
        write("plan_file", None, document.encode())
    write("plan_file", None, (PLAN_FILE_HEAD + '"name": "').encode() + b"\xff\xfe\"}")

    for line in BATCH_LINES:
        write("batch", None, b".," + DEFAULT_ENV + line.encode())
        write("batch", None, b".," + ODD_ENVS[0] + line.encode())
    write("batch", None, b", " + DEFAULT_ENV + b"1\t1000,5\t6\t12\t12")
    write("batch", None, b",." + DEFAULT_ENV + b"1\t1000.5\t6\t12\t12")
    # Every line in one block, so that the compounding loops run side by side.
    for env in [DEFAULT_ENV] + ODD_ENVS:
        write("batch", None, b".," + env + "\n".join(BATCH_LINES).encode())
    # Loops of different lengths side by side, with a refused and a failed request
    # among them.
    loops = [f"{code}\t100\t6\t{periods}\t12" for code in (8, 9, 11, 12)
             for periods in (4096, 3, 0, 2500, 1)]
    loops[7:7] = ["8\t100\t-1200\t12\t12", "7\t10000\t99\t12\t12"]
    write("batch", None, b".," + DEFAULT_ENV + "\n".join(loops).encode())


if __name__ == "__main__":
    main()

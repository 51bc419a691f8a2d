#!/usr/bin/env python3
# Every JSON document tarvello-calc writes (plan --json, compare --json and the answer
# lines of plan --batch) is valid under docs/plan-summary.schema.json, checked with the
# jsonschema package (Debian: python3-jsonschema). The schema admits no member it does
# not name, so a member renamed in the program fails here.
# Usage: json_schema_test.py SCHEMA TARVELLO-CALC
import json
import subprocess
import sys
import tempfile

import jsonschema

schema_path, calc = sys.argv[1], sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

# Plans that between them print every summary line, and plans that are refused.
PLANS = [
    ["100000", "6", "360", "1"],
    ["--extra", "100", "--start", "2026-01", "100000", "6", "360", "1"],
    ["--lump", "12:10000", "--recast", "--start", "2026-01-15", "100000", "6", "360", "1"],
    ["--rate-change", "61:8", "--term-months", "60", "--extra", "50", "100000", "6", "360", "1"],
    ["--per-year", "26", "--accelerated", "--start", "2027-01-15", "100000", "5", "300"],
    ["--payoff-within", "240", "--start", "2026-01", "100000", "6", "360", "1"],
    ["--interest-only", "12", "--keep-payment", "--rate-change", "13:8", "100000", "6", "360", "1"],
    ["--rate-change", "61:7", "--keep-payment", "100000", "6", "360", "1"],
    ["--method", "equal-principal", "--start", "2027-03-01", "--funded", "2027-01-20",
     "120000", "6", "120", "1"],
    ["--start", "2027-03-15", "--funded", "2027-01-20", "10000", "7.5", "12", "1"],
]
REFUSED = [["-5", "6", "12", "1"], ["1000x", "6", "12", "1"], ["--bogus", "1", "6", "12", "1"]]

failures = 0
documents = 0
seen = set()


def check(what, document):
    global failures, documents
    documents += 1
    errors = list(validator.iter_errors(document))
    for error in errors:
        print(f"FAIL: {what}: {error.message} at {list(error.absolute_path)}")
    failures += 1 if errors else 0


def run(args, stdin=None, cwd=None):
    result = subprocess.run([calc] + args, input=stdin, capture_output=True, cwd=cwd)
    return result.returncode, result.stdout.decode("utf-8")


for plan in PLANS:
    status, out = run(["plan", "--json"] + plan)
    if status != 0:
        print(f"FAIL: plan --json {' '.join(plan)}: status {status}")
        failures += 1
        continue
    document = json.loads(out)
    seen.update(document)
    check("plan --json " + " ".join(plan), document)

lines = "".join("\t".join(p) + "\n" for p in PLANS + REFUSED) + "\n--csv\t1\t6\t12\t1\n"
status, out = run(["plan", "--batch"], stdin=lines.encode())
answers = [json.loads(line) for line in out.splitlines()]
if status != 0 or len(answers) != len(PLANS) + len(REFUSED) + 2:
    print(f"FAIL: plan --batch: status {status}, {len(answers)} answers")
    failures += 1
for answer in answers:
    check(f"plan --batch line {answer.get('line')}", answer)

with tempfile.TemporaryDirectory() as work:
    files = []
    for i, plan in enumerate(PLANS[1:5]):
        name = f"{work}/p{i}.tarvello"
        run(["plan", "--save", name] + plan)
        files.append(name)
    for group in (files[:2], files):
        status, out = run(["compare", "--json"] + group)
        if status != 0:
            print(f"FAIL: compare --json: status {status}")
            failures += 1
            continue
        check("compare --json", json.loads(out))

# reconcile --json: a statement written from the plan's own CSV (every row matches),
# and the same with one cent changed in row 5 (a first difference, no full match).
with tempfile.TemporaryDirectory() as work:
    loan = ["--start", "2027-01-15", "10000", "7.5", "12", "1"]
    plan_file = f"{work}/loan.tarvello"
    run(["plan", "--save", plan_file] + loan)
    status, out = run(["plan", "--csv"] + loan)
    rows = [line.split(",") for line in out.splitlines()[1:]]
    for changed in (False, True):
        lines = ["date,payment,interest,principal,balance"]
        for period, date, payment, extra, interest, principal, balance, *_ in rows:
            if changed and period == "5":
                interest = f"{float(interest) + 0.01:.2f}"
            lines.append(",".join([date, payment, interest, principal, balance]))
        statement = f"{work}/statement.csv"
        with open(statement, "w") as f:
            f.write("\n".join(lines) + "\n")
        status, out = run(["reconcile", "--json", plan_file, statement])
        if status != (1 if changed else 0):
            print(f"FAIL: reconcile --json: status {status}")
            failures += 1
            continue
        document = json.loads(out)
        check("reconcile --json", document)
        if (document["first_difference"] is None) == changed:
            print(f"FAIL: reconcile --json: first_difference {document['first_difference']}")
            failures += 1

# The plans above print every member the schema names for a summary.
named = set(schema["$defs"]["summaryMembers"]["properties"])
if seen != named:
    print(f"FAIL: members printed {sorted(seen)} differ from those named {sorted(named)}")
    failures += 1

print(f"{documents - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)

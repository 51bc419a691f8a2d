// The peer of tarvello-calc plan --batch in plan_bench.sh: the same loans planned by node
// with LoanJS (the npm package "loanjs"), read from standard input (the batch's lines:
// [--extra<TAB>X<TAB>]PRINCIPAL<TAB>RATE<TAB>MONTHS<TAB>1) and written to standard output
// as "payment<TAB>payments<TAB>total interest" lines, amounts with two decimals (the
// payment without the extra, as the planner's summary has it).
//
// LoanJS plans a fixed number of equal instalments; an extra per payment goes in
// through its own hook for the next instalment (a function as the loan type), which
// pays the loan off early: the payments are those with an instalment above 0.
//
// LoanJS is not part of Tarvello: install it with npm in a folder outside the
// repository and name that folder in NODE_PATH, e.g.
//   (mkdir -p /tmp/plan-peer && cd /tmp/plan-peer && npm install loanjs@1.1.2)
//   NODE_PATH=/tmp/plan-peer/node_modules node bench/plan_peer.js < plans.tsv
'use strict';
const fs = require('fs');
const { Loan } = require('loanjs');

const round = (value) => Math.round(value * 100) / 100;

// LoanJS's annuity instalment, with `extra` added until the balance is paid.
function withExtra(extra) {
    return (amount, count, capitalSum, monthlyRate) => {
        const balance = round(amount - capitalSum);
        if (balance <= 0)
            return { capital: 0, interest: 0, installment: 0 };
        const z = 1 / (1 + monthlyRate);
        const annuity = round(amount * (1 - z) / ((1 - Math.pow(z, count)) * z));
        const interest = round(balance * monthlyRate);
        const capital = Math.min(round(annuity - interest + extra), balance);
        return { capital, interest, installment: round(capital + interest) };
    };
}

const lines = fs.readFileSync(0, 'latin1').split('\n');
if (lines[lines.length - 1] === '')
    lines.pop();
const answers = new Array(lines.length);
for (let i = 0; i < lines.length; ++i) {
    const fields = lines[i].split('\t');
    const extra = fields[0] === '--extra' ? Number(fields[1]) : 0;
    const [principal, rate, months] = fields.slice(extra > 0 ? 2 : 0).map(Number);
    const loan = new Loan(principal, months, rate, extra > 0 ? withExtra(extra) : 'annuity');
    let payments = loan.installments.length;
    while (payments > 0 && loan.installments[payments - 1].installment <= 0)
        --payments;
    // The regular payment, as the planner's summary gives it: without the extra.
    answers[i] = round(loan.installments[0].installment - extra).toFixed(2) + '\t' + payments + '\t' +
                 loan.interestSum.toFixed(2);
}
fs.writeFileSync(1, answers.join('\n') + '\n', 'latin1');

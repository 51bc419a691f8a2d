// The peer of tarvello-calc --batch in batch_bench.sh: the same requests (codes 5, 8, 9,
// 11 and 12) answered by node with formulajs, read from standard input and written to
// standard output as "OK<TAB>amount" lines with the same "#,##0.00" format.
//
// formulajs is not part of Tarvello: install it with npm in a folder outside the
// repository and name that folder in NODE_PATH, e.g.
//   (mkdir -p /tmp/peer && cd /tmp/peer && npm install @formulajs/formulajs)
//   NODE_PATH=/tmp/peer/node_modules node bench/batch_peer.js < requests.tsv
'use strict';
const fs = require('fs');
const formulajs = require('@formulajs/formulajs');

function money(value) {
    const [whole, cents] = value.toFixed(2).split('.');
    return whole.replace(/\B(?=(\d{3})+(?!\d))/g, ',') + '.' + cents;
}

// Each code's amount from its entries: an amount, the annual rate in percent, the
// number of periods N and the periods per year n.
const formulas = {
    5: (P, rate, N) => formulajs.PMT(rate, N, -P),       // loan payment
    8: (D, rate, N) => formulajs.FV(rate, N, -D),        // final value of deposits
    9: (FV, rate, N) => formulajs.PMT(rate, N, 0, -FV),  // deposit for a final value
    11: (W, rate, N) => formulajs.PV(rate, N, -W),       // principal for withdrawals
    12: (P, rate, N) => formulajs.PMT(rate, N, -P),      // withdrawal from a principal
};

const lines = fs.readFileSync(0, 'latin1').split('\n');
if (lines[lines.length - 1] === '')
    lines.pop();
const answers = new Array(lines.length);
for (let i = 0; i < lines.length; ++i) {
    const [code, amount, rate, N, n] = lines[i].split('\t');
    const formula = formulas[code];
    answers[i] = formula
        ? 'OK\t' + money(formula(Number(amount), Number(rate) / 100 / Number(n), Number(N)))
        : 'USAGE\tunknown code';
}
fs.writeFileSync(1, answers.join('\n') + '\n', 'latin1');

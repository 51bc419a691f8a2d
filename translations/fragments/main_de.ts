<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Your loan payments are too small to achieve amortization</source>
        <translation>Ihre Raten sind zu klein, um das Darlehen zu tilgen</translation>
    </message>
    <message>
        <source>Your withdrawals are not large enough to deplete the annuity</source>
        <translation>Ihre Auszahlungen sind nicht groß genug, um die Rente aufzubrauchen</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>&amp;Investment</source>
        <translation>&amp;Geldanlage</translation>
    </message>
    <message>
        <source>&amp;Final Value</source>
        <translation>&amp;Endwert</translation>
    </message>
    <message>
        <source>Tarvello (INVESTMENT - Final Value)</source>
        <translation>Tarvello (GELDANLAGE - Endwert)</translation>
    </message>
    <message>
        <source>Calculate the final value of an investment, with given investment specifications</source>
        <translation>Den Endwert einer Geldanlage aus ihren Angaben berechnen</translation>
    </message>
    <message>
        <source>Principal (Initial amount invested)</source>
        <translation>Anfangskapital (angelegter Betrag)</translation>
    </message>
    <message>
        <source>Annual Interest Rate (in percent)</source>
        <translation>Jahreszins (in Prozent)</translation>
    </message>
    <message>
        <source>Number of compounding periods per year</source>
        <translation>Zinsverrechnungen pro Jahr</translation>
    </message>
    <message>
        <source>Term - Length of investment (in months)</source>
        <translation>Laufzeit der Geldanlage (in Monaten)</translation>
    </message>
    <message>
        <source>Final Value at maturity</source>
        <translation>Endwert bei Fälligkeit</translation>
    </message>
    <message>
        <source>Initial &amp;Principal</source>
        <translation>&amp;Anfangskapital</translation>
    </message>
    <message>
        <source>Tarvello (INVESTMENT - Principal)</source>
        <translation>Tarvello (GELDANLAGE - Anfangskapital)</translation>
    </message>
    <message>
        <source>Calculate the initial investment required to reach a certain final value</source>
        <translation>Das für einen bestimmten Endwert nötige Anfangskapital berechnen</translation>
    </message>
    <message>
        <source>Final Value of the investment</source>
        <translation>Endwert der Geldanlage</translation>
    </message>
    <message>
        <source>Principal (initial investment)</source>
        <translation>Anfangskapital (Ersteinlage)</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>Tarvello (INVESTMENT - Interest Rate)</source>
        <translation>Tarvello (GELDANLAGE - Zinssatz)</translation>
    </message>
    <message>
        <source>Calculate the interest rate required to produce a specified return</source>
        <translation>Den für einen bestimmten Ertrag nötigen Zinssatz berechnen</translation>
    </message>
    <message>
        <source>Principal (initial amount invested)</source>
        <translation>Anfangskapital (angelegter Betrag)</translation>
    </message>
    <message>
        <source>Investment &amp;term</source>
        <translation>&amp;Laufzeit</translation>
    </message>
    <message>
        <source>Tarvello (INVESTMENT - Term)</source>
        <translation>Tarvello (GELDANLAGE - Laufzeit)</translation>
    </message>
    <message>
        <source>Calculate the Term required for an investment to mature</source>
        <translation>Die Laufzeit bis zur Fälligkeit einer Geldanlage berechnen</translation>
    </message>
    <message>
        <source>Annual interest rate (in percent)</source>
        <translation>Jahreszins (in Prozent)</translation>
    </message>
    <message>
        <source>&amp;Loans</source>
        <translation>Dar&amp;lehen</translation>
    </message>
    <message>
        <source>Pay&amp;ment</source>
        <translation>&amp;Rate</translation>
    </message>
    <message>
        <source>Tarvello (LOAN - Payment)</source>
        <translation>Tarvello (DARLEHEN - Rate)</translation>
    </message>
    <message>
        <source>Calculate the amount of each payment required to payback a loan</source>
        <translation>Die Höhe der Rate berechnen, mit der ein Darlehen zurückgezahlt wird</translation>
    </message>
    <message>
        <source>Principal (The amount borrowed)</source>
        <translation>Darlehensbetrag (geliehene Summe)</translation>
    </message>
    <message>
        <source>Term (Total number of payments)</source>
        <translation>Laufzeit (Anzahl der Raten)</translation>
    </message>
    <message>
        <source>Number of payments per year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>Amount of each payment</source>
        <translation>Höhe jeder Rate</translation>
    </message>
    <message>
        <source>&amp;Principal</source>
        <translation>&amp;Darlehensbetrag</translation>
    </message>
    <message>
        <source>Tarvello (LOAN - Principal)</source>
        <translation>Tarvello (DARLEHEN - Darlehensbetrag)</translation>
    </message>
    <message>
        <source>Calculate the principal (initial amount borrowed) for a loan</source>
        <translation>Den Darlehensbetrag (die geliehene Summe) eines Darlehens berechnen</translation>
    </message>
    <message>
        <source>Principal (initial amount borrowed)</source>
        <translation>Darlehensbetrag (geliehene Summe)</translation>
    </message>
    <message>
        <source>Loan &amp;Term</source>
        <translation>&amp;Laufzeit</translation>
    </message>
    <message>
        <source>Tarvello (LOAN - Term)</source>
        <translation>Tarvello (DARLEHEN - Laufzeit)</translation>
    </message>
    <message>
        <source>Calculate the term (total number of payments) required to pay back a loan</source>
        <translation>Die Laufzeit (Anzahl der Raten) bis zur Rückzahlung eines Darlehens berechnen</translation>
    </message>
    <message>
        <source>Principal (the amount borrowed)</source>
        <translation>Darlehensbetrag (geliehene Summe)</translation>
    </message>
    <message>
        <source>Total number of payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Annuity</source>
        <translation>Rente</translation>
    </message>
    <message>
        <source>Annuity with Deposit</source>
        <translation>Rente mit Einzahlungen</translation>
    </message>
    <message>
        <source>   &amp;Final Value</source>
        <translation>   &amp;Endwert</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Final Value)</source>
        <translation>Tarvello (RENTE - Endwert)</translation>
    </message>
    <message>
        <source>Calculate the final value of an annuity with deposits made in regular intervals</source>
        <translation>Den Endwert einer Rente mit regelmäßigen Einzahlungen berechnen</translation>
    </message>
    <message>
        <source>Amount of each deposit</source>
        <translation>Höhe jeder Einzahlung</translation>
    </message>
    <message>
        <source>Term (Total number of deposits)</source>
        <translation>Laufzeit (Anzahl der Einzahlungen)</translation>
    </message>
    <message>
        <source>Number of deposits per year</source>
        <translation>Einzahlungen pro Jahr</translation>
    </message>
    <message>
        <source>Final value of the annuity</source>
        <translation>Endwert der Rente</translation>
    </message>
    <message>
        <source>   Regular &amp;Deposit</source>
        <translation>   Regelmäßige Ein&amp;zahlung</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Amount of Deposit)</source>
        <translation>Tarvello (RENTE - Höhe der Einzahlung)</translation>
    </message>
    <message>
        <source>Calculate the amount of each deposit required to reach a specified final value</source>
        <translation>Die für einen bestimmten Endwert nötige Höhe jeder Einzahlung berechnen</translation>
    </message>
    <message>
        <source>   Annuity &amp;Term</source>
        <translation>   &amp;Laufzeit der Rente</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Term)</source>
        <translation>Tarvello (RENTE - Laufzeit)</translation>
    </message>
    <message>
        <source>Calculate the total number of deposits required for an annuity to mature</source>
        <translation>Die Anzahl der Einzahlungen bis zur Fälligkeit einer Rente berechnen</translation>
    </message>
    <message>
        <source>Number of deposits made each year</source>
        <translation>Einzahlungen pro Jahr</translation>
    </message>
    <message>
        <source>Term (total number of deposits)</source>
        <translation>Laufzeit (Anzahl der Einzahlungen)</translation>
    </message>
    <message>
        <source>Annuity with Withdrawals</source>
        <translation>Rente mit Auszahlungen</translation>
    </message>
    <message>
        <source>   &amp;Principal</source>
        <translation>   &amp;Anfangskapital</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Principal)</source>
        <translation>Tarvello (RENTE - Anfangskapital)</translation>
    </message>
    <message>
        <source>Principal required to sustain an investment with regular withdrawals</source>
        <translation>Nötiges Anfangskapital einer Geldanlage mit regelmäßigen Auszahlungen</translation>
    </message>
    <message>
        <source>Amount of each withdrawal</source>
        <translation>Höhe jeder Auszahlung</translation>
    </message>
    <message>
        <source>Term (total number of withdrawals)</source>
        <translation>Laufzeit (Anzahl der Auszahlungen)</translation>
    </message>
    <message>
        <source>Number of withdrawals made each year</source>
        <translation>Auszahlungen pro Jahr</translation>
    </message>
    <message>
        <source>Principal (initial investment) required</source>
        <translation>Nötiges Anfangskapital (Ersteinlage)</translation>
    </message>
    <message>
        <source>   &amp;Withdrawal Amount</source>
        <translation>   Auszahlungs&amp;betrag</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Withdrawal Amount)</source>
        <translation>Tarvello (RENTE - Auszahlungsbetrag)</translation>
    </message>
    <message>
        <source>Calculate the withdrawal amount, enabling an investment to sustain itself</source>
        <translation>Den Auszahlungsbetrag berechnen, den eine Geldanlage dauerhaft trägt</translation>
    </message>
    <message>
        <source>Maximum amount of each withdrawal</source>
        <translation>Höchstbetrag jeder Auszahlung</translation>
    </message>
    <message>
        <source>   &amp;Number of Withdrawals</source>
        <translation>   A&amp;nzahl der Auszahlungen</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Number of Withdrawals)</source>
        <translation>Tarvello (RENTE - Anzahl der Auszahlungen)</translation>
    </message>
    <message>
        <source>Calculate the number of withdrawals until an investment is depleted to zero</source>
        <translation>Die Anzahl der Auszahlungen berechnen, bis eine Geldanlage aufgebraucht ist</translation>
    </message>
    <message>
        <source>Total number of withdrawals</source>
        <translation>Anzahl der Auszahlungen</translation>
    </message>
    <message>
        <source>&amp;Mortgage</source>
        <translation>Hypothe&amp;kendarlehen</translation>
    </message>
    <message>
        <source>Tarvello (Mortgage)</source>
        <translation>Tarvello (Hypothekendarlehen)</translation>
    </message>
    <message>
        <source>Principal (Amount borrowed)</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Annual Interest (in percent)</source>
        <translation>Jahreszins (in Prozent)</translation>
    </message>
    <message>
        <source>Term of Loan (in months)</source>
        <translation>Laufzeit (in Monaten)</translation>
    </message>
    <message>
        <source>Number of repayment / month</source>
        <translation>Anzahl der Raten / Monat</translation>
    </message>
    <message>
        <source>Tarvello (LOAN - Interest Rate)</source>
        <translation>Tarvello (DARLEHEN - Zinssatz)</translation>
    </message>
    <message>
        <source>Calculate the annual interest rate charged on a loan, from its payments</source>
        <translation>Den Jahreszins eines Darlehens aus seinen Raten berechnen</translation>
    </message>
    <message>
        <source>   &amp;Interest Rate</source>
        <translation>   Zins&amp;satz</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Deposit Interest Rate)</source>
        <translation>Tarvello (RENTE - Zinssatz der Einzahlungen)</translation>
    </message>
    <message>
        <source>Calculate the interest rate at which regular deposits reach a specified final value</source>
        <translation>Den Zinssatz berechnen, mit dem Einzahlungen einen bestimmten Endwert erreichen</translation>
    </message>
    <message>
        <source>   Interest &amp;Rate</source>
        <translation>   Z&amp;inssatz</translation>
    </message>
    <message>
        <source>Tarvello (ANNUITY - Withdrawal Interest Rate)</source>
        <translation>Tarvello (RENTE - Zinssatz der Auszahlungen)</translation>
    </message>
    <message>
        <source>Calculate the interest rate earned by an investment that pays regular withdrawals</source>
        <translation>Den Zinssatz einer Geldanlage mit regelmäßigen Auszahlungen berechnen</translation>
    </message>
</context>
<context>
    <name>tarvello::TKvAlignEdit</name>
    <message>
        <source>&quot;.&quot;</source>
        <comment>the decimal point, quoted</comment>
        <translation>„.“</translation>
    </message>
    <message>
        <source>&quot;.&quot; or &quot;%1&quot;</source>
        <comment>the decimal point or the locale&apos;s decimal mark, quoted</comment>
        <translation>„.“ oder „%1“</translation>
    </message>
    <message>
        <source>Numbers only: digits 0-9, %1 as decimal point, + or -, and E for an exponent</source>
        <translation>Nur Zahlen: Ziffern 0–9, %1 als Dezimaltrennzeichen, + oder - und E für einen Exponenten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; taken as the decimal mark &quot;%2&quot;</source>
        <translation>„%1“ wurde als Dezimaltrennzeichen „%2“ übernommen</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::TTv_Form1</name>
    <message>
        <source>The result is cut here</source>
        <translation>Das Ergebnis ist hier abgeschnitten</translation>
    </message>
    <message>
        <source>%1 (out of date: an entry has changed)</source>
        <translation>%1 (veraltet: eine Eingabe wurde geändert)</translation>
    </message>
    <message>
        <source>out of date</source>
        <translation>veraltet</translation>
    </message>
    <message>
        <source>Effective annual rate %1 %</source>
        <translation>Effektiver Jahreszins %1 %</translation>
    </message>
    <message>
        <source>Effective annual rate too large to show</source>
        <translation>Effektiver Jahreszins zu groß zum Anzeigen</translation>
    </message>
    <message>
        <source>Select financial transactions from the Main Menu</source>
        <translation>Wählen Sie eine Berechnung im Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print &amp;Setup </source>
        <translation>Drucker ein&amp;richten </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Loan Planner...</source>
        <translation>&amp;Darlehensplaner...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Payment     Remaining Number      Balance</source>
        <extracomment>Report column headings: word wrap breaks each into two lines at its width, and the blanks place the words over the report&apos;s columns.</extracomment>
        <translation>Rate            Restschuld Nr.</translation>
    </message>
    <message>
        <source>====  Interest Paid  ==== This Time            To Date</source>
        <extracomment>Report column headings: two lines by word wrap, the blanks place the words.</extracomment>
        <translation>=====  Zinsen  ===== Diese Rate            Bisher</translation>
    </message>
    <message>
        <source>== Amount Amortized == This Time             To Date</source>
        <extracomment>Report column headings: two lines by word wrap, the blanks place the words.</extracomment>
        <translation>=====  Tilgung  ===== Diese Rate             Bisher</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>L&amp;oan Planner...</source>
        <translation>Darlehens&amp;planer...</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The toolbar&apos;s name, read by screen readers.</extracomment>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>   &amp;Calculate   </source>
        <translation>   &amp;Berechnen   </translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>MORTGAGE - Analysis of loan repayments</source>
        <translation>Hypothekenanalyse - Tilgungsplan</translation>
    </message>
    <message>
        <source>What the nominal annual rate above comes to in a year, with interest earning interest: (1 + r/100/n)^n - 1, n periods a year</source>
        <translation>Was der nominale Jahreszins oben in einem Jahr ergibt, wenn Zinsen wieder Zinsen bringen: (1 + r/100/n)^n - 1, n Perioden pro Jahr</translation>
    </message>
    <message>
        <source>Loading the report...</source>
        <translation>Bericht wird geladen...</translation>
    </message>
</context>
</TS>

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
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Data entries incomplete!</source>
        <translation>Eingaben unvollständig!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Invalid Principal Value</source>
        <translation>Ungültiger Darlehensbetrag</translation>
    </message>
    <message>
        <source>Invalid Interest Rate</source>
        <translation>Ungültiger Zinssatz</translation>
    </message>
    <message>
        <source>Invalid Term of Loan</source>
        <translation>Ungültige Laufzeit</translation>
    </message>
    <message>
        <source>Number of payment per month should be 1 or 2</source>
        <translation>Die Anzahl der Raten pro Monat muss 1 oder 2 sein</translation>
    </message>
    <message>
        <source>Payments a year should be 1, 2, 4, 12, 24, 26 or 52</source>
        <translation>Die Anzahl der Raten pro Jahr muss 1, 2, 4, 12, 24, 26 oder 52 sein</translation>
    </message>
    <message>
        <source>Compounding should be 1 to 365 times a year</source>
        <translation>Die Zinsen müssen 1- bis 365-mal im Jahr verrechnet werden</translation>
    </message>
    <message>
        <source>Accelerated payments need payments every two weeks or every week</source>
        <translation>Beschleunigte Raten setzen Raten alle zwei Wochen oder wöchentlich voraus</translation>
    </message>
    <message>
        <source>Accelerated payments cannot be recast</source>
        <translation>Bei beschleunigten Raten kann die Rate nicht neu berechnet werden</translation>
    </message>
    <message>
        <source>Accelerated payments cannot start with interest-only payments</source>
        <translation>Beschleunigte Raten können nicht mit tilgungsfreien Raten beginnen</translation>
    </message>
    <message>
        <source>Accelerated payments keep their payment when the rate changes</source>
        <translation>Beschleunigte Raten behalten bei einer Zinsänderung die Rate bei</translation>
    </message>
    <message>
        <source>A rate change starts at payment 2 or later, at most one per payment</source>
        <translation>Eine Zinsänderung beginnt frühestens mit der 2. Rate, höchstens eine je Rate</translation>
    </message>
    <message>
        <source>Interest-only payments should be fewer than the payments of the loan</source>
        <translation>Es muss weniger tilgungsfreie Raten geben als Raten des Darlehens</translation>
    </message>
    <message>
        <source>The renewal term should be 1 month to the loan&apos;s term, a whole number of payments</source>
        <translation>Die Zinsbindung muss zwischen 1 Monat und der Laufzeit des Darlehens liegen und ganze Raten umfassen</translation>
    </message>
    <message>
        <source>Invalid Extra Payment</source>
        <translation>Ungültige zusätzliche Tilgung</translation>
    </message>
    <message>
        <source>Invalid First Period of the Extra Payment</source>
        <translation>Ungültige erste Rate der zusätzlichen Tilgung</translation>
    </message>
    <message>
        <source>The last payment with the extra comes before its first</source>
        <translation>Die letzte Rate mit zusätzlicher Tilgung liegt vor der ersten</translation>
    </message>
    <message>
        <source>Invalid Period of Lump Sum</source>
        <translation>Ungültige Rate der Sondertilgung</translation>
    </message>
    <message>
        <source>Invalid Lump Sum</source>
        <translation>Ungültige Sondertilgung</translation>
    </message>
    <message>
        <source>First payment date should be YYYY-MM or YYYY-MM-DD</source>
        <translation>Das Datum der ersten Rate muss JJJJ-MM oder JJJJ-MM-TT sein</translation>
    </message>
    <message>
        <source>The first payment date does not exist</source>
        <translation>Das Datum der ersten Rate gibt es nicht</translation>
    </message>
    <message>
        <source>Payments every two weeks or every week need a first payment date with its day</source>
        <translation>Bei Raten alle zwei Wochen oder wöchentlich braucht das Datum der ersten Rate einen Tag</translation>
    </message>
    <message>
        <source>With two payments a month the first payment falls on day 1 to 15</source>
        <translation>Bei zwei Raten im Monat fällt die erste Rate auf den 1. bis 15. Tag</translation>
    </message>
    <message>
        <source>The last payment would fall after the year 9999</source>
        <translation>Die letzte Rate läge nach dem Jahr 9999</translation>
    </message>
    <message>
        <source>The extra payment and the lump sums add up to more than 10000000000000</source>
        <translation>Zusätzliche Tilgung und Sondertilgungen ergeben zusammen mehr als 10.000.000.000.000</translation>
    </message>
    <message>
        <source>Loan too large to keep every cent exact: principal times payments above 10000000000000</source>
        <translation>Darlehen zu groß, um jeden Cent genau zu führen: Darlehensbetrag mal Anzahl der Raten über 10.000.000.000.000</translation>
    </message>
    <message>
        <source>Balance grows too large to keep every cent exact: balance times payments above 10000000000000</source>
        <translation>Restschuld wächst zu stark, um jeden Cent genau zu führen: Restschuld mal Anzahl der Raten über 10.000.000.000.000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 the entry&apos;s text as typed.</extracomment>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 the entry&apos;s text as typed.</extracomment>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason (in English).</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder cannot be written (%2)</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason (in English).</extracomment>
        <translation>%1 kann nicht geschrieben werden: keine Schreibrechte für den Ordner (%2)</translation>
    </message>
    <message>
        <source>larger than 1 MB</source>
        <extracomment>The reason a plan file is refused: it holds more than 1 MB.</extracomment>
        <translation>größer als 1 MB</translation>
    </message>
    <message>
        <source>a whole number</source>
        <extracomment>What a JSON value is or should be, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <extracomment>What a JSON value is or should be, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a list</source>
        <extracomment>What a JSON value is or should be, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a number or a text such as &quot;6.5&quot;</source>
        <extracomment>What a JSON value should be, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>eine Zahl oder ein Text wie &quot;6.5&quot;</translation>
    </message>
    <message>
        <source>true or false</source>
        <extracomment>What a JSON value should be, in &quot;... should be ..., not ...&quot;: JSON&apos;s true or false, which stay as they are.</extracomment>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number with a decimal point or exponent</source>
        <extracomment>What a JSON value is, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>eine Zahl mit Dezimalpunkt oder Exponent</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>What a JSON value is, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>something else</source>
        <extracomment>What a JSON value is, in &quot;... should be ..., not ...&quot;.</extracomment>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in item %2 of &quot;%3&quot; should be %4, not %5</source>
        <extracomment>%1 a member of the plan file (JSON, as it is), %2 and %3 the item&apos;s number and list, %4 what its value should be, %5 what it is (a phrase, or JSON&apos;s null, true, false).</extracomment>
        <translation>&quot;%1&quot; in Eintrag %2 von &quot;%3&quot; muss %4 sein, ist aber %5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be %2, not %3</source>
        <extracomment>%1 a member of the plan file (JSON, as it is), %2 what its value should be, %3 what it is (a phrase, or JSON&apos;s null, true, false).</extracomment>
        <translation>&quot;%1&quot; muss %2 sein, ist aber %3</translation>
    </message>
    <message>
        <source>unknown member &quot;%1&quot; in item %2 of &quot;%3&quot;</source>
        <translation>unbekanntes Feld &quot;%1&quot; in Eintrag %2 von &quot;%3&quot;</translation>
    </message>
    <message>
        <source>unknown member &quot;%1&quot;</source>
        <translation>unbekanntes Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>missing member &quot;%1&quot; in item %2 of &quot;%3&quot;</source>
        <translation>Feld &quot;%1&quot; fehlt in Eintrag %2 von &quot;%3&quot;</translation>
    </message>
    <message>
        <source>missing member &quot;%1&quot;</source>
        <translation>Feld &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>item %1 of &quot;%2&quot; should be an object such as {&quot;%3&quot;: 12, &quot;%4&quot;: &quot;1000&quot;}, not %5</source>
        <translation>Eintrag %1 von &quot;%2&quot; muss ein Objekt wie {&quot;%3&quot;: 12, &quot;%4&quot;: &quot;1000&quot;} sein, ist aber %5</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <extracomment>%3 the JSON reader&apos;s own words, in English.</extracomment>
        <translation>kein gültiges JSON in Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>not valid JSON at %1</source>
        <extracomment>%1 the JSON reader&apos;s own words, in English.</extracomment>
        <translation>kein gültiges JSON bei %1</translation>
    </message>
    <message>
        <source>member &quot;%1&quot; given twice</source>
        <translation>Feld &quot;%1&quot; kommt doppelt vor</translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <extracomment>%1 the JSON reader&apos;s own words, in English.</extracomment>
        <translation>kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>The reason in &quot;Cannot open %1: %2&quot;.</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a Tarvello plan file: it holds %1, not an object</source>
        <translation>keine Tarvello-Plandatei: der Inhalt ist %1, kein Objekt</translation>
    </message>
    <message>
        <source>not a Tarvello plan file: no &quot;%1&quot;: &quot;%2&quot;</source>
        <translation>keine Tarvello-Plandatei: &quot;%1&quot;: &quot;%2&quot; fehlt</translation>
    </message>
    <message>
        <source>not a Tarvello plan file: &quot;%1&quot; should be &quot;%2&quot;</source>
        <translation>keine Tarvello-Plandatei: &quot;%1&quot; muss &quot;%2&quot; sein</translation>
    </message>
    <message>
        <source>written by a newer Tarvello (plan file version %1; this Tarvello reads version %2)</source>
        <translation>von einem neueren Tarvello geschrieben (Plandatei-Version %1; dieses Tarvello liest Version %2)</translation>
    </message>
    <message>
        <source>unknown plan file version %1</source>
        <translation>unbekannte Plandatei-Version %1</translation>
    </message>
    <message>
        <source>give &quot;%1&quot; or &quot;%2&quot;, not both</source>
        <translation>&quot;%1&quot; oder &quot;%2&quot; angeben, nicht beide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be 1, 2, 4, 12, 24, 26 or 52, not %2</source>
        <translation>&quot;%1&quot; muss 1, 2, 4, 12, 24, 26 oder 52 sein, ist aber %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 the file&apos;s name, %2 why it cannot be opened: the system&apos;s reason (in English) or a reason of these messages.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason in &quot;Cannot open %1: %2&quot;: the name is a device, a pipe or the like.</extracomment>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Principal, payment, term and payments per year must be greater than 0</source>
        <translation>Darlehensbetrag, Rate, Laufzeit und Raten pro Jahr müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>Deposit, final value, term and deposits per year must be greater than 0</source>
        <translation>Einzahlung, Endwert, Laufzeit und Einzahlungen pro Jahr müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>No interest rate gives this final value</source>
        <translation>Kein Zinssatz ergibt diesen Endwert</translation>
    </message>
    <message>
        <source>Principal, withdrawal, term and withdrawals per year must be greater than 0</source>
        <translation>Anfangskapital, Auszahlung, Laufzeit und Auszahlungen pro Jahr müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>A payment given as a date needs the first payment date</source>
        <translation>Eine als Datum angegebene Rate braucht das Datum der ersten Rate</translation>
    </message>
    <message>
        <source>the file is UTF-16; plan files are UTF-8</source>
        <extracomment>The reason in &quot;Cannot open %1: %2&quot;: the file is in another encoding.</extracomment>
        <translation>die Datei ist in UTF-16; Plandateien sind in UTF-8</translation>
    </message>
    <message>
        <source>half-up</source>
        <translation>kaufmännisch</translation>
    </message>
    <message>
        <source>half-even</source>
        <translation>zur geraden Zahl</translation>
    </message>
    <message>
        <source>report</source>
        <translation>wie der Hypothekenbericht</translation>
    </message>
    <message>
        <source>periodic</source>
        <translation>je Zahlungszeitraum</translation>
    </message>
    <message>
        <source>actual/365</source>
        <translation>act/365</translation>
    </message>
    <message>
        <source>actual/360</source>
        <translation>act/360</translation>
    </message>
    <message>
        <source>actual/actual</source>
        <translation>act/act</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>row %1, %2 %3 on the statement, %4 in the plan</source>
        <translation>Zeile %1, %2 %3 auf dem Kontoauszug, %4 im Plan</translation>
    </message>
    <message>
        <source>row %1: the plan has no payment on %2</source>
        <translation>Zeile %1: Der Plan hat keine Zahlung am %2</translation>
    </message>
    <message>
        <source>row %1: the plan has no payment %2</source>
        <translation>Zeile %1: Der Plan hat keine Zahlung Nr. %2</translation>
    </message>
    <message>
        <source>rounding %1, day count %2</source>
        <translation>Rundung %1, Zinstage %2</translation>
    </message>
    <message>
        <source>rounding %1, payment rounded %2, day count %3</source>
        <translation>Rundung %1, Rate gerundet %2, Zinstage %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>aufwärts</translation>
    </message>
    <message>
        <source>to nearest</source>
        <translation>zum nächsten Cent</translation>
    </message>
    <message>
        <source>%1, funded %2</source>
        <translation>%1, ausgezahlt am %2</translation>
    </message>
    <message>
        <source>%1, payment as on the statement (%2)</source>
        <translation>%1, Rate wie auf dem Kontoauszug (%2)</translation>
    </message>
    <message>
        <source>line %1: the header has no comma, semicolon or tab between its column names</source>
        <translation>Zeile %1: Die Kopfzeile hat kein Komma, Semikolon oder Tabulatorzeichen zwischen ihren Spaltennamen</translation>
    </message>
    <message>
        <source>line %1: more than %2 rows</source>
        <translation>Zeile %1: mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: a quote is not closed</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: Ein Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: text after the closing quote</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The statement is larger than 10 MB</source>
        <translation>Der Kontoauszug ist größer als 10 MB</translation>
    </message>
    <message>
        <source>The statement has no header line</source>
        <translation>Der Kontoauszug hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>line %1: no rows below the header</source>
        <translation>Zeile %1: keine Zeilen unter der Kopfzeile</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: a second %3 column, after &apos;%4&apos;</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: eine zweite Spalte für %3, nach &apos;%4&apos;</translation>
    </message>
    <message>
        <source>line %1: no payment column (payment, amount, Rate, Zahlung or Betrag)</source>
        <translation>Zeile %1: keine Spalte für die Rate (payment, amount, Rate, Zahlung oder Betrag)</translation>
    </message>
    <message>
        <source>line %1: no interest, principal or balance column (interest, Zinsen, principal, Tilgung, balance, Restschuld, Saldo)</source>
        <translation>Zeile %1: keine Spalte für Zinsen, Tilgung oder Restschuld (interest, Zinsen, principal, Tilgung, balance, Restschuld, Saldo)</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; is beyond the header&apos;s columns</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; steht außerhalb der Spalten der Kopfzeile</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; is not an amount</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; ist kein Betrag</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; has the decimal mark &apos;%4&apos;, line %5 has &apos;%6&apos;</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; hat das Dezimalzeichen &apos;%4&apos;, Zeile %5 hat &apos;%6&apos;</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: no amount</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: kein Betrag</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; is not whole cents</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; ist kein Betrag in ganzen Cent</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: no date</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: kein Datum</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; is not a date</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; ist kein Datum</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; does not fit the order of &apos;%4&apos; on line %5</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; passt nicht zur Reihenfolge von &apos;%4&apos; in Zeile %5</translation>
    </message>
    <message>
        <source>Dates like %1 could be day/month or month/day: choose with --date-order dmy or mdy</source>
        <translation>Daten wie %1 können Tag/Monat oder Monat/Tag sein: Wählen Sie die Reihenfolge mit --date-order dmy oder mdy</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: no number</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: keine Nummer</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: &apos;%3&apos; is not a number</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: &apos;%3&apos; ist keine Nummer</translation>
    </message>
    <message>
        <source>line %1, column &apos;%2&apos;: number %3 is on line %4 too</source>
        <translation>Zeile %1, Spalte &apos;%2&apos;: Nummer %3 steht auch in Zeile %4</translation>
    </message>
    <message>
        <source>larger than 10 MB</source>
        <translation>größer als 10 MB</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>separator: %1</source>
        <translation>Trennzeichen: %1</translation>
    </message>
    <message>
        <source>column &apos;%1&apos;: %2</source>
        <translation>Spalte &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>column &apos;%1&apos;: %2, decimal mark &apos;%3&apos;</source>
        <translation>Spalte &apos;%1&apos;: %2, Dezimalzeichen &apos;%3&apos;</translation>
    </message>
    <message>
        <source>column &apos;%1&apos;: %2, whole amounts (a mark before three digits groups thousands)</source>
        <translation>Spalte &apos;%1&apos;: %2, ganze Beträge (ein Zeichen vor drei Ziffern trennt Tausender)</translation>
    </message>
    <message>
        <source>column &apos;%1&apos;: ignored</source>
        <translation>Spalte &apos;%1&apos;: nicht berücksichtigt</translation>
    </message>
    <message>
        <source>dates year-month-day</source>
        <translation>Daten Jahr-Monat-Tag</translation>
    </message>
    <message>
        <source>dates day.month.year</source>
        <translation>Daten Tag.Monat.Jahr</translation>
    </message>
    <message>
        <source>dates day/month/year, as chosen</source>
        <translation>Daten Tag/Monat/Jahr, wie gewählt</translation>
    </message>
    <message>
        <source>dates month/day/year, as chosen</source>
        <translation>Daten Monat/Tag/Jahr, wie gewählt</translation>
    </message>
    <message>
        <source>dates day/month/year, found from &apos;%1&apos; on line %2</source>
        <translation>Daten Tag/Monat/Jahr, erkannt an &apos;%1&apos; in Zeile %2</translation>
    </message>
    <message>
        <source>dates month/day/year, found from &apos;%1&apos; on line %2</source>
        <translation>Daten Monat/Tag/Jahr, erkannt an &apos;%1&apos; in Zeile %2</translation>
    </message>
    <message>
        <source>rows sorted by date: the file lists them out of order</source>
        <translation>Zeilen nach Datum sortiert: Die Datei führt sie nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>rows sorted by number: the file lists them out of order</source>
        <translation>Zeilen nach Nummer sortiert: Die Datei führt sie nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>The payments do not repay the amount financed: no annual percentage rate</source>
        <translation>Die Zahlungen tilgen den Nettodarlehensbetrag nicht: kein effektiver Jahreszins</translation>
    </message>
    <message>
        <source>The annual percentage rate lies beyond 1000 % a year</source>
        <translation>Der effektive Jahreszins liegt über 1000 % im Jahr</translation>
    </message>
    <message>
        <source>30/360 and 30E/360 need 1, 2, 4, 12 or 24 payments a year</source>
        <translation>30/360 und 30E/360 brauchen 1, 2, 4, 12 oder 24 Raten pro Jahr</translation>
    </message>
    <message>
        <source>The money should be paid out before the first payment date</source>
        <translation>Der Auszahlungstag muss vor dem Datum der ersten Rate liegen</translation>
    </message>
    <message>
        <source>The money should be paid out at most 366 days before the first payment date</source>
        <translation>Der Auszahlungstag darf höchstens 366 Tage vor dem Datum der ersten Rate liegen</translation>
    </message>
    <message>
        <source>With interest by the payment period the money should be paid out at least one period before the first payment date</source>
        <translation>Bei Zinsen je Ratenperiode muss der Auszahlungstag mindestens eine Periode vor dem Datum der ersten Rate liegen</translation>
    </message>
    <message>
        <source>Rounding should be half up, half to even or as the mortgage report</source>
        <translation>Die Rundung sollte kaufmännisch, zur geraden Zahl oder wie der Hypothekenbericht sein</translation>
    </message>
    <message>
        <source>Payments are rounded to the nearest cent or up to the cent</source>
        <translation>Raten werden auf den nächsten Cent gerundet oder auf den Cent aufgerundet</translation>
    </message>
    <message>
        <source>Interest is counted by the payment period, 30/360, 30E/360, actual/365, actual/360 or actual/actual</source>
        <translation>Zinsen werden je Zahlungszeitraum, 30/360, 30E/360, act/365, act/360 oder act/act berechnet</translation>
    </message>
    <message>
        <source>The day the money is paid out should be YYYY-MM-DD</source>
        <translation>Der Auszahlungstag sollte JJJJ-MM-TT sein</translation>
    </message>
    <message>
        <source>The day the money is paid out does not exist</source>
        <translation>Den Auszahlungstag gibt es nicht</translation>
    </message>
    <message>
        <source>Repayment should be equal payments or equal principal</source>
        <translation>Die Tilgung sollte Annuitätentilgung oder Ratentilgung sein</translation>
    </message>
    <message>
        <source>The initial repayment rate should be above 0 and below 100 percent</source>
        <translation>Die anfängliche Tilgung sollte über 0 und unter 100 Prozent liegen</translation>
    </message>
    <message>
        <source>Interest by the day, equal principal, the initial repayment rate and payments rounded up need exact rounding: half up or half to even</source>
        <translation>Taggenaue Zinsen, Ratentilgung, die anfängliche Tilgung und aufgerundete Raten brauchen genaue Rundung: kaufmännisch oder zur geraden Zahl</translation>
    </message>
    <message>
        <source>Interest by the day needs a first payment date with its day</source>
        <translation>Taggenaue Zinsen brauchen ein Datum der ersten Rate mit Tag</translation>
    </message>
    <message>
        <source>Interest by the day cannot go with compounding apart from the payments</source>
        <translation>Taggenaue Zinsen gehen nicht mit einer Verzinsung getrennt von den Raten</translation>
    </message>
    <message>
        <source>The day the money is paid out needs a first payment date with its day</source>
        <translation>Der Auszahlungstag braucht ein Datum der ersten Rate mit Tag</translation>
    </message>
    <message>
        <source>Equal principal cannot go with accelerated payments, keep payment or recast</source>
        <translation>Ratentilgung geht nicht mit beschleunigten Raten, gleichbleibender Rate oder Neuberechnung</translation>
    </message>
    <message>
        <source>The initial repayment rate cannot go with accelerated payments, equal principal or recast</source>
        <translation>Die anfängliche Tilgung geht nicht mit beschleunigten Raten, Ratentilgung oder Neuberechnung</translation>
    </message>
    <message>
        <source>the file is not UTF-8: read as Windows-1252</source>
        <translation>die Datei ist nicht UTF-8: als Windows-1252 gelesen</translation>
    </message>
</context>
<context>
    <name>PlanCharts</name>
    <message>
        <source>Balance owed</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Ohne Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>chart axis</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Years of the loan</source>
        <translation>Jahre der Laufzeit</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Zinsänderung</translation>
    </message>
    <message>
        <source>End of term</source>
        <translation>Ende der Zinsbindung</translation>
    </message>
    <message>
        <source>Interest and principal paid each year</source>
        <translation>Zinsen und Tilgung je Jahr</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>the part of the payments that repays the loan</comment>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Year of the loan</source>
        <translation>Jahr der Laufzeit</translation>
    </message>
</context>
<context>
    <name>PlanComparison</name>
    <message>
        <source>1 month</source>
        <comment>after 1 month</comment>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <comment>after %1 months</comment>
        <translation>%1 Monaten</translation>
    </message>
    <message>
        <source>1 year</source>
        <comment>after 1 year</comment>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>after %1 years</comment>
        <translation>%1 Jahren</translation>
    </message>
    <message>
        <source>1 year 1 month</source>
        <comment>after 1 year 1 month</comment>
        <translation>1 Jahr 1 Monat</translation>
    </message>
    <message>
        <source>1 year %1 months</source>
        <comment>after 1 year %1 months</comment>
        <translation>1 Jahr %1 Monaten</translation>
    </message>
    <message>
        <source>%1 years 1 month</source>
        <comment>after %1 years 1 month</comment>
        <translation>%1 Jahren 1 Monat</translation>
    </message>
    <message>
        <source>%1 years %2 months</source>
        <comment>after %1 years %2 months</comment>
        <translation>%1 Jahren %2 Monaten</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Regelmäßige Rate</translation>
    </message>
    <message>
        <source>The best regular payment of the plans</source>
        <translation>Der beste Wert für „Regelmäßige Rate“ unter den Plänen</translation>
    </message>
    <message>
        <source>after %1</source>
        <extracomment>%1 is a time from the first payment, such as &quot;25 years&quot;</extracomment>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>The best total paid of the plans</source>
        <translation>Der beste Wert für „Summe der Zahlungen“ unter den Plänen</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>The best total interest of the plans</source>
        <translation>Der beste Wert für „Zinsen gesamt“ unter den Plänen</translation>
    </message>
    <message>
        <source>Interest saved against its own base</source>
        <translation>Zinsersparnis gegenüber eigener Basis</translation>
    </message>
    <message>
        <source>The best interest saved against its own base of the plans</source>
        <translation>Der beste Wert für „Zinsersparnis gegenüber eigener Basis“ unter den Plänen</translation>
    </message>
    <message>
        <source>Balance at the end of the renewal term</source>
        <translation>Restschuld am Ende der Zinsbindung</translation>
    </message>
    <message>
        <source>The best balance at the end of the renewal term of the plans</source>
        <translation>Der beste Wert für „Restschuld am Ende der Zinsbindung“ unter den Plänen</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>chart axis</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Years from the first payment</source>
        <translation>Jahre ab der ersten Rate</translation>
    </message>
    <message>
        <source>cannot start the print job</source>
        <translation>der Druckauftrag kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>Loan plans compared</source>
        <translation>Darlehenspläne im Vergleich</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a plan&apos;s name: why it has no figures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot finish the print job</source>
        <translation>der Druckauftrag kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Regular payment (compared by the year: payment × payments a year)</source>
        <translation>Regelmäßige Rate (im Jahr verglichen: Rate × Raten im Jahr)</translation>
    </message>
    <message>
        <source>The least paid a year in regular payments of the plans</source>
        <translation>Die kleinste Summe regelmäßiger Raten im Jahr unter den Plänen</translation>
    </message>
    <message>
        <source>Number of payments (not compared)</source>
        <translation>Anzahl der Raten (nicht verglichen)</translation>
    </message>
    <message>
        <source>Paid off (dates and times not compared)</source>
        <translation>Tilgungsende (Daten und Dauern nicht verglichen)</translation>
    </message>
    <message>
        <source>Paid off (compared by the date)</source>
        <translation>Tilgungsende (nach dem Datum verglichen)</translation>
    </message>
    <message>
        <source>Paid off (compared by the time it takes)</source>
        <translation>Tilgungsende (nach der Dauer verglichen)</translation>
    </message>
    <message>
        <source>The earliest payoff of the plans</source>
        <translation>Das früheste Tilgungsende unter den Plänen</translation>
    </message>
    <message>
        <source>✓ marks the best value of each line that is compared.</source>
        <translation>✓ markiert den besten Wert jeder verglichenen Zeile.</translation>
    </message>
</context>
<context>
    <name>PlanDocumentDialogs</name>
    <message>
        <source>Tarvello plans</source>
        <translation>Tarvello-Pläne</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Add Plans to Compare</source>
        <translation>Pläne zum Vergleich hinzufügen</translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation>Plan speichern unter</translation>
    </message>
    <message>
        <source>Loan Planner</source>
        <translation>Darlehensplaner</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Without saving, the changes are lost.</source>
        <translation>Ohne Speichern gehen die Änderungen verloren.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>description of the file filter</comment>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>a button</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <comment>a button</comment>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>PlanPrintout</name>
    <message>
        <source>Loan plan</source>
        <translation>Darlehensplan</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Preview of the first %1 of %2 pages; printing gives all %2</source>
        <translation>Vorschau der ersten %1 von %2 Seiten; der Druck enthält alle %2</translation>
    </message>
    <message>
        <source>Time saved: %1</source>
        <translation>Eingesparte Zeit: %1</translation>
    </message>
    <message>
        <source>Interest saved: %1</source>
        <translation>Eingesparte Zinsen: %1</translation>
    </message>
    <message>
        <source>cannot start the print job</source>
        <translation>der Druckauftrag kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>eine neue Seite kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>cannot finish the print job</source>
        <translation>der Druckauftrag kann nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>%1½ months</source>
        <translation>%1½ Monate</translation>
    </message>
    <message>
        <source>½ month</source>
        <translation>½ Monat</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a time in two parts: the years, then the months or weeks</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>how often a loan is paid</comment>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>twice a year</source>
        <comment>how often a loan is paid</comment>
        <translation>halbjährlich</translation>
    </message>
    <message>
        <source>quarterly</source>
        <comment>how often a loan is paid</comment>
        <translation>vierteljährlich</translation>
    </message>
    <message>
        <source>twice a month</source>
        <comment>how often a loan is paid</comment>
        <translation>zweimal im Monat</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <comment>how often a loan is paid</comment>
        <translation>alle zwei Wochen</translation>
    </message>
    <message>
        <source>weekly</source>
        <comment>how often a loan is paid</comment>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>how often a loan is paid</comment>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>%1 (accelerated)</source>
        <comment>how often a loan is paid, accelerated</comment>
        <translation>%1 (beschleunigt)</translation>
    </message>
    <message>
        <source>Effective annual rate</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Regelmäßige Rate</translation>
    </message>
    <message>
        <source>Regular payment after recasts</source>
        <translation>Rate nach Neuberechnungen</translation>
    </message>
    <message>
        <source>Regular payment after rate changes</source>
        <translation>Rate nach Zinsänderungen</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Owed at the end of the term</source>
        <translation>Restschuld nach Zinsbindung</translation>
    </message>
    <message>
        <source>Interest in the term</source>
        <translation>Zinsen in der Zinsbindung</translation>
    </message>
    <message>
        <source>Without extra</source>
        <comment>heading of the loan&apos;s figures without the extra payments</comment>
        <translation>Ohne Sondertilgung</translation>
    </message>
    <message>
        <source>With the plan</source>
        <comment>heading of the loan&apos;s figures with the extra payments</comment>
        <translation>Mit Plan</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no time saved</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>1 payment more than without the plan</source>
        <translation>1 Rate mehr als ohne den Plan</translation>
    </message>
    <message>
        <source>%1 payments more than without the plan</source>
        <translation>%1 Raten mehr als ohne den Plan</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 Rate</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 Raten</translation>
    </message>
    <message>
        <source>From payment %1 the payment no longer covers the interest; the last payment is %2</source>
        <translation>Ab Rate %1 deckt die Rate die Zinsen nicht mehr; die letzte Rate beträgt %2</translation>
    </message>
    <message>
        <source>The lump sum of %1 at payment %2 comes after the last payment (%3) and is not paid.</source>
        <translation>Die Sondertilgung von %1 mit Rate %2 liegt nach der letzten Rate (%3) und wird nicht gezahlt.</translation>
    </message>
    <message>
        <source>The yearly lump sum of %1 from payment %2 starts after the last payment (%3) and is never paid.</source>
        <translation>Die jährliche Sondertilgung von %1 ab Rate %2 beginnt nach der letzten Rate (%3) und wird nie gezahlt.</translation>
    </message>
    <message>
        <source>Loan of %1 at %2 % a year over %3 months, paid %4</source>
        <translation>Darlehen über %1 zu %2 % im Jahr, Laufzeit %3 Monate, Zahlung %4</translation>
    </message>
    <message>
        <source>, interest compounded %1 times a year</source>
        <translation>, Zinsen %1-mal im Jahr verrechnet</translation>
    </message>
    <message>
        <source>, first payment %1</source>
        <translation>, Datum der ersten Rate %1</translation>
    </message>
    <message>
        <source>%1 % from payment %2</source>
        <translation>%1 % ab Rate %2</translation>
    </message>
    <message>
        <source>Rate changes: %1, keeping the payment.</source>
        <translation>Zinsänderungen: %1, Rate beibehalten.</translation>
    </message>
    <message>
        <source>Rate changes: %1.</source>
        <translation>Zinsänderungen: %1.</translation>
    </message>
    <message>
        <source>Interest only for the first %1 payments.</source>
        <translation>Tilgungsfrei für die ersten %1 Raten.</translation>
    </message>
    <message>
        <source>Renewal after %1 months.</source>
        <translation>Zinsbindung: %1 Monate.</translation>
    </message>
    <message>
        <source>Extra %1 a payment from payment %2 to payment %3.</source>
        <translation>Zusätzliche Tilgung von %1 je Rate ab Rate %2 bis Rate %3.</translation>
    </message>
    <message>
        <source>Extra %1 a payment from payment %2.</source>
        <translation>Zusätzliche Tilgung von %1 je Rate ab Rate %2.</translation>
    </message>
    <message>
        <source>%1 at payment %2</source>
        <translation>%1 mit Rate %2</translation>
    </message>
    <message>
        <source>Lump sums: %1.</source>
        <translation>Sondertilgungen: %1.</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 ab Rate %2</translation>
    </message>
    <message>
        <source>Every year: %1.</source>
        <translation>Jährliche Sondertilgungen: %1.</translation>
    </message>
    <message>
        <source>The payment is worked out afresh after each lump sum.</source>
        <translation>Die Rate wird nach jeder Sondertilgung neu berechnet.</translation>
    </message>
    <message>
        <source>Last payment (balloon)</source>
        <translation>Letzte Rate (Schlussrate)</translation>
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
        <translation>Sparplan</translation>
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
        <translation>Den Endwert eines Sparplans mit regelmäßigen Einzahlungen berechnen</translation>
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
        <translation>Entnahmeplan</translation>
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
        <source>Calculate the withdrawal amount that uses the investment up by the last withdrawal</source>
        <translation>Den Auszahlungsbetrag berechnen, mit dem eine Geldanlage bis zur letzten Auszahlung reicht</translation>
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
        <source>Numbers only: digits 0-9, %1 as decimal point, + or -, and E for an exponent</source>
        <translation>Nur Zahlen: Ziffern 0–9, %1 als Dezimaltrennzeichen, + oder - und E für einen Exponenten</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a decimal mark, quoted</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot;</source>
        <comment>the two decimal marks, quoted</comment>
        <translation>„%1“ oder „%2“</translation>
    </message>
    <message>
        <source>Numbers only: digits 0-9, %1 as decimal point, &quot;%2&quot; between thousands, + or -, and E for an exponent</source>
        <extracomment>%1 the decimal marks, quoted; %2 the thousands separator.</extracomment>
        <translation>Nur Zahlen: Ziffern 0–9, %1 als Dezimaltrennzeichen, „%2“ zwischen Tausendern, + oder - und E für einen Exponenten</translation>
    </message>
    <message>
        <source>read as %1</source>
        <extracomment>How an entry such as 100,000 was read: %1 the number as converted, e.g. 100000.</extracomment>
        <translation>gelesen als %1</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::ComparisonWindow</name>
    <message>
        <source>Compare Plans - Loan Planner</source>
        <translation>Pläne vergleichen - Darlehensplaner</translation>
    </message>
    <message>
        <source>Add Plan &amp;Files...</source>
        <translation>Plandateien &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Open Plans</source>
        <translation>&amp;Offene Pläne hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Plan</source>
        <translation>Plan &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Plans compared</source>
        <translation>Verglichene Pläne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 (open)</source>
        <comment>a plan&apos;s name, for the plan open in a planner</comment>
        <translation>%1 (geöffnet)</translation>
    </message>
    <message>
        <source>%1, best</source>
        <comment>a figure of the comparison, read aloud</comment>
        <translation>%1, bester Wert</translation>
    </message>
    <message>
        <source>Add up to four plans to compare: plan files, or the plans open in planners.</source>
        <translation>Fügen Sie bis zu vier Pläne zum Vergleich hinzu: Plandateien oder die in Planern geöffneten Pläne.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a plan&apos;s name: why it has no figures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loan plans compared</source>
        <translation>Darlehenspläne im Vergleich</translation>
    </message>
    <message>
        <source>Print Preview - Compare Plans</source>
        <translation>Druckvorschau - Pläne vergleichen</translation>
    </message>
    <message>
        <source>✓ and bold type mark the best value of each line that is compared.</source>
        <translation>✓ und Fettdruck markieren den besten Wert jeder verglichenen Zeile.</translation>
    </message>
    <message>
        <source>The comparison holds up to %1 plans. Not added: %2</source>
        <translation>Der Vergleich fasst bis zu %1 Pläne. Nicht hinzugefügt: %2</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::GoalSeekPanel</name>
    <message>
        <source>within 1 payment</source>
        <translation>innerhalb von 1 Rate</translation>
    </message>
    <message>
        <source>within %1 payments</source>
        <translation>innerhalb von %1 Raten</translation>
    </message>
    <message>
        <source>Goal seek</source>
        <translation>Zielsuche</translation>
    </message>
    <message>
        <source>&amp;Goal: pay off</source>
        <translation>Ziel: &amp;getilgt</translation>
    </message>
    <message>
        <source>Pay off</source>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>within N payments</source>
        <translation>innerhalb von N Raten</translation>
    </message>
    <message>
        <source>by the date</source>
        <translation>bis zum Datum</translation>
    </message>
    <message>
        <source>Goal: payments, or the date</source>
        <translation>Ziel: Raten oder Datum</translation>
    </message>
    <message>
        <source>The number of payments, or the date (YYYY-MM or YYYY-MM-DD), to be free of the loan by</source>
        <translation>Die Anzahl der Raten oder das Datum (JJJJ-MM oder JJJJ-MM-TT), bis zu dem das Darlehen getilgt sein soll</translation>
    </message>
    <message>
        <source>N</source>
        <comment>placeholder for a number of payments</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Use This Extra</source>
        <translation>Betrag übernehmen</translation>
    </message>
    <message>
        <source>Puts the extra found into the extra with each payment</source>
        <translation>Übernimmt den gefundenen Betrag als zusätzliche Tilgung je Rate</translation>
    </message>
    <message>
        <source>YYYY-MM</source>
        <comment>placeholder for a date</comment>
        <translation>JJJJ-MM</translation>
    </message>
    <message>
        <source>Type the date to be free of the loan by, as YYYY-MM or YYYY-MM-DD, to see the extra it takes.</source>
        <translation>Geben Sie das Datum ein, bis zu dem das Darlehen getilgt sein soll (JJJJ-MM oder JJJJ-MM-TT), um die nötige zusätzliche Tilgung zu sehen.</translation>
    </message>
    <message>
        <source>Type the number of payments to be free of the loan in, to see the extra it takes.</source>
        <translation>Geben Sie die Anzahl der Raten ein, in denen das Darlehen getilgt sein soll, um die nötige zusätzliche Tilgung zu sehen.</translation>
    </message>
    <message>
        <source>Correct the plan&apos;s entries first: %1</source>
        <translation>Korrigieren Sie zuerst die Eingaben des Plans: %1</translation>
    </message>
    <message>
        <source>Type the date as YYYY-MM or YYYY-MM-DD.</source>
        <translation>Geben Sie das Datum als JJJJ-MM oder JJJJ-MM-TT ein.</translation>
    </message>
    <message>
        <source>A goal by a date needs the plan&apos;s first payment date.</source>
        <translation>Ein Ziel mit Datum braucht das Datum der ersten Rate des Plans.</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>%1 is a date, YYYY-MM or YYYY-MM-DD; the goal in &quot;the loan is paid off %1&quot;</extracomment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>The first payment falls after %1: no extra can pay the loan off by then.</source>
        <translation>Die erste Rate liegt nach %1: Keine zusätzliche Tilgung kann das Darlehen bis dahin tilgen.</translation>
    </message>
    <message>
        <source>Type the number of payments as a whole number, 1 or more.</source>
        <translation>Geben Sie die Anzahl der Raten als ganze Zahl ein, 1 oder mehr.</translation>
    </message>
    <message>
        <source>No extra is needed: without one the loan is paid off %1.</source>
        <extracomment>%1 is the goal: &quot;within 12 payments&quot; or &quot;by 2030-06&quot;</extracomment>
        <translation>Keine zusätzliche Tilgung nötig: Auch ohne sie ist das Darlehen %1 getilgt.</translation>
    </message>
    <message>
        <source>No extra can pay the loan off %1: the extra starts with payment %2, after payment %3.</source>
        <translation>Keine zusätzliche Tilgung kann das Darlehen %1 tilgen: Sie beginnt mit Rate %2, nach Rate %3.</translation>
    </message>
    <message>
        <source>No extra payment pays the loan off %1.</source>
        <translation>Keine zusätzliche Tilgung tilgt das Darlehen %1.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment from payment %3 to payment %4.</source>
        <translation>Nötige zusätzliche Tilgung, um das Darlehen %1 zu tilgen: %2 je Rate von Rate %3 bis Rate %4.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment from payment %3.</source>
        <translation>Nötige zusätzliche Tilgung, um das Darlehen %1 zu tilgen: %2 je Rate ab Rate %3.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment to payment %3.</source>
        <translation>Nötige zusätzliche Tilgung, um das Darlehen %1 zu tilgen: %2 je Rate bis Rate %3.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment.</source>
        <translation>Nötige zusätzliche Tilgung, um das Darlehen %1 zu tilgen: %2 je Rate.</translation>
    </message>
    <message>
        <source>Looking for the extra...</source>
        <translation>Zusätzliche Tilgung wird gesucht...</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::HelpViewer</name>
    <message>
        <source>Tarvello Help</source>
        <translation>Tarvello-Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>tab of the side pane</comment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Words to find:</source>
        <translation>&amp;Suchbegriffe:</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>tab of the side pane</comment>
        <translation>Suche</translation>
    </message>
    <message>
        <source>The help topics are in English.</source>
        <extracomment>Shown above every help topic when the window is translated but the help topics are not (the help has no topics in your language).</extracomment>
        <translation>Die Hilfethemen sind auf Englisch.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>This help has no topic for context number %1.</source>
        <translation>Diese Hilfe hat kein Thema zur Kontextnummer %1.</translation>
    </message>
    <message>
        <source>Choose a topic from the Contents, or search for the words you need.</source>
        <translation>Wählen Sie ein Thema im Inhalt, oder suchen Sie nach den Wörtern, die Sie brauchen.</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>Hilfedatei nicht gefunden</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found or read.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden oder konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Tarvello itself works as before; only its help is missing.</source>
        <translation>Tarvello selbst arbeitet wie gewohnt; nur die Hilfe fehlt.</translation>
    </message>
    <message>
        <source>(No topic holds these words)</source>
        <translation>(Kein Thema mit diesen Wörtern)</translation>
    </message>
    <message>
        <source>Links that lead outside the help are not opened: %1</source>
        <translation>Verweise, die aus der Hilfe hinausführen, werden nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>This topic is missing from the help: %1</source>
        <translation>Dieses Thema fehlt in der Hilfe: %1</translation>
    </message>
    <message>
        <source>%1 - Tarvello Help</source>
        <extracomment>The window&apos;s title; %1 is the title of the help topic shown.</extracomment>
        <translation>%1 - Tarvello-Hilfe</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlanChartView</name>
    <message>
        <source>End of %1</source>
        <extracomment>%1 is a calendar year</extracomment>
        <translation>Ende %1</translation>
    </message>
    <message>
        <source>End of loan year %1</source>
        <translation>Ende von Laufzeitjahr %1</translation>
    </message>
    <message>
        <source>%1 (payment %2)
Balance without extra payments: %3</source>
        <extracomment>%1 is the end of a year (&quot;End of 2031&quot;), %2 a payment&apos;s number, %3 an amount</extracomment>
        <translation>%1 (Rate %2)
Restschuld ohne Sondertilgung: %3</translation>
    </message>
    <message>
        <source>Start
Balance: %1</source>
        <translation>Beginn
Restschuld: %1</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>Payment %1 (%2)</source>
        <extracomment>%1 is a payment&apos;s number, %2 its month</extracomment>
        <translation>Rate %1 (%2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest to date: %3</source>
        <translation>%1
Restschuld: %2
Zinsen bisher: %3</translation>
    </message>
    <message>
        <source>Extra paid: %1</source>
        <translation>Mehr getilgt: %1</translation>
    </message>
    <message>
        <source>Loan year %1</source>
        <translation>Laufzeitjahr %1</translation>
    </message>
    <message>
        <source>%1
Interest: %2
Principal: %3</source>
        <translation>%1
Zinsen: %2
Tilgung: %3</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlanComparisonPanel</name>
    <message>
        <source>Comparison without and with the plan</source>
        <translation>Vergleich ohne und mit dem Plan</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Eingesparte Zeit</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Eingesparte Zinsen</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlanEntriesPanel</name>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Alle zwei Wochen (beschleunigt)</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Weekly (accelerated)</source>
        <translation>Wöchentlich (beschleunigt)</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>Mit jeder Rate</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Halbjährlich (Kanada)</translation>
    </message>
    <message>
        <source>Daily (365)</source>
        <translation>Täglich (365)</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>The amount borrowed</source>
        <translation>Der geliehene Betrag</translation>
    </message>
    <message>
        <source>The annual interest rate in percent; 0 for a loan without interest</source>
        <translation>Der Jahreszins in Prozent; 0 für ein zinsloses Darlehen</translation>
    </message>
    <message>
        <source>The term of the loan in months</source>
        <translation>Die Laufzeit des Darlehens in Monaten</translation>
    </message>
    <message>
        <source>How often the loan is paid. Accelerated: half the monthly payment every two weeks, or a quarter of it every week, which pays the loan off sooner</source>
        <translation>Wie oft das Darlehen bezahlt wird. Beschleunigt: die halbe Monatsrate alle zwei Wochen oder ein Viertel davon jede Woche, womit das Darlehen früher getilgt ist</translation>
    </message>
    <message>
        <source>Payme&amp;nts</source>
        <comment>how often the loan is paid</comment>
        <translation>&amp;Raten</translation>
    </message>
    <message>
        <source>How often the interest is compounded: with each payment, or a number of times a year (1 to 365). Canadian fixed-rate mortgages compound twice a year</source>
        <translation>Wie oft die Zinsen verrechnet werden: mit jeder Rate oder eine Anzahl von Malen im Jahr (1 bis 365). Kanadische Hypothekendarlehen mit festem Zins verrechnen halbjährlich</translation>
    </message>
    <message>
        <source>Interest c&amp;ompounded</source>
        <translation>Zinsen &amp;verrechnet</translation>
    </message>
    <message>
        <source>The month (YYYY-MM) or the day (YYYY-MM-DD) of the first payment; empty for none. Payments every two weeks or every week need the day</source>
        <translation>Der Monat (JJJJ-MM) oder der Tag (JJJJ-MM-TT) der ersten Rate; leer für kein Datum. Raten alle zwei Wochen oder jede Woche brauchen den Tag</translation>
    </message>
    <message>
        <source>YYYY-MM or YYYY-MM-DD</source>
        <translation>JJJJ-MM oder JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>First pay&amp;ment</source>
        <translation>Datum der &amp;ersten Rate</translation>
    </message>
    <message>
        <source>More &amp;loan terms</source>
        <translation>&amp;Weitere Darlehensbedingungen</translation>
    </message>
    <message>
        <source>Rate changes, interest-only payments and the term until renewal</source>
        <translation>Zinsänderungen, tilgungsfreie Raten und die Zinsbindung</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>Ab Rate oder Datum</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Neuer Zinssatz (%)</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>From a payment number (2 or later), or from a date when the first payment&apos;s date is given, the annual rate is the new one</source>
        <translation>Ab einer Ratennummer (2 oder später) oder, wenn das Datum der ersten Rate angegeben ist, ab einem Datum gilt der neue Jahreszins</translation>
    </message>
    <message>
        <source>Ra&amp;te changes:</source>
        <translation>Zi&amp;nsänderungen:</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>a rate change</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>a rate change</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Keep the payment when the rate changes</source>
        <translation>Rate &amp;bei Zinsänderung beibehalten</translation>
    </message>
    <message>
        <source>&amp;Interest-only payments</source>
        <translation>&amp;Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>The first payments pay only the interest; empty for none</source>
        <translation>Die ersten Raten zahlen nur die Zinsen; leer für keine</translation>
    </message>
    <message>
        <source>Term &amp;until renewal (months)</source>
        <translation>Zinsbindung (&amp;Monate)</translation>
    </message>
    <message>
        <source>The contract term, such as 60 for five years: the comparison shows the balance owed at its end; empty for none</source>
        <translation>Die Zinsbindung, etwa 60 für fünf Jahre: Der Vergleich zeigt die Restschuld an ihrem Ende; leer für keine</translation>
    </message>
    <message>
        <source>%1: there is no month %2; months go from 01 to 12</source>
        <translation>%1: Einen Monat %2 gibt es nicht; die Monate gehen von 01 bis 12</translation>
    </message>
    <message>
        <source>%1: there is no year 0000</source>
        <translation>%1: Ein Jahr 0000 gibt es nicht</translation>
    </message>
    <message>
        <source>%1: that day does not exist in %2-%3</source>
        <comment>%2-%3: the year and the month</comment>
        <translation>%1: Diesen Tag gibt es im Monat %2-%3 nicht</translation>
    </message>
    <message>
        <source>A rate change from a date needs the first payment&apos;s date</source>
        <translation>Eine Zinsänderung ab einem Datum braucht das Datum der ersten Rate</translation>
    </message>
    <message>
        <source>%1 is not a date (YYYY-MM or YYYY-MM-DD)</source>
        <translation>%1 ist kein Datum (JJJJ-MM oder JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>A rate change from a date starts after the first payment</source>
        <translation>Eine Zinsänderung ab einem Datum muss nach der ersten Rate liegen</translation>
    </message>
    <message>
        <source>On: the payment stays; a fall in the rate shortens the loan, a rise keeps its term and leaves a balloon at the end. Off: the payment is worked out afresh for the payments left</source>
        <translation>Ein: Die Rate bleibt; ein sinkender Zins verkürzt das Darlehen, ein steigender behält die Laufzeit und hinterlässt am Ende eine Schlussrate. Aus: Die Rate wird für die restlichen Raten neu berechnet</translation>
    </message>
    <message>
        <source>Roun&amp;ding</source>
        <translation>R&amp;undung</translation>
    </message>
    <message>
        <source>Half up and half to even work in exact decimal cents; as the mortgage report keeps its binary rounding, to the cent as MORTGAGE.TXT</source>
        <translation>Kaufmännisch und zur geraden Zahl rechnen in exakten Dezimal-Cent; wie im Hypothekenbericht behält die binäre Rundung, auf den Cent wie MORTGAGE.TXT</translation>
    </message>
    <message>
        <source>Half up</source>
        <translation>Kaufmännisch</translation>
    </message>
    <message>
        <source>Half to even</source>
        <translation>Zur geraden Zahl</translation>
    </message>
    <message>
        <source>As the mortgage report</source>
        <translation>Wie im Hypothekenbericht</translation>
    </message>
    <message>
        <source>Payment rounded up to the &amp;cent</source>
        <translation>Rate auf den Cent &amp;aufgerundet</translation>
    </message>
    <message>
        <source>Every computed payment is rounded up to the next cent; the last payment is then smaller</source>
        <translation>Jede berechnete Rate wird auf den nächsten Cent aufgerundet; die letzte Rate ist dann kleiner</translation>
    </message>
    <message>
        <source>Interest &amp;by</source>
        <translation>Zin&amp;sen nach</translation>
    </message>
    <message>
        <source>Interest by the day from the day the money is paid out needs the first payment&apos;s date with its day</source>
        <translation>Zinsen nach Tagen ab dem Auszahlungstag brauchen das Datum der ersten Rate mit Tag</translation>
    </message>
    <message>
        <source>Payment period</source>
        <translation>Ratenperiode</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>act/365</translation>
    </message>
    <message>
        <source>Actual/360</source>
        <translation>act/360</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>act/act</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>The day interest starts; empty for one period before the first payment</source>
        <translation>Der Tag, ab dem Zinsen laufen; leer für eine Periode vor der ersten Rate</translation>
    </message>
    <message>
        <source>Money &amp;paid out on</source>
        <translation>Aus&amp;zahlungstag</translation>
    </message>
    <message>
        <source>&amp;Repayment</source>
        <translation>T&amp;ilgung</translation>
    </message>
    <message>
        <source>Equal payments (an annuity), the same principal each payment, or the payment fixed by the initial repayment rate</source>
        <translation>Gleiche Raten (Annuität), gleiche Tilgung je Rate oder die Rate aus der anfänglichen Tilgung</translation>
    </message>
    <message>
        <source>Equal payments</source>
        <translation>Annuitätentilgung</translation>
    </message>
    <message>
        <source>Equal principal</source>
        <translation>Ratentilgung</translation>
    </message>
    <message>
        <source>Payment from the initial repayment rate</source>
        <translation>Rate aus der anfänglichen Tilgung</translation>
    </message>
    <message>
        <source>The initial repayment rate in percent a year: the payment is the principal times (rate + it) % over the payments a year</source>
        <translation>Die anfängliche Tilgung in Prozent im Jahr: Die Rate ist der Darlehensbetrag mal (Sollzins + sie) % durch die Raten im Jahr</translation>
    </message>
    <message>
        <source>Initial repa&amp;yment (%)</source>
        <translation>Anf&amp;ängliche Tilgung (%)</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlanExtraPanel</name>
    <message>
        <source>Paying more</source>
        <translation>Mehr tilgen</translation>
    </message>
    <message>
        <source>&amp;Extra with each payment</source>
        <translation>Zusätz&amp;liche Tilgung je Rate</translation>
    </message>
    <message>
        <source>Paid on top of every regular payment; empty for none</source>
        <translation>Wird zu jeder regelmäßigen Rate dazugezahlt; leer für keine</translation>
    </message>
    <message>
        <source>E&amp;xtra from payment number</source>
        <translation>Zu&amp;sätzlich ab Rate Nr.</translation>
    </message>
    <message>
        <source>The first payment that carries the extra; empty for the first</source>
        <translation>Die erste Rate mit der zusätzlichen Tilgung; leer für die erste</translation>
    </message>
    <message>
        <source>Extra until payment num&amp;ber</source>
        <translation>Zusätzl&amp;ich bis Rate Nr.</translation>
    </message>
    <message>
        <source>The last payment that carries the extra; empty for every payment to the end</source>
        <translation>Die letzte Rate mit der zusätzlichen Tilgung; leer für alle Raten bis zum Ende</translation>
    </message>
    <message>
        <source>Payment number</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Every year</source>
        <comment>a lump sum paid again every year</comment>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Amounts paid with a payment; several in one payment add up. Every year: paid again a year later, and so on, such as a yearly bonus</source>
        <translation>Beträge, die mit einer Rate gezahlt werden; mehrere bei derselben Rate werden addiert. Jährlich: ein Jahr später erneut gezahlt und so fort, etwa ein jährlicher Bonus</translation>
    </message>
    <message>
        <source>Lump sums:</source>
        <translation>Sondertilgungen:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>a lump sum</comment>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <comment>a lump sum</comment>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>Re&amp;cast after each lump sum</source>
        <translation>Rate nach jeder Sondertilgung ne&amp;u berechnen</translation>
    </message>
    <message>
        <source>After a lump sum the regular payment is worked out afresh for the payments left: the term stays, the payment falls</source>
        <translation>Nach einer Sondertilgung wird die regelmäßige Rate für die restlichen Raten neu berechnet: Die Laufzeit bleibt, die Rate sinkt</translation>
    </message>
    <message>
        <source>After the last payment (%1): not paid</source>
        <translation>Nach der letzten Rate (%1): wird nicht gezahlt</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlanScheduleView</name>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Show &amp;yearly subtotals</source>
        <translation>&amp;Jährliche Zwischensummen anzeigen</translation>
    </message>
    <message>
        <source>Sche&amp;dule</source>
        <translation>Tilgungs&amp;plan</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlanTableModel</name>
    <message>
        <source>Payment</source>
        <comment>schedule column: the number of the payment</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>schedule column</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <comment>schedule column</comment>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>schedule column: the extra payment</comment>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>schedule column</comment>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>schedule column: the principal part of the payment</comment>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>schedule column</comment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest to date</source>
        <comment>schedule column</comment>
        <translation>Zinsen bisher</translation>
    </message>
    <message>
        <source>Principal to date</source>
        <comment>schedule column</comment>
        <translation>Tilgung bisher</translation>
    </message>
    <message>
        <source>Year %1</source>
        <comment>a calendar year&apos;s subtotal</comment>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Loan year %1</source>
        <comment>the subtotal of the loan&apos;s nth year</comment>
        <translation>%1. Jahr</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>the schedule&apos;s row of totals</comment>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlannerDocument</name>
    <message>
        <source>Untitled</source>
        <comment>the name of a plan never saved</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Duplicate as New Scenario</source>
        <translation>&amp;Als neues Szenario duplizieren</translation>
    </message>
    <message>
        <source>Co&amp;mpare Plans...</source>
        <translation>Pläne ver&amp;gleichen...</translation>
    </message>
    <message>
        <source>No recent plans</source>
        <translation>Keine zuletzt geöffneten Pläne</translation>
    </message>
    <message>
        <source>%1[*] - Loan Planner</source>
        <extracomment>%1 is the plan&apos;s name; [*] is where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] - Darlehensplaner</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <comment>the name of a duplicated plan</comment>
        <translation>Kopie von %1</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PlannerWindow</name>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, durch Kommas getrennt (*.csv)</translation>
    </message>
    <message>
        <source>CSV for a decimal comma, semicolon-separated (*.csv)</source>
        <translation>CSV für das Dezimalkomma, durch Semikolons getrennt (*.csv)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Loan Planner</source>
        <translation>Darlehensplaner</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest and principal paid each year</source>
        <translation>Zinsen und Tilgung je Jahr</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>Druckv&amp;orschau...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <comment>button</comment>
        <translation>Druc&amp;ken...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>button</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on the loan planner (%1)</source>
        <translation>Hilfe zum Darlehensplaner (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <comment>menu item</comment>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>menu item</comment>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Yearly Subtotals</source>
        <translation>&amp;Jährliche Zwischensummen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Loan Planner &amp;Help</source>
        <translation>&amp;Hilfe zum Darlehensplaner</translation>
    </message>
    <message>
        <source>Type the loan&apos;s entries to see the plan.</source>
        <translation>Geben Sie die Daten des Darlehens ein, um den Plan zu sehen.</translation>
    </message>
    <message>
        <source>The figures shown are those of the last entries that worked.</source>
        <translation>Die angezeigten Zahlen stammen von den letzten gültigen Eingaben.</translation>
    </message>
    <message>
        <source>Loan plan</source>
        <comment>the name of the print job</comment>
        <translation>Darlehensplan</translation>
    </message>
    <message>
        <source>Printing the loan plan...</source>
        <translation>Darlehensplan wird gedruckt...</translation>
    </message>
    <message>
        <source>Print Preview - Loan Planner</source>
        <translation>Druckvorschau - Darlehensplaner</translation>
    </message>
    <message>
        <source>Working out the plan...</source>
        <translation>Plan wird berechnet...</translation>
    </message>
    <message>
        <source>Reconcile with Statement</source>
        <translation>Mit Kontoauszug abgleichen</translation>
    </message>
    <message>
        <source>Correct the marked entry first: the statement is laid beside the plan of the entries.</source>
        <translation>Berichtigen Sie zuerst die markierte Eingabe: Der Kontoauszug wird neben den Plan der Eingaben gelegt.</translation>
    </message>
    <message>
        <source>Reconcile with S&amp;tatement...</source>
        <translation>Mit Kontoauszug a&amp;bgleichen...</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::PrinterTextStream</name>
    <message>
        <source>no printer or output file is chosen</source>
        <translation>kein Drucker und keine Ausgabedatei gewählt</translation>
    </message>
    <message>
        <source>cannot start the print job on %1</source>
        <extracomment>%1 is where the job prints to: &quot;the file ...&quot; or &quot;the printer ...&quot;.</extracomment>
        <translation>Druckauftrag kann nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>cannot write to %1</source>
        <extracomment>%1 is where the job prints to: &quot;the file ...&quot; or &quot;the printer ...&quot;.</extracomment>
        <translation>Schreiben nicht möglich (%1)</translation>
    </message>
    <message>
        <source>cannot start a new page on %1</source>
        <extracomment>%1 is where the job prints to: &quot;the file ...&quot; or &quot;the printer ...&quot;.</extracomment>
        <translation>neue Seite kann nicht begonnen werden (%1)</translation>
    </message>
    <message>
        <source>cannot finish the print job on %1</source>
        <extracomment>%1 is where the job prints to: &quot;the file ...&quot; or &quot;the printer ...&quot;.</extracomment>
        <translation>Druckauftrag kann nicht abgeschlossen werden (%1)</translation>
    </message>
    <message>
        <source>the print job is not open</source>
        <translation>Druckauftrag ist nicht geöffnet</translation>
    </message>
    <message>
        <source>I/O error while printing: %1</source>
        <extracomment>%1 says what failed, such as &quot;cannot write to the file ...&quot;.</extracomment>
        <translation>E/A-Fehler beim Drucken: %1</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot;</source>
        <extracomment>Where the job prints to, put into the failure messages as their %1.</extracomment>
        <translation>Datei „%1“</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <extracomment>Where the job prints to, put into the failure messages as their %1.</extracomment>
        <translation>Drucker „%1“</translation>
    </message>
    <message>
        <source>the printer</source>
        <extracomment>Where the job prints to, put into the failure messages as their %1.</extracomment>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::ReconcileDialog</name>
    <message>
        <source>Reconcile with Statement</source>
        <translation>Mit Kontoauszug abgleichen</translation>
    </message>
    <message>
        <source>Statements (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Kontoauszüge (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Order of Day and Month</source>
        <translation>Reihenfolge von Tag und Monat</translation>
    </message>
    <message>
        <source>Dates like %1 could be day/month or month/day. How does the statement write them?</source>
        <translation>Daten wie %1 können Tag/Monat oder Monat/Tag sein. Wie schreibt der Kontoauszug sie?</translation>
    </message>
    <message>
        <source>&amp;Day/month</source>
        <translation>&amp;Tag/Monat</translation>
    </message>
    <message>
        <source>&amp;Month/day</source>
        <translation>&amp;Monat/Tag</translation>
    </message>
    <message>
        <source>Statement beside the plan</source>
        <translation>Kontoauszug neben dem Plan</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>%1 marks a figure that differs from the plan&apos;s, shown in brackets.</source>
        <translation>%1 kennzeichnet einen Betrag, der von dem des Plans abweicht; dieser steht in Klammern.</translation>
    </message>
    <message>
        <source>&amp;Terms that match every row:</source>
        <translation>&amp;Bedingungen, die zu jeder Zeile passen:</translation>
    </message>
    <message>
        <source>Terms that match every row</source>
        <translation>Bedingungen, die zu jeder Zeile passen</translation>
    </message>
    <message>
        <source>How the statement was &amp;read:</source>
        <translation>So wurde der Auszug &amp;gelesen:</translation>
    </message>
    <message>
        <source>How the statement was read</source>
        <translation>So wurde der Auszug gelesen</translation>
    </message>
    <message>
        <source>&amp;Open Statement...</source>
        <translation>Kontoauszug ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Use These Terms</source>
        <translation>Diese Bedingungen ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Reconcile with Statement - %1</source>
        <translation>Mit Kontoauszug abgleichen - %1</translation>
    </message>
    <message>
        <source>Statement rows: %1</source>
        <translation>Zeilen des Kontoauszugs: %1</translation>
    </message>
    <message>
        <source>Matching rows with the plan&apos;s terms: %1 of %2</source>
        <translation>Übereinstimmende Zeilen mit den Bedingungen des Plans: %1 von %2</translation>
    </message>
    <message>
        <source>First difference: %1</source>
        <translation>Erste Abweichung: %1</translation>
    </message>
    <message>
        <source>No terms match every row; closest: %1 (rows 1 to %2)</source>
        <translation>Keine Bedingungen passen zu jeder Zeile; am nächsten: %1 (Zeilen 1 bis %2)</translation>
    </message>
    <message>
        <source>No terms match every row</source>
        <translation>Keine Bedingungen passen zu jeder Zeile</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Differs from the plan, which has %1</source>
        <translation>Weicht vom Plan ab, der %1 hat</translation>
    </message>
    <message>
        <source>The plan has %1</source>
        <translation>Der Plan hat %1</translation>
    </message>
    <message>
        <source>The planner cannot use these terms yet.</source>
        <translation>Der Planer kann diese Bedingungen noch nicht übernehmen.</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::ReportFileLines</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text ist zu groß für die Berichtsansicht</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::ReportLineView</name>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Payment number</source>
        <translation>Nummer der Rate</translation>
    </message>
    <message>
        <source>Year of the loan</source>
        <translation>Jahr des Darlehens</translation>
    </message>
    <message>
        <source>&amp;Go to:</source>
        <translation>&amp;Gehe zu:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nummer:</translation>
    </message>
    <message>
        <source>Years 1 to %1</source>
        <translation>Jahre 1 bis %1</translation>
    </message>
    <message>
        <source>Payments 1 to %1</source>
        <translation>Raten 1 bis %1</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::ReportPagePlan</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::ReportPrinting</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Der Bericht wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>tarvello::ui::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The help topics are in English.</source>
        <extracomment>Shown in the About box when the window is translated but the help topics are not (the help has no topics in your language).</extracomment>
        <translation>Die Hilfethemen sind auf Englisch.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Zurücksetzen</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Messages</name>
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
        <translation>Ungültige Sondertilgung</translation>
    </message>
    <message>
        <source>Invalid First Period of the Extra Payment</source>
        <translation>Ungültige erste Periode der Sondertilgung</translation>
    </message>
    <message>
        <source>The last payment with the extra comes before its first</source>
        <translation>Die letzte Rate mit Sondertilgung liegt vor der ersten</translation>
    </message>
    <message>
        <source>Invalid Period of Lump Sum</source>
        <translation>Ungültige Periode der Einmalzahlung</translation>
    </message>
    <message>
        <source>Invalid Lump Sum</source>
        <translation>Ungültige Einmalzahlung</translation>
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
        <translation>Sondertilgung und Einmalzahlungen ergeben zusammen mehr als 10.000.000.000.000</translation>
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
</context>
</TS>

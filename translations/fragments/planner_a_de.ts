<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Reguläre Rate</translation>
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
        <translation>Ohne Plan</translation>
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
        <translation>Die Einmalzahlung von %1 mit Rate %2 liegt nach der letzten Rate (%3) und wird nicht gezahlt.</translation>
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
        <translation>, erste Rate %1</translation>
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
        <translation>Einmalzahlungen: %1.</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 ab Rate %2</translation>
    </message>
    <message>
        <source>Every year: %1.</source>
        <translation>Jedes Jahr: %1.</translation>
    </message>
    <message>
        <source>The payment is worked out afresh after each lump sum.</source>
        <translation>Die Rate wird nach jeder Einmalzahlung neu berechnet.</translation>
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
        <translation>&amp;Erste Rate</translation>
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
        <source>On: the payment stays and the term moves (or a balloon is left at the end). Off: the payment is worked out afresh for the payments left</source>
        <translation>Ein: Die Rate bleibt, und die Laufzeit ändert sich (oder am Ende bleibt eine Schlussrate). Aus: Die Rate wird für die restlichen Raten neu berechnet</translation>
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
</context>
<context>
    <name>tarvello::ui::PlanExtraPanel</name>
    <message>
        <source>Paying more</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>&amp;Extra with each payment</source>
        <translation>Zusätz&amp;liche Tilgung je Rate</translation>
    </message>
    <message>
        <source>Paid on top of every regular payment; empty for none</source>
        <translation>Wird zu jeder regulären Rate dazugezahlt; leer für keine</translation>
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
        <translation>Einmalzahlungen</translation>
    </message>
    <message>
        <source>Amounts paid with a payment; several in one payment add up. Every year: paid again a year later, and so on, such as a yearly bonus</source>
        <translation>Beträge, die mit einer Rate gezahlt werden; mehrere bei derselben Rate werden addiert. Jährlich: ein Jahr später erneut gezahlt und so fort, etwa ein jährlicher Bonus</translation>
    </message>
    <message>
        <source>Lump sums:</source>
        <translation>Einmalzahlungen:</translation>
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
        <translation>Rate nach jeder Einmalzahlung ne&amp;u berechnen</translation>
    </message>
    <message>
        <source>After a lump sum the regular payment is worked out afresh for the payments left: the term stays, the payment falls</source>
        <translation>Nach einer Einmalzahlung wird die reguläre Rate für die restlichen Raten neu berechnet: Die Laufzeit bleibt, die Rate sinkt</translation>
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
        <translation>Rate</translation>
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
</context>
</TS>

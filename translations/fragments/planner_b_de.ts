<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PlanCharts</name>
    <message>
        <source>Balance owed</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Ohne Sondertilgungen</translation>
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
        <source>I/O error while printing: %1</source>
        <translation>E/A-Fehler beim Drucken: %1</translation>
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
        <source>Number of payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>The best number of payments of the plans</source>
        <translation>Der beste Wert für „Anzahl der Raten“ unter den Plänen</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>The best paid off of the plans</source>
        <translation>Der beste Wert für „Tilgungsende“ unter den Plänen</translation>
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
        <source>✓ marks the best value of each line.</source>
        <translation>✓ markiert den besten Wert jeder Zeile.</translation>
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
</context>
<context>
    <name>PlanPrintout</name>
    <message>
        <source>I/O error while printing: %1</source>
        <translation>E/A-Fehler beim Drucken: %1</translation>
    </message>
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
        <source>✓ and bold type mark the best value of each line.</source>
        <translation>✓ und Fettdruck markieren den besten Wert jeder Zeile.</translation>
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
        <translation>Geben Sie das Datum ein, bis zu dem das Darlehen getilgt sein soll (JJJJ-MM oder JJJJ-MM-TT), um die nötige Sondertilgung zu sehen.</translation>
    </message>
    <message>
        <source>Type the number of payments to be free of the loan in, to see the extra it takes.</source>
        <translation>Geben Sie die Anzahl der Raten ein, in denen das Darlehen getilgt sein soll, um die nötige Sondertilgung zu sehen.</translation>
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
        <translation>Die erste Rate liegt nach %1: Keine Sondertilgung kann das Darlehen bis dahin tilgen.</translation>
    </message>
    <message>
        <source>Type the number of payments as a whole number, 1 or more.</source>
        <translation>Geben Sie die Anzahl der Raten als ganze Zahl ein, 1 oder mehr.</translation>
    </message>
    <message>
        <source>No extra is needed: without one the loan is paid off %1.</source>
        <extracomment>%1 is the goal: &quot;within 12 payments&quot; or &quot;by 2030-06&quot;</extracomment>
        <translation>Keine Sondertilgung nötig: Auch ohne ist das Darlehen %1 getilgt.</translation>
    </message>
    <message>
        <source>No extra can pay the loan off %1: the extra starts with payment %2, after payment %3.</source>
        <translation>Keine Sondertilgung kann das Darlehen %1 tilgen: Die Sondertilgung beginnt mit Rate %2, nach Rate %3.</translation>
    </message>
    <message>
        <source>No extra payment pays the loan off %1.</source>
        <translation>Keine Sondertilgung tilgt das Darlehen %1.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment from payment %3 to payment %4.</source>
        <translation>Nötige Sondertilgung für die Tilgung %1: %2 je Rate von Rate %3 bis Rate %4.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment from payment %3.</source>
        <translation>Nötige Sondertilgung für die Tilgung %1: %2 je Rate ab Rate %3.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment to payment %3.</source>
        <translation>Nötige Sondertilgung für die Tilgung %1: %2 je Rate bis Rate %3.</translation>
    </message>
    <message>
        <source>Extra needed to pay off %1: %2 with each payment.</source>
        <translation>Nötige Sondertilgung für die Tilgung %1: %2 je Rate.</translation>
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
Restschuld ohne Sondertilgungen: %3</translation>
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
        <translation>Sondertilgung: %1</translation>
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
</TS>

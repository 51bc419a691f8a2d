<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <extracomment>Shown above every help topic, only when its translation differs from the English text. Where the help topics are translated into your language, give the English text unchanged as the translation.</extracomment>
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
        <translation>Ein-/Ausgabefehler beim Drucken: %1</translation>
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
        <extracomment>Shown in the About box, only when its translation differs from the English text. Where the help topics are translated into your language, give the English text unchanged as the translation.</extracomment>
        <translation>Die Hilfethemen sind auf Englisch.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

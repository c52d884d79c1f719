<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Sonvik2</source>
        <translation>Über Sonvik2</translation>
    </message>
    <message>
        <source>Sonvik2N Version 1.5 Build 118</source>
        <translation>Sonvik2N Version 1.5 Build 118</translation>
    </message>
    <message>
        <source>Channel database editor for digital satellite receivers</source>
        <translation>Editor für die Kanaldatenbank digitaler Satellitenreceiver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BulkEditCommands</name>
    <message>
        <source>No database is loaded: there are no names to replace.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt keine Namen zum Ersetzen.</translation>
    </message>
    <message numerus="yes">
        <source>%n names replaced.</source>
        <translation>
            <numerusform>%n Name ersetzt.</numerusform>
            <numerusform>%n Namen ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No database is loaded: there are no programs to import into.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt keine Programme, in die importiert werden kann.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>The CSV file cannot be imported.</source>
        <translation>Die CSV-Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing.</source>
        <translation>Die CSV-Datei ändert nichts.</translation>
    </message>
    <message numerus="yes">
        <source>%n programs read from %1.</source>
        <translation>
            <numerusform>%n Programm aus %1 gelesen.</numerusform>
            <numerusform>%n Programme aus %1 gelesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelPage</name>
    <message>
        <source>Group/Channel</source>
        <translation>Gruppe/Kanal</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>TV/Radio</translation>
    </message>
    <message>
        <source>- &gt;</source>
        <translation>- &gt;</translation>
    </message>
    <message>
        <source>Favorite Group</source>
        <translation>Favoritengruppe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Altersgrenze</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Rows whose name contains the text stay; Esc clears it.</source>
        <translation>Zeilen, deren Name den Text enthält, bleiben; Esc leert das Feld.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>The file cannot be compared.</source>
        <translation>Die Datei kann nicht verglichen werden.</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Changes Since Saved</source>
        <translation>Änderungen seit dem Speichern</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Name, field or list</source>
        <translation>Name, Feld oder Liste</translation>
    </message>
    <message>
        <source>Find among the differences</source>
        <translation>In den Unterschieden suchen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Double-click an item of the open document to select it in its page.</source>
        <translation>Doppelklicken Sie auf ein Element des geöffneten Dokuments, um es auf seiner Seite auszuwählen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConvertModelDialog</name>
    <message>
        <source>Convert To Model</source>
        <translation>In Modell umwandeln</translation>
    </message>
    <message>
        <source>Convert the database to the receiver model:</source>
        <translation>Die Datenbank in dieses Receivermodell umwandeln:</translation>
    </message>
    <message>
        <source>Receiver models</source>
        <translation>Receivermodelle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>The converted database is untitled: Save asks for a new file name.</source>
        <translation>Die umgewandelte Datenbank hat keinen Namen: Speichern fragt nach einem neuen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte finden</translation>
    </message>
    <message>
        <source>Duplicate programs</source>
        <translation>Doppelte Programme</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency/Pol.</source>
        <translation>Frequenz/Pol.</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditProgramsDialog</name>
    <message>
        <source>Edit Programs</source>
        <translation>Programme bearbeiten</translation>
    </message>
    <message>
        <source>The changes go into every selected program.</source>
        <translation>Die Änderungen gelten für jedes ausgewählte Programm.</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Altersgrenze</translation>
    </message>
    <message>
        <source>Partly checked or (keep): each program keeps its own value.</source>
        <translation>Teilweise markiert oder (beibehalten): jedes Programm behält seinen eigenen Wert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>No database is loaded: there is nothing to convert.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts umzuwandeln.</translation>
    </message>
    <message>
        <source>Converted to %1.</source>
        <translation>In %1 umgewandelt.</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to reorder.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts zu ordnen.</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Reihenfolge übernehmen aus</translation>
    </message>
    <message>
        <source>The reference list cannot be used.</source>
        <translation>Die Referenzliste kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to export.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Failed to export the programs.</source>
        <translation>Die Programme konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The programs were exported to %1.</source>
        <translation>Die Programme wurden nach %1 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Converted to %1; %n satellite names were cut to %2 bytes.</source>
        <translation>
            <numerusform>In %1 umgewandelt; %n Satellitenname wurde auf %2 Bytes gekürzt.</numerusform>
            <numerusform>In %1 umgewandelt; %n Satellitennamen wurden auf %2 Bytes gekürzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The user&apos;s guide was not found. Sonvik2 looked for it at:
%1

It is installed with Sonvik2; a system set up to leave out documentation does not have it.</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Sonvik2 hat es hier gesucht:
%1

Es wird mit Sonvik2 installiert; ein System, das ohne Dokumentation eingerichtet ist, hat es nicht.</translation>
    </message>
    <message>
        <source>No program to show web pages was found. The user&apos;s guide is %1.</source>
        <translation>Es wurde kein Programm zum Anzeigen von Webseiten gefunden. Das Benutzerhandbuch ist %1.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>No database is loaded: there is nothing to import into.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts, wohin importiert werden könnte.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importieren aus</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import From</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>Satellites to import</source>
        <translation>Zu importierende Satelliten</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Already here</source>
        <translation>Schon vorhanden</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>Add the programs of the file&apos;s favourite groups to the groups of the same name, creating those the document lacks</source>
        <translation>Die Programme der Favoritengruppen der Datei den gleichnamigen Gruppen hinzufügen; fehlende Gruppen werden angelegt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PortSettingDialog</name>
    <message>
        <source>COM port Setting</source>
        <translation>COM-Port-Einstellung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PositionDialog</name>
    <message>
        <source>Move To Position</source>
        <translation>An Position verschieben</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>From 1 to the number of entries.</source>
        <translation>Von 1 bis zur Anzahl der Einträge.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>TV List</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <source>Radio List</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <source>Favourite Group</source>
        <translation>Favoritengruppe</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to print.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>The lists could not be printed: the printer did not start.</source>
        <translation>Die Listen konnten nicht gedruckt werden: Der Drucker startete nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%n Seite gedruckt.</numerusform>
            <numerusform>%n Seiten gedruckt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramInfoDialog</name>
    <message>
        <source>Program Info</source>
        <translation>Programminfo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>Age Limit</source>
        <translation>Altersgrenze</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>TText PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>There is no database to search yet.</source>
        <translation>Es gibt noch keine Datenbank zum Durchsuchen.</translation>
    </message>
    <message>
        <source>No duplicate programs were found.</source>
        <translation>Es wurden keine doppelten Programme gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate programs deleted.</source>
        <translation>
            <numerusform>%n doppeltes Programm gelöscht.</numerusform>
            <numerusform>%n doppelte Programme gelöscht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReceiveDialog</name>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReplaceNamesDialog</name>
    <message>
        <source>Replace in Names</source>
        <translation>In Namen ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Names of</source>
        <translation>Namen von</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Enter the text to find.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SatellitePage</name>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satellit/Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Sat.-Name</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Freq </source>
        <translation>Freq. </translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Sat. Info</source>
        <translation>Sat.-Info</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>LNB Freq. High</source>
        <translation>LNB-Freq. hoch</translation>
    </message>
    <message>
        <source>LNB Freq. Low</source>
        <translation>LNB-Freq. niedrig</translation>
    </message>
    <message>
        <source>Diseqc Port</source>
        <translation>DiSEqC-Port</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <source>Port 2</source>
        <translation>Port 2</translation>
    </message>
    <message>
        <source>Port 3</source>
        <translation>Port 3</translation>
    </message>
    <message>
        <source>Port 4</source>
        <translation>Port 4</translation>
    </message>
    <message>
        <source>22 kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>0/12 V</source>
        <translation>0/12 V</translation>
    </message>
    <message>
        <source>0 V</source>
        <translation>0 V</translation>
    </message>
    <message>
        <source>12 V</source>
        <translation>12 V</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Rows whose name contains the text stay; Esc clears it.</source>
        <translation>Zeilen, deren Name den Text enthält, bleiben; Esc leert das Feld.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Rows whose frequency contains the text stay; Esc clears it.</source>
        <translation>Zeilen, deren Frequenz den Text enthält, bleiben; Esc leert das Feld.</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Ack</source>
        <translation>Ack</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Vergangen</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <source>Code page of names</source>
        <translation>Codepage der Namen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TransponderInfoDialog</name>
    <message>
        <source>Transponder Info.</source>
        <translation>Transponderinfo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency(Mhz)</source>
        <translation>Frequenz (MHz)</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TransponderUpdateDialog</name>
    <message>
        <source>Update Transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
    <message>
        <source>Each satellite takes the list entry shown; click an entry to choose another, or &quot;(none)&quot; to leave the satellite as it is.</source>
        <translation>Jeder Satellit übernimmt den angezeigten Listeneintrag; klicken Sie auf einen Eintrag, um einen anderen zu wählen, oder wählen Sie „(keiner)“, um den Satelliten zu lassen, wie er ist.</translation>
    </message>
    <message>
        <source>Satellites and the list entries they take</source>
        <translation>Satelliten und die Listeneinträge, die sie übernehmen</translation>
    </message>
    <message>
        <source>Remove transponders the list does not have</source>
        <translation>Transponder entfernen, die die Liste nicht enthält</translation>
    </message>
</context>
<context>
    <name>UpdateTranspondersCommand</name>
    <message>
        <source>No database is loaded: there are no transponders to update.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt keine Transponder zu aktualisieren.</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
    <message>
        <source>Transponder Lists (*.xml)</source>
        <translation>Transponderlisten (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The transponder list cannot be used.</source>
        <translation>Die Transponderliste kann nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>sonvik</name>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 holds %2 %3; %4 holds at most %5.</source>
        <translation>%1 enthält %2 %3; %4 fasst höchstens %5.</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Group %1 holds %2 entries; a group of %3 holds at most %4.</source>
        <translation>Gruppe %1 enthält %2 Einträge; eine Gruppe von %3 fasst höchstens %4.</translation>
    </message>
    <message>
        <source>The header announces a body of %1 bytes; an image holds at most %2 bytes.</source>
        <translation>Der Kopf kündigt einen Rumpf von %1 Bytes an; ein Abbild fasst höchstens %2 Bytes.</translation>
    </message>
    <message>
        <source>The image</source>
        <translation>Das Abbild</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to save.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>The image buffer is too small.</source>
        <translation>Der Abbildpuffer ist zu klein.</translation>
    </message>
    <message>
        <source>The database</source>
        <translation>Die Datenbank</translation>
    </message>
    <message>
        <source>model 0x209</source>
        <translation>Modell 0x209</translation>
    </message>
    <message>
        <source>model 0x8209</source>
        <translation>Modell 0x8209</translation>
    </message>
    <message>
        <source>model 0x300005</source>
        <translation>Modell 0x300005</translation>
    </message>
    <message>
        <source>model 0x400005</source>
        <translation>Modell 0x400005</translation>
    </message>
    <message>
        <source>model 5</source>
        <translation>Modell 5</translation>
    </message>
    <message>
        <source>model 0x600005</source>
        <translation>Modell 0x600005</translation>
    </message>
    <message>
        <source>model 0x600009</source>
        <translation>Modell 0x600009</translation>
    </message>
    <message>
        <source>%1 %2; %3 holds at most %4</source>
        <translation>%1 %2; %3 fasst höchstens %4</translation>
    </message>
    <message>
        <source>group %1 holds %2 entries; %3 holds at most %4 per group</source>
        <translation>Gruppe %1 enthält %2 Einträge; %3 fasst höchstens %4 je Gruppe</translation>
    </message>
    <message>
        <source>No database is loaded: there is nothing to convert.</source>
        <translation>Es ist keine Datenbank geladen: Es gibt nichts umzuwandeln.</translation>
    </message>
    <message>
        <source>The database does not fit %1:</source>
        <translation>Die Datenbank passt nicht in %1:</translation>
    </message>
    <message>
        <source>JRxThread Create Fail</source>
        <translation>Empfangs-Thread konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The received database has damaged sections: </source>
        <translation>Die empfangene Datenbank hat beschädigte Abschnitte: </translation>
    </message>
    <message>
        <source>IRD No response: Retry download.</source>
        <translation>Keine Antwort vom Receiver: Übertragung wiederholen.</translation>
    </message>
    <message>
        <source>Download end successfully.</source>
        <translation>Übertragung erfolgreich beendet.</translation>
    </message>
    <message>
        <source>Download Fail.</source>
        <translation>Übertragung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Now Transfering.</source>
        <translation>Übertragung läuft.</translation>
    </message>
    <message>
        <source>Sending connect request</source>
        <translation>Sende Verbindungsanfrage</translation>
    </message>
    <message>
        <source>Waiting connect request ack</source>
        <translation>Warte auf Bestätigung der Verbindungsanfrage</translation>
    </message>
    <message>
        <source>Sending connect request re ack</source>
        <translation>Sende Gegenbestätigung der Verbindung</translation>
    </message>
    <message>
        <source>Waiting header request</source>
        <translation>Warte auf Kopfanfrage</translation>
    </message>
    <message>
        <source>Sending header request</source>
        <translation>Sende Kopfanfrage</translation>
    </message>
    <message>
        <source>Waiting header ACK</source>
        <translation>Warte auf Kopf-ACK</translation>
    </message>
    <message>
        <source>Sending header transfer ACK</source>
        <translation>Sende Kopfübertragungs-ACK</translation>
    </message>
    <message>
        <source>Sending header transfer NACK</source>
        <translation>Sende Kopfübertragungs-NACK</translation>
    </message>
    <message>
        <source>Waiting data request</source>
        <translation>Warte auf Datenanfrage</translation>
    </message>
    <message>
        <source>Sendig data packet</source>
        <translation>Sende Datenpaket</translation>
    </message>
    <message>
        <source>Waiting data ACK</source>
        <translation>Warte auf Daten-ACK</translation>
    </message>
    <message>
        <source>Please wait for saving</source>
        <translation>Bitte warten, der Receiver speichert</translation>
    </message>
    <message>
        <source>Sending data transfer ACK</source>
        <translation>Sende Datenübertragungs-ACK</translation>
    </message>
    <message>
        <source>Sending data transfer NACK</source>
        <translation>Sende Datenübertragungs-NACK</translation>
    </message>
    <message>
        <source>Waiting terminate request</source>
        <translation>Warte auf Abschlussanfrage</translation>
    </message>
    <message>
        <source>Sending success terminate ACK</source>
        <translation>Sende Erfolgsabschluss-ACK</translation>
    </message>
    <message>
        <source>Sending fail terminate ACK</source>
        <translation>Sende Fehlabschluss-ACK</translation>
    </message>
    <message>
        <source>The receiver ended the transfer after %1 of %2 packets; its channel list may be damaged. Send it again.</source>
        <translation>Der Receiver hat die Übertragung nach %1 von %2 Paketen beendet; seine Kanalliste kann beschädigt sein. Senden Sie sie erneut.</translation>
    </message>
    <message>
        <source>JTxThread Create Fail</source>
        <translation>Sende-Thread konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Malloc Error!</source>
        <translation>Speicherfehler!</translation>
    </message>
    <message>
        <source>Convert To Model</source>
        <translation>In Modell umwandeln</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>%1 Open Error!</source>
        <translation>%1: Fehler beim Öffnen!</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 wurde getrennt.</translation>
    </message>
    <message>
        <source>Freq : %1 Mhz, Sym : %2, Polor : %3</source>
        <translation>Freq.: %1 MHz, Sym.: %2, Pol.: %3</translation>
    </message>
    <message>
        <source>The chosen satellite has no transponder. Choose a satellite that has one, or add a transponder first.</source>
        <translation>Der gewählte Satellit hat keinen Transponder. Wählen Sie einen Satelliten mit Transponder oder fügen Sie zuerst einen Transponder hinzu.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Bitte links auswählen</translation>
    </message>
    <message>
        <source>Name exists</source>
        <translation>Name existiert bereits</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>All-programs</source>
        <translation>Alle-Programme</translation>
    </message>
    <message>
        <source>Add Program refused: the program table is full (this model holds at most %1 programs).</source>
        <translation>Programm hinzufügen abgelehnt: Die Programmtabelle ist voll (dieses Modell fasst höchstens %1 Programme).</translation>
    </message>
    <message>
        <source>Add Program refused: the %1 list is full (at most %2 entries).</source>
        <translation>Programm hinzufügen abgelehnt: Die Liste %1 ist voll (höchstens %2 Einträge).</translation>
    </message>
    <message>
        <source>Add Program refused: the database has no TV, Radio and All-programs lists.</source>
        <translation>Programm hinzufügen abgelehnt: Die Datenbank hat keine TV-, Radio- und Alle-Programme-Listen.</translation>
    </message>
    <message>
        <source>The favourite group is full (this model holds at most %1 entries per group).</source>
        <translation>Die Favoritengruppe ist voll (dieses Modell fasst höchstens %1 Einträge je Gruppe).</translation>
    </message>
    <message>
        <source>Add Transponder refused: there is no satellite; add a satellite first.</source>
        <translation>Transponder hinzufügen abgelehnt: Es gibt keinen Satelliten; fügen Sie zuerst einen Satelliten hinzu.</translation>
    </message>
    <message>
        <source>Add Transponder refused: the transponder table is full (this model holds at most %1 transponders).</source>
        <translation>Transponder hinzufügen abgelehnt: Die Transpondertabelle ist voll (dieses Modell fasst höchstens %1 Transponder).</translation>
    </message>
    <message>
        <source>Rename refused: there is no favourite group.</source>
        <translation>Umbenennen abgelehnt: Es gibt keine Favoritengruppe.</translation>
    </message>
    <message>
        <source>UPDATE refused: the selected row no longer shows the program in the Info. group; select the program again.</source>
        <translation>ÜBERNEHMEN abgelehnt: Die gewählte Zeile zeigt nicht mehr das Programm der Info-Gruppe; wählen Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Move refused: the list shows only the rows that match its find field; clear the field (Esc) to move entries among all of them.</source>
        <translation>Verschieben abgelehnt: Die Liste zeigt nur die Zeilen, die zum Suchfeld passen; leeren Sie das Feld (Esc), um Einträge unter allen zu verschieben.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Update Satellite</source>
        <translation>Satellit übernehmen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Add Program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Programm löschen</translation>
    </message>
    <message>
        <source>Update Program</source>
        <translation>Programm übernehmen</translation>
    </message>
    <message>
        <source>Remove From Group</source>
        <translation>Aus Gruppe entfernen</translation>
    </message>
    <message>
        <source>Copy To Group</source>
        <translation>In Gruppe kopieren</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Move Entry</source>
        <translation>Eintrag verschieben</translation>
    </message>
    <message>
        <source>Move Entries</source>
        <translation>Einträge verschieben</translation>
    </message>
    <message>
        <source>Sort List</source>
        <translation>Liste sortieren</translation>
    </message>
    <message>
        <source>Delete Programs</source>
        <translation>Programme löschen</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Doppelte löschen</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>a transponder could not be updated</source>
        <translation>ein Transponder konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>a transponder could not be deleted</source>
        <translation>ein Transponder konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>a transponder could not be added</source>
        <translation>ein Transponder konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>%1 updated, %2 unchanged, %3 added</source>
        <translation>%1 aktualisiert, %2 unverändert, %3 hinzugefügt</translation>
    </message>
    <message>
        <source>, %1 kept</source>
        <translation>, %1 behalten</translation>
    </message>
    <message>
        <source>no position in the name</source>
        <translation>keine Position im Namen</translation>
    </message>
    <message>
        <source>no &lt;sat&gt; at %1</source>
        <translation>kein &lt;sat&gt; bei %1</translation>
    </message>
    <message>
        <source>no transponder in common; choose by hand</source>
        <translation>kein gemeinsamer Transponder; von Hand wählen</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (%1)</source>
        <translation>die Datei ist kein wohlgeformtes XML (%1)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>das Wurzelelement ist &lt;%1&gt;, nicht &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; without a numeric position</source>
        <translation>&lt;sat&gt; ohne numerische Position</translation>
    </message>
    <message>
        <source>&lt;sat&gt; position %1 is beyond a full circle (at most %2 tenths either way)</source>
        <translation>&lt;sat&gt;-Position %1 liegt jenseits eines Vollkreises (höchstens %2 Zehntelgrad in jede Richtung)</translation>
    </message>
    <message>
        <source>The XML parser cannot start.</source>
        <translation>Der XML-Parser kann nicht starten.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>List entry</source>
        <translation>Listeneintrag</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Update Transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n programs placed by the reference list</source>
        <translation>
            <numerusform>%1 von %n Programm nach der Referenzliste eingeordnet</numerusform>
            <numerusform>%1 von %n Programmen nach der Referenzliste eingeordnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Bitte geben Sie höchstens %n Zeichen ein.</numerusform>
            <numerusform>Bitte geben Sie höchstens %n Zeichen ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>group slot %1: no entry %2: the group holds no entries</source>
        <translation>Gruppenplatz %1: kein Eintrag %2: die Gruppe enthält keine Einträge</translation>
    </message>
    <message>
        <source>group slot %1: no entry %2: the group holds 1 entry (0 to 0)</source>
        <translation>Gruppenplatz %1: kein Eintrag %2: die Gruppe enthält 1 Eintrag (0 bis 0)</translation>
    </message>
    <message>
        <source>group slot %1: no entry %2: the group holds %3 entries (0 to %4)</source>
        <translation>Gruppenplatz %1: kein Eintrag %2: die Gruppe enthält %3 Einträge (0 bis %4)</translation>
    </message>
    <message>
        <source>group slot %1: TO must be 0 to %2 (the count moves to the end), not %3</source>
        <translation>Gruppenplatz %1: TO muss 0 bis %2 sein (die Anzahl heißt: ans Ende), nicht %3</translation>
    </message>
    <message>
        <source>a move by %1 places: entries move by -1 or 1</source>
        <translation>eine Verschiebung um %1 Plätze: Einträge verschieben sich um -1 oder 1</translation>
    </message>
    <message>
        <source>the database already holds %1 %2; %3 holds at most %4</source>
        <translation>die Datenbank enthält schon %1 %2; %3 fasst höchstens %4</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>group slot</source>
        <translation>Gruppenplatz</translation>
    </message>
    <message>
        <source>group slots</source>
        <translation>Gruppenplätze</translation>
    </message>
    <message>
        <source>no %1 %2: the database holds no %3</source>
        <translation>kein %1 %2: die Datenbank enthält keine %3</translation>
    </message>
    <message>
        <source>no %1 %2: the database holds 1 %1 (0 to 0)</source>
        <translation>kein %1 %2: die Datenbank enthält 1 %1 (0 bis 0)</translation>
    </message>
    <message>
        <source>no %1 %2: the database holds %3 %4 (0 to %5)</source>
        <translation>kein %1 %2: die Datenbank enthält %3 %4 (0 bis %5)</translation>
    </message>
    <message>
        <source>the type must be 0 (UNKNOWN), 1 (TV) or 2 (RADIO), not %1</source>
        <translation>der Typ muss 0 (UNKNOWN), 1 (TV) oder 2 (RADIO) sein, nicht %1</translation>
    </message>
    <message>
        <source>The satellite name &quot;%1&quot; cannot be stored: %2 reads its character &quot;%3&quot;, which begins with the byte 0xBA, as the degree sign.</source>
        <translation>Der Satellitenname „%1“ kann nicht gespeichert werden: %2 liest sein Zeichen „%3“, das mit dem Byte 0xBA beginnt, als Gradzeichen.</translation>
    </message>
    <message>
        <source>satellite %1, &quot;%2&quot;: %3 reads its character &quot;%4&quot;, which begins with the byte 0xBA, as the degree sign</source>
        <translation>Satellit %1, „%2“: %3 liest sein Zeichen „%4“, das mit dem Byte 0xBA beginnt, als Gradzeichen</translation>
    </message>
    <message>
        <source>The update failed: %1 (%2).</source>
        <translation>Die Aktualisierung ist fehlgeschlagen: %1 (%2).</translation>
    </message>
    <message>
        <source>The update failed: the database changed since it was planned.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen: Die Datenbank hat sich seit der Planung geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>Read %1, %2 (%3 skipped, %4)</source>
        <extracomment>%1 is &quot;3 satellites&quot;, %2 &quot;120 transponders&quot;, %4 &quot;1 duplicates dropped&quot;.</extracomment>
        <translation>%1, %2 gelesen (%3 übersprungen, %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n Satelliten</numerusform>
            <numerusform>%n Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates dropped</source>
        <translation>
            <numerusform>%n Duplikat verworfen</numerusform>
            <numerusform>%n Duplikate verworfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %1 removed (%n programs)</source>
        <translation>
            <numerusform>, %1 entfernt (%n Programm)</numerusform>
            <numerusform>, %1 entfernt (%n Programme)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n programs)</source>
        <translation>
            <numerusform>%1 (%n Programm)</numerusform>
            <numerusform>%1 (%n Programme)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n satellites updated: %2 updated, %3 unchanged, %4 added, %5 kept, %6 removed.</source>
        <extracomment>%2 is &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>%1 von %n Satelliten aktualisiert: %2 aktualisiert, %3 unverändert, %4 hinzugefügt, %5 behalten, %6 entfernt.</numerusform>
            <numerusform>%1 von %n Satelliten aktualisiert: %2 aktualisiert, %3 unverändert, %4 hinzugefügt, %5 behalten, %6 entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Afterwards %n transponders (this model holds at most %1).</source>
        <translation>
            <numerusform>Danach %n Transponder (dieses Modell fasst höchstens %1).</numerusform>
            <numerusform>Danach %n Transponder (dieses Modell fasst höchstens %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%1 with %n programs)</source>
        <extracomment>%1 is &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>(%1 mit %n Programm)</numerusform>
            <numerusform>(%1 mit %n Programmen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites updated: %1 updated, %2 added, %3 removed (%4).</source>
        <extracomment>%1 is &quot;4 transponders&quot;, %4 &quot;9 programs&quot;.</extracomment>
        <translation>
            <numerusform>%n Satellit: %1 aktualisiert, %2 neu, %3 entfernt (%4).</numerusform>
            <numerusform>%n Satelliten: %1 aktualisiert, %2 neu, %3 entfernt (%4).</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>List &quot;%1&quot;</source>
        <translation>Liste „%1“</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; (added)</source>
        <translation>Liste „%1“ (hinzugefügt)</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; (removed)</source>
        <translation>Liste „%1“ (entfernt)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2, service ID %3)</source>
        <translation>„%1“ (%2, Service-ID %3)</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>kein Transponder</translation>
    </message>
    <message>
        <source>Transponder: %1 → %2</source>
        <translation>Transponder: %1 → %2</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 verglichen mit %2</translation>
    </message>
    <message numerus="yes">
        <source>%n programs added</source>
        <translation>
            <numerusform>%n Programm hinzugefügt</numerusform>
            <numerusform>%n Programme hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs removed</source>
        <translation>
            <numerusform>%n Programm entfernt</numerusform>
            <numerusform>%n Programme entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs changed</source>
        <translation>
            <numerusform>%n Programm geändert</numerusform>
            <numerusform>%n Programme geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries moved</source>
        <translation>
            <numerusform>%n Listeneintrag verschoben</numerusform>
            <numerusform>%n Listeneinträge verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites added</source>
        <translation>
            <numerusform>%n Satellit hinzugefügt</numerusform>
            <numerusform>%n Satelliten hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites removed</source>
        <translation>
            <numerusform>%n Satellit entfernt</numerusform>
            <numerusform>%n Satelliten entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites changed</source>
        <translation>
            <numerusform>%n Satellit geändert</numerusform>
            <numerusform>%n Satelliten geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders added</source>
        <translation>
            <numerusform>%n Transponder hinzugefügt</numerusform>
            <numerusform>%n Transponder hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders removed</source>
        <translation>
            <numerusform>%n Transponder entfernt</numerusform>
            <numerusform>%n Transponder entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders changed</source>
        <translation>
            <numerusform>%n Transponder geändert</numerusform>
            <numerusform>%n Transponder geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries added</source>
        <translation>
            <numerusform>%n Listeneintrag hinzugefügt</numerusform>
            <numerusform>%n Listeneinträge hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list entries removed</source>
        <translation>
            <numerusform>%n Listeneintrag entfernt</numerusform>
            <numerusform>%n Listeneinträge entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists added</source>
        <translation>
            <numerusform>%n Liste hinzugefügt</numerusform>
            <numerusform>%n Listen hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists removed</source>
        <translation>
            <numerusform>%n Liste entfernt</numerusform>
            <numerusform>%n Listen entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 entries in list %2; %3 holds at most %4</source>
        <translation>%1 Einträge in Liste %2; %3 fasst höchstens %4</translation>
    </message>
    <message>
        <source>Imported %1 satellites, %2 transponders, %3 programs (%4 already there), %5 group entries; %6 groups created, %7 groups skipped</source>
        <translation>Importiert: %1 Satelliten, %2 Transponder, %3 Programme (%4 schon vorhanden), %5 Gruppeneinträge; %6 Gruppen angelegt, %7 Gruppen übersprungen</translation>
    </message>
    <message>
        <source>Import refused: the database has no TV, Radio and All-programs lists.</source>
        <translation>Import abgelehnt: Die Datenbank hat keine TV-, Radio- und Alle-Programme-Listen.</translation>
    </message>
    <message>
        <source>The import does not fit %1:</source>
        <translation>Der Import passt nicht in %1:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>the new name takes %1 bytes; the field holds %2</source>
        <translation>der neue Name braucht %1 Bytes; das Feld fasst %2</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; holds &quot;%2&quot;, which begins with the byte 0xBA and which %3 reads as the degree sign</source>
        <translation>der neue Name „%1“ enthält „%2“, das mit dem Byte 0xBA beginnt und das %3 als Gradzeichen liest</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; would be the name of group slot %2 too</source>
        <translation>der neue Name „%1“ wäre auch der Name von Gruppenplatz %2</translation>
    </message>
    <message>
        <source>The names cannot be stored; none was changed:</source>
        <translation>Die Namen können nicht gespeichert werden; keiner wurde geändert:</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>the %1 list would hold %2 entries; this model holds at most %3</source>
        <translation>die %1-Liste hätte %2 Einträge; dieses Modell fasst höchstens %3</translation>
    </message>
    <message>
        <source>the database has no %1 list</source>
        <translation>die Datenbank hat keine %1-Liste</translation>
    </message>
    <message>
        <source>slot %1 is no favourite group</source>
        <translation>Platz %1 ist keine Favoritengruppe</translation>
    </message>
    <message>
        <source>the favourite group in slot %1 is full (this model holds at most %2 entries per group)</source>
        <translation>die Favoritengruppe auf Platz %1 ist voll (dieses Modell fasst höchstens %2 Einträge pro Gruppe)</translation>
    </message>
    <message>
        <source>program %1 has a row on line %2 already</source>
        <translation>Programm %1 hat bereits eine Zeile in Zeile %2</translation>
    </message>
    <message>
        <source>the name takes %1 bytes; a program name holds at most %2</source>
        <translation>der Name braucht %1 Bytes; ein Programmname fasst höchstens %2</translation>
    </message>
    <message>
        <source>a value is out of its range</source>
        <translation>ein Wert liegt außerhalb seines Bereichs</translation>
    </message>
    <message>
        <source>The programs cannot be changed; nothing was changed:</source>
        <translation>Die Programme können nicht geändert werden; nichts wurde geändert:</translation>
    </message>
    <message>
        <source>Unknown encoding &quot;%1&quot;.</source>
        <translation>Unbekannte Kodierung „%1“.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be written in %2.</source>
        <translation>Der Text „%1“ kann nicht in %2 geschrieben werden.</translation>
    </message>
    <message>
        <source>Unknown code page &quot;%1&quot;.</source>
        <translation>Unbekannte Codepage „%1“.</translation>
    </message>
    <message>
        <source>program %1 &quot;%2&quot;: %3</source>
        <translation>Programm %1 „%2“: %3</translation>
    </message>
    <message>
        <source>satellite %1 &quot;%2&quot;: %3</source>
        <translation>Satellit %1 „%2“: %3</translation>
    </message>
    <message>
        <source>group slot %1 &quot;%2&quot;: %3</source>
        <translation>Gruppenplatz %1 „%2“: %3</translation>
    </message>
    <message>
        <source>Replace refused: Find is empty.</source>
        <translation>Ersetzen abgelehnt: Das Suchfeld ist leer.</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; holds a control character</source>
        <translation>der neue Name „%1“ enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the new name &quot;%1&quot; cannot be written in %2</source>
        <translation>der neue Name „%1“ kann nicht in %2 geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>Replace refused: no name was changed, as %n of them cannot take the replacement:</source>
        <translation>
            <numerusform>Ersetzen abgelehnt: Kein Name wurde geändert, da %n Name die Ersetzung nicht aufnehmen kann:</numerusform>
            <numerusform>Ersetzen abgelehnt: Kein Name wurde geändert, da %n Namen die Ersetzung nicht aufnehmen können:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>und %n weiterer.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>eine Zelle in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>the quoting is broken: a cell holding a quote must be quoted as a whole, its quotes doubled</source>
        <translation>die Anführungszeichen stimmen nicht: eine Zelle mit einem Anführungszeichen muss als Ganzes in Anführungszeichen stehen, ihre Anführungszeichen verdoppelt</translation>
    </message>
    <message>
        <source>unknown column %1 (the columns are %2)</source>
        <translation>unbekannte Spalte %1 (die Spalten sind %2)</translation>
    </message>
    <message>
        <source>the column %1 is named twice</source>
        <translation>die Spalte %1 ist zweimal genannt</translation>
    </message>
    <message>
        <source>the column &quot;index&quot; is missing</source>
        <translation>die Spalte „index“ fehlt</translation>
    </message>
    <message>
        <source>the row has %1 cells; the header has %2</source>
        <translation>die Zeile hat %1 Zellen; die Kopfzeile hat %2</translation>
    </message>
    <message>
        <source>the index %1 is not a number</source>
        <translation>der Index %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 %2 must be a number from %3 to %4</source>
        <translation>%1 %2 muss eine Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>%1 %2 must be empty or a number from 1 to 65535</source>
        <translation>%1 %2 muss leer oder eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>the name %1 holds a control character</source>
        <translation>der Name %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the name %1 cannot be written in the code page</source>
        <translation>der Name %1 kann nicht in der Codepage geschrieben werden</translation>
    </message>
    <message>
        <source>the name %1 takes %2 bytes; a program name holds at most %3</source>
        <translation>der Name %1 braucht %2 Bytes; ein Programmname fasst höchstens %3</translation>
    </message>
    <message>
        <source>%1 is no favourite group</source>
        <translation>%1 ist keine Favoritengruppe</translation>
    </message>
    <message>
        <source>%1 cannot be changed by a CSV import</source>
        <translation>%1 kann durch einen CSV-Import nicht geändert werden</translation>
    </message>
    <message numerus="yes">
        <source>Import CSV refused: nothing was changed. The file has these problems (%n):</source>
        <translation>
            <numerusform>CSV-Import abgelehnt: nichts wurde geändert. Die Datei hat dieses Problem (%n):</numerusform>
            <numerusform>CSV-Import abgelehnt: nichts wurde geändert. Die Datei hat diese Probleme (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>die Datei hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>(keep)</source>
        <translation>(beibehalten)</translation>
    </message>
    <message>
        <source>Edit Programs refused: select one or more programs in the TV/Radio list or the favourite list first.</source>
        <translation>Programme bearbeiten abgelehnt: Wählen Sie zuerst ein oder mehrere Programme in der TV/Radio-Liste oder der Favoritenliste aus.</translation>
    </message>
    <message>
        <source>Edit Programs</source>
        <translation>Programme bearbeiten</translation>
    </message>
    <message>
        <source>Enter the text to find.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message numerus="yes">
        <source>%n names will change</source>
        <translation>
            <numerusform>%n Name wird geändert</numerusform>
            <numerusform>%n Namen werden geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace in Names</source>
        <translation>In Namen ersetzen</translation>
    </message>
</context>
<context>
    <name>sonvik::Application</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Sonvik2 did not close normally. Restore the unsaved changes to %1?</source>
        <translation>Sonvik2 wurde nicht normal beendet. Die nicht gespeicherten Änderungen an %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>sonvik::ChannelPage</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Move To Position...</source>
        <translation>An Position verschieben...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By Satellite and Frequency</source>
        <translation>Nach Satellit und Frequenz</translation>
    </message>
    <message>
        <source>By Service ID</source>
        <translation>Nach Service-ID</translation>
    </message>
    <message>
        <source>Edit Programs...</source>
        <translation>Programme bearbeiten...</translation>
    </message>
</context>
<context>
    <name>sonvik::CompareWindow</name>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
</context>
<context>
    <name>sonvik::ConvertModelDialog</name>
    <message>
        <source>%1 (current)</source>
        <translation>%1 (aktuell)</translation>
    </message>
</context>
<context>
    <name>sonvik::Document</name>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>the backup copy could not be made (%1)</source>
        <translation>die Sicherungskopie konnte nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>sonvik::DuplicatesDialog</name>
    <message numerus="yes">
        <source>Set %1: %n programs</source>
        <translation>
            <numerusform>Gruppe %1: %n Programm</numerusform>
            <numerusform>Gruppe %1: %n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets of duplicate programs. The ticked programs (%1) are deleted; by default every program of a set but its first.</source>
        <translation>
            <numerusform>%n Gruppe doppelter Programme. Die angehakten Programme (%1) werden gelöscht; vorgegeben ist jedes Programm einer Gruppe außer dem ersten.</numerusform>
            <numerusform>%n Gruppen doppelter Programme. Die angehakten Programme (%1) werden gelöscht; vorgegeben ist jedes Programm einer Gruppe außer dem ersten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik::EditProgramsDialog</name>
    <message numerus="yes">
        <source>The changes go into the %n selected programs.</source>
        <translation>
            <numerusform>Die Änderungen gelten für das %n ausgewählte Programm.</numerusform>
            <numerusform>Die Änderungen gelten für die %n ausgewählten Programme.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonvik::ImportDialog</name>
    <message>
        <source>The satellites of %1. The ticked ones are imported with their transponders and programs; a program already in the document is not imported again.</source>
        <translation>Die Satelliten von %1. Die angehakten werden mit ihren Transpondern und Programmen importiert; ein Programm, das schon im Dokument ist, wird nicht noch einmal importiert.</translation>
    </message>
</context>
<context>
    <name>sonvik::Languages</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>sonvik::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Send/Receive</source>
        <translation>Senden/Empfangen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Convert To Model...</source>
        <translation>In &amp;Modell umwandeln...</translation>
    </message>
    <message>
        <source>Convert the database to another receiver model</source>
        <translation>Die Datenbank in ein anderes Receivermodell umwandeln</translation>
    </message>
    <message>
        <source>Apply O&amp;rder From...</source>
        <translation>&amp;Reihenfolge übernehmen aus...</translation>
    </message>
    <message>
        <source>Order the program lists after those of another database file</source>
        <translation>Die Programmlisten nach denen einer anderen Datenbankdatei ordnen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Write the programs to a CSV file</source>
        <translation>Die Programme in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Seiten&amp;ansicht...</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Show the program lists as tables with satellite, frequency and service ID</source>
        <translation>Die Programmlisten als Tabellen mit Satellit, Frequenz und Service-ID zeigen</translation>
    </message>
    <message>
        <source>Send To STB</source>
        <translation>An Receiver senden</translation>
    </message>
    <message>
        <source>Receive From STB</source>
        <translation>Vom Receiver empfangen</translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>Port-Einstellung</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Choose the serial devices and the code page of names</source>
        <translation>Serielle Geräte und Codepage der Namen wählen</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Doppelte finden...</translation>
    </message>
    <message>
        <source>List duplicate programs and delete the ones ticked</source>
        <translation>Doppelte Programme auflisten und die angehakten löschen</translation>
    </message>
    <message>
        <source>Sonvik2 &amp;Help</source>
        <translation>Sonvik2-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open the user&apos;s guide in the web browser</source>
        <translation>Das Benutzerhandbuch im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>&amp;About Sonvik2...</source>
        <translation>Ü&amp;ber Sonvik2...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Update Transponders...</source>
        <translation>Transponder aktualisieren...</translation>
    </message>
    <message>
        <source>Update the transponders of the satellites from a satellites.xml list</source>
        <translation>Die Transponder der Satelliten aus einer satellites.xml-Liste aktualisieren</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Show what differs between the database and another database file</source>
        <translation>Zeigen, worin sich die Datenbank von einer anderen Datenbankdatei unterscheidet</translation>
    </message>
    <message>
        <source>C&amp;hanges Since Saved</source>
        <translation>Ä&amp;nderungen seit dem Speichern</translation>
    </message>
    <message>
        <source>Show what was added, removed, changed and moved since the last save</source>
        <translation>Zeigen, was seit dem letzten Speichern hinzugefügt, entfernt, geändert und verschoben wurde</translation>
    </message>
    <message>
        <source>&amp;Import From...</source>
        <translation>&amp;Importieren aus...</translation>
    </message>
    <message>
        <source>Add the channels of another database file, of any model</source>
        <translation>Die Sender einer anderen Datenbankdatei beliebigen Modells hinzufügen</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSV importieren...</translation>
    </message>
    <message>
        <source>Read the programs back from a CSV file edited in a spreadsheet</source>
        <translation>Die Programme aus einer in einer Tabellenkalkulation bearbeiteten CSV-Datei zurücklesen</translation>
    </message>
    <message>
        <source>Edit Programs...</source>
        <translation>Programme bearbeiten...</translation>
    </message>
    <message>
        <source>Set CAS, LOCK and Age Limit of every program selected in a list</source>
        <translation>CAS, SPERRE und Altersgrenze aller in einer Liste ausgewählten Programme setzen</translation>
    </message>
    <message>
        <source>Replace in Names...</source>
        <translation>In Namen ersetzen...</translation>
    </message>
    <message>
        <source>Find and replace text in the names of programs, satellites and favourite groups</source>
        <translation>Text in den Namen von Programmen, Satelliten und Favoritengruppen suchen und ersetzen</translation>
    </message>
</context>
<context>
    <name>sonvik::PositionDialog</name>
    <message>
        <source>From 1 to %1.</source>
        <translation>Von 1 bis %1.</translation>
    </message>
</context>
<context>
    <name>sonvik::SettingsDialog</name>
    <message>
        <source>Unknown code page: %1.</source>
        <translation>Unbekannte Codepage: %1.</translation>
    </message>
    <message>
        <source>The language changes the next time Sonvik2 starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Sonvik2.</translation>
    </message>
</context>
<context>
    <name>sonvik::Sheet</name>
    <message>
        <source>Satellite/Transponder</source>
        <translation>Satellit/Transponder</translation>
    </message>
    <message>
        <source>Group/Channel</source>
        <translation>Gruppe/Kanal</translation>
    </message>
</context>
<context>
    <name>sonvik::ShellFileDialog</name>
    <message>
        <source>IRD Files (*.ird);;All Files (*.*)</source>
        <translation>IRD-Dateien (*.ird);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>sonvik::ShellPrintDialog</name>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>sonvik::TransferCommands</name>
    <message>
        <source>

Keep it anyway?</source>
        <translation>

Trotzdem behalten?</translation>
    </message>
    <message>
        <source>The received database cannot be loaded.

%1</source>
        <translation>Die empfangene Datenbank kann nicht geladen werden.

%1</translation>
    </message>
</context>
<context>
    <name>sonvik::TransponderUpdateDialog</name>
    <message>
        <source>List entry for %1</source>
        <translation>Listeneintrag für %1</translation>
    </message>
</context>
</TS>

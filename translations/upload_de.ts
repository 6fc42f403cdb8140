<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ArchiverWords</name>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="75"/>
        <source>7-Zip did not write a link it calls dangerous: %1</source>
        <translation>7-Zip hat eine Verknüpfung nicht geschrieben, die es gefährlich nennt: %1</translation>
    </message>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="79"/>
        <source>7-Zip did not write all of it: %1</source>
        <translation>7-Zip hat es nicht vollständig geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>BinaryUpload</name>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="218"/>
        <source>%1: it was not extracted whole: %2</source>
        <translation>%1: wurde nicht vollständig entpackt: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="221"/>
        <source>The project %1 cannot be uploaded:

%2

The process was stopped.</source>
        <translation>Das Projekt %1 kann nicht hochgeladen werden:

%2

Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="101"/>
        <source>The file %1 was not found. The process was stopped.</source>
        <translation>Die Datei %1 wurde nicht gefunden. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="111"/>
        <location filename="../src/core/binaryupload.cpp" line="171"/>
        <source>The file %1 lies outside the project&apos;s folder %2; only a binary inside it is sent to the panel. The process was stopped.</source>
        <translation>Die Datei %1 liegt außerhalb des Projektordners %2; nur eine Binärdatei darin wird an das Panel gesendet. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="124"/>
        <source>The binary&apos;s folder or file name holds characters that cannot be passed to the upload script safely:
%1</source>
        <translation>Der Ordner oder Dateiname der Binärdatei enthält Zeichen, die nicht sicher an das Upload-Skript übergeben werden können:
%1</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="21"/>
        <source>Wait while we process the upload...</source>
        <translation>Bitte warten, der Upload läuft ...</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="44"/>
        <source>The line&apos;s folder %1 is no longer there. The process was stopped, and it was not recorded.</source>
        <translation>Der Ordner der Linie %1 ist nicht mehr vorhanden. Der Vorgang wurde abgebrochen und nicht protokolliert.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="89"/>
        <source>The project %1 does not come from a signed package of this start; this computer sends only such projects to the panel. The process was stopped.</source>
        <translation>Das Projekt %1 stammt nicht aus einem signierten Paket dieses Starts; dieser Computer sendet nur solche Projekte an das Panel. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="156"/>
        <source>The file %1 is a link, or lies behind one; only a plain file inside the project&apos;s folder is sent to the panel. The process was stopped.</source>
        <translation>Die Datei %1 ist ein Link oder liegt hinter einem; nur eine gewöhnliche Datei im Ordner des Projekts wird an das Panel gesendet. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="161"/>
        <source>The file %1 could not be opened: %2. The process was stopped.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="165"/>
        <source>The file %1 has more than one name on the disk (a hard link), so it may be any file of the computer; only a file with one name is sent to the panel. The process was stopped.</source>
        <translation>Die Datei %1 hat mehr als einen Namen auf dem Datenträger (ein harter Link) und kann daher jede Datei des Computers sein; nur eine Datei mit einem einzigen Namen wird an das Panel gesendet. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="197"/>
        <source>The file %1 is not a binary that the project&apos;s packages held; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Die Datei %1 ist keine Binärdatei, die die Pakete des Projekts enthielten; nur die Binärdatei, wie ihr Paket sie enthielt, wird an das Panel gesendet. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="203"/>
        <source>The file %1 has changed since it was extracted at %2; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Die Datei %1 wurde seit dem Entpacken um %2 geändert; nur die Binärdatei, wie ihr Paket sie enthielt, wird an das Panel gesendet. Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="237"/>
        <source>The upload was cancelled before connect.bat started; nothing was sent to the panel.</source>
        <translation>Der Upload wurde abgebrochen, bevor connect.bat gestartet wurde; es wurde nichts an das Panel gesendet.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="276"/>
        <source>connect.bat started.</source>
        <translation>connect.bat wurde gestartet.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="294"/>
        <source>The upload was cancelled. The panel may now hold part of the binary: upload the project again before the panel is used.</source>
        <translation>Der Upload wurde abgebrochen. Das Panel enthält jetzt möglicherweise nur einen Teil der Binärdatei: Laden Sie das Projekt erneut hoch, bevor das Panel benutzt wird.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="300"/>
        <source>The binary changed while connect.bat was sending it: the panel may now hold another file than the project&apos;s. Upload the project again before the panel is used.</source>
        <translation>Die Binärdatei wurde geändert, während connect.bat sie sendete: Das Panel enthält jetzt möglicherweise eine andere Datei als die des Projekts. Laden Sie das Projekt erneut hoch, bevor das Panel verwendet wird.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="306"/>
        <source>HMI uploaded successfully.</source>
        <translation>HMI erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="308"/>
        <source>An error ocurred during the process.</source>
        <translation>Bei dem Vorgang ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="367"/>
        <source>The start of this upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Der Beginn dieses Hochladens wurde nicht protokolliert: Der Ordner der Linie %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="369"/>
        <source>This upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Dieses Hochladen wurde nicht protokolliert: Der Ordner der Linie %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="375"/>
        <source>The start of this upload was not recorded in %1: %2</source>
        <translation>Der Beginn dieses Uploads wurde nicht in %1 protokolliert: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="376"/>
        <source>This upload was not recorded in %1: %2</source>
        <translation>Dieser Upload wurde nicht in %1 protokolliert: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="332"/>
        <source>The manifest of %1 could not be read. The process was stopped.</source>
        <translation>Das Manifest von %1 konnte nicht gelesen werden. Der Vorgang wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="102"/>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="103"/>
        <source>Shows the program&apos;s version.</source>
        <translation>Zeigt die Version des Programms.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>The line: a folder beside the program.</source>
        <translation>Die Linie: ein Ordner neben dem Programm.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="105"/>
        <source>Lists the line&apos;s projects.</source>
        <translation>Listet die Projekte der Linie auf.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="107"/>
        <source>The project to upload.</source>
        <translation>Das hochzuladende Projekt.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="107"/>
        <location filename="../src/cli/commandline.cpp" line="110"/>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="108"/>
        <source>Uploads the project through connect.bat.</source>
        <translation>Lädt das Projekt über connect.bat hoch.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="109"/>
        <source>Who asked for the upload, recorded in the log&apos;s column Operator.</source>
        <translation>Wer das Hochladen verlangt hat, eingetragen in die Spalte Operator des Protokolls.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="111"/>
        <source>Checks the chain of the line&apos;s upload log, and compares it with the system log.</source>
        <translation>Prüft die Kette des Upload-Protokolls der Linie und vergleicht es mit dem Systemprotokoll.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="113"/>
        <source>A file of the system log&apos;s lines to compare the upload log with (may be given more than once).</source>
        <translation>Eine Datei mit Zeilen des Systemprotokolls, mit der das Upload-Protokoll verglichen wird (auch mehrmals).</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="115"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="116"/>
        <source>Writes one JSON document to standard output, in the log&apos;s own words.</source>
        <translation>Schreibt ein JSON-Dokument auf die Standardausgabe, in den Worten des Protokolls.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="119"/>
        <source>The line, where --line is not given.</source>
        <translation>Die Linie, wo --line nicht angegeben ist.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="127"/>
        <source>Try &apos;upload --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;upload --help&apos;.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="200"/>
        <location filename="../src/cli/commandline.cpp" line="222"/>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="205"/>
        <location filename="../src/cli/commandline.cpp" line="224"/>
        <source>Give the line with --line LINE.</source>
        <translation>Geben Sie die Linie mit --line LINE an.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="208"/>
        <source>Give the project to upload with --project NAME.</source>
        <translation>Geben Sie das hochzuladende Projekt mit --project NAME an.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="227"/>
        <source>Give --verify-log alone, without --list, --check or --upload.</source>
        <translation>Geben Sie --verify-log allein an, ohne --list, --check oder --upload.</translation>
    </message>
</context>
<context>
    <name>DigestJob</name>
    <message>
        <location filename="../src/core/digestjob.cpp" line="34"/>
        <source>Taking the SHA-256 of the binary for the upload log: %1 %</source>
        <translation>SHA-256 der Binärdatei für das Upload-Protokoll wird berechnet: %1 %</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="24"/>
        <source>These packages could not be extracted completely; their projects may be missing or incomplete:</source>
        <translation>Diese Pakete konnten nicht vollständig entpackt werden; ihre Projekte fehlen möglicherweise oder sind unvollständig:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="27"/>
        <source>The extraction was cancelled; these packages were not extracted:</source>
        <translation>Das Entpacken wurde abgebrochen; diese Pakete wurden nicht entpackt:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="29"/>
        <source>These packages were not extracted:</source>
        <translation>Diese Pakete wurden nicht entpackt:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="30"/>
        <source>These project folders are each made of more than one package; where the packages overlap, the one named last was extracted last and its files were kept:</source>
        <translation>Diese Projektordner stammen jeweils aus mehr als einem Paket; wo sich die Pakete überschneiden, wurde das zuletzt genannte zuletzt entpackt und seine Dateien wurden behalten:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionreport.cpp" line="51"/>
        <source>and %n more, listed in the details</source>
        <translation>
            <numerusform>und %n weiteres, in den Details aufgeführt</numerusform>
            <numerusform>und %n weitere, in den Details aufgeführt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileHold</name>
    <message>
        <location filename="../src/core/filehold.cpp" line="84"/>
        <location filename="../src/core/filehold.cpp" line="220"/>
        <source>it is a link</source>
        <translation>sie ist ein Link</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <location filename="../src/core/packagesignature.cpp" line="68"/>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <source>it is no folder</source>
        <translation>sie ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="89"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <source>it is no plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>FolderHold</name>
</context>
<context>
    <name>FolderRemoval</name>
    <message>
        <location filename="../src/core/folderremoval.cpp" line="334"/>
        <source>Not removed: %1
Reason: %2</source>
        <translation>Nicht entfernt: %1
Grund: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="26"/>
        <source>Show all projects</source>
        <translation>Alle Projekte anzeigen</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="33"/>
        <source>Upload history</source>
        <translation>Upload-Verlauf</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="35"/>
        <source>Uploads</source>
        <translation>Hochladevorgänge</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/historydialog.cpp" line="130"/>
        <source>The %n oldest records of the log are not shown.</source>
        <translation>
            <numerusform>Der älteste Eintrag des Protokolls wird nicht angezeigt.</numerusform>
            <numerusform>Die %n ältesten Einträge des Protokolls werden nicht angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="142"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Das Upload-Protokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="143"/>
        <source>No upload has been recorded on this line yet (%1).</source>
        <translation>Auf dieser Linie wurde noch kein Upload protokolliert (%1).</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="160"/>
        <source>The uploads of every project on this line, newest first.</source>
        <translation>Die Uploads aller Projekte dieser Linie, neueste zuerst.</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="161"/>
        <source>The uploads of %1, newest first.</source>
        <translation>Die Uploads von %1, neueste zuerst.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <location filename="../src/core/historymodel.cpp" line="55"/>
        <source>started, never ended: the panel may hold part of the binary</source>
        <translation>gestartet, nie beendet: das Panel enthält möglicherweise einen Teil der Binärdatei</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>record cut short</source>
        <translation>Eintrag unvollständig</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>%1 (record cut short)</source>
        <translation>%1 (Eintrag unvollständig)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="61"/>
        <source>not a record of this log (line %1): %2</source>
        <translation>kein Eintrag dieses Protokolls (Zeile %1): %2</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="68"/>
        <source>the log was changed here: %1</source>
        <translation>das Protokoll wurde hier geändert: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="70"/>
        <source>cannot be trusted: %1</source>
        <translation>nicht vertrauenswürdig: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="79"/>
        <source>The log was written before its records were chained: it cannot be checked.</source>
        <translation>Das Protokoll wurde geschrieben, bevor seine Einträge verkettet wurden: es kann nicht geprüft werden.</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="85"/>
        <source>The log is whole: 1 upload since %1</source>
        <translation>Das Protokoll ist vollständig: 1 Upload seit %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="86"/>
        <source>The log is whole: %Ln uploads since %1</source>
        <translation>
            <numerusform>Das Protokoll ist vollständig: %Ln Upload seit %1</numerusform>
            <numerusform>Das Protokoll ist vollständig: %Ln Uploads seit %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="91"/>
        <source>The one older upload was recorded before the log was chained.</source>
        <translation>Der eine ältere Upload wurde protokolliert, bevor das Protokoll verkettet wurde.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="92"/>
        <source>The %Ln older uploads were recorded before the log was chained.</source>
        <translation>
            <numerusform>Der %Ln ältere Upload wurde protokolliert, bevor das Protokoll verkettet wurde.</numerusform>
            <numerusform>Die %Ln älteren Uploads wurden protokolliert, bevor das Protokoll verkettet wurde.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="98"/>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="100"/>
        <source>the record of %1</source>
        <translation>dem Eintrag vom %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="101"/>
        <source>the record of %1 (%2)</source>
        <translation>dem Eintrag vom %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="103"/>
        <source>The log was changed at %1, the last upload it holds</source>
        <translation>Das Protokoll wurde bei %1 geändert, dem letzten Upload darin</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="105"/>
        <source>The log was changed at %1: the upload after it cannot be trusted</source>
        <translation>Das Protokoll wurde bei %1 geändert: dem Upload danach kann nicht vertraut werden</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="106"/>
        <source>The log was changed at %1: the %Ln uploads after it cannot be trusted</source>
        <translation>
            <numerusform>Das Protokoll wurde bei %1 geändert: dem %Ln Upload danach kann nicht vertraut werden</numerusform>
            <numerusform>Das Protokoll wurde bei %1 geändert: den %Ln Uploads danach kann nicht vertraut werden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="126"/>
        <source>In the log: %1</source>
        <translation>Im Protokoll: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="163"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="165"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="167"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="169"/>
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="171"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="173"/>
        <source>Exit code</source>
        <translation>Exit-Code</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="175"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="177"/>
        <source>Signed by</source>
        <translation>Signiert von</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location filename="../src/core/historyreading.cpp" line="15"/>
        <source>Reading the upload log...</source>
        <translation>Das Upload-Protokoll wird gelesen...</translation>
    </message>
    <message>
        <location filename="../src/core/historyreading.cpp" line="16"/>
        <source>Reading the upload log: %1 %</source>
        <translation>Das Upload-Protokoll wird gelesen: %1 %</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <location filename="../src/gui/keyboardaccess.cpp" line="111"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>LineChooser</name>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="23"/>
        <source>Select line</source>
        <translation>Linie auswählen</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="81"/>
        <source>No line named &quot;%1&quot; lies beside the program.</source>
        <translation>Neben dem Programm liegt keine Linie namens „%1“.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="31"/>
        <source>No line lies beside the program. Lines are looked for in %1: each line is a folder there that holds an Hmi folder with the line&apos;s packages.</source>
        <translation>Neben dem Programm liegt keine Linie. Linien werden in %1 gesucht: Jede Linie ist dort ein Ordner mit einem Hmi-Ordner, der die Pakete der Linie enthält.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="37"/>
        <source>Choose the production line to work on:</source>
        <translation>Wählen Sie die Produktionslinie, an der Sie arbeiten:</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="91"/>
        <source>Production lines</source>
        <translation>Produktionslinien</translation>
    </message>
</context>
<context>
    <name>LineLock</name>
    <message>
        <location filename="../src/core/linelock.cpp" line="79"/>
        <source>%1 is in the place of this program&apos;s lock file, and it is not a file that this program writes. Remove it, then start the program again.</source>
        <translation>%1 liegt an der Stelle der Sperrdatei dieses Programms und ist keine Datei, die dieses Programm schreibt. Entfernen Sie es und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="122"/>
        <source>The lock file %1 was left by a program that has ended (process %2 on %3), and it could not be taken over: %4. Remove that file, then start the program again.</source>
        <translation>Die Sperrdatei %1 stammt von einem beendeten Programm (Prozess %2 auf %3) und konnte nicht übernommen werden: %4. Entfernen Sie diese Datei und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="127"/>
        <source>it came back</source>
        <translation>sie war wieder da</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <location filename="../src/core/linesession.cpp" line="284"/>
        <source>The line&apos;s folder %1 is no longer there: nothing was removed from it, and its lock stays.</source>
        <translation>Der Ordner der Linie %1 ist nicht mehr vorhanden: Es wurde nichts daraus entfernt, und seine Sperre bleibt bestehen.</translation>
    </message>
</context>
<context>
    <name>Minisign</name>
    <message>
        <location filename="../src/core/minisign.cpp" line="69"/>
        <source>it is no minisign public key</source>
        <translation>es ist kein öffentlicher minisign-Schlüssel</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="84"/>
        <location filename="../src/core/minisign.cpp" line="90"/>
        <source>its signature file is no minisign signature</source>
        <translation>seine Signaturdatei ist keine minisign-Signatur</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="135"/>
        <source>it is signed the old way, which needs the whole package in memory: sign it again without -l</source>
        <translation>es ist auf die alte Art signiert, die das ganze Paket im Speicher braucht: signieren Sie es erneut ohne -l</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="137"/>
        <source>its signature is of a kind this program does not know</source>
        <translation>seine Signatur ist von einer Art, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="139"/>
        <source>it is signed by a key this computer does not trust (key id %1)</source>
        <translation>es ist mit einem Schlüssel signiert, dem dieser Computer nicht vertraut (Schlüssel-ID %1)</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="142"/>
        <source>the signature does not match the package</source>
        <translation>die Signatur passt nicht zum Paket</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="144"/>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>der vertrauenswürdige Kommentar der Signatur wurde geändert</translation>
    </message>
</context>
<context>
    <name>PackageChecks</name>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="158"/>
        <source>it holds a name longer than any file system takes</source>
        <translation>es enthält einen Namen, der länger ist, als ein Dateisystem zulässt</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="45"/>
        <source>holds entries that delete files</source>
        <translation>enthält Einträge, die Dateien löschen</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="53"/>
        <source>it would put files directly into the HMI folder (%1)</source>
        <translation>es würde Dateien direkt in den HMI-Ordner legen (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="42"/>
        <source>it holds names that are not UTF-8 (%1)</source>
        <translation>es enthält Namen, die nicht in UTF-8 sind (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="58"/>
        <location filename="../src/core/packagestaging.cpp" line="269"/>
        <source>it holds links that lead out of its folders (%1)</source>
        <translation>es enthält Verknüpfungen, die aus seinen Ordnern herausführen (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="62"/>
        <source>it declares a size larger than any disk holds</source>
        <translation>es gibt eine Größe an, die auf keinen Datenträger passt</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="64"/>
        <source>it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)</source>
        <translation>es braucht entpackt %1 auf dem Datenträger, frei sind %2 (%3 bleiben frei)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="56"/>
        <source>it holds %1 twice</source>
        <translation>es enthält %1 zweimal</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="172"/>
        <source>7-Zip could not be started (%1)</source>
        <translation>7-Zip konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="174"/>
        <source>7-Zip crashed</source>
        <translation>7-Zip ist abgestürzt</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="178"/>
        <source>ended part-way by the cancel</source>
        <translation>durch den Abbruch vorzeitig beendet</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="186"/>
        <source>needs a password</source>
        <translation>benötigt ein Kennwort</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="189"/>
        <source>no space left on the disk</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="193"/>
        <location filename="../src/core/packagechecks.cpp" line="201"/>
        <source>damaged or incomplete</source>
        <translation>beschädigt oder unvollständig</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="204"/>
        <source>7-Zip said: %1</source>
        <translation>7-Zip meldete: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="206"/>
        <source>7-Zip ended with exit code %1</source>
        <translation>7-Zip endete mit Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>PackageExtraction</name>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="49"/>
        <source>it changed while it was extracted (the package file was replaced)</source>
        <translation>es wurde während des Entpackens geändert (die Paketdatei wurde ersetzt)</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="184"/>
        <source>listing %1</source>
        <translation>%1 wird gelistet</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="186"/>
        <source>checking %1</source>
        <translation>%1 wird geprüft</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="190"/>
        <source>extracting %1</source>
        <translation>%1 wird entpackt</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="191"/>
        <source>extracting %1: %2 %</source>
        <translation>%1 wird entpackt: %2 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="158"/>
        <source>extracting %n packages</source>
        <translation>
            <numerusform>%n Paket wird entpackt</numerusform>
            <numerusform>%n Pakete werden entpackt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="159"/>
        <source>%1 of %n packages done</source>
        <translation>
            <numerusform>%1 von %n Paket fertig</numerusform>
            <numerusform>%1 von %n Paketen fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="397"/>
        <source>listing %n packages</source>
        <translation>
            <numerusform>%n Paket wird gelistet</numerusform>
            <numerusform>%n Pakete werden gelistet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="395"/>
        <source>checking the signatures of %n packages</source>
        <translation>
            <numerusform>Die Signatur von %n Paket wird geprüft</numerusform>
            <numerusform>Die Signaturen von %n Paketen werden geprüft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackageSignature</name>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="142"/>
        <source>not signed</source>
        <translation>nicht signiert</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="143"/>
        <source>its signature cannot be read (%1)</source>
        <translation>seine Signatur kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="153"/>
        <source>its signature file is no minisign signature</source>
        <translation>seine Signaturdatei ist keine minisign-Signatur</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="162"/>
        <source>signed by a key this computer does not trust (key id %1)</source>
        <translation>mit einem Schlüssel signiert, dem dieser Computer nicht vertraut (Schlüssel-ID %1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="170"/>
        <location filename="../src/core/packagesignature.cpp" line="175"/>
        <location filename="../src/core/packagesignature.cpp" line="184"/>
        <source>it cannot be read (%1)</source>
        <translation>es kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <location filename="../src/core/extractionjob.cpp" line="68"/>
        <location filename="../src/core/packagestaging.cpp" line="329"/>
        <source>the folder there from before could not be moved aside: %1</source>
        <translation>der bereits vorhandene Ordner konnte nicht beiseitegeschoben werden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="137"/>
        <source>no staging folder could be made in the HMI folder</source>
        <translation>im HMI-Ordner konnte kein Zwischenordner angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="247"/>
        <source>%1 is a link its listing does not name</source>
        <translation>%1 ist ein Link, den seine Auflistung nicht nennt</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="249"/>
        <source>%1 is not in its listing</source>
        <translation>%1 steht nicht in seiner Auflistung</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="251"/>
        <source>%1 holds %2 bytes, its listing says %3</source>
        <translation>%1 hat %2 Bytes, seine Auflistung sagt %3</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="263"/>
        <source>it holds names with a line break or another control character in them (%1)</source>
        <translation>es enthält Namen mit einem Zeilenumbruch oder einem anderen Steuerzeichen (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="267"/>
        <source>7-Zip wrote other than its listing says (%1)</source>
        <translation>7-Zip hat anderes geschrieben, als seine Auflistung sagt (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="332"/>
        <source>it could not be moved into the HMI folder: %1</source>
        <translation>er konnte nicht in den HMI-Ordner verschoben werden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="354"/>
        <source>a file is in the folder&apos;s place</source>
        <translation>an der Stelle des Ordners liegt eine Datei</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="360"/>
        <source>it could not be merged into the folder an earlier package made: %1</source>
        <translation>er konnte nicht mit dem Ordner zusammengeführt werden, den ein früheres Paket angelegt hat: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="40"/>
        <source>Not a picture file.</source>
        <translation>Keine Bilddatei.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="46"/>
        <source>Not a picture that can be read.</source>
        <translation>Kein lesbares Bild.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="53"/>
        <source>Too large to show: %1 x %2 pixels (at most %3 million are shown).</source>
        <translation>Zu groß zum Anzeigen: %1 x %2 Pixel (höchstens %3 Millionen werden angezeigt).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="61"/>
        <source>Too large to show: %1 x %2 pixels would take %3 MB to decode (at most %4 MB).</source>
        <translation>Zu groß zum Anzeigen: %1 x %2 Pixel bräuchten zum Dekodieren %3 MB (höchstens %4 MB).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="108"/>
        <source>Cannot be read: %1.</source>
        <translation>Nicht lesbar: %1.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="150"/>
        <source>Left out: the project&apos;s pictures would take more than %1 MB.</source>
        <translation>Weggelassen: Die Bilder des Projekts bräuchten mehr als %1 MB.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="154"/>
        <source>Left out: the project&apos;s pictures have more than %1 million pixels in all.</source>
        <translation>Weggelassen: Die Bilder des Projekts haben insgesamt mehr als %1 Millionen Pixel.</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <location filename="../src/core/programrun.cpp" line="79"/>
        <location filename="../src/core/uploadresult.cpp" line="77"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="80"/>
        <location filename="../src/core/uploadresult.cpp" line="75"/>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="313"/>
        <source>could not start: %1</source>
        <translation>konnte nicht starten: %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="315"/>
        <source>ran to exit code %1</source>
        <translation>endete mit Exit-Code %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="317"/>
        <source>crashed</source>
        <translation>abgestürzt</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="319"/>
        <source>cancelled after %1 seconds</source>
        <translation>nach %1 Sekunden abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="325"/>
        <source>cut off after %1 without any output</source>
        <translation>nach %1 ohne Ausgabe abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="327"/>
        <source>cut off after %1 in all</source>
        <translation>nach insgesamt %1 abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="351"/>
        <source>Started: %1
Ended: %2
</source>
        <translation>Gestartet: %1
Beendet: %2
</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="354"/>
        <source>Last output:</source>
        <translation>Letzte Ausgabe:</translation>
    </message>
</context>
<context>
    <name>StagedHardLinks</name>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="56"/>
        <source>%1 is not a copy of %2</source>
        <translation>%1 ist keine Kopie von %2</translation>
    </message>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="83"/>
        <source>its hard link %1 could not be made a file of its own</source>
        <translation>seine feste Verknüpfung %1 konnte nicht zu einer eigenen Datei gemacht werden</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <location filename="../src/core/systemlog.cpp" line="236"/>
        <source>the Application event log</source>
        <translation>das Anwendungs-Ereignisprotokoll</translation>
    </message>
    <message>
        <location filename="../src/core/systemlog.cpp" line="282"/>
        <source>there is none on this system</source>
        <translation>dieses System hat keines</translation>
    </message>
</context>
<context>
    <name>UnattendedRun</name>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="44"/>
        <location filename="../src/cli/verifylog.cpp" line="64"/>
        <source>There is no line %1 beside the program (a folder that holds an Hmi folder).</source>
        <translation>Neben dem Programm gibt es keine Linie %1 (einen Ordner mit einem Ordner Hmi).</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="88"/>
        <source>The line %1 is in use by another program.</source>
        <translation>Die Linie %1 wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="83"/>
        <location filename="../src/cli/unattendedrun.cpp" line="89"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Die Linie %1 kann nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="76"/>
        <location filename="../src/cli/unattendedrun.cpp" line="100"/>
        <source>Cancelled: nothing was uploaded.</source>
        <translation>Abgebrochen: nichts wurde hochgeladen.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="180"/>
        <source>Refused at Upload: %1</source>
        <translation>Beim Hochladen abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="250"/>
        <source>There is no project %1 on the line.</source>
        <translation>Auf der Linie gibt es kein Projekt %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="324"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Temporäre Dateien können nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="210"/>
        <source>%1... (a line longer than any record, cut)</source>
        <translation>%1... (eine Zeile, länger als jeder Eintrag, gekürzt)</translation>
    </message>
</context>
<context>
    <name>UploadLog</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="106"/>
        <location filename="../src/core/uploadlog.cpp" line="111"/>
        <location filename="../src/core/uploadlog.cpp" line="117"/>
        <source>it is a link, which is never followed</source>
        <translation>es ist eine Verknüpfung, der nie gefolgt wird</translation>
    </message>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="123"/>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
</context>
<context>
    <name>UploadResult</name>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="18"/>
        <source>started</source>
        <translation>gestartet</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="19"/>
        <source>uploaded</source>
        <translation>hochgeladen</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="20"/>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="21"/>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="22"/>
        <source>crashed</source>
        <translation>abgestürzt</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="23"/>
        <source>cut off after %1 without any output</source>
        <translation>nach %1 ohne Ausgabe abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="24"/>
        <source>cut off after %1 in all</source>
        <translation>nach insgesamt %1 abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="25"/>
        <source>failed: the binary changed during the upload</source>
        <translation>fehlgeschlagen: die Binärdatei wurde während des Hochladens geändert</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="26"/>
        <source>%1 not extracted whole</source>
        <translation>%1 nicht vollständig entpackt</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="27"/>
        <source>not from a signed package</source>
        <translation>nicht aus einem signierten Paket</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="28"/>
        <source>the binary was not found</source>
        <translation>die Binärdatei wurde nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="29"/>
        <source>the binary lies outside its project&apos;s folder</source>
        <translation>die Binärdatei liegt außerhalb des Projektordners</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="30"/>
        <source>a name the upload script cannot take safely</source>
        <translation>ein Name, den das Upload-Skript nicht sicher übernehmen kann</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="31"/>
        <source>the binary is a link</source>
        <translation>die Binärdatei ist ein Link</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="32"/>
        <source>the binary could not be opened: %1</source>
        <translation>die Binärdatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="33"/>
        <source>the binary has more than one hard link</source>
        <translation>die Binärdatei hat mehr als einen harten Link</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="34"/>
        <source>the binary is not one its packages held</source>
        <translation>die Binärdatei stammt nicht aus den Paketen des Projekts</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="35"/>
        <source>the binary changed since it was extracted</source>
        <translation>die Binärdatei wurde seit dem Entpacken geändert</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="36"/>
        <source>its manifest could not be read</source>
        <translation>sein Manifest konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="37"/>
        <source>the project folder is a link</source>
        <translation>der Projektordner ist ein Link</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="38"/>
        <source>its start could not be recorded</source>
        <translation>sein Beginn konnte nicht protokolliert werden</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="39"/>
        <source>the line&apos;s folder is no longer there</source>
        <translation>der Ordner der Linie ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="40"/>
        <source>connect.bat was not found</source>
        <translation>connect.bat wurde nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="151"/>
        <source>not started: %1</source>
        <translation>nicht gestartet: %1</translation>
    </message>
</context>
<context>
    <name>VerifyLog</name>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="97"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Das Upload-Protokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="101"/>
        <source>There is no upload log %1.</source>
        <translation>Es gibt kein Upload-Protokoll %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="106"/>
        <source>The upload log %1 is whole: every record chains since %2 (records: %Ln).</source>
        <translation>
            <numerusform>Das Upload-Protokoll %1 ist vollständig: jeder Eintrag ist verkettet seit %2 (Einträge: %Ln).</numerusform>
            <numerusform>Das Upload-Protokoll %1 ist vollständig: jeder Eintrag ist verkettet seit %2 (Einträge: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="109"/>
        <source>The upload log %1 holds no record.</source>
        <translation>Das Upload-Protokoll %1 enthält keinen Eintrag.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="112"/>
        <source>The upload log %1 was written before its records were chained: it cannot be checked.</source>
        <translation>Das Upload-Protokoll %1 wurde geschrieben, bevor seine Einträge verkettet wurden: es kann nicht geprüft werden.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="118"/>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="119"/>
        <source>line %1, the record of %2 (%3)</source>
        <translation>Zeile %1, dem Eintrag vom %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="121"/>
        <source>The upload log %1 was changed at %2. Records after it, which cannot be trusted: %Ln.</source>
        <translation>
            <numerusform>Das Upload-Protokoll %1 wurde bei %2 geändert. Einträge danach, denen nicht vertraut werden kann: %Ln.</numerusform>
            <numerusform>Das Upload-Protokoll %1 wurde bei %2 geändert. Einträge danach, denen nicht vertraut werden kann: %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="130"/>
        <source>The system log was not compared: name a file of its lines with --system-log FILE.</source>
        <translation>Das Systemprotokoll wurde nicht verglichen: nennen Sie eine Datei seiner Zeilen mit --system-log FILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="134"/>
        <source>The system log (%1) could not be read: %2</source>
        <translation>Das Systemprotokoll (%1) konnte nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="138"/>
        <source>The system log (%1) holds no record of this line that the upload log does not (records of the line there: %Ln).</source>
        <translation>
            <numerusform>Das Systemprotokoll (%1) enthält keinen Eintrag dieser Linie, der dem Upload-Protokoll fehlt (Einträge der Linie dort: %Ln).</numerusform>
            <numerusform>Das Systemprotokoll (%1) enthält keinen Eintrag dieser Linie, der dem Upload-Protokoll fehlt (Einträge der Linie dort: %Ln).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="144"/>
        <source>The system log (%1) holds records of this line that the upload log does not (%Ln):</source>
        <translation>
            <numerusform>Das Systemprotokoll (%1) enthält Einträge dieser Linie, die dem Upload-Protokoll fehlen (%Ln):</numerusform>
            <numerusform>Das Systemprotokoll (%1) enthält Einträge dieser Linie, die dem Upload-Protokoll fehlen (%Ln):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <location filename="../src/gui/waitbox.cpp" line="25"/>
        <source>Select HMI</source>
        <translation>HMI auswählen</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../src/gui/window.cpp" line="70"/>
        <source>Label</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="71"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="72"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="571"/>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="574"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="260"/>
        <location filename="../src/gui/window.cpp" line="665"/>
        <source>Input Vars</source>
        <translation>Eingangsvariablen</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="261"/>
        <location filename="../src/gui/window.cpp" line="666"/>
        <source>Output Vars</source>
        <translation>Ausgangsvariablen</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="165"/>
        <location filename="../src/gui/window.cpp" line="317"/>
        <location filename="../src/gui/window.cpp" line="343"/>
        <location filename="../src/gui/window.cpp" line="363"/>
        <location filename="../src/gui/window.cpp" line="420"/>
        <source>Select HMI</source>
        <translation>HMI auswählen</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="257"/>
        <source>HMI projects</source>
        <translation>HMI-Projekte</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="502"/>
        <source>The projects of the line; choose one to see it and to upload it.</source>
        <translation>Die Projekte der Linie; wählen Sie eines, um es zu sehen und hochzuladen.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="259"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="262"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="263"/>
        <source>HMI folder</source>
        <translation>HMI-Ordner</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="312"/>
        <source>The line %1 is already open in another window of this program.

Close that window first, then start the program again.</source>
        <translation>Die Linie %1 ist bereits in einem anderen Fenster dieses Programms geöffnet.

Schließen Sie zuerst dieses Fenster und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="315"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Die Linie %1 kann nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="337"/>
        <source>Wait while we prepare files for uploading.</source>
        <translation>Bitte warten, die Dateien werden für den Upload vorbereitet.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="364"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <source>Error parsing xml file</source>
        <translation>Fehler beim Lesen der XML-Datei</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="402"/>
        <location filename="../src/gui/window.cpp" line="410"/>
        <source>Upload HMI</source>
        <translation>HMI hochladen</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>1 folder left to remove.</source>
        <translation>Noch 1 Ordner zu entfernen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>%n folders left to remove.</source>
        <translation>
            <numerusform>Noch %n Ordner zu entfernen.</numerusform>
            <numerusform>Noch %n Ordner zu entfernen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="435"/>
        <source>Wait while we clean up temporary files.</source>
        <translation>Bitte warten, temporäre Dateien werden entfernt.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Temporäre Dateien können nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="475"/>
        <source>Not from a signed package: it is not sent to the panel.</source>
        <translation>Nicht aus einem signierten Paket: es wird nicht an das Panel gesendet.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="479"/>
        <source>Signed with %1: %2</source>
        <translation>Signiert mit %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="501"/>
        <source>No project is chosen yet; Down chooses the first.</source>
        <translation>Noch ist kein Projekt gewählt; Pfeil nach unten wählt das erste.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="587"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="601"/>
        <source>History...</source>
        <translation>Verlauf ...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ArchiverWords</name>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="75"/>
        <source>7-Zip did not write a link it calls dangerous: %1</source>
        <translation>7-Zip nie zapisał dowiązania, które uznaje za niebezpieczne: %1</translation>
    </message>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="79"/>
        <source>7-Zip did not write all of it: %1</source>
        <translation>7-Zip nie zapisał go w całości: %1</translation>
    </message>
</context>
<context>
    <name>BinaryUpload</name>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="218"/>
        <source>%1: it was not extracted whole: %2</source>
        <translation>%1: nie został rozpakowany w całości: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="221"/>
        <source>The project %1 cannot be uploaded:

%2

The process was stopped.</source>
        <translation>Nie można przesłać projektu %1:

%2

Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="101"/>
        <source>The file %1 was not found. The process was stopped.</source>
        <translation>Nie znaleziono pliku %1. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="111"/>
        <location filename="../src/core/binaryupload.cpp" line="171"/>
        <source>The file %1 lies outside the project&apos;s folder %2; only a binary inside it is sent to the panel. The process was stopped.</source>
        <translation>Plik %1 leży poza folderem projektu %2; do panelu wysyłany jest tylko plik binarny z tego folderu. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="124"/>
        <source>The binary&apos;s folder or file name holds characters that cannot be passed to the upload script safely:
%1</source>
        <translation>Folder lub nazwa pliku binarnego zawiera znaki, których nie można bezpiecznie przekazać do skryptu przesyłania:
%1</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="21"/>
        <source>Wait while we process the upload...</source>
        <translation>Proszę czekać, trwa przesyłanie...</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="44"/>
        <source>The line&apos;s folder %1 is no longer there. The process was stopped, and it was not recorded.</source>
        <translation>Folder linii %1 już nie istnieje. Proces został zatrzymany i nie został zapisany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="89"/>
        <source>The project %1 does not come from a signed package of this start; this computer sends only such projects to the panel. The process was stopped.</source>
        <translation>Projekt %1 nie pochodzi z podpisanego pakietu tego uruchomienia; ten komputer wysyła do panelu tylko takie projekty. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="156"/>
        <source>The file %1 is a link, or lies behind one; only a plain file inside the project&apos;s folder is sent to the panel. The process was stopped.</source>
        <translation>Plik %1 jest dowiązaniem lub leży za dowiązaniem; do panelu wysyłany jest tylko zwykły plik z folderu projektu. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="161"/>
        <source>The file %1 could not be opened: %2. The process was stopped.</source>
        <translation>Nie można otworzyć pliku %1: %2. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="165"/>
        <source>The file %1 has more than one name on the disk (a hard link), so it may be any file of the computer; only a file with one name is sent to the panel. The process was stopped.</source>
        <translation>Plik %1 ma na dysku więcej niż jedną nazwę (dowiązanie twarde), więc może to być dowolny plik komputera; do panelu wysyłany jest tylko plik o jednej nazwie. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="197"/>
        <source>The file %1 is not a binary that the project&apos;s packages held; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Plik %1 nie jest plikiem binarnym zawartym w pakietach projektu; do panelu wysyłany jest tylko plik binarny taki, jaki zawierał jego pakiet. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="203"/>
        <source>The file %1 has changed since it was extracted at %2; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Plik %1 zmienił się od rozpakowania o %2; do panelu wysyłany jest tylko plik binarny taki, jaki zawierał jego pakiet. Proces został zatrzymany.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="237"/>
        <source>The upload was cancelled before connect.bat started; nothing was sent to the panel.</source>
        <translation>Przesyłanie anulowano przed uruchomieniem connect.bat; do panelu nic nie wysłano.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="276"/>
        <source>connect.bat started.</source>
        <translation>Uruchomiono connect.bat.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="294"/>
        <source>The upload was cancelled. The panel may now hold part of the binary: upload the project again before the panel is used.</source>
        <translation>Przesyłanie anulowano. Panel może teraz zawierać tylko część pliku binarnego: prześlij projekt ponownie, zanim panel zostanie użyty.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="300"/>
        <source>The binary changed while connect.bat was sending it: the panel may now hold another file than the project&apos;s. Upload the project again before the panel is used.</source>
        <translation>Plik binarny zmienił się podczas wysyłania przez connect.bat: panel może teraz zawierać inny plik niż plik projektu. Prześlij projekt ponownie, zanim panel zostanie użyty.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="306"/>
        <source>HMI uploaded successfully.</source>
        <translation>HMI przesłano pomyślnie.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="308"/>
        <source>An error ocurred during the process.</source>
        <translation>Podczas procesu wystąpił błąd.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="367"/>
        <source>The start of this upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Początek tego przesyłania nie został zapisany: folder linii %1 już nie istnieje.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="369"/>
        <source>This upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>To przesyłanie nie zostało zapisane: folder linii %1 już nie istnieje.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="375"/>
        <source>The start of this upload was not recorded in %1: %2</source>
        <translation>Początek tego przesyłania nie został zapisany w %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="376"/>
        <source>This upload was not recorded in %1: %2</source>
        <translation>To przesyłanie nie zostało zapisane w %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="332"/>
        <source>The manifest of %1 could not be read. The process was stopped.</source>
        <translation>Nie można było odczytać manifestu %1. Proces został zatrzymany.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="102"/>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="103"/>
        <source>Shows the program&apos;s version.</source>
        <translation>Pokazuje wersję programu.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>The line: a folder beside the program.</source>
        <translation>Linia: folder obok programu.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="105"/>
        <source>Lists the line&apos;s projects.</source>
        <translation>Wyświetla projekty linii.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="107"/>
        <source>The project to upload.</source>
        <translation>Projekt do przesłania.</translation>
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
        <translation>Przesyła projekt przez connect.bat.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="109"/>
        <source>Who asked for the upload, recorded in the log&apos;s column Operator.</source>
        <translation>Kto zlecił przesłanie, zapisywany w kolumnie Operator dziennika.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="111"/>
        <source>Checks the chain of the line&apos;s upload log, and compares it with the system log.</source>
        <translation>Sprawdza łańcuch dziennika przesyłania linii i porównuje go z dziennikiem systemowym.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="113"/>
        <source>A file of the system log&apos;s lines to compare the upload log with (may be given more than once).</source>
        <translation>Plik z wierszami dziennika systemowego do porównania z dziennikiem przesyłania (można podać kilka razy).</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="115"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="116"/>
        <source>Writes one JSON document to standard output, in the log&apos;s own words.</source>
        <translation>Wypisuje jeden dokument JSON na standardowe wyjście, słowami dziennika.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="119"/>
        <source>The line, where --line is not given.</source>
        <translation>Linia, gdy nie podano --line.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="127"/>
        <source>Try &apos;upload --help&apos; for more information.</source>
        <translation>Więcej informacji: &apos;upload --help&apos;.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="200"/>
        <location filename="../src/cli/commandline.cpp" line="222"/>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="205"/>
        <location filename="../src/cli/commandline.cpp" line="224"/>
        <source>Give the line with --line LINE.</source>
        <translation>Podaj linię przez --line LINE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="208"/>
        <source>Give the project to upload with --project NAME.</source>
        <translation>Podaj projekt do przesłania przez --project NAME.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="227"/>
        <source>Give --verify-log alone, without --list, --check or --upload.</source>
        <translation>Podaj --verify-log samo, bez --list, --check i --upload.</translation>
    </message>
</context>
<context>
    <name>DigestJob</name>
    <message>
        <location filename="../src/core/digestjob.cpp" line="34"/>
        <source>Taking the SHA-256 of the binary for the upload log: %1 %</source>
        <translation>Obliczanie SHA-256 pliku binarnego do dziennika przesyłania: %1 %</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="24"/>
        <source>These packages could not be extracted completely; their projects may be missing or incomplete:</source>
        <translation>Tych pakietów nie udało się rozpakować w całości; ich projektów może brakować lub mogą być niekompletne:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="27"/>
        <source>The extraction was cancelled; these packages were not extracted:</source>
        <translation>Rozpakowywanie anulowano; tych pakietów nie rozpakowano:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="29"/>
        <source>These packages were not extracted:</source>
        <translation>Tych pakietów nie rozpakowano:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="30"/>
        <source>These project folders are each made of more than one package; where the packages overlap, the one named last was extracted last and its files were kept:</source>
        <translation>Każdy z tych folderów projektu pochodzi z więcej niż jednego pakietu; tam, gdzie pakiety się pokrywają, ostatni wymieniony został rozpakowany jako ostatni i zachowano jego pliki:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionreport.cpp" line="51"/>
        <source>and %n more, listed in the details</source>
        <translation>
            <numerusform>i %n inny, wymieniony w szczegółach</numerusform>
            <numerusform>i %n inne, wymienione w szczegółach</numerusform>
            <numerusform>i %n innych, wymienionych w szczegółach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileHold</name>
    <message>
        <location filename="../src/core/filehold.cpp" line="84"/>
        <location filename="../src/core/filehold.cpp" line="220"/>
        <source>it is a link</source>
        <translation>jest dowiązaniem</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <location filename="../src/core/packagesignature.cpp" line="68"/>
        <source>it is a folder</source>
        <translation>jest folderem</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <source>it is no folder</source>
        <translation>nie jest folderem</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="89"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <source>it is no plain file</source>
        <translation>nie jest zwykłym plikiem</translation>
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
        <translation>Nie usunięto: %1
Przyczyna: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="26"/>
        <source>Show all projects</source>
        <translation>Pokaż wszystkie projekty</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="33"/>
        <source>Upload history</source>
        <translation>Historia przesyłania</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="35"/>
        <source>Uploads</source>
        <translation>Przesłania</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/historydialog.cpp" line="130"/>
        <source>The %n oldest records of the log are not shown.</source>
        <translation>
            <numerusform>%n najstarszy wpis dziennika nie jest pokazany.</numerusform>
            <numerusform>%n najstarsze wpisy dziennika nie są pokazane.</numerusform>
            <numerusform>%n najstarszych wpisów dziennika nie jest pokazanych.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="142"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Nie można odczytać dziennika przesyłania %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="143"/>
        <source>No upload has been recorded on this line yet (%1).</source>
        <translation>Na tej linii nie zapisano jeszcze żadnego przesyłania (%1).</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="160"/>
        <source>The uploads of every project on this line, newest first.</source>
        <translation>Przesyłania wszystkich projektów tej linii, od najnowszych.</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="161"/>
        <source>The uploads of %1, newest first.</source>
        <translation>Przesyłania projektu %1, od najnowszych.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <location filename="../src/core/historymodel.cpp" line="55"/>
        <source>started, never ended: the panel may hold part of the binary</source>
        <translation>rozpoczęte, nigdy nie zakończone: panel może zawierać część pliku binarnego</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>record cut short</source>
        <translation>wpis niepełny</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>%1 (record cut short)</source>
        <translation>%1 (wpis niepełny)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="61"/>
        <source>not a record of this log (line %1): %2</source>
        <translation>to nie jest wpis tego dziennika (wiersz %1): %2</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="68"/>
        <source>the log was changed here: %1</source>
        <translation>dziennik zmieniono tutaj: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="70"/>
        <source>cannot be trusted: %1</source>
        <translation>niewiarygodne: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="79"/>
        <source>The log was written before its records were chained: it cannot be checked.</source>
        <translation>Dziennik zapisano, zanim jego wpisy połączono w łańcuch: nie można go sprawdzić.</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="85"/>
        <source>The log is whole: 1 upload since %1</source>
        <translation>Dziennik jest nienaruszony: 1 przesłanie od %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="86"/>
        <source>The log is whole: %Ln uploads since %1</source>
        <translation>
            <numerusform>Dziennik jest nienaruszony: %Ln przesłanie od %1</numerusform>
            <numerusform>Dziennik jest nienaruszony: %Ln przesłania od %1</numerusform>
            <numerusform>Dziennik jest nienaruszony: %Ln przesłań od %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="91"/>
        <source>The one older upload was recorded before the log was chained.</source>
        <translation>Jedno starsze przesłanie zapisano, zanim dziennik połączono w łańcuch.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="92"/>
        <source>The %Ln older uploads were recorded before the log was chained.</source>
        <translation>
            <numerusform>%Ln starsze przesłanie zapisano, zanim dziennik połączono w łańcuch.</numerusform>
            <numerusform>%Ln starsze przesłania zapisano, zanim dziennik połączono w łańcuch.</numerusform>
            <numerusform>%Ln starszych przesłań zapisano, zanim dziennik połączono w łańcuch.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="98"/>
        <source>line %1</source>
        <translation>wierszu %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="100"/>
        <source>the record of %1</source>
        <translation>wpisie z %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="101"/>
        <source>the record of %1 (%2)</source>
        <translation>wpisie z %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="103"/>
        <source>The log was changed at %1, the last upload it holds</source>
        <translation>Dziennik zmieniono przy %1, ostatnim przesłaniu, jakie zawiera</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="105"/>
        <source>The log was changed at %1: the upload after it cannot be trusted</source>
        <translation>Dziennik zmieniono przy %1: następne przesłanie jest niewiarygodne</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="106"/>
        <source>The log was changed at %1: the %Ln uploads after it cannot be trusted</source>
        <translation>
            <numerusform>Dziennik zmieniono przy %1: %Ln następne przesłanie jest niewiarygodne</numerusform>
            <numerusform>Dziennik zmieniono przy %1: %Ln następne przesłania są niewiarygodne</numerusform>
            <numerusform>Dziennik zmieniono przy %1: %Ln następnych przesłań jest niewiarygodnych</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="126"/>
        <source>In the log: %1</source>
        <translation>W dzienniku: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="163"/>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="165"/>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="167"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="169"/>
        <source>Packages</source>
        <translation>Pakiety</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="171"/>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="173"/>
        <source>Exit code</source>
        <translation>Kod wyjścia</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="175"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="177"/>
        <source>Signed by</source>
        <translation>Podpisał</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location filename="../src/core/historyreading.cpp" line="15"/>
        <source>Reading the upload log...</source>
        <translation>Odczyt dziennika przesyłania...</translation>
    </message>
    <message>
        <location filename="../src/core/historyreading.cpp" line="16"/>
        <source>Reading the upload log: %1 %</source>
        <translation>Odczyt dziennika przesyłania: %1 %</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <location filename="../src/gui/keyboardaccess.cpp" line="111"/>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
<context>
    <name>LineChooser</name>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="23"/>
        <source>Select line</source>
        <translation>Wybierz linię</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="81"/>
        <source>No line named &quot;%1&quot; lies beside the program.</source>
        <translation>Obok programu nie ma linii o nazwie „%1”.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="31"/>
        <source>No line lies beside the program. Lines are looked for in %1: each line is a folder there that holds an Hmi folder with the line&apos;s packages.</source>
        <translation>Obok programu nie ma żadnej linii. Linie są wyszukiwane w %1: każda linia to tam folder zawierający folder Hmi z pakietami linii.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="37"/>
        <source>Choose the production line to work on:</source>
        <translation>Wybierz linię produkcyjną, na której chcesz pracować:</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="91"/>
        <source>Production lines</source>
        <translation>Linie produkcyjne</translation>
    </message>
</context>
<context>
    <name>LineLock</name>
    <message>
        <location filename="../src/core/linelock.cpp" line="79"/>
        <source>%1 is in the place of this program&apos;s lock file, and it is not a file that this program writes. Remove it, then start the program again.</source>
        <translation>%1 znajduje się w miejscu pliku blokady tego programu i nie jest plikiem zapisywanym przez ten program. Usuń go, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="122"/>
        <source>The lock file %1 was left by a program that has ended (process %2 on %3), and it could not be taken over: %4. Remove that file, then start the program again.</source>
        <translation>Plik blokady %1 pozostawił program, który już się zakończył (proces %2 na %3), i nie udało się go przejąć: %4. Usuń ten plik, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="127"/>
        <source>it came back</source>
        <translation>pojawił się ponownie</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <location filename="../src/core/linesession.cpp" line="284"/>
        <source>The line&apos;s folder %1 is no longer there: nothing was removed from it, and its lock stays.</source>
        <translation>Folder linii %1 już nie istnieje: nic z niego nie usunięto, a jego blokada pozostaje.</translation>
    </message>
</context>
<context>
    <name>Minisign</name>
    <message>
        <location filename="../src/core/minisign.cpp" line="69"/>
        <source>it is no minisign public key</source>
        <translation>to nie jest klucz publiczny minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="84"/>
        <location filename="../src/core/minisign.cpp" line="90"/>
        <source>its signature file is no minisign signature</source>
        <translation>jego plik podpisu nie jest podpisem minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="135"/>
        <source>it is signed the old way, which needs the whole package in memory: sign it again without -l</source>
        <translation>jest podpisany starym sposobem, który wymaga całego pakietu w pamięci: podpisz go ponownie bez -l</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="137"/>
        <source>its signature is of a kind this program does not know</source>
        <translation>jego podpis jest rodzaju, którego ten program nie zna</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="139"/>
        <source>it is signed by a key this computer does not trust (key id %1)</source>
        <translation>jest podpisany kluczem, któremu ten komputer nie ufa (identyfikator klucza %1)</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="142"/>
        <source>the signature does not match the package</source>
        <translation>podpis nie pasuje do pakietu</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="144"/>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>zaufany komentarz podpisu został zmieniony</translation>
    </message>
</context>
<context>
    <name>PackageChecks</name>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="158"/>
        <source>it holds a name longer than any file system takes</source>
        <translation>zawiera nazwę dłuższą, niż dopuszcza jakikolwiek system plików</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="45"/>
        <source>holds entries that delete files</source>
        <translation>zawiera wpisy usuwające pliki</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="53"/>
        <source>it would put files directly into the HMI folder (%1)</source>
        <translation>umieściłby pliki bezpośrednio w folderze HMI (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="42"/>
        <source>it holds names that are not UTF-8 (%1)</source>
        <translation>zawiera nazwy, które nie są w UTF-8 (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="58"/>
        <location filename="../src/core/packagestaging.cpp" line="269"/>
        <source>it holds links that lead out of its folders (%1)</source>
        <translation>zawiera dowiązania prowadzące poza jego foldery (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="62"/>
        <source>it declares a size larger than any disk holds</source>
        <translation>deklaruje rozmiar większy niż jakikolwiek dysk</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="64"/>
        <source>it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)</source>
        <translation>po rozpakowaniu potrzebuje %1 na dysku, a wolne jest %2 (%3 pozostaje wolne)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="56"/>
        <source>it holds %1 twice</source>
        <translation>zawiera %1 dwukrotnie</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="172"/>
        <source>7-Zip could not be started (%1)</source>
        <translation>nie udało się uruchomić 7-Zip (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="174"/>
        <source>7-Zip crashed</source>
        <translation>7-Zip uległ awarii</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="178"/>
        <source>ended part-way by the cancel</source>
        <translation>przerwany przez anulowanie</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="186"/>
        <source>needs a password</source>
        <translation>wymaga hasła</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="189"/>
        <source>no space left on the disk</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="193"/>
        <location filename="../src/core/packagechecks.cpp" line="201"/>
        <source>damaged or incomplete</source>
        <translation>uszkodzony lub niekompletny</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="204"/>
        <source>7-Zip said: %1</source>
        <translation>7-Zip zgłosił: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="206"/>
        <source>7-Zip ended with exit code %1</source>
        <translation>7-Zip zakończył się kodem wyjścia %1</translation>
    </message>
</context>
<context>
    <name>PackageExtraction</name>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="49"/>
        <source>it changed while it was extracted (the package file was replaced)</source>
        <translation>zmienił się podczas rozpakowywania (plik pakietu został zastąpiony)</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="184"/>
        <source>listing %1</source>
        <translation>odczyt zawartości %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="186"/>
        <source>checking %1</source>
        <translation>sprawdzanie %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="190"/>
        <source>extracting %1</source>
        <translation>rozpakowywanie %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="191"/>
        <source>extracting %1: %2 %</source>
        <translation>rozpakowywanie %1: %2 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="158"/>
        <source>extracting %n packages</source>
        <translation>
            <numerusform>rozpakowywanie %n pakietu</numerusform>
            <numerusform>rozpakowywanie %n pakietów</numerusform>
            <numerusform>rozpakowywanie %n pakietów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="159"/>
        <source>%1 of %n packages done</source>
        <translation>
            <numerusform>Gotowe: %1 z %n pakietu</numerusform>
            <numerusform>Gotowe: %1 z %n pakietów</numerusform>
            <numerusform>Gotowe: %1 z %n pakietów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="397"/>
        <source>listing %n packages</source>
        <translation>
            <numerusform>odczyt zawartości %n pakietu</numerusform>
            <numerusform>odczyt zawartości %n pakietów</numerusform>
            <numerusform>odczyt zawartości %n pakietów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="395"/>
        <source>checking the signatures of %n packages</source>
        <translation>
            <numerusform>sprawdzanie podpisu %n pakietu</numerusform>
            <numerusform>sprawdzanie podpisów %n pakietów</numerusform>
            <numerusform>sprawdzanie podpisów %n pakietów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackageSignature</name>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="142"/>
        <source>not signed</source>
        <translation>niepodpisany</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="143"/>
        <source>its signature cannot be read (%1)</source>
        <translation>nie można odczytać jego podpisu (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="153"/>
        <source>its signature file is no minisign signature</source>
        <translation>jego plik podpisu nie jest podpisem minisign</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="162"/>
        <source>signed by a key this computer does not trust (key id %1)</source>
        <translation>podpisany kluczem, któremu ten komputer nie ufa (identyfikator klucza %1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="170"/>
        <location filename="../src/core/packagesignature.cpp" line="175"/>
        <location filename="../src/core/packagesignature.cpp" line="184"/>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <location filename="../src/core/extractionjob.cpp" line="68"/>
        <location filename="../src/core/packagestaging.cpp" line="329"/>
        <source>the folder there from before could not be moved aside: %1</source>
        <translation>nie można było odsunąć istniejącego folderu: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="137"/>
        <source>no staging folder could be made in the HMI folder</source>
        <translation>nie można było utworzyć folderu pośredniego w folderze HMI</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="247"/>
        <source>%1 is a link its listing does not name</source>
        <translation>%1 jest dowiązaniem, którego jego lista nie wymienia</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="249"/>
        <source>%1 is not in its listing</source>
        <translation>%1 nie ma na jego liście</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="251"/>
        <source>%1 holds %2 bytes, its listing says %3</source>
        <translation>%1 ma %2 bajtów, jego lista podaje %3</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="263"/>
        <source>it holds names with a line break or another control character in them (%1)</source>
        <translation>zawiera nazwy ze znakiem nowego wiersza lub innym znakiem sterującym (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="267"/>
        <source>7-Zip wrote other than its listing says (%1)</source>
        <translation>7-Zip zapisał coś innego, niż podaje jego lista (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="332"/>
        <source>it could not be moved into the HMI folder: %1</source>
        <translation>nie można było przenieść go do folderu HMI: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="354"/>
        <source>a file is in the folder&apos;s place</source>
        <translation>w miejscu folderu jest plik</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="360"/>
        <source>it could not be merged into the folder an earlier package made: %1</source>
        <translation>nie można było połączyć go z folderem utworzonym przez wcześniejszy pakiet: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="40"/>
        <source>Not a picture file.</source>
        <translation>To nie jest plik obrazu.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="46"/>
        <source>Not a picture that can be read.</source>
        <translation>Nie można odczytać obrazu.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="53"/>
        <source>Too large to show: %1 x %2 pixels (at most %3 million are shown).</source>
        <translation>Za duży do wyświetlenia: %1 x %2 pikseli (wyświetlanych jest najwyżej %3 mln).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="61"/>
        <source>Too large to show: %1 x %2 pixels would take %3 MB to decode (at most %4 MB).</source>
        <translation>Za duży do wyświetlenia: dekodowanie %1 x %2 pikseli zajęłoby %3 MB (najwyżej %4 MB).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="108"/>
        <source>Cannot be read: %1.</source>
        <translation>Nie można odczytać: %1.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="150"/>
        <source>Left out: the project&apos;s pictures would take more than %1 MB.</source>
        <translation>Pominięto: obrazy projektu zajęłyby ponad %1 MB.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="154"/>
        <source>Left out: the project&apos;s pictures have more than %1 million pixels in all.</source>
        <translation>Pominięto: obrazy projektu mają łącznie ponad %1 mln pikseli.</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <location filename="../src/core/programrun.cpp" line="79"/>
        <location filename="../src/core/uploadresult.cpp" line="77"/>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="80"/>
        <location filename="../src/core/uploadresult.cpp" line="75"/>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="313"/>
        <source>could not start: %1</source>
        <translation>nie udało się uruchomić: %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="315"/>
        <source>ran to exit code %1</source>
        <translation>zakończył się kodem wyjścia %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="317"/>
        <source>crashed</source>
        <translation>uległ awarii</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="319"/>
        <source>cancelled after %1 seconds</source>
        <translation>anulowano po %1 s</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="325"/>
        <source>cut off after %1 without any output</source>
        <translation>przerwano po %1 bez żadnego wyjścia</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="327"/>
        <source>cut off after %1 in all</source>
        <translation>przerwano po łącznie %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="351"/>
        <source>Started: %1
Ended: %2
</source>
        <translation>Uruchomiono: %1
Zakończono: %2
</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="354"/>
        <source>Last output:</source>
        <translation>Ostatnie wyjście:</translation>
    </message>
</context>
<context>
    <name>StagedHardLinks</name>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="56"/>
        <source>%1 is not a copy of %2</source>
        <translation>%1 nie jest kopią %2</translation>
    </message>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="83"/>
        <source>its hard link %1 could not be made a file of its own</source>
        <translation>jego dowiązania twardego %1 nie dało się zamienić w osobny plik</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <location filename="../src/core/systemlog.cpp" line="236"/>
        <source>the Application event log</source>
        <translation>dziennik zdarzeń aplikacji</translation>
    </message>
    <message>
        <location filename="../src/core/systemlog.cpp" line="282"/>
        <source>there is none on this system</source>
        <translation>ten system go nie ma</translation>
    </message>
</context>
<context>
    <name>UnattendedRun</name>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="44"/>
        <location filename="../src/cli/verifylog.cpp" line="64"/>
        <source>There is no line %1 beside the program (a folder that holds an Hmi folder).</source>
        <translation>Obok programu nie ma linii %1 (folderu zawierającego folder Hmi).</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="88"/>
        <source>The line %1 is in use by another program.</source>
        <translation>Linia %1 jest używana przez inny program.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="83"/>
        <location filename="../src/cli/unattendedrun.cpp" line="89"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Nie można otworzyć linii %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="76"/>
        <location filename="../src/cli/unattendedrun.cpp" line="100"/>
        <source>Cancelled: nothing was uploaded.</source>
        <translation>Anulowano: nic nie zostało przesłane.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="180"/>
        <source>Refused at Upload: %1</source>
        <translation>Odrzucony przy przesyłaniu: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="250"/>
        <source>There is no project %1 on the line.</source>
        <translation>Na linii nie ma projektu %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="324"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Nie można usunąć plików tymczasowych</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="210"/>
        <source>%1... (a line longer than any record, cut)</source>
        <translation>%1... (wiersz dłuższy niż jakikolwiek wpis, obcięty)</translation>
    </message>
</context>
<context>
    <name>UploadLog</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="106"/>
        <location filename="../src/core/uploadlog.cpp" line="111"/>
        <location filename="../src/core/uploadlog.cpp" line="117"/>
        <source>it is a link, which is never followed</source>
        <translation>jest to dowiązanie, za którym program nigdy nie podąża</translation>
    </message>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="123"/>
        <source>it is not a file</source>
        <translation>nie jest plikiem</translation>
    </message>
</context>
<context>
    <name>UploadResult</name>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="18"/>
        <source>started</source>
        <translation>rozpoczęto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="19"/>
        <source>uploaded</source>
        <translation>przesłano</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="20"/>
        <source>failed</source>
        <translation>nieudane</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="21"/>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="22"/>
        <source>crashed</source>
        <translation>awaria</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="23"/>
        <source>cut off after %1 without any output</source>
        <translation>przerwano po %1 bez żadnego wyjścia</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="24"/>
        <source>cut off after %1 in all</source>
        <translation>przerwano po łącznie %1</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="25"/>
        <source>failed: the binary changed during the upload</source>
        <translation>nieudane: plik binarny zmienił się podczas przesyłania</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="26"/>
        <source>%1 not extracted whole</source>
        <translation>%1 nie rozpakowano w całości</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="27"/>
        <source>not from a signed package</source>
        <translation>nie pochodzi z podpisanego pakietu</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="28"/>
        <source>the binary was not found</source>
        <translation>nie znaleziono pliku binarnego</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="29"/>
        <source>the binary lies outside its project&apos;s folder</source>
        <translation>plik binarny leży poza folderem projektu</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="30"/>
        <source>a name the upload script cannot take safely</source>
        <translation>nazwa, której skrypt przesyłania nie może bezpiecznie przyjąć</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="31"/>
        <source>the binary is a link</source>
        <translation>plik binarny jest dowiązaniem</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="32"/>
        <source>the binary could not be opened: %1</source>
        <translation>nie można otworzyć pliku binarnego: %1</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="33"/>
        <source>the binary has more than one hard link</source>
        <translation>plik binarny ma więcej niż jedno dowiązanie twarde</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="34"/>
        <source>the binary is not one its packages held</source>
        <translation>plik binarny nie pochodzi z pakietów projektu</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="35"/>
        <source>the binary changed since it was extracted</source>
        <translation>plik binarny zmienił się od rozpakowania</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="36"/>
        <source>its manifest could not be read</source>
        <translation>nie można było odczytać jego manifestu</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="37"/>
        <source>the project folder is a link</source>
        <translation>folder projektu jest dowiązaniem</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="38"/>
        <source>its start could not be recorded</source>
        <translation>nie można było zapisać jego początku</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="39"/>
        <source>the line&apos;s folder is no longer there</source>
        <translation>folder linii już nie istnieje</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="40"/>
        <source>connect.bat was not found</source>
        <translation>nie znaleziono connect.bat</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="151"/>
        <source>not started: %1</source>
        <translation>nie rozpoczęto: %1</translation>
    </message>
</context>
<context>
    <name>VerifyLog</name>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="97"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Nie można odczytać dziennika przesyłania %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="101"/>
        <source>There is no upload log %1.</source>
        <translation>Nie ma dziennika przesyłania %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="106"/>
        <source>The upload log %1 is whole: every record chains since %2 (records: %Ln).</source>
        <translation>
            <numerusform>Dziennik przesyłania %1 jest nienaruszony: każdy wpis jest w łańcuchu od %2 (wpisy: %Ln).</numerusform>
            <numerusform>Dziennik przesyłania %1 jest nienaruszony: każdy wpis jest w łańcuchu od %2 (wpisy: %Ln).</numerusform>
            <numerusform>Dziennik przesyłania %1 jest nienaruszony: każdy wpis jest w łańcuchu od %2 (wpisy: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="109"/>
        <source>The upload log %1 holds no record.</source>
        <translation>Dziennik przesyłania %1 nie zawiera żadnego wpisu.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="112"/>
        <source>The upload log %1 was written before its records were chained: it cannot be checked.</source>
        <translation>Dziennik przesyłania %1 zapisano, zanim jego wpisy połączono w łańcuch: nie można go sprawdzić.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="118"/>
        <source>line %1</source>
        <translation>wierszu %1</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="119"/>
        <source>line %1, the record of %2 (%3)</source>
        <translation>wierszu %1, wpisie z %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="121"/>
        <source>The upload log %1 was changed at %2. Records after it, which cannot be trusted: %Ln.</source>
        <translation>
            <numerusform>Dziennik przesyłania %1 zmieniono przy %2. Wpisy po nim, niewiarygodne: %Ln.</numerusform>
            <numerusform>Dziennik przesyłania %1 zmieniono przy %2. Wpisy po nim, niewiarygodne: %Ln.</numerusform>
            <numerusform>Dziennik przesyłania %1 zmieniono przy %2. Wpisy po nim, niewiarygodne: %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="130"/>
        <source>The system log was not compared: name a file of its lines with --system-log FILE.</source>
        <translation>Dziennika systemowego nie porównano: wskaż plik z jego wierszami przez --system-log FILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="134"/>
        <source>The system log (%1) could not be read: %2</source>
        <translation>Nie udało się odczytać dziennika systemowego (%1): %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="138"/>
        <source>The system log (%1) holds no record of this line that the upload log does not (records of the line there: %Ln).</source>
        <translation>
            <numerusform>Dziennik systemowy (%1) nie ma wpisu tej linii, którego brak w dzienniku przesyłania (wpisy linii tam: %Ln).</numerusform>
            <numerusform>Dziennik systemowy (%1) nie ma wpisu tej linii, którego brak w dzienniku przesyłania (wpisy linii tam: %Ln).</numerusform>
            <numerusform>Dziennik systemowy (%1) nie ma wpisu tej linii, którego brak w dzienniku przesyłania (wpisy linii tam: %Ln).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="144"/>
        <source>The system log (%1) holds records of this line that the upload log does not (%Ln):</source>
        <translation>
            <numerusform>Dziennik systemowy (%1) ma wpisy tej linii, których brak w dzienniku przesyłania (%Ln):</numerusform>
            <numerusform>Dziennik systemowy (%1) ma wpisy tej linii, których brak w dzienniku przesyłania (%Ln):</numerusform>
            <numerusform>Dziennik systemowy (%1) ma wpisy tej linii, których brak w dzienniku przesyłania (%Ln):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <location filename="../src/gui/waitbox.cpp" line="25"/>
        <source>Select HMI</source>
        <translation>Wybór HMI</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../src/gui/window.cpp" line="70"/>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="71"/>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="72"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="571"/>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="574"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="260"/>
        <location filename="../src/gui/window.cpp" line="665"/>
        <source>Input Vars</source>
        <translation>Zmienne wejściowe</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="261"/>
        <location filename="../src/gui/window.cpp" line="666"/>
        <source>Output Vars</source>
        <translation>Zmienne wyjściowe</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="165"/>
        <location filename="../src/gui/window.cpp" line="317"/>
        <location filename="../src/gui/window.cpp" line="343"/>
        <location filename="../src/gui/window.cpp" line="363"/>
        <location filename="../src/gui/window.cpp" line="420"/>
        <source>Select HMI</source>
        <translation>Wybór HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="257"/>
        <source>HMI projects</source>
        <translation>Projekty HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="502"/>
        <source>The projects of the line; choose one to see it and to upload it.</source>
        <translation>Projekty linii; wybierz jeden, aby go zobaczyć i przesłać.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="259"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="262"/>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="263"/>
        <source>HMI folder</source>
        <translation>Folder HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="312"/>
        <source>The line %1 is already open in another window of this program.

Close that window first, then start the program again.</source>
        <translation>Linia %1 jest już otwarta w innym oknie tego programu.

Najpierw zamknij tamto okno, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="315"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Nie można otworzyć linii %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="337"/>
        <source>Wait while we prepare files for uploading.</source>
        <translation>Proszę czekać, trwa przygotowanie plików do przesłania.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="364"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Nie można odczytać pliku %1:
%2.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <source>Error parsing xml file</source>
        <translation>Błąd podczas analizy pliku XML</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="402"/>
        <location filename="../src/gui/window.cpp" line="410"/>
        <source>Upload HMI</source>
        <translation>Przesyłanie HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>1 folder left to remove.</source>
        <translation>Pozostał 1 folder do usunięcia.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>%n folders left to remove.</source>
        <translation>
            <numerusform>Pozostał %n folder do usunięcia.</numerusform>
            <numerusform>Pozostały %n foldery do usunięcia.</numerusform>
            <numerusform>Pozostało %n folderów do usunięcia.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="435"/>
        <source>Wait while we clean up temporary files.</source>
        <translation>Proszę czekać, trwa usuwanie plików tymczasowych.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Nie można usunąć plików tymczasowych</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="475"/>
        <source>Not from a signed package: it is not sent to the panel.</source>
        <translation>Nie pochodzi z podpisanego pakietu: nie jest wysyłany do panelu.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="479"/>
        <source>Signed with %1: %2</source>
        <translation>Podpisano kluczem %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="501"/>
        <source>No project is chosen yet; Down chooses the first.</source>
        <translation>Nie wybrano jeszcze projektu; strzałka w dół wybiera pierwszy.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="587"/>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="601"/>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ArchiverWords</name>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="75"/>
        <source>7-Zip did not write a link it calls dangerous: %1</source>
        <translation>7-Zip non ha scritto un collegamento che ritiene pericoloso: %1</translation>
    </message>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="79"/>
        <source>7-Zip did not write all of it: %1</source>
        <translation>7-Zip non lo ha scritto per intero: %1</translation>
    </message>
</context>
<context>
    <name>BinaryUpload</name>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="218"/>
        <source>%1: it was not extracted whole: %2</source>
        <translation>%1: non è stato estratto completamente: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="221"/>
        <source>The project %1 cannot be uploaded:

%2

The process was stopped.</source>
        <translation>Il progetto %1 non può essere caricato:

%2

Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="101"/>
        <source>The file %1 was not found. The process was stopped.</source>
        <translation>Il file %1 non è stato trovato. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="111"/>
        <location filename="../src/core/binaryupload.cpp" line="171"/>
        <source>The file %1 lies outside the project&apos;s folder %2; only a binary inside it is sent to the panel. The process was stopped.</source>
        <translation>Il file %1 si trova fuori dalla cartella del progetto %2; al pannello viene inviato solo un binario al suo interno. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="124"/>
        <source>The binary&apos;s folder or file name holds characters that cannot be passed to the upload script safely:
%1</source>
        <translation>La cartella o il nome del binario contiene caratteri che non possono essere passati in modo sicuro allo script di caricamento:
%1</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="21"/>
        <source>Wait while we process the upload...</source>
        <translation>Attendere, caricamento in corso...</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="44"/>
        <source>The line&apos;s folder %1 is no longer there. The process was stopped, and it was not recorded.</source>
        <translation>La cartella della linea %1 non esiste più. Il processo è stato interrotto e non è stato registrato.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="89"/>
        <source>The project %1 does not come from a signed package of this start; this computer sends only such projects to the panel. The process was stopped.</source>
        <translation>Il progetto %1 non proviene da un pacchetto firmato di questo avvio; questo computer invia al pannello solo tali progetti. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="156"/>
        <source>The file %1 is a link, or lies behind one; only a plain file inside the project&apos;s folder is sent to the panel. The process was stopped.</source>
        <translation>Il file %1 è un collegamento, o si trova dietro uno; solo un file normale nella cartella del progetto viene inviato al pannello. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="161"/>
        <source>The file %1 could not be opened: %2. The process was stopped.</source>
        <translation>Impossibile aprire il file %1: %2. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="165"/>
        <source>The file %1 has more than one name on the disk (a hard link), so it may be any file of the computer; only a file with one name is sent to the panel. The process was stopped.</source>
        <translation>Il file %1 ha più di un nome sul disco (un collegamento fisico), quindi può essere qualsiasi file del computer; solo un file con un unico nome viene inviato al pannello. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="197"/>
        <source>The file %1 is not a binary that the project&apos;s packages held; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Il file %1 non è un binario contenuto nei pacchetti del progetto; solo il binario così come lo conteneva il suo pacchetto viene inviato al pannello. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="203"/>
        <source>The file %1 has changed since it was extracted at %2; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Il file %1 è cambiato da quando è stato estratto alle %2; solo il binario così come lo conteneva il suo pacchetto viene inviato al pannello. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="237"/>
        <source>The upload was cancelled before connect.bat started; nothing was sent to the panel.</source>
        <translation>Il caricamento è stato annullato prima dell&apos;avvio di connect.bat; al pannello non è stato inviato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="276"/>
        <source>connect.bat started.</source>
        <translation>connect.bat avviato.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="294"/>
        <source>The upload was cancelled. The panel may now hold part of the binary: upload the project again before the panel is used.</source>
        <translation>Il caricamento è stato annullato. Il pannello potrebbe contenere solo una parte del binario: caricare di nuovo il progetto prima di usare il pannello.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="300"/>
        <source>The binary changed while connect.bat was sending it: the panel may now hold another file than the project&apos;s. Upload the project again before the panel is used.</source>
        <translation>Il binario è cambiato mentre connect.bat lo inviava: il pannello potrebbe ora contenere un file diverso da quello del progetto. Caricare di nuovo il progetto prima di usare il pannello.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="306"/>
        <source>HMI uploaded successfully.</source>
        <translation>HMI caricata correttamente.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="308"/>
        <source>An error ocurred during the process.</source>
        <translation>Si è verificato un errore durante il processo.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="367"/>
        <source>The start of this upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>L&apos;inizio di questo caricamento non è stato registrato: la cartella della linea %1 non esiste più.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="369"/>
        <source>This upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Questo caricamento non è stato registrato: la cartella della linea %1 non esiste più.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="375"/>
        <source>The start of this upload was not recorded in %1: %2</source>
        <translation>L&apos;inizio di questo caricamento non è stato registrato in %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="376"/>
        <source>This upload was not recorded in %1: %2</source>
        <translation>Questo caricamento non è stato registrato in %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="332"/>
        <source>The manifest of %1 could not be read. The process was stopped.</source>
        <translation>Non è stato possibile leggere il manifest di %1. Il processo è stato interrotto.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="102"/>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="103"/>
        <source>Shows the program&apos;s version.</source>
        <translation>Mostra la versione del programma.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>The line: a folder beside the program.</source>
        <translation>La linea: una cartella accanto al programma.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="105"/>
        <source>Lists the line&apos;s projects.</source>
        <translation>Elenca i progetti della linea.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="107"/>
        <source>The project to upload.</source>
        <translation>Il progetto da caricare.</translation>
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
        <translation>Carica il progetto tramite connect.bat.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="109"/>
        <source>Who asked for the upload, recorded in the log&apos;s column Operator.</source>
        <translation>Chi ha chiesto il caricamento, registrato nella colonna Operator del registro.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="111"/>
        <source>Checks the chain of the line&apos;s upload log, and compares it with the system log.</source>
        <translation>Verifica la catena del registro dei caricamenti della linea e lo confronta con il registro di sistema.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="113"/>
        <source>A file of the system log&apos;s lines to compare the upload log with (may be given more than once).</source>
        <translation>Un file di righe del registro di sistema con cui confrontare il registro dei caricamenti (anche più volte).</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="115"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="116"/>
        <source>Writes one JSON document to standard output, in the log&apos;s own words.</source>
        <translation>Scrive un documento JSON sullo standard output, con le parole del registro.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="119"/>
        <source>The line, where --line is not given.</source>
        <translation>La linea, dove --line non è indicato.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="127"/>
        <source>Try &apos;upload --help&apos; for more information.</source>
        <translation>Provare &apos;upload --help&apos; per altre informazioni.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="200"/>
        <location filename="../src/cli/commandline.cpp" line="222"/>
        <source>Unexpected argument: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="205"/>
        <location filename="../src/cli/commandline.cpp" line="224"/>
        <source>Give the line with --line LINE.</source>
        <translation>Indicare la linea con --line LINE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="208"/>
        <source>Give the project to upload with --project NAME.</source>
        <translation>Indicare il progetto da caricare con --project NAME.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="227"/>
        <source>Give --verify-log alone, without --list, --check or --upload.</source>
        <translation>Indicare --verify-log da solo, senza --list, --check o --upload.</translation>
    </message>
</context>
<context>
    <name>DigestJob</name>
    <message>
        <location filename="../src/core/digestjob.cpp" line="34"/>
        <source>Taking the SHA-256 of the binary for the upload log: %1 %</source>
        <translation>Calcolo dello SHA-256 del binario per il registro dei caricamenti: %1 %</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="24"/>
        <source>These packages could not be extracted completely; their projects may be missing or incomplete:</source>
        <translation>Questi pacchetti non sono stati estratti completamente; i loro progetti potrebbero mancare o essere incompleti:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="27"/>
        <source>The extraction was cancelled; these packages were not extracted:</source>
        <translation>L&apos;estrazione è stata annullata; questi pacchetti non sono stati estratti:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="29"/>
        <source>These packages were not extracted:</source>
        <translation>Questi pacchetti non sono stati estratti:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="30"/>
        <source>These project folders are each made of more than one package; where the packages overlap, the one named last was extracted last and its files were kept:</source>
        <translation>Ognuna di queste cartelle di progetto proviene da più di un pacchetto; dove i pacchetti si sovrappongono, l&apos;ultimo indicato è stato estratto per ultimo e i suoi file sono stati mantenuti:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionreport.cpp" line="51"/>
        <source>and %n more, listed in the details</source>
        <translation>
            <numerusform>e %n altro, elencato nei dettagli</numerusform>
            <numerusform>e altri %n, elencati nei dettagli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileHold</name>
    <message>
        <location filename="../src/core/filehold.cpp" line="84"/>
        <location filename="../src/core/filehold.cpp" line="220"/>
        <source>it is a link</source>
        <translation>è un collegamento</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <location filename="../src/core/packagesignature.cpp" line="68"/>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <source>it is no folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="89"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <source>it is no plain file</source>
        <translation>non è un file normale</translation>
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
        <translation>Non rimosso: %1
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="26"/>
        <source>Show all projects</source>
        <translation>Mostra tutti i progetti</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="33"/>
        <source>Upload history</source>
        <translation>Cronologia dei caricamenti</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="35"/>
        <source>Uploads</source>
        <translation>Caricamenti</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/historydialog.cpp" line="130"/>
        <source>The %n oldest records of the log are not shown.</source>
        <translation>
            <numerusform>Il record più vecchio del registro non è mostrato.</numerusform>
            <numerusform>I %n record più vecchi del registro non sono mostrati.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="142"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Il registro dei caricamenti %1 non può essere letto: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="143"/>
        <source>No upload has been recorded on this line yet (%1).</source>
        <translation>Su questa linea non è ancora stato registrato alcun caricamento (%1).</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="160"/>
        <source>The uploads of every project on this line, newest first.</source>
        <translation>I caricamenti di tutti i progetti di questa linea, dal più recente.</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="161"/>
        <source>The uploads of %1, newest first.</source>
        <translation>I caricamenti di %1, dal più recente.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <location filename="../src/core/historymodel.cpp" line="55"/>
        <source>started, never ended: the panel may hold part of the binary</source>
        <translation>avviato, mai terminato: il pannello potrebbe contenere parte del binario</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>record cut short</source>
        <translation>record troncato</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>%1 (record cut short)</source>
        <translation>%1 (record troncato)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="61"/>
        <source>not a record of this log (line %1): %2</source>
        <translation>non è un record di questo registro (riga %1): %2</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="68"/>
        <source>the log was changed here: %1</source>
        <translation>il registro è stato modificato qui: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="70"/>
        <source>cannot be trusted: %1</source>
        <translation>non affidabile: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="79"/>
        <source>The log was written before its records were chained: it cannot be checked.</source>
        <translation>Il registro è stato scritto prima che i suoi record fossero concatenati: non può essere verificato.</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="85"/>
        <source>The log is whole: 1 upload since %1</source>
        <translation>Il registro è integro: 1 caricamento dal %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="86"/>
        <source>The log is whole: %Ln uploads since %1</source>
        <translation>
            <numerusform>Il registro è integro: %Ln caricamento dal %1</numerusform>
            <numerusform>Il registro è integro: %Ln caricamenti dal %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="91"/>
        <source>The one older upload was recorded before the log was chained.</source>
        <translation>L&apos;unico caricamento più vecchio è stato registrato prima che il registro fosse concatenato.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="92"/>
        <source>The %Ln older uploads were recorded before the log was chained.</source>
        <translation>
            <numerusform>Il %Ln caricamento più vecchio è stato registrato prima che il registro fosse concatenato.</numerusform>
            <numerusform>I %Ln caricamenti più vecchi sono stati registrati prima che il registro fosse concatenato.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="98"/>
        <source>line %1</source>
        <translation>la riga %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="100"/>
        <source>the record of %1</source>
        <translation>il record del %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="101"/>
        <source>the record of %1 (%2)</source>
        <translation>il record del %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="103"/>
        <source>The log was changed at %1, the last upload it holds</source>
        <translation>Il registro è stato modificato presso %1, l&apos;ultimo caricamento che contiene</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="105"/>
        <source>The log was changed at %1: the upload after it cannot be trusted</source>
        <translation>Il registro è stato modificato presso %1: il caricamento successivo non è affidabile</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="106"/>
        <source>The log was changed at %1: the %Ln uploads after it cannot be trusted</source>
        <translation>
            <numerusform>Il registro è stato modificato presso %1: il %Ln caricamento successivo non è affidabile</numerusform>
            <numerusform>Il registro è stato modificato presso %1: i %Ln caricamenti successivi non sono affidabili</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="126"/>
        <source>In the log: %1</source>
        <translation>Nel registro: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="163"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="165"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="167"/>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="169"/>
        <source>Packages</source>
        <translation>Pacchetti</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="171"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="173"/>
        <source>Exit code</source>
        <translation>Codice di uscita</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="175"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="177"/>
        <source>Signed by</source>
        <translation>Firmato da</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location filename="../src/core/historyreading.cpp" line="15"/>
        <source>Reading the upload log...</source>
        <translation>Lettura del registro dei caricamenti...</translation>
    </message>
    <message>
        <location filename="../src/core/historyreading.cpp" line="16"/>
        <source>Reading the upload log: %1 %</source>
        <translation>Lettura del registro dei caricamenti: %1 %</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <location filename="../src/gui/keyboardaccess.cpp" line="111"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>LineChooser</name>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="23"/>
        <source>Select line</source>
        <translation>Seleziona linea</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="81"/>
        <source>No line named &quot;%1&quot; lies beside the program.</source>
        <translation>Accanto al programma non c&apos;è nessuna linea di nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="31"/>
        <source>No line lies beside the program. Lines are looked for in %1: each line is a folder there that holds an Hmi folder with the line&apos;s packages.</source>
        <translation>Accanto al programma non c&apos;è nessuna linea. Le linee vengono cercate in %1: ogni linea è lì una cartella che contiene una cartella Hmi con i pacchetti della linea.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="37"/>
        <source>Choose the production line to work on:</source>
        <translation>Scegliere la linea di produzione su cui lavorare:</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="91"/>
        <source>Production lines</source>
        <translation>Linee di produzione</translation>
    </message>
</context>
<context>
    <name>LineLock</name>
    <message>
        <location filename="../src/core/linelock.cpp" line="79"/>
        <source>%1 is in the place of this program&apos;s lock file, and it is not a file that this program writes. Remove it, then start the program again.</source>
        <translation>%1 si trova al posto del file di blocco di questo programma e non è un file scritto da questo programma. Rimuoverlo, quindi avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="122"/>
        <source>The lock file %1 was left by a program that has ended (process %2 on %3), and it could not be taken over: %4. Remove that file, then start the program again.</source>
        <translation>Il file di blocco %1 è stato lasciato da un programma terminato (processo %2 su %3) e non è stato possibile rilevarlo: %4. Rimuovere il file, quindi avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="127"/>
        <source>it came back</source>
        <translation>è ricomparso</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <location filename="../src/core/linesession.cpp" line="284"/>
        <source>The line&apos;s folder %1 is no longer there: nothing was removed from it, and its lock stays.</source>
        <translation>La cartella della linea %1 non esiste più: non è stato rimosso nulla, e il suo blocco rimane.</translation>
    </message>
</context>
<context>
    <name>Minisign</name>
    <message>
        <location filename="../src/core/minisign.cpp" line="69"/>
        <source>it is no minisign public key</source>
        <translation>non è una chiave pubblica minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="84"/>
        <location filename="../src/core/minisign.cpp" line="90"/>
        <source>its signature file is no minisign signature</source>
        <translation>il suo file di firma non è una firma minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="135"/>
        <source>it is signed the old way, which needs the whole package in memory: sign it again without -l</source>
        <translation>è firmato alla vecchia maniera, che richiede l&apos;intero pacchetto in memoria: firmarlo di nuovo senza -l</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="137"/>
        <source>its signature is of a kind this program does not know</source>
        <translation>la sua firma è di un tipo che questo programma non conosce</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="139"/>
        <source>it is signed by a key this computer does not trust (key id %1)</source>
        <translation>è firmato con una chiave di cui questo computer non si fida (ID chiave %1)</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="142"/>
        <source>the signature does not match the package</source>
        <translation>la firma non corrisponde al pacchetto</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="144"/>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>il commento attendibile della firma è stato modificato</translation>
    </message>
</context>
<context>
    <name>PackageChecks</name>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="158"/>
        <source>it holds a name longer than any file system takes</source>
        <translation>contiene un nome più lungo di quanto accetti qualsiasi file system</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="45"/>
        <source>holds entries that delete files</source>
        <translation>contiene voci che eliminano file</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="53"/>
        <source>it would put files directly into the HMI folder (%1)</source>
        <translation>metterebbe file direttamente nella cartella HMI (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="42"/>
        <source>it holds names that are not UTF-8 (%1)</source>
        <translation>contiene nomi che non sono in UTF-8 (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="58"/>
        <location filename="../src/core/packagestaging.cpp" line="269"/>
        <source>it holds links that lead out of its folders (%1)</source>
        <translation>contiene collegamenti che portano fuori dalle sue cartelle (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="62"/>
        <source>it declares a size larger than any disk holds</source>
        <translation>dichiara una dimensione maggiore di qualsiasi disco</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="64"/>
        <source>it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)</source>
        <translation>estratto richiede %1 sul disco e ne sono liberi %2 (%3 restano liberi)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="56"/>
        <source>it holds %1 twice</source>
        <translation>contiene %1 due volte</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="172"/>
        <source>7-Zip could not be started (%1)</source>
        <translation>impossibile avviare 7-Zip (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="174"/>
        <source>7-Zip crashed</source>
        <translation>7-Zip si è arrestato in modo anomalo</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="178"/>
        <source>ended part-way by the cancel</source>
        <translation>interrotto dall&apos;annullamento</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="186"/>
        <source>needs a password</source>
        <translation>richiede una password</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="189"/>
        <source>no space left on the disk</source>
        <translation>spazio su disco esaurito</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="193"/>
        <location filename="../src/core/packagechecks.cpp" line="201"/>
        <source>damaged or incomplete</source>
        <translation>danneggiato o incompleto</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="204"/>
        <source>7-Zip said: %1</source>
        <translation>7-Zip ha segnalato: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="206"/>
        <source>7-Zip ended with exit code %1</source>
        <translation>7-Zip è terminato con codice di uscita %1</translation>
    </message>
</context>
<context>
    <name>PackageExtraction</name>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="49"/>
        <source>it changed while it was extracted (the package file was replaced)</source>
        <translation>è cambiato durante l&apos;estrazione (il file del pacchetto è stato sostituito)</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="184"/>
        <source>listing %1</source>
        <translation>elenco di %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="186"/>
        <source>checking %1</source>
        <translation>controllo di %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="190"/>
        <source>extracting %1</source>
        <translation>estrazione di %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="191"/>
        <source>extracting %1: %2 %</source>
        <translation>estrazione di %1: %2 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="158"/>
        <source>extracting %n packages</source>
        <translation>
            <numerusform>estrazione di %n pacchetto</numerusform>
            <numerusform>estrazione di %n pacchetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="159"/>
        <source>%1 of %n packages done</source>
        <translation>
            <numerusform>%1 di %n pacchetto completato</numerusform>
            <numerusform>%1 di %n pacchetti completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="397"/>
        <source>listing %n packages</source>
        <translation>
            <numerusform>elenco di %n pacchetto</numerusform>
            <numerusform>elenco di %n pacchetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="395"/>
        <source>checking the signatures of %n packages</source>
        <translation>
            <numerusform>verifica della firma di %n pacchetto</numerusform>
            <numerusform>verifica delle firme di %n pacchetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackageSignature</name>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="142"/>
        <source>not signed</source>
        <translation>non firmato</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="143"/>
        <source>its signature cannot be read (%1)</source>
        <translation>la sua firma non può essere letta (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="153"/>
        <source>its signature file is no minisign signature</source>
        <translation>il suo file di firma non è una firma minisign</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="162"/>
        <source>signed by a key this computer does not trust (key id %1)</source>
        <translation>firmato con una chiave di cui questo computer non si fida (ID chiave %1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="170"/>
        <location filename="../src/core/packagesignature.cpp" line="175"/>
        <location filename="../src/core/packagesignature.cpp" line="184"/>
        <source>it cannot be read (%1)</source>
        <translation>non può essere letto (%1)</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <location filename="../src/core/extractionjob.cpp" line="68"/>
        <location filename="../src/core/packagestaging.cpp" line="329"/>
        <source>the folder there from before could not be moved aside: %1</source>
        <translation>non è stato possibile spostare la cartella già presente: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="137"/>
        <source>no staging folder could be made in the HMI folder</source>
        <translation>non è stato possibile creare una cartella intermedia nella cartella HMI</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="247"/>
        <source>%1 is a link its listing does not name</source>
        <translation>%1 è un collegamento che il suo elenco non nomina</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="249"/>
        <source>%1 is not in its listing</source>
        <translation>%1 non è nel suo elenco</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="251"/>
        <source>%1 holds %2 bytes, its listing says %3</source>
        <translation>%1 contiene %2 byte, il suo elenco ne indica %3</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="263"/>
        <source>it holds names with a line break or another control character in them (%1)</source>
        <translation>contiene nomi con un a capo o un altro carattere di controllo (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="267"/>
        <source>7-Zip wrote other than its listing says (%1)</source>
        <translation>7-Zip ha scritto altro rispetto a quanto indica il suo elenco (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="332"/>
        <source>it could not be moved into the HMI folder: %1</source>
        <translation>non è stato possibile spostarla nella cartella HMI: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="354"/>
        <source>a file is in the folder&apos;s place</source>
        <translation>al posto della cartella c&apos;è un file</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="360"/>
        <source>it could not be merged into the folder an earlier package made: %1</source>
        <translation>non è stato possibile unirla alla cartella creata da un pacchetto precedente: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="40"/>
        <source>Not a picture file.</source>
        <translation>Non è un file immagine.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="46"/>
        <source>Not a picture that can be read.</source>
        <translation>Immagine non leggibile.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="53"/>
        <source>Too large to show: %1 x %2 pixels (at most %3 million are shown).</source>
        <translation>Troppo grande da mostrare: %1 x %2 pixel (se ne mostrano al massimo %3 milioni).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="61"/>
        <source>Too large to show: %1 x %2 pixels would take %3 MB to decode (at most %4 MB).</source>
        <translation>Troppo grande da mostrare: %1 x %2 pixel richiederebbero %3 MB per la decodifica (al massimo %4 MB).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="108"/>
        <source>Cannot be read: %1.</source>
        <translation>Non leggibile: %1.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="150"/>
        <source>Left out: the project&apos;s pictures would take more than %1 MB.</source>
        <translation>Omessa: le immagini del progetto occuperebbero più di %1 MB.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="154"/>
        <source>Left out: the project&apos;s pictures have more than %1 million pixels in all.</source>
        <translation>Omessa: le immagini del progetto hanno in tutto più di %1 milioni di pixel.</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <location filename="../src/core/programrun.cpp" line="79"/>
        <location filename="../src/core/uploadresult.cpp" line="77"/>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="80"/>
        <location filename="../src/core/uploadresult.cpp" line="75"/>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="313"/>
        <source>could not start: %1</source>
        <translation>impossibile avviare: %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="315"/>
        <source>ran to exit code %1</source>
        <translation>terminato con codice di uscita %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="317"/>
        <source>crashed</source>
        <translation>arrestato in modo anomalo</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="319"/>
        <source>cancelled after %1 seconds</source>
        <translation>annullato dopo %1 secondi</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="325"/>
        <source>cut off after %1 without any output</source>
        <translation>interrotto dopo %1 senza alcun output</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="327"/>
        <source>cut off after %1 in all</source>
        <translation>interrotto dopo %1 in tutto</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="351"/>
        <source>Started: %1
Ended: %2
</source>
        <translation>Avviato: %1
Terminato: %2
</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="354"/>
        <source>Last output:</source>
        <translation>Ultimo output:</translation>
    </message>
</context>
<context>
    <name>StagedHardLinks</name>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="56"/>
        <source>%1 is not a copy of %2</source>
        <translation>%1 non è una copia di %2</translation>
    </message>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="83"/>
        <source>its hard link %1 could not be made a file of its own</source>
        <translation>il suo collegamento fisico %1 non è potuto diventare un file a sé</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <location filename="../src/core/systemlog.cpp" line="236"/>
        <source>the Application event log</source>
        <translation>il registro eventi Applicazione</translation>
    </message>
    <message>
        <location filename="../src/core/systemlog.cpp" line="282"/>
        <source>there is none on this system</source>
        <translation>questo sistema non ne ha</translation>
    </message>
</context>
<context>
    <name>UnattendedRun</name>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="44"/>
        <location filename="../src/cli/verifylog.cpp" line="64"/>
        <source>There is no line %1 beside the program (a folder that holds an Hmi folder).</source>
        <translation>Accanto al programma non c&apos;è una linea %1 (una cartella che contiene una cartella Hmi).</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="88"/>
        <source>The line %1 is in use by another program.</source>
        <translation>La linea %1 è in uso da un altro programma.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="83"/>
        <location filename="../src/cli/unattendedrun.cpp" line="89"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Impossibile aprire la linea %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="76"/>
        <location filename="../src/cli/unattendedrun.cpp" line="100"/>
        <source>Cancelled: nothing was uploaded.</source>
        <translation>Annullato: nulla è stato caricato.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="180"/>
        <source>Refused at Upload: %1</source>
        <translation>Rifiutato al caricamento: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="250"/>
        <source>There is no project %1 on the line.</source>
        <translation>Sulla linea non c&apos;è un progetto %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="324"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Impossibile eliminare i file temporanei</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="210"/>
        <source>%1... (a line longer than any record, cut)</source>
        <translation>%1... (una riga più lunga di qualsiasi voce, tagliata)</translation>
    </message>
</context>
<context>
    <name>UploadLog</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="106"/>
        <location filename="../src/core/uploadlog.cpp" line="111"/>
        <location filename="../src/core/uploadlog.cpp" line="117"/>
        <source>it is a link, which is never followed</source>
        <translation>è un collegamento, che non viene mai seguito</translation>
    </message>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="123"/>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
</context>
<context>
    <name>UploadResult</name>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="18"/>
        <source>started</source>
        <translation>avviato</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="19"/>
        <source>uploaded</source>
        <translation>caricato</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="20"/>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="21"/>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="22"/>
        <source>crashed</source>
        <translation>arresto anomalo</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="23"/>
        <source>cut off after %1 without any output</source>
        <translation>interrotto dopo %1 senza alcun output</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="24"/>
        <source>cut off after %1 in all</source>
        <translation>interrotto dopo %1 in tutto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="25"/>
        <source>failed: the binary changed during the upload</source>
        <translation>non riuscito: il binario è cambiato durante il caricamento</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="26"/>
        <source>%1 not extracted whole</source>
        <translation>%1 non estratto per intero</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="27"/>
        <source>not from a signed package</source>
        <translation>non proviene da un pacchetto firmato</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="28"/>
        <source>the binary was not found</source>
        <translation>il binario non è stato trovato</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="29"/>
        <source>the binary lies outside its project&apos;s folder</source>
        <translation>il binario si trova fuori dalla cartella del progetto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="30"/>
        <source>a name the upload script cannot take safely</source>
        <translation>un nome che lo script di caricamento non può ricevere in sicurezza</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="31"/>
        <source>the binary is a link</source>
        <translation>il binario è un collegamento</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="32"/>
        <source>the binary could not be opened: %1</source>
        <translation>impossibile aprire il binario: %1</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="33"/>
        <source>the binary has more than one hard link</source>
        <translation>il binario ha più di un collegamento fisico</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="34"/>
        <source>the binary is not one its packages held</source>
        <translation>il binario non proviene dai pacchetti del progetto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="35"/>
        <source>the binary changed since it was extracted</source>
        <translation>il binario è cambiato dall&apos;estrazione</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="36"/>
        <source>its manifest could not be read</source>
        <translation>non è stato possibile leggere il suo manifest</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="37"/>
        <source>the project folder is a link</source>
        <translation>la cartella del progetto è un collegamento</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="38"/>
        <source>its start could not be recorded</source>
        <translation>non è stato possibile registrarne l&apos;avvio</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="39"/>
        <source>the line&apos;s folder is no longer there</source>
        <translation>la cartella della linea non esiste più</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="40"/>
        <source>connect.bat was not found</source>
        <translation>connect.bat non è stato trovato</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="151"/>
        <source>not started: %1</source>
        <translation>non avviato: %1</translation>
    </message>
</context>
<context>
    <name>VerifyLog</name>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="97"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Il registro dei caricamenti %1 non può essere letto: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="101"/>
        <source>There is no upload log %1.</source>
        <translation>Non esiste un registro dei caricamenti %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="106"/>
        <source>The upload log %1 is whole: every record chains since %2 (records: %Ln).</source>
        <translation>
            <numerusform>Il registro dei caricamenti %1 è integro: ogni record è concatenato dal %2 (record: %Ln).</numerusform>
            <numerusform>Il registro dei caricamenti %1 è integro: ogni record è concatenato dal %2 (record: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="109"/>
        <source>The upload log %1 holds no record.</source>
        <translation>Il registro dei caricamenti %1 non contiene alcun record.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="112"/>
        <source>The upload log %1 was written before its records were chained: it cannot be checked.</source>
        <translation>Il registro dei caricamenti %1 è stato scritto prima che i suoi record fossero concatenati: non può essere verificato.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="118"/>
        <source>line %1</source>
        <translation>la riga %1</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="119"/>
        <source>line %1, the record of %2 (%3)</source>
        <translation>la riga %1, il record del %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="121"/>
        <source>The upload log %1 was changed at %2. Records after it, which cannot be trusted: %Ln.</source>
        <translation>
            <numerusform>Il registro dei caricamenti %1 è stato modificato presso %2. Record successivi, non affidabili: %Ln.</numerusform>
            <numerusform>Il registro dei caricamenti %1 è stato modificato presso %2. Record successivi, non affidabili: %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="130"/>
        <source>The system log was not compared: name a file of its lines with --system-log FILE.</source>
        <translation>Il registro di sistema non è stato confrontato: indicare un file delle sue righe con --system-log FILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="134"/>
        <source>The system log (%1) could not be read: %2</source>
        <translation>Il registro di sistema (%1) non ha potuto essere letto: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="138"/>
        <source>The system log (%1) holds no record of this line that the upload log does not (records of the line there: %Ln).</source>
        <translation>
            <numerusform>Il registro di sistema (%1) non contiene alcun record di questa linea assente dal registro dei caricamenti (record della linea: %Ln).</numerusform>
            <numerusform>Il registro di sistema (%1) non contiene alcun record di questa linea assente dal registro dei caricamenti (record della linea: %Ln).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="144"/>
        <source>The system log (%1) holds records of this line that the upload log does not (%Ln):</source>
        <translation>
            <numerusform>Il registro di sistema (%1) contiene record di questa linea assenti dal registro dei caricamenti (%Ln):</numerusform>
            <numerusform>Il registro di sistema (%1) contiene record di questa linea assenti dal registro dei caricamenti (%Ln):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <location filename="../src/gui/waitbox.cpp" line="25"/>
        <source>Select HMI</source>
        <translation>Seleziona HMI</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../src/gui/window.cpp" line="70"/>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="71"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="72"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="571"/>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="574"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="260"/>
        <location filename="../src/gui/window.cpp" line="665"/>
        <source>Input Vars</source>
        <translation>Variabili di ingresso</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="261"/>
        <location filename="../src/gui/window.cpp" line="666"/>
        <source>Output Vars</source>
        <translation>Variabili di uscita</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="165"/>
        <location filename="../src/gui/window.cpp" line="317"/>
        <location filename="../src/gui/window.cpp" line="343"/>
        <location filename="../src/gui/window.cpp" line="363"/>
        <location filename="../src/gui/window.cpp" line="420"/>
        <source>Select HMI</source>
        <translation>Seleziona HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="257"/>
        <source>HMI projects</source>
        <translation>Progetti HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="502"/>
        <source>The projects of the line; choose one to see it and to upload it.</source>
        <translation>I progetti della linea; sceglierne uno per vederlo e caricarlo.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="259"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="262"/>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="263"/>
        <source>HMI folder</source>
        <translation>Cartella HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="312"/>
        <source>The line %1 is already open in another window of this program.

Close that window first, then start the program again.</source>
        <translation>La linea %1 è già aperta in un&apos;altra finestra di questo programma.

Chiudere prima quella finestra, quindi avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="315"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Impossibile aprire la linea %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="337"/>
        <source>Wait while we prepare files for uploading.</source>
        <translation>Attendere, preparazione dei file per il caricamento.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="364"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossibile leggere il file %1:
%2.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <source>Error parsing xml file</source>
        <translation>Errore nella lettura del file XML</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="402"/>
        <location filename="../src/gui/window.cpp" line="410"/>
        <source>Upload HMI</source>
        <translation>Carica HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>1 folder left to remove.</source>
        <translation>Ancora 1 cartella da rimuovere.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>%n folders left to remove.</source>
        <translation>
            <numerusform>Ancora %n cartella da rimuovere.</numerusform>
            <numerusform>Ancora %n cartelle da rimuovere.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="435"/>
        <source>Wait while we clean up temporary files.</source>
        <translation>Attendere, rimozione dei file temporanei.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Impossibile eliminare i file temporanei</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="475"/>
        <source>Not from a signed package: it is not sent to the panel.</source>
        <translation>Non proviene da un pacchetto firmato: non viene inviato al pannello.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="479"/>
        <source>Signed with %1: %2</source>
        <translation>Firmato con %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="501"/>
        <source>No project is chosen yet; Down chooses the first.</source>
        <translation>Nessun progetto è ancora scelto; Freccia giù sceglie il primo.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="587"/>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="601"/>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
</context>
</TS>

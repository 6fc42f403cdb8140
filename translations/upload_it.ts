<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BinaryUpload</name>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="92"/>
        <source>%1: it was not extracted whole: %2</source>
        <translation>%1: non è stato estratto completamente: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="95"/>
        <source>The project %1 cannot be uploaded:

%2

The process was stopped.</source>
        <translation>Il progetto %1 non può essere caricato:

%2

Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="53"/>
        <source>The file %1 was not found. The process was stopped.</source>
        <translation>Il file %1 non è stato trovato. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="63"/>
        <source>The file %1 lies outside the project&apos;s folder %2; only a binary inside it is sent to the panel. The process was stopped.</source>
        <translation>Il file %1 si trova fuori dalla cartella del progetto %2; al pannello viene inviato solo un binario al suo interno. Il processo è stato interrotto.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="76"/>
        <source>The binary&apos;s folder or file name holds characters that cannot be passed to the upload script safely:
%1</source>
        <translation>La cartella o il nome del binario contiene caratteri che non possono essere passati in modo sicuro allo script di caricamento:
%1</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="20"/>
        <source>Wait while we process the upload...</source>
        <translation>Attendere, caricamento in corso...</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="111"/>
        <source>The upload was cancelled before connect.bat started; nothing was sent to the panel.</source>
        <translation>Il caricamento è stato annullato prima dell&apos;avvio di connect.bat; al pannello non è stato inviato nulla.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="134"/>
        <source>connect.bat started.</source>
        <translation>connect.bat avviato.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="145"/>
        <source>The upload was cancelled. The panel may now hold part of the binary: upload the project again before the panel is used.</source>
        <translation>Il caricamento è stato annullato. Il pannello potrebbe contenere solo una parte del binario: caricare di nuovo il progetto prima di usare il pannello.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="151"/>
        <source>HMI uploaded successfully.</source>
        <translation>HMI caricata correttamente.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="154"/>
        <source>An error ocurred during the process.</source>
        <translation>Si è verificato un errore durante il processo.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="196"/>
        <source>The start of this upload was not recorded in %1: %2</source>
        <translation>L&apos;inizio di questo caricamento non è stato registrato in %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="197"/>
        <source>This upload was not recorded in %1: %2</source>
        <translation>Questo caricamento non è stato registrato in %1: %2</translation>
    </message>
</context>
<context>
    <name>DigestJob</name>
    <message>
        <location filename="../src/core/digestjob.cpp" line="26"/>
        <source>Taking the SHA-256 of the binary for the upload log: %1 %</source>
        <translation>Calcolo dello SHA-256 del binario per il registro dei caricamenti: %1 %</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="11"/>
        <source>These packages could not be extracted completely; their projects may be missing or incomplete:</source>
        <translation>Questi pacchetti non sono stati estratti completamente; i loro progetti potrebbero mancare o essere incompleti:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="14"/>
        <source>The extraction was cancelled; these packages were not extracted:</source>
        <translation>L&apos;estrazione è stata annullata; questi pacchetti non sono stati estratti:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="16"/>
        <source>These packages were not extracted:</source>
        <translation>Questi pacchetti non sono stati estratti:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="17"/>
        <source>These project folders are each made of more than one package; where the packages overlap, the one named last was extracted last and its files were kept:</source>
        <translation>Ognuna di queste cartelle di progetto proviene da più di un pacchetto; dove i pacchetti si sovrappongono, l&apos;ultimo indicato è stato estratto per ultimo e i suoi file sono stati mantenuti:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionreport.cpp" line="38"/>
        <source>and %n more, listed in the details</source>
        <translation>
            <numerusform>e %n altro, elencato nei dettagli</numerusform>
            <numerusform>e altri %n, elencati nei dettagli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderRemoval</name>
    <message>
        <location filename="../src/core/folderremoval.cpp" line="121"/>
        <source>Not removed: %1
Reason: %2</source>
        <translation>Non rimosso: %1
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="20"/>
        <source>Show all projects</source>
        <translation>Mostra tutti i progetti</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="25"/>
        <source>Upload history</source>
        <translation>Cronologia dei caricamenti</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/historydialog.cpp" line="67"/>
        <source>The %n oldest records of the log are not shown.</source>
        <translation>
            <numerusform>Il record più vecchio del registro non è mostrato.</numerusform>
            <numerusform>I %n record più vecchi del registro non sono mostrati.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="79"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Il registro dei caricamenti %1 non può essere letto: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="80"/>
        <source>No upload has been recorded on this line yet (%1).</source>
        <translation>Su questa linea non è ancora stato registrato alcun caricamento (%1).</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="101"/>
        <source>The uploads of every project on this line, newest first.</source>
        <translation>I caricamenti di tutti i progetti di questa linea, dal più recente.</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="102"/>
        <source>The uploads of %1, newest first.</source>
        <translation>I caricamenti di %1, dal più recente.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <location filename="../src/core/historymodel.cpp" line="30"/>
        <source>started, never ended: the panel may hold part of the binary</source>
        <translation>avviato, mai terminato: il pannello potrebbe contenere parte del binario</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="32"/>
        <source>record cut short</source>
        <translation>record troncato</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="32"/>
        <source>%1 (record cut short)</source>
        <translation>%1 (record troncato)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="34"/>
        <source>not a record of this log (line %1): %2</source>
        <translation>non è un record di questo registro (riga %1): %2</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="82"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="84"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="86"/>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="88"/>
        <source>Packages</source>
        <translation>Pacchetti</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="90"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="92"/>
        <source>Exit code</source>
        <translation>Codice di uscita</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="94"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
</context>
<context>
    <name>LineChooser</name>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="19"/>
        <source>Select line</source>
        <translation>Seleziona linea</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="27"/>
        <source>No line named &quot;%1&quot; lies beside the program.</source>
        <translation>Accanto al programma non c&apos;è nessuna linea di nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="29"/>
        <source>No line lies beside the program. Lines are looked for in %1: each line is a folder there that holds an Hmi folder with the line&apos;s packages.</source>
        <translation>Accanto al programma non c&apos;è nessuna linea. Le linee vengono cercate in %1: ogni linea è lì una cartella che contiene una cartella Hmi con i pacchetti della linea.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="35"/>
        <source>Choose the production line to work on:</source>
        <translation>Scegliere la linea di produzione su cui lavorare:</translation>
    </message>
</context>
<context>
    <name>LineLock</name>
    <message>
        <location filename="../src/core/linelock.cpp" line="71"/>
        <source>%1 is in the place of this program&apos;s lock file, and it is not a file that this program writes. Remove it, then start the program again.</source>
        <translation>%1 si trova al posto del file di blocco di questo programma e non è un file scritto da questo programma. Rimuoverlo, quindi avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="114"/>
        <source>The lock file %1 was left by a program that has ended (process %2 on %3), and it could not be taken over: %4. Remove that file, then start the program again.</source>
        <translation>Il file di blocco %1 è stato lasciato da un programma terminato (processo %2 su %3) e non è stato possibile rilevarlo: %4. Rimuovere il file, quindi avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="119"/>
        <source>it came back</source>
        <translation>è ricomparso</translation>
    </message>
</context>
<context>
    <name>PackageChecks</name>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="38"/>
        <source>it holds a name longer than any file system takes</source>
        <translation>contiene un nome più lungo di quanto accetti qualsiasi file system</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="40"/>
        <source>holds entries that delete files</source>
        <translation>contiene voci che eliminano file</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="42"/>
        <source>it would put files directly into the HMI folder (%1)</source>
        <translation>metterebbe file direttamente nella cartella HMI (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="45"/>
        <source>it holds links that lead out of its folders (%1)</source>
        <translation>contiene collegamenti che portano fuori dalle sue cartelle (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="49"/>
        <source>it declares a size larger than any disk holds</source>
        <translation>dichiara una dimensione maggiore di qualsiasi disco</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="51"/>
        <source>it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)</source>
        <translation>estratto richiede %1 sul disco e ne sono liberi %2 (%3 restano liberi)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="105"/>
        <source>7-Zip could not be started (%1)</source>
        <translation>impossibile avviare 7-Zip (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="107"/>
        <source>7-Zip crashed</source>
        <translation>7-Zip si è arrestato in modo anomalo</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="111"/>
        <source>ended part-way by the cancel</source>
        <translation>interrotto dall&apos;annullamento</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="119"/>
        <source>needs a password</source>
        <translation>richiede una password</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="122"/>
        <source>no space left on the disk</source>
        <translation>spazio su disco esaurito</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="126"/>
        <location filename="../src/core/packagechecks.cpp" line="130"/>
        <source>damaged or incomplete</source>
        <translation>danneggiato o incompleto</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="133"/>
        <source>7-Zip said: %1</source>
        <translation>7-Zip ha segnalato: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="135"/>
        <source>7-Zip ended with exit code %1</source>
        <translation>7-Zip è terminato con codice di uscita %1</translation>
    </message>
</context>
<context>
    <name>PackageExtraction</name>
    <message>
        <location filename="../src/core/packageextraction.cpp" line="371"/>
        <source>listing %1</source>
        <translation>elenco di %1</translation>
    </message>
    <message>
        <location filename="../src/core/packageextraction.cpp" line="374"/>
        <source>extracting %1</source>
        <translation>estrazione di %1</translation>
    </message>
    <message>
        <location filename="../src/core/packageextraction.cpp" line="375"/>
        <source>extracting %1: %2 %</source>
        <translation>estrazione di %1: %2 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="378"/>
        <source>%1 of %n packages done</source>
        <translation>
            <numerusform>%1 di %n pacchetto completato</numerusform>
            <numerusform>%1 di %n pacchetti completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="380"/>
        <source>listing %n packages</source>
        <translation>
            <numerusform>elenco di %n pacchetto</numerusform>
            <numerusform>elenco di %n pacchetti</numerusform>
        </translation>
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
        <location filename="../src/core/programrun.cpp" line="77"/>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="78"/>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="299"/>
        <source>could not start: %1</source>
        <translation>impossibile avviare: %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="301"/>
        <source>ran to exit code %1</source>
        <translation>terminato con codice di uscita %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="303"/>
        <source>crashed</source>
        <translation>arrestato in modo anomalo</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="305"/>
        <source>cancelled after %1 seconds</source>
        <translation>annullato dopo %1 secondi</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="311"/>
        <source>cut off after %1 without any output</source>
        <translation>interrotto dopo %1 senza alcun output</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="313"/>
        <source>cut off after %1 in all</source>
        <translation>interrotto dopo %1 in tutto</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="332"/>
        <source>Started: %1
Ended: %2
</source>
        <translation>Avviato: %1
Terminato: %2
</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="334"/>
        <source>Last output:</source>
        <translation>Ultimo output:</translation>
    </message>
</context>
<context>
    <name>UploadLog</name>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="119"/>
        <location filename="../src/core/uploadlog.cpp" line="125"/>
        <source>it is a link, which is never followed</source>
        <translation>è un collegamento, che non viene mai seguito</translation>
    </message>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="131"/>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <location filename="../src/gui/waitbox.cpp" line="7"/>
        <source>Select HMI</source>
        <translation>Seleziona HMI</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../src/gui/window.cpp" line="50"/>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="51"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="52"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="433"/>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="438"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="528"/>
        <source>Input Vars</source>
        <translation>Variabili di ingresso</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="529"/>
        <source>Output Vars</source>
        <translation>Variabili di uscita</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="134"/>
        <location filename="../src/gui/window.cpp" line="176"/>
        <location filename="../src/gui/window.cpp" line="216"/>
        <location filename="../src/gui/window.cpp" line="246"/>
        <source>Select HMI</source>
        <translation>Seleziona HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="171"/>
        <source>The line %1 is already open in another window of this program.

Close that window first, then start the program again.</source>
        <translation>La linea %1 è già aperta in un&apos;altra finestra di questo programma.

Chiudere prima quella finestra, quindi avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="174"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>Impossibile aprire la linea %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="196"/>
        <source>Wait while we prepare files for uploading.</source>
        <translation>Attendere, preparazione dei file per il caricamento.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="247"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossibile leggere il file %1:
%2.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="256"/>
        <location filename="../src/gui/window.cpp" line="330"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="257"/>
        <source>Error parsing xml file</source>
        <translation>Errore nella lettura del file XML</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="287"/>
        <location filename="../src/gui/window.cpp" line="304"/>
        <source>Upload HMI</source>
        <translation>Carica HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="318"/>
        <source>1 folder left to remove.</source>
        <translation>Ancora 1 cartella da rimuovere.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/window.cpp" line="318"/>
        <source>%n folders left to remove.</source>
        <translation>
            <numerusform>Ancora %n cartella da rimuovere.</numerusform>
            <numerusform>Ancora %n cartelle da rimuovere.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="321"/>
        <source>Wait while we clean up temporary files.</source>
        <translation>Attendere, rimozione dei file temporanei.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="331"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Impossibile eliminare i file temporanei</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="454"/>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="469"/>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ArchiverWords</name>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="75"/>
        <source>7-Zip did not write a link it calls dangerous: %1</source>
        <translation>7-Zip n&apos;a pas écrit un lien qu&apos;il juge dangereux : %1</translation>
    </message>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="79"/>
        <source>7-Zip did not write all of it: %1</source>
        <translation>7-Zip ne l&apos;a pas écrit en entier : %1</translation>
    </message>
</context>
<context>
    <name>BinaryUpload</name>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="218"/>
        <source>%1: it was not extracted whole: %2</source>
        <translation>%1 : n&apos;a pas été extrait entièrement : %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="221"/>
        <source>The project %1 cannot be uploaded:

%2

The process was stopped.</source>
        <translation>Le projet %1 ne peut pas être transféré :

%2

Le traitement a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="101"/>
        <source>The file %1 was not found. The process was stopped.</source>
        <translation>Le fichier %1 est introuvable. Le traitement a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="111"/>
        <location filename="../src/core/binaryupload.cpp" line="171"/>
        <source>The file %1 lies outside the project&apos;s folder %2; only a binary inside it is sent to the panel. The process was stopped.</source>
        <translation>Le fichier %1 se trouve hors du dossier du projet %2 ; seul un binaire de ce dossier est envoyé au pupitre. Le traitement a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="124"/>
        <source>The binary&apos;s folder or file name holds characters that cannot be passed to the upload script safely:
%1</source>
        <translation>Le dossier ou le nom du binaire contient des caractères qui ne peuvent pas être transmis sans risque au script de transfert :
%1</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="21"/>
        <source>Wait while we process the upload...</source>
        <translation>Veuillez patienter pendant le transfert...</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="44"/>
        <source>The line&apos;s folder %1 is no longer there. The process was stopped, and it was not recorded.</source>
        <translation>Le dossier de la ligne %1 n&apos;existe plus. Le processus a été arrêté et n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="89"/>
        <source>The project %1 does not come from a signed package of this start; this computer sends only such projects to the panel. The process was stopped.</source>
        <translation>Le projet %1 ne provient pas d&apos;un paquet signé de ce démarrage ; cet ordinateur n&apos;envoie au panneau que de tels projets. Le traitement a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="156"/>
        <source>The file %1 is a link, or lies behind one; only a plain file inside the project&apos;s folder is sent to the panel. The process was stopped.</source>
        <translation>Le fichier %1 est un lien, ou se trouve derrière un lien ; seul un fichier ordinaire du dossier du projet est envoyé au panneau. Le processus a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="161"/>
        <source>The file %1 could not be opened: %2. The process was stopped.</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert : %2. Le processus a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="165"/>
        <source>The file %1 has more than one name on the disk (a hard link), so it may be any file of the computer; only a file with one name is sent to the panel. The process was stopped.</source>
        <translation>Le fichier %1 a plus d&apos;un nom sur le disque (un lien physique) : il peut donc s&apos;agir de n&apos;importe quel fichier de l&apos;ordinateur ; seul un fichier à nom unique est envoyé au panneau. Le processus a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="197"/>
        <source>The file %1 is not a binary that the project&apos;s packages held; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Le fichier %1 n&apos;est pas un binaire que contenaient les paquets du projet ; seul le binaire tel que son paquet le contenait est envoyé au panneau. Le processus a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="203"/>
        <source>The file %1 has changed since it was extracted at %2; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>Le fichier %1 a changé depuis son extraction à %2 ; seul le binaire tel que son paquet le contenait est envoyé au panneau. Le processus a été arrêté.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="237"/>
        <source>The upload was cancelled before connect.bat started; nothing was sent to the panel.</source>
        <translation>Le transfert a été annulé avant le démarrage de connect.bat ; rien n&apos;a été envoyé au pupitre.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="276"/>
        <source>connect.bat started.</source>
        <translation>connect.bat a démarré.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="294"/>
        <source>The upload was cancelled. The panel may now hold part of the binary: upload the project again before the panel is used.</source>
        <translation>Le transfert a été annulé. Le pupitre contient peut-être une partie seulement du binaire : transférez de nouveau le projet avant d&apos;utiliser le pupitre.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="300"/>
        <source>The binary changed while connect.bat was sending it: the panel may now hold another file than the project&apos;s. Upload the project again before the panel is used.</source>
        <translation>Le binaire a changé pendant que connect.bat l&apos;envoyait : le panneau contient peut-être maintenant un autre fichier que celui du projet. Transférez à nouveau le projet avant d&apos;utiliser le panneau.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="306"/>
        <source>HMI uploaded successfully.</source>
        <translation>IHM transférée avec succès.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="308"/>
        <source>An error ocurred during the process.</source>
        <translation>Une erreur s&apos;est produite pendant le traitement.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="367"/>
        <source>The start of this upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Le début de ce transfert n&apos;a pas été enregistré : le dossier de la ligne %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="369"/>
        <source>This upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Ce transfert n&apos;a pas été enregistré : le dossier de la ligne %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="375"/>
        <source>The start of this upload was not recorded in %1: %2</source>
        <translation>Le début de ce transfert n&apos;a pas été enregistré dans %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="376"/>
        <source>This upload was not recorded in %1: %2</source>
        <translation>Ce transfert n&apos;a pas été enregistré dans %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="332"/>
        <source>The manifest of %1 could not be read. The process was stopped.</source>
        <translation>Le manifeste de %1 n&apos;a pas pu être lu. Le traitement a été arrêté.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="102"/>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="103"/>
        <source>Shows the program&apos;s version.</source>
        <translation>Affiche la version du programme.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>The line: a folder beside the program.</source>
        <translation>La ligne : un dossier à côté du programme.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="105"/>
        <source>Lists the line&apos;s projects.</source>
        <translation>Liste les projets de la ligne.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="107"/>
        <source>The project to upload.</source>
        <translation>Le projet à transférer.</translation>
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
        <translation>Transfère le projet par connect.bat.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="109"/>
        <source>Who asked for the upload, recorded in the log&apos;s column Operator.</source>
        <translation>Qui a demandé le transfert, consigné dans la colonne Operator du journal.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="111"/>
        <source>Checks the chain of the line&apos;s upload log, and compares it with the system log.</source>
        <translation>Vérifie la chaîne du journal des transferts de la ligne et le compare au journal système.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="113"/>
        <source>A file of the system log&apos;s lines to compare the upload log with (may be given more than once).</source>
        <translation>Un fichier de lignes du journal système auquel comparer le journal des transferts (peut être donné plusieurs fois).</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="115"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="116"/>
        <source>Writes one JSON document to standard output, in the log&apos;s own words.</source>
        <translation>Écrit un document JSON sur la sortie standard, avec les mots du journal.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="119"/>
        <source>The line, where --line is not given.</source>
        <translation>La ligne, là où --line n&apos;est pas donné.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="127"/>
        <source>Try &apos;upload --help&apos; for more information.</source>
        <translation>Essayez « upload --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="200"/>
        <location filename="../src/cli/commandline.cpp" line="222"/>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="205"/>
        <location filename="../src/cli/commandline.cpp" line="224"/>
        <source>Give the line with --line LINE.</source>
        <translation>Donnez la ligne avec --line LINE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="208"/>
        <source>Give the project to upload with --project NAME.</source>
        <translation>Donnez le projet à transférer avec --project NAME.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="227"/>
        <source>Give --verify-log alone, without --list, --check or --upload.</source>
        <translation>Donnez --verify-log seul, sans --list, --check ni --upload.</translation>
    </message>
</context>
<context>
    <name>DigestJob</name>
    <message>
        <location filename="../src/core/digestjob.cpp" line="34"/>
        <source>Taking the SHA-256 of the binary for the upload log: %1 %</source>
        <translation>Calcul du SHA-256 du binaire pour le journal des transferts : %1 %</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="24"/>
        <source>These packages could not be extracted completely; their projects may be missing or incomplete:</source>
        <translation>Ces paquets n&apos;ont pas pu être extraits entièrement ; leurs projets peuvent manquer ou être incomplets :</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="27"/>
        <source>The extraction was cancelled; these packages were not extracted:</source>
        <translation>L&apos;extraction a été annulée ; ces paquets n&apos;ont pas été extraits :</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="29"/>
        <source>These packages were not extracted:</source>
        <translation>Ces paquets n&apos;ont pas été extraits :</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="30"/>
        <source>These project folders are each made of more than one package; where the packages overlap, the one named last was extracted last and its files were kept:</source>
        <translation>Chacun de ces dossiers de projet provient de plusieurs paquets ; là où les paquets se recouvrent, le dernier nommé a été extrait en dernier et ses fichiers ont été conservés :</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionreport.cpp" line="51"/>
        <source>and %n more, listed in the details</source>
        <translation>
            <numerusform>et %n autre, listé dans les détails</numerusform>
            <numerusform>et %n autres, listés dans les détails</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileHold</name>
    <message>
        <location filename="../src/core/filehold.cpp" line="84"/>
        <location filename="../src/core/filehold.cpp" line="220"/>
        <source>it is a link</source>
        <translation>c&apos;est un lien</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <location filename="../src/core/packagesignature.cpp" line="68"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <source>it is no folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="89"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <source>it is no plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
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
        <translation>Non supprimé : %1
Raison : %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="26"/>
        <source>Show all projects</source>
        <translation>Afficher tous les projets</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="33"/>
        <source>Upload history</source>
        <translation>Historique des transferts</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="35"/>
        <source>Uploads</source>
        <translation>Transferts</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/historydialog.cpp" line="130"/>
        <source>The %n oldest records of the log are not shown.</source>
        <translation>
            <numerusform>L&apos;enregistrement le plus ancien du journal n&apos;est pas affiché.</numerusform>
            <numerusform>Les %n enregistrements les plus anciens du journal ne sont pas affichés.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="142"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Le journal des transferts %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="143"/>
        <source>No upload has been recorded on this line yet (%1).</source>
        <translation>Aucun transfert n&apos;a encore été enregistré sur cette ligne (%1).</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="160"/>
        <source>The uploads of every project on this line, newest first.</source>
        <translation>Les transferts de tous les projets de cette ligne, les plus récents d&apos;abord.</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="161"/>
        <source>The uploads of %1, newest first.</source>
        <translation>Les transferts de %1, les plus récents d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <location filename="../src/core/historymodel.cpp" line="55"/>
        <source>started, never ended: the panel may hold part of the binary</source>
        <translation>démarré, jamais terminé : le pupitre contient peut-être une partie du binaire</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>record cut short</source>
        <translation>enregistrement tronqué</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>%1 (record cut short)</source>
        <translation>%1 (enregistrement tronqué)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="61"/>
        <source>not a record of this log (line %1): %2</source>
        <translation>pas un enregistrement de ce journal (ligne %1) : %2</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="68"/>
        <source>the log was changed here: %1</source>
        <translation>le journal a été modifié ici : %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="70"/>
        <source>cannot be trusted: %1</source>
        <translation>non fiable : %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="79"/>
        <source>The log was written before its records were chained: it cannot be checked.</source>
        <translation>Le journal a été écrit avant que ses enregistrements soient chaînés : il ne peut pas être vérifié.</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="85"/>
        <source>The log is whole: 1 upload since %1</source>
        <translation>Le journal est intact : 1 transfert depuis le %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="86"/>
        <source>The log is whole: %Ln uploads since %1</source>
        <translation>
            <numerusform>Le journal est intact : %Ln transfert depuis le %1</numerusform>
            <numerusform>Le journal est intact : %Ln transferts depuis le %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="91"/>
        <source>The one older upload was recorded before the log was chained.</source>
        <translation>Le seul transfert plus ancien a été enregistré avant que le journal soit chaîné.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="92"/>
        <source>The %Ln older uploads were recorded before the log was chained.</source>
        <translation>
            <numerusform>Le %Ln transfert plus ancien a été enregistré avant que le journal soit chaîné.</numerusform>
            <numerusform>Les %Ln transferts plus anciens ont été enregistrés avant que le journal soit chaîné.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="98"/>
        <source>line %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="100"/>
        <source>the record of %1</source>
        <translation>l&apos;enregistrement du %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="101"/>
        <source>the record of %1 (%2)</source>
        <translation>l&apos;enregistrement du %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="103"/>
        <source>The log was changed at %1, the last upload it holds</source>
        <translation>Le journal a été modifié à %1, le dernier transfert qu&apos;il contient</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="105"/>
        <source>The log was changed at %1: the upload after it cannot be trusted</source>
        <translation>Le journal a été modifié à %1 : le transfert suivant n&apos;est pas fiable</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="106"/>
        <source>The log was changed at %1: the %Ln uploads after it cannot be trusted</source>
        <translation>
            <numerusform>Le journal a été modifié à %1 : le %Ln transfert suivant n&apos;est pas fiable</numerusform>
            <numerusform>Le journal a été modifié à %1 : les %Ln transferts suivants ne sont pas fiables</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="126"/>
        <source>In the log: %1</source>
        <translation>Dans le journal : %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="163"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="165"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="167"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="169"/>
        <source>Packages</source>
        <translation>Paquets</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="171"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="173"/>
        <source>Exit code</source>
        <translation>Code de sortie</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="175"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="177"/>
        <source>Signed by</source>
        <translation>Signé par</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location filename="../src/core/historyreading.cpp" line="15"/>
        <source>Reading the upload log...</source>
        <translation>Lecture du journal des transferts...</translation>
    </message>
    <message>
        <location filename="../src/core/historyreading.cpp" line="16"/>
        <source>Reading the upload log: %1 %</source>
        <translation>Lecture du journal des transferts : %1 %</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <location filename="../src/gui/keyboardaccess.cpp" line="111"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>LineChooser</name>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="23"/>
        <source>Select line</source>
        <translation>Choisir la ligne</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="81"/>
        <source>No line named &quot;%1&quot; lies beside the program.</source>
        <translation>Aucune ligne nommée « %1 » ne se trouve à côté du programme.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="31"/>
        <source>No line lies beside the program. Lines are looked for in %1: each line is a folder there that holds an Hmi folder with the line&apos;s packages.</source>
        <translation>Aucune ligne ne se trouve à côté du programme. Les lignes sont cherchées dans %1 : chaque ligne y est un dossier contenant un dossier Hmi avec les paquets de la ligne.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="37"/>
        <source>Choose the production line to work on:</source>
        <translation>Choisissez la ligne de production sur laquelle travailler :</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="91"/>
        <source>Production lines</source>
        <translation>Lignes de production</translation>
    </message>
</context>
<context>
    <name>LineLock</name>
    <message>
        <location filename="../src/core/linelock.cpp" line="79"/>
        <source>%1 is in the place of this program&apos;s lock file, and it is not a file that this program writes. Remove it, then start the program again.</source>
        <translation>%1 se trouve à la place du fichier de verrou de ce programme et n&apos;est pas un fichier que ce programme écrit. Supprimez-le, puis relancez le programme.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="122"/>
        <source>The lock file %1 was left by a program that has ended (process %2 on %3), and it could not be taken over: %4. Remove that file, then start the program again.</source>
        <translation>Le fichier de verrou %1 a été laissé par un programme terminé (processus %2 sur %3) et n&apos;a pas pu être repris : %4. Supprimez ce fichier, puis relancez le programme.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="127"/>
        <source>it came back</source>
        <translation>il est réapparu</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <location filename="../src/core/linesession.cpp" line="284"/>
        <source>The line&apos;s folder %1 is no longer there: nothing was removed from it, and its lock stays.</source>
        <translation>Le dossier de la ligne %1 n&apos;existe plus : rien n&apos;y a été supprimé, et son verrou reste en place.</translation>
    </message>
</context>
<context>
    <name>Minisign</name>
    <message>
        <location filename="../src/core/minisign.cpp" line="69"/>
        <source>it is no minisign public key</source>
        <translation>ce n&apos;est pas une clé publique minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="84"/>
        <location filename="../src/core/minisign.cpp" line="90"/>
        <source>its signature file is no minisign signature</source>
        <translation>son fichier de signature n&apos;est pas une signature minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="135"/>
        <source>it is signed the old way, which needs the whole package in memory: sign it again without -l</source>
        <translation>il est signé à l&apos;ancienne manière, qui demande tout le paquet en mémoire : signez-le à nouveau sans -l</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="137"/>
        <source>its signature is of a kind this program does not know</source>
        <translation>sa signature est d&apos;un type que ce programme ne connaît pas</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="139"/>
        <source>it is signed by a key this computer does not trust (key id %1)</source>
        <translation>il est signé par une clé à laquelle cet ordinateur ne fait pas confiance (identifiant de clé %1)</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="142"/>
        <source>the signature does not match the package</source>
        <translation>la signature ne correspond pas au paquet</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="144"/>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>le commentaire de confiance de la signature a été modifié</translation>
    </message>
</context>
<context>
    <name>PackageChecks</name>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="158"/>
        <source>it holds a name longer than any file system takes</source>
        <translation>il contient un nom plus long qu&apos;aucun système de fichiers n&apos;accepte</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="45"/>
        <source>holds entries that delete files</source>
        <translation>contient des entrées qui suppriment des fichiers</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="53"/>
        <source>it would put files directly into the HMI folder (%1)</source>
        <translation>il placerait des fichiers directement dans le dossier HMI (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="42"/>
        <source>it holds names that are not UTF-8 (%1)</source>
        <translation>il contient des noms qui ne sont pas en UTF-8 (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="58"/>
        <location filename="../src/core/packagestaging.cpp" line="269"/>
        <source>it holds links that lead out of its folders (%1)</source>
        <translation>il contient des liens qui mènent hors de ses dossiers (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="62"/>
        <source>it declares a size larger than any disk holds</source>
        <translation>il déclare une taille plus grande qu&apos;aucun disque</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="64"/>
        <source>it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)</source>
        <translation>il lui faut %1 sur le disque une fois extrait, et %2 sont libres (%3 restent libres)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="56"/>
        <source>it holds %1 twice</source>
        <translation>il contient %1 deux fois</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="172"/>
        <source>7-Zip could not be started (%1)</source>
        <translation>7-Zip n&apos;a pas pu être lancé (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="174"/>
        <source>7-Zip crashed</source>
        <translation>7-Zip s&apos;est arrêté brutalement</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="178"/>
        <source>ended part-way by the cancel</source>
        <translation>interrompu par l&apos;annulation</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="186"/>
        <source>needs a password</source>
        <translation>nécessite un mot de passe</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="189"/>
        <source>no space left on the disk</source>
        <translation>plus d&apos;espace sur le disque</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="193"/>
        <location filename="../src/core/packagechecks.cpp" line="201"/>
        <source>damaged or incomplete</source>
        <translation>endommagé ou incomplet</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="204"/>
        <source>7-Zip said: %1</source>
        <translation>7-Zip a indiqué : %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="206"/>
        <source>7-Zip ended with exit code %1</source>
        <translation>7-Zip s&apos;est terminé avec le code de sortie %1</translation>
    </message>
</context>
<context>
    <name>PackageExtraction</name>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="49"/>
        <source>it changed while it was extracted (the package file was replaced)</source>
        <translation>il a changé pendant son extraction (le fichier du paquet a été remplacé)</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="184"/>
        <source>listing %1</source>
        <translation>lecture du contenu de %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="186"/>
        <source>checking %1</source>
        <translation>vérification de %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="190"/>
        <source>extracting %1</source>
        <translation>extraction de %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="191"/>
        <source>extracting %1: %2 %</source>
        <translation>extraction de %1 : %2 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="158"/>
        <source>extracting %n packages</source>
        <translation>
            <numerusform>extraction de %n paquet</numerusform>
            <numerusform>extraction de %n paquets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="159"/>
        <source>%1 of %n packages done</source>
        <translation>
            <numerusform>%1 paquet sur %n traité</numerusform>
            <numerusform>%1 paquets sur %n traités</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="397"/>
        <source>listing %n packages</source>
        <translation>
            <numerusform>lecture du contenu de %n paquet</numerusform>
            <numerusform>lecture du contenu de %n paquets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="395"/>
        <source>checking the signatures of %n packages</source>
        <translation>
            <numerusform>vérification de la signature de %n paquet</numerusform>
            <numerusform>vérification des signatures de %n paquets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackageSignature</name>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="142"/>
        <source>not signed</source>
        <translation>non signé</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="143"/>
        <source>its signature cannot be read (%1)</source>
        <translation>sa signature ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="153"/>
        <source>its signature file is no minisign signature</source>
        <translation>son fichier de signature n&apos;est pas une signature minisign</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="162"/>
        <source>signed by a key this computer does not trust (key id %1)</source>
        <translation>signé par une clé à laquelle cet ordinateur ne fait pas confiance (identifiant de clé %1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="170"/>
        <location filename="../src/core/packagesignature.cpp" line="175"/>
        <location filename="../src/core/packagesignature.cpp" line="184"/>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <location filename="../src/core/extractionjob.cpp" line="68"/>
        <location filename="../src/core/packagestaging.cpp" line="329"/>
        <source>the folder there from before could not be moved aside: %1</source>
        <translation>le dossier déjà présent n&apos;a pas pu être mis de côté : %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="137"/>
        <source>no staging folder could be made in the HMI folder</source>
        <translation>aucun dossier intermédiaire n&apos;a pu être créé dans le dossier HMI</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="247"/>
        <source>%1 is a link its listing does not name</source>
        <translation>%1 est un lien que sa liste ne nomme pas</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="249"/>
        <source>%1 is not in its listing</source>
        <translation>%1 n&apos;est pas dans sa liste</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="251"/>
        <source>%1 holds %2 bytes, its listing says %3</source>
        <translation>%1 contient %2 octets, sa liste en indique %3</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="263"/>
        <source>it holds names with a line break or another control character in them (%1)</source>
        <translation>il contient des noms avec un saut de ligne ou un autre caractère de contrôle (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="267"/>
        <source>7-Zip wrote other than its listing says (%1)</source>
        <translation>7-Zip a écrit autre chose que ce qu&apos;indique sa liste (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="332"/>
        <source>it could not be moved into the HMI folder: %1</source>
        <translation>il n&apos;a pas pu être déplacé dans le dossier HMI : %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="354"/>
        <source>a file is in the folder&apos;s place</source>
        <translation>un fichier occupe la place du dossier</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="360"/>
        <source>it could not be merged into the folder an earlier package made: %1</source>
        <translation>il n&apos;a pas pu être fusionné avec le dossier créé par un paquet précédent : %1</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="40"/>
        <source>Not a picture file.</source>
        <translation>Ce n&apos;est pas un fichier image.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="46"/>
        <source>Not a picture that can be read.</source>
        <translation>Image illisible.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="53"/>
        <source>Too large to show: %1 x %2 pixels (at most %3 million are shown).</source>
        <translation>Trop grande pour être affichée : %1 x %2 pixels (au plus %3 millions sont affichés).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="61"/>
        <source>Too large to show: %1 x %2 pixels would take %3 MB to decode (at most %4 MB).</source>
        <translation>Trop grande pour être affichée : %1 x %2 pixels demanderaient %3 Mo pour le décodage (au plus %4 Mo).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="108"/>
        <source>Cannot be read: %1.</source>
        <translation>Illisible : %1.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="150"/>
        <source>Left out: the project&apos;s pictures would take more than %1 MB.</source>
        <translation>Omise : les images du projet occuperaient plus de %1 Mo.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="154"/>
        <source>Left out: the project&apos;s pictures have more than %1 million pixels in all.</source>
        <translation>Omise : les images du projet totalisent plus de %1 millions de pixels.</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <location filename="../src/core/programrun.cpp" line="79"/>
        <location filename="../src/core/uploadresult.cpp" line="77"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="80"/>
        <location filename="../src/core/uploadresult.cpp" line="75"/>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="313"/>
        <source>could not start: %1</source>
        <translation>n&apos;a pas pu démarrer : %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="315"/>
        <source>ran to exit code %1</source>
        <translation>s&apos;est terminé avec le code de sortie %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="317"/>
        <source>crashed</source>
        <translation>arrêté brutalement</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="319"/>
        <source>cancelled after %1 seconds</source>
        <translation>annulé après %1 secondes</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="325"/>
        <source>cut off after %1 without any output</source>
        <translation>interrompu après %1 sans aucune sortie</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="327"/>
        <source>cut off after %1 in all</source>
        <translation>interrompu après %1 au total</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="351"/>
        <source>Started: %1
Ended: %2
</source>
        <translation>Démarré : %1
Terminé : %2
</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="354"/>
        <source>Last output:</source>
        <translation>Dernière sortie :</translation>
    </message>
</context>
<context>
    <name>StagedHardLinks</name>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="56"/>
        <source>%1 is not a copy of %2</source>
        <translation>%1 n&apos;est pas une copie de %2</translation>
    </message>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="83"/>
        <source>its hard link %1 could not be made a file of its own</source>
        <translation>son lien physique %1 n&apos;a pas pu devenir un fichier à part entière</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <location filename="../src/core/systemlog.cpp" line="236"/>
        <source>the Application event log</source>
        <translation>le journal d&apos;événements Application</translation>
    </message>
    <message>
        <location filename="../src/core/systemlog.cpp" line="282"/>
        <source>there is none on this system</source>
        <translation>ce système n&apos;en a pas</translation>
    </message>
</context>
<context>
    <name>UnattendedRun</name>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="44"/>
        <location filename="../src/cli/verifylog.cpp" line="64"/>
        <source>There is no line %1 beside the program (a folder that holds an Hmi folder).</source>
        <translation>Il n&apos;y a pas de ligne %1 à côté du programme (un dossier qui contient un dossier Hmi).</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="88"/>
        <source>The line %1 is in use by another program.</source>
        <translation>La ligne %1 est utilisée par un autre programme.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="83"/>
        <location filename="../src/cli/unattendedrun.cpp" line="89"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>La ligne %1 ne peut pas être ouverte.

%2</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="76"/>
        <location filename="../src/cli/unattendedrun.cpp" line="100"/>
        <source>Cancelled: nothing was uploaded.</source>
        <translation>Annulé : rien n&apos;a été transféré.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="180"/>
        <source>Refused at Upload: %1</source>
        <translation>Refusé au transfert : %1</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="250"/>
        <source>There is no project %1 on the line.</source>
        <translation>Il n&apos;y a pas de projet %1 sur la ligne.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="324"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Impossible de supprimer les fichiers temporaires</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="210"/>
        <source>%1... (a line longer than any record, cut)</source>
        <translation>%1... (une ligne plus longue que tout enregistrement, coupée)</translation>
    </message>
</context>
<context>
    <name>UploadLog</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="106"/>
        <location filename="../src/core/uploadlog.cpp" line="111"/>
        <location filename="../src/core/uploadlog.cpp" line="117"/>
        <source>it is a link, which is never followed</source>
        <translation>c&apos;est un lien, qui n&apos;est jamais suivi</translation>
    </message>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="123"/>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>UploadResult</name>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="18"/>
        <source>started</source>
        <translation>démarré</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="19"/>
        <source>uploaded</source>
        <translation>transféré</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="20"/>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="21"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="22"/>
        <source>crashed</source>
        <translation>plantage</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="23"/>
        <source>cut off after %1 without any output</source>
        <translation>interrompu après %1 sans aucune sortie</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="24"/>
        <source>cut off after %1 in all</source>
        <translation>interrompu après %1 au total</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="25"/>
        <source>failed: the binary changed during the upload</source>
        <translation>échec : le binaire a changé pendant le transfert</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="26"/>
        <source>%1 not extracted whole</source>
        <translation>%1 pas extrait entièrement</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="27"/>
        <source>not from a signed package</source>
        <translation>ne provient pas d&apos;un paquet signé</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="28"/>
        <source>the binary was not found</source>
        <translation>le binaire est introuvable</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="29"/>
        <source>the binary lies outside its project&apos;s folder</source>
        <translation>le binaire se trouve hors du dossier du projet</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="30"/>
        <source>a name the upload script cannot take safely</source>
        <translation>un nom que le script de transfert ne peut pas recevoir sans risque</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="31"/>
        <source>the binary is a link</source>
        <translation>le binaire est un lien</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="32"/>
        <source>the binary could not be opened: %1</source>
        <translation>le binaire n&apos;a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="33"/>
        <source>the binary has more than one hard link</source>
        <translation>le binaire a plus d&apos;un lien physique</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="34"/>
        <source>the binary is not one its packages held</source>
        <translation>le binaire ne vient pas des paquets du projet</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="35"/>
        <source>the binary changed since it was extracted</source>
        <translation>le binaire a changé depuis son extraction</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="36"/>
        <source>its manifest could not be read</source>
        <translation>son manifeste n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="37"/>
        <source>the project folder is a link</source>
        <translation>le dossier du projet est un lien</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="38"/>
        <source>its start could not be recorded</source>
        <translation>son début n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="39"/>
        <source>the line&apos;s folder is no longer there</source>
        <translation>le dossier de la ligne n&apos;existe plus</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="40"/>
        <source>connect.bat was not found</source>
        <translation>connect.bat est introuvable</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="151"/>
        <source>not started: %1</source>
        <translation>non démarré : %1</translation>
    </message>
</context>
<context>
    <name>VerifyLog</name>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="97"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>Le journal des transferts %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="101"/>
        <source>There is no upload log %1.</source>
        <translation>Il n&apos;y a pas de journal des transferts %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="106"/>
        <source>The upload log %1 is whole: every record chains since %2 (records: %Ln).</source>
        <translation>
            <numerusform>Le journal des transferts %1 est intact : chaque enregistrement est chaîné depuis %2 (enregistrements : %Ln).</numerusform>
            <numerusform>Le journal des transferts %1 est intact : chaque enregistrement est chaîné depuis %2 (enregistrements : %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="109"/>
        <source>The upload log %1 holds no record.</source>
        <translation>Le journal des transferts %1 ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="112"/>
        <source>The upload log %1 was written before its records were chained: it cannot be checked.</source>
        <translation>Le journal des transferts %1 a été écrit avant que ses enregistrements soient chaînés : il ne peut pas être vérifié.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="118"/>
        <source>line %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="119"/>
        <source>line %1, the record of %2 (%3)</source>
        <translation>la ligne %1, l&apos;enregistrement du %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="121"/>
        <source>The upload log %1 was changed at %2. Records after it, which cannot be trusted: %Ln.</source>
        <translation>
            <numerusform>Le journal des transferts %1 a été modifié à %2. Enregistrements suivants, non fiables : %Ln.</numerusform>
            <numerusform>Le journal des transferts %1 a été modifié à %2. Enregistrements suivants, non fiables : %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="130"/>
        <source>The system log was not compared: name a file of its lines with --system-log FILE.</source>
        <translation>Le journal système n&apos;a pas été comparé : nommez un fichier de ses lignes avec --system-log FILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="134"/>
        <source>The system log (%1) could not be read: %2</source>
        <translation>Le journal système (%1) n&apos;a pas pu être lu : %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="138"/>
        <source>The system log (%1) holds no record of this line that the upload log does not (records of the line there: %Ln).</source>
        <translation>
            <numerusform>Le journal système (%1) ne contient aucun enregistrement de cette ligne absent du journal des transferts (enregistrements de la ligne : %Ln).</numerusform>
            <numerusform>Le journal système (%1) ne contient aucun enregistrement de cette ligne absent du journal des transferts (enregistrements de la ligne : %Ln).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="144"/>
        <source>The system log (%1) holds records of this line that the upload log does not (%Ln):</source>
        <translation>
            <numerusform>Le journal système (%1) contient des enregistrements de cette ligne absents du journal des transferts (%Ln) :</numerusform>
            <numerusform>Le journal système (%1) contient des enregistrements de cette ligne absents du journal des transferts (%Ln) :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <location filename="../src/gui/waitbox.cpp" line="25"/>
        <source>Select HMI</source>
        <translation>Sélection de l&apos;IHM</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../src/gui/window.cpp" line="70"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="71"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="72"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="571"/>
        <source>Upload</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="574"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="260"/>
        <location filename="../src/gui/window.cpp" line="665"/>
        <source>Input Vars</source>
        <translation>Variables d&apos;entrée</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="261"/>
        <location filename="../src/gui/window.cpp" line="666"/>
        <source>Output Vars</source>
        <translation>Variables de sortie</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="165"/>
        <location filename="../src/gui/window.cpp" line="317"/>
        <location filename="../src/gui/window.cpp" line="343"/>
        <location filename="../src/gui/window.cpp" line="363"/>
        <location filename="../src/gui/window.cpp" line="420"/>
        <source>Select HMI</source>
        <translation>Sélection de l&apos;IHM</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="257"/>
        <source>HMI projects</source>
        <translation>Projets HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="502"/>
        <source>The projects of the line; choose one to see it and to upload it.</source>
        <translation>Les projets de la ligne ; choisissez-en un pour le voir et le transférer.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="259"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="262"/>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="263"/>
        <source>HMI folder</source>
        <translation>Dossier HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="312"/>
        <source>The line %1 is already open in another window of this program.

Close that window first, then start the program again.</source>
        <translation>La ligne %1 est déjà ouverte dans une autre fenêtre de ce programme.

Fermez d&apos;abord cette fenêtre, puis relancez le programme.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="315"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>La ligne %1 ne peut pas être ouverte.

%2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="337"/>
        <source>Wait while we prepare files for uploading.</source>
        <translation>Veuillez patienter pendant la préparation des fichiers à transférer.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="364"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <source>Error parsing xml file</source>
        <translation>Erreur lors de l&apos;analyse du fichier XML</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="402"/>
        <location filename="../src/gui/window.cpp" line="410"/>
        <source>Upload HMI</source>
        <translation>Transfert de l&apos;IHM</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>1 folder left to remove.</source>
        <translation>Encore 1 dossier à supprimer.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>%n folders left to remove.</source>
        <translation>
            <numerusform>Encore %n dossier à supprimer.</numerusform>
            <numerusform>Encore %n dossiers à supprimer.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="435"/>
        <source>Wait while we clean up temporary files.</source>
        <translation>Veuillez patienter pendant la suppression des fichiers temporaires.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>Impossible de supprimer les fichiers temporaires</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="475"/>
        <source>Not from a signed package: it is not sent to the panel.</source>
        <translation>Ne provient pas d&apos;un paquet signé : il n&apos;est pas envoyé au panneau.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="479"/>
        <source>Signed with %1: %2</source>
        <translation>Signé avec %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="501"/>
        <source>No project is chosen yet; Down chooses the first.</source>
        <translation>Aucun projet n&apos;est encore choisi ; Flèche bas choisit le premier.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="587"/>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="601"/>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ArchiverWords</name>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="75"/>
        <source>7-Zip did not write a link it calls dangerous: %1</source>
        <translation>7-Zip no escribió un enlace que considera peligroso: %1</translation>
    </message>
    <message>
        <location filename="../src/core/archiverwords.cpp" line="79"/>
        <source>7-Zip did not write all of it: %1</source>
        <translation>7-Zip no lo escribió entero: %1</translation>
    </message>
</context>
<context>
    <name>BinaryUpload</name>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="218"/>
        <source>%1: it was not extracted whole: %2</source>
        <translation>%1: no se extrajo por completo: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="221"/>
        <source>The project %1 cannot be uploaded:

%2

The process was stopped.</source>
        <translation>El proyecto %1 no se puede transferir:

%2

El proceso se ha detenido.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="101"/>
        <source>The file %1 was not found. The process was stopped.</source>
        <translation>No se encontró el archivo %1. El proceso se ha detenido.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="111"/>
        <location filename="../src/core/binaryupload.cpp" line="171"/>
        <source>The file %1 lies outside the project&apos;s folder %2; only a binary inside it is sent to the panel. The process was stopped.</source>
        <translation>El archivo %1 está fuera de la carpeta del proyecto %2; solo se envía al panel un binario que esté dentro de ella. El proceso se ha detenido.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="124"/>
        <source>The binary&apos;s folder or file name holds characters that cannot be passed to the upload script safely:
%1</source>
        <translation>La carpeta o el nombre del binario contiene caracteres que no se pueden pasar con seguridad al script de transferencia:
%1</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="21"/>
        <source>Wait while we process the upload...</source>
        <translation>Espere mientras se realiza la transferencia...</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="44"/>
        <source>The line&apos;s folder %1 is no longer there. The process was stopped, and it was not recorded.</source>
        <translation>La carpeta de la línea %1 ya no existe. Se detuvo el proceso y no se registró.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="89"/>
        <source>The project %1 does not come from a signed package of this start; this computer sends only such projects to the panel. The process was stopped.</source>
        <translation>El proyecto %1 no procede de un paquete firmado de este inicio; este equipo solo envía tales proyectos al panel. El proceso se ha detenido.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="156"/>
        <source>The file %1 is a link, or lies behind one; only a plain file inside the project&apos;s folder is sent to the panel. The process was stopped.</source>
        <translation>El archivo %1 es un enlace, o está detrás de uno; solo se envía al panel un archivo normal dentro de la carpeta del proyecto. Se detuvo el proceso.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="161"/>
        <source>The file %1 could not be opened: %2. The process was stopped.</source>
        <translation>No se pudo abrir el archivo %1: %2. Se detuvo el proceso.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="165"/>
        <source>The file %1 has more than one name on the disk (a hard link), so it may be any file of the computer; only a file with one name is sent to the panel. The process was stopped.</source>
        <translation>El archivo %1 tiene más de un nombre en el disco (un enlace duro), así que puede ser cualquier archivo del equipo; solo se envía al panel un archivo con un único nombre. Se detuvo el proceso.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="197"/>
        <source>The file %1 is not a binary that the project&apos;s packages held; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>El archivo %1 no es un binario que contuvieran los paquetes del proyecto; solo se envía al panel el binario tal como lo contenía su paquete. Se detuvo el proceso.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="203"/>
        <source>The file %1 has changed since it was extracted at %2; only the binary as its package held it is sent to the panel. The process was stopped.</source>
        <translation>El archivo %1 ha cambiado desde que se extrajo a las %2; solo se envía al panel el binario tal como lo contenía su paquete. Se detuvo el proceso.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="237"/>
        <source>The upload was cancelled before connect.bat started; nothing was sent to the panel.</source>
        <translation>La transferencia se canceló antes de que se iniciara connect.bat; no se envió nada al panel.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="276"/>
        <source>connect.bat started.</source>
        <translation>connect.bat iniciado.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="294"/>
        <source>The upload was cancelled. The panel may now hold part of the binary: upload the project again before the panel is used.</source>
        <translation>La transferencia se canceló. Puede que el panel contenga solo una parte del binario: vuelva a transferir el proyecto antes de usar el panel.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="300"/>
        <source>The binary changed while connect.bat was sending it: the panel may now hold another file than the project&apos;s. Upload the project again before the panel is used.</source>
        <translation>El binario cambió mientras connect.bat lo enviaba: puede que el panel contenga ahora otro archivo que el del proyecto. Vuelva a cargar el proyecto antes de usar el panel.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="306"/>
        <source>HMI uploaded successfully.</source>
        <translation>HMI transferida correctamente.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="308"/>
        <source>An error ocurred during the process.</source>
        <translation>Se produjo un error durante el proceso.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="367"/>
        <source>The start of this upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>El inicio de esta carga no se registró: la carpeta de la línea %1 ya no existe.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="369"/>
        <source>This upload was not recorded: the line&apos;s folder %1 is no longer there.</source>
        <translation>Esta carga no se registró: la carpeta de la línea %1 ya no existe.</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="375"/>
        <source>The start of this upload was not recorded in %1: %2</source>
        <translation>El inicio de esta transferencia no se registró en %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="376"/>
        <source>This upload was not recorded in %1: %2</source>
        <translation>Esta transferencia no se registró en %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/binaryupload.cpp" line="332"/>
        <source>The manifest of %1 could not be read. The process was stopped.</source>
        <translation>No se pudo leer el manifiesto de %1. El proceso se ha detenido.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/commandline.cpp" line="102"/>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="103"/>
        <source>Shows the program&apos;s version.</source>
        <translation>Muestra la versión del programa.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>The line: a folder beside the program.</source>
        <translation>La línea: una carpeta junto al programa.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="104"/>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="105"/>
        <source>Lists the line&apos;s projects.</source>
        <translation>Lista los proyectos de la línea.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="107"/>
        <source>The project to upload.</source>
        <translation>El proyecto que se carga.</translation>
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
        <translation>Carga el proyecto mediante connect.bat.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="109"/>
        <source>Who asked for the upload, recorded in the log&apos;s column Operator.</source>
        <translation>Quién pidió la carga, anotado en la columna Operator del registro.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="111"/>
        <source>Checks the chain of the line&apos;s upload log, and compares it with the system log.</source>
        <translation>Comprueba la cadena del registro de transferencias de la línea y lo compara con el registro del sistema.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="113"/>
        <source>A file of the system log&apos;s lines to compare the upload log with (may be given more than once).</source>
        <translation>Un archivo de líneas del registro del sistema con el que comparar el registro de transferencias (puede darse varias veces).</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="115"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="116"/>
        <source>Writes one JSON document to standard output, in the log&apos;s own words.</source>
        <translation>Escribe un documento JSON en la salida estándar, con las palabras del registro.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="119"/>
        <source>The line, where --line is not given.</source>
        <translation>La línea, donde no se da --line.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="127"/>
        <source>Try &apos;upload --help&apos; for more information.</source>
        <translation>Pruebe &apos;upload --help&apos; para más información.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="200"/>
        <location filename="../src/cli/commandline.cpp" line="222"/>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="205"/>
        <location filename="../src/cli/commandline.cpp" line="224"/>
        <source>Give the line with --line LINE.</source>
        <translation>Indique la línea con --line LINE.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="208"/>
        <source>Give the project to upload with --project NAME.</source>
        <translation>Indique el proyecto que se carga con --project NAME.</translation>
    </message>
    <message>
        <location filename="../src/cli/commandline.cpp" line="227"/>
        <source>Give --verify-log alone, without --list, --check or --upload.</source>
        <translation>Indique --verify-log solo, sin --list, --check ni --upload.</translation>
    </message>
</context>
<context>
    <name>DigestJob</name>
    <message>
        <location filename="../src/core/digestjob.cpp" line="34"/>
        <source>Taking the SHA-256 of the binary for the upload log: %1 %</source>
        <translation>Calculando el SHA-256 del binario para el registro de transferencias: %1 %</translation>
    </message>
</context>
<context>
    <name>ExtractionReport</name>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="24"/>
        <source>These packages could not be extracted completely; their projects may be missing or incomplete:</source>
        <translation>Estos paquetes no se pudieron extraer por completo; sus proyectos pueden faltar o estar incompletos:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="27"/>
        <source>The extraction was cancelled; these packages were not extracted:</source>
        <translation>La extracción se canceló; estos paquetes no se extrajeron:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="29"/>
        <source>These packages were not extracted:</source>
        <translation>Estos paquetes no se extrajeron:</translation>
    </message>
    <message>
        <location filename="../src/core/extractionreport.cpp" line="30"/>
        <source>These project folders are each made of more than one package; where the packages overlap, the one named last was extracted last and its files were kept:</source>
        <translation>Cada una de estas carpetas de proyecto procede de más de un paquete; donde los paquetes se solapan, el último nombrado se extrajo el último y se conservaron sus archivos:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionreport.cpp" line="51"/>
        <source>and %n more, listed in the details</source>
        <translation>
            <numerusform>y %n más, en la lista de los detalles</numerusform>
            <numerusform>y %n más, en la lista de los detalles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileHold</name>
    <message>
        <location filename="../src/core/filehold.cpp" line="84"/>
        <location filename="../src/core/filehold.cpp" line="220"/>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <location filename="../src/core/packagesignature.cpp" line="68"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="86"/>
        <source>it is no folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/core/filehold.cpp" line="89"/>
        <location filename="../src/core/filehold.cpp" line="229"/>
        <source>it is no plain file</source>
        <translation>no es un archivo normal</translation>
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
        <translation>No eliminado: %1
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="26"/>
        <source>Show all projects</source>
        <translation>Mostrar todos los proyectos</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="33"/>
        <source>Upload history</source>
        <translation>Historial de transferencias</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="35"/>
        <source>Uploads</source>
        <translation>Cargas</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/historydialog.cpp" line="130"/>
        <source>The %n oldest records of the log are not shown.</source>
        <translation>
            <numerusform>No se muestra el registro más antiguo.</numerusform>
            <numerusform>No se muestran los %n registros más antiguos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="142"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>No se puede leer el registro de transferencias %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="143"/>
        <source>No upload has been recorded on this line yet (%1).</source>
        <translation>Todavía no se ha registrado ninguna transferencia en esta línea (%1).</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="160"/>
        <source>The uploads of every project on this line, newest first.</source>
        <translation>Las transferencias de todos los proyectos de esta línea, las más recientes primero.</translation>
    </message>
    <message>
        <location filename="../src/gui/historydialog.cpp" line="161"/>
        <source>The uploads of %1, newest first.</source>
        <translation>Las transferencias de %1, las más recientes primero.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <location filename="../src/core/historymodel.cpp" line="55"/>
        <source>started, never ended: the panel may hold part of the binary</source>
        <translation>iniciada, nunca terminada: puede que el panel contenga parte del binario</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>record cut short</source>
        <translation>registro incompleto</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="58"/>
        <source>%1 (record cut short)</source>
        <translation>%1 (registro incompleto)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="61"/>
        <source>not a record of this log (line %1): %2</source>
        <translation>no es un registro de este archivo (línea %1): %2</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="68"/>
        <source>the log was changed here: %1</source>
        <translation>el registro se cambió aquí: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="70"/>
        <source>cannot be trusted: %1</source>
        <translation>no fiable: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="79"/>
        <source>The log was written before its records were chained: it cannot be checked.</source>
        <translation>El registro se escribió antes de que sus registros se encadenaran: no se puede comprobar.</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="85"/>
        <source>The log is whole: 1 upload since %1</source>
        <translation>El registro está íntegro: 1 transferencia desde el %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="86"/>
        <source>The log is whole: %Ln uploads since %1</source>
        <translation>
            <numerusform>El registro está íntegro: %Ln transferencia desde el %1</numerusform>
            <numerusform>El registro está íntegro: %Ln transferencias desde el %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="91"/>
        <source>The one older upload was recorded before the log was chained.</source>
        <translation>La única transferencia más antigua se registró antes de que el registro se encadenara.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="92"/>
        <source>The %Ln older uploads were recorded before the log was chained.</source>
        <translation>
            <numerusform>La %Ln transferencia más antigua se registró antes de que el registro se encadenara.</numerusform>
            <numerusform>Las %Ln transferencias más antiguas se registraron antes de que el registro se encadenara.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="98"/>
        <source>line %1</source>
        <translation>la línea %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="100"/>
        <source>the record of %1</source>
        <translation>el registro del %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="101"/>
        <source>the record of %1 (%2)</source>
        <translation>el registro del %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="103"/>
        <source>The log was changed at %1, the last upload it holds</source>
        <translation>El registro se cambió en %1, la última transferencia que contiene</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="105"/>
        <source>The log was changed at %1: the upload after it cannot be trusted</source>
        <translation>El registro se cambió en %1: la transferencia siguiente no es fiable</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/historymodel.cpp" line="106"/>
        <source>The log was changed at %1: the %Ln uploads after it cannot be trusted</source>
        <translation>
            <numerusform>El registro se cambió en %1: la %Ln transferencia siguiente no es fiable</numerusform>
            <numerusform>El registro se cambió en %1: las %Ln transferencias siguientes no son fiables</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="126"/>
        <source>In the log: %1</source>
        <translation>En el registro: %1</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="163"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="165"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="167"/>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="169"/>
        <source>Packages</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="171"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="173"/>
        <source>Exit code</source>
        <translation>Código de salida</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="175"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location filename="../src/core/historymodel.cpp" line="177"/>
        <source>Signed by</source>
        <translation>Firmado por</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location filename="../src/core/historyreading.cpp" line="15"/>
        <source>Reading the upload log...</source>
        <translation>Leyendo el registro de cargas...</translation>
    </message>
    <message>
        <location filename="../src/core/historyreading.cpp" line="16"/>
        <source>Reading the upload log: %1 %</source>
        <translation>Leyendo el registro de cargas: %1 %</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <location filename="../src/gui/keyboardaccess.cpp" line="111"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>LineChooser</name>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="23"/>
        <source>Select line</source>
        <translation>Seleccionar línea</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="81"/>
        <source>No line named &quot;%1&quot; lies beside the program.</source>
        <translation>Junto al programa no hay ninguna línea llamada «%1».</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="31"/>
        <source>No line lies beside the program. Lines are looked for in %1: each line is a folder there that holds an Hmi folder with the line&apos;s packages.</source>
        <translation>Junto al programa no hay ninguna línea. Las líneas se buscan en %1: cada línea es allí una carpeta que contiene una carpeta Hmi con los paquetes de la línea.</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="37"/>
        <source>Choose the production line to work on:</source>
        <translation>Elija la línea de producción en la que trabajar:</translation>
    </message>
    <message>
        <location filename="../src/gui/linechooser.cpp" line="91"/>
        <source>Production lines</source>
        <translation>Líneas de producción</translation>
    </message>
</context>
<context>
    <name>LineLock</name>
    <message>
        <location filename="../src/core/linelock.cpp" line="79"/>
        <source>%1 is in the place of this program&apos;s lock file, and it is not a file that this program writes. Remove it, then start the program again.</source>
        <translation>%1 está en el lugar del archivo de bloqueo de este programa y no es un archivo que escriba este programa. Elimínelo y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="122"/>
        <source>The lock file %1 was left by a program that has ended (process %2 on %3), and it could not be taken over: %4. Remove that file, then start the program again.</source>
        <translation>El archivo de bloqueo %1 lo dejó un programa que ya terminó (proceso %2 en %3) y no se pudo tomar: %4. Elimine ese archivo y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <location filename="../src/core/linelock.cpp" line="127"/>
        <source>it came back</source>
        <translation>volvió a aparecer</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <location filename="../src/core/linesession.cpp" line="284"/>
        <source>The line&apos;s folder %1 is no longer there: nothing was removed from it, and its lock stays.</source>
        <translation>La carpeta de la línea %1 ya no existe: no se eliminó nada de ella y su bloqueo permanece.</translation>
    </message>
</context>
<context>
    <name>Minisign</name>
    <message>
        <location filename="../src/core/minisign.cpp" line="69"/>
        <source>it is no minisign public key</source>
        <translation>no es una clave pública de minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="84"/>
        <location filename="../src/core/minisign.cpp" line="90"/>
        <source>its signature file is no minisign signature</source>
        <translation>su archivo de firma no es una firma de minisign</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="135"/>
        <source>it is signed the old way, which needs the whole package in memory: sign it again without -l</source>
        <translation>está firmado a la manera antigua, que necesita todo el paquete en memoria: fírmelo de nuevo sin -l</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="137"/>
        <source>its signature is of a kind this program does not know</source>
        <translation>su firma es de un tipo que este programa no conoce</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="139"/>
        <source>it is signed by a key this computer does not trust (key id %1)</source>
        <translation>está firmado con una clave en la que este equipo no confía (id. de clave %1)</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="142"/>
        <source>the signature does not match the package</source>
        <translation>la firma no corresponde al paquete</translation>
    </message>
    <message>
        <location filename="../src/core/minisign.cpp" line="144"/>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>el comentario de confianza de la firma fue modificado</translation>
    </message>
</context>
<context>
    <name>PackageChecks</name>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="158"/>
        <source>it holds a name longer than any file system takes</source>
        <translation>contiene un nombre más largo de lo que admite cualquier sistema de archivos</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="45"/>
        <source>holds entries that delete files</source>
        <translation>contiene entradas que eliminan archivos</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="53"/>
        <source>it would put files directly into the HMI folder (%1)</source>
        <translation>pondría archivos directamente en la carpeta HMI (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="42"/>
        <source>it holds names that are not UTF-8 (%1)</source>
        <translation>contiene nombres que no están en UTF-8 (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="58"/>
        <location filename="../src/core/packagestaging.cpp" line="269"/>
        <source>it holds links that lead out of its folders (%1)</source>
        <translation>contiene enlaces que llevan fuera de sus carpetas (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="62"/>
        <source>it declares a size larger than any disk holds</source>
        <translation>declara un tamaño mayor que el de cualquier disco</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="64"/>
        <source>it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)</source>
        <translation>necesita %1 en el disco una vez extraído y hay %2 libres (se reservan %3 libres)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="56"/>
        <source>it holds %1 twice</source>
        <translation>contiene %1 dos veces</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="172"/>
        <source>7-Zip could not be started (%1)</source>
        <translation>no se pudo iniciar 7-Zip (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="174"/>
        <source>7-Zip crashed</source>
        <translation>7-Zip se bloqueó</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="178"/>
        <source>ended part-way by the cancel</source>
        <translation>interrumpido por la cancelación</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="186"/>
        <source>needs a password</source>
        <translation>necesita una contraseña</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="189"/>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="193"/>
        <location filename="../src/core/packagechecks.cpp" line="201"/>
        <source>damaged or incomplete</source>
        <translation>dañado o incompleto</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="204"/>
        <source>7-Zip said: %1</source>
        <translation>7-Zip indicó: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagechecks.cpp" line="206"/>
        <source>7-Zip ended with exit code %1</source>
        <translation>7-Zip terminó con el código de salida %1</translation>
    </message>
</context>
<context>
    <name>PackageExtraction</name>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="49"/>
        <source>it changed while it was extracted (the package file was replaced)</source>
        <translation>cambió mientras se extraía (se reemplazó el archivo del paquete)</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="184"/>
        <source>listing %1</source>
        <translation>listando %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="186"/>
        <source>checking %1</source>
        <translation>comprobando %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="190"/>
        <source>extracting %1</source>
        <translation>extrayendo %1</translation>
    </message>
    <message>
        <location filename="../src/core/extractionpackage.cpp" line="191"/>
        <source>extracting %1: %2 %</source>
        <translation>extrayendo %1: %2 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="158"/>
        <source>extracting %n packages</source>
        <translation>
            <numerusform>extrayendo %n paquete</numerusform>
            <numerusform>extrayendo %n paquetes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/extractionpackages.cpp" line="159"/>
        <source>%1 of %n packages done</source>
        <translation>
            <numerusform>%1 de %n paquete terminado</numerusform>
            <numerusform>%1 de %n paquetes terminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="397"/>
        <source>listing %n packages</source>
        <translation>
            <numerusform>listando %n paquete</numerusform>
            <numerusform>listando %n paquetes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/packageextraction.cpp" line="395"/>
        <source>checking the signatures of %n packages</source>
        <translation>
            <numerusform>comprobando la firma de %n paquete</numerusform>
            <numerusform>comprobando las firmas de %n paquetes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackageSignature</name>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="142"/>
        <source>not signed</source>
        <translation>no firmado</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="143"/>
        <source>its signature cannot be read (%1)</source>
        <translation>su firma no se puede leer (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="153"/>
        <source>its signature file is no minisign signature</source>
        <translation>su archivo de firma no es una firma de minisign</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="162"/>
        <source>signed by a key this computer does not trust (key id %1)</source>
        <translation>firmado con una clave en la que este equipo no confía (id. de clave %1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagesignature.cpp" line="170"/>
        <location filename="../src/core/packagesignature.cpp" line="175"/>
        <location filename="../src/core/packagesignature.cpp" line="184"/>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>PackageStaging</name>
    <message>
        <location filename="../src/core/extractionjob.cpp" line="68"/>
        <location filename="../src/core/packagestaging.cpp" line="329"/>
        <source>the folder there from before could not be moved aside: %1</source>
        <translation>no se pudo apartar la carpeta que ya estaba: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="137"/>
        <source>no staging folder could be made in the HMI folder</source>
        <translation>no se pudo crear una carpeta intermedia en la carpeta HMI</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="247"/>
        <source>%1 is a link its listing does not name</source>
        <translation>%1 es un enlace que su lista no nombra</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="249"/>
        <source>%1 is not in its listing</source>
        <translation>%1 no está en su lista</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="251"/>
        <source>%1 holds %2 bytes, its listing says %3</source>
        <translation>%1 tiene %2 bytes, su lista indica %3</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="263"/>
        <source>it holds names with a line break or another control character in them (%1)</source>
        <translation>contiene nombres con un salto de línea u otro carácter de control (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="267"/>
        <source>7-Zip wrote other than its listing says (%1)</source>
        <translation>7-Zip escribió otra cosa de lo que indica su lista (%1)</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="332"/>
        <source>it could not be moved into the HMI folder: %1</source>
        <translation>no se pudo mover a la carpeta HMI: %1</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="354"/>
        <source>a file is in the folder&apos;s place</source>
        <translation>hay un archivo en el lugar de la carpeta</translation>
    </message>
    <message>
        <location filename="../src/core/packagestaging.cpp" line="360"/>
        <source>it could not be merged into the folder an earlier package made: %1</source>
        <translation>no se pudo combinar con la carpeta que creó un paquete anterior: %1</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="40"/>
        <source>Not a picture file.</source>
        <translation>No es un archivo de imagen.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="46"/>
        <source>Not a picture that can be read.</source>
        <translation>No es una imagen legible.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="53"/>
        <source>Too large to show: %1 x %2 pixels (at most %3 million are shown).</source>
        <translation>Demasiado grande para mostrarla: %1 x %2 píxeles (se muestran como máximo %3 millones).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="61"/>
        <source>Too large to show: %1 x %2 pixels would take %3 MB to decode (at most %4 MB).</source>
        <translation>Demasiado grande para mostrarla: %1 x %2 píxeles necesitarían %3 MB para decodificarse (como máximo %4 MB).</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="108"/>
        <source>Cannot be read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="150"/>
        <source>Left out: the project&apos;s pictures would take more than %1 MB.</source>
        <translation>Omitida: las imágenes del proyecto ocuparían más de %1 MB.</translation>
    </message>
    <message>
        <location filename="../src/core/pictureloading.cpp" line="154"/>
        <source>Left out: the project&apos;s pictures have more than %1 million pixels in all.</source>
        <translation>Omitida: las imágenes del proyecto suman más de %1 millones de píxeles.</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <location filename="../src/core/programrun.cpp" line="79"/>
        <location filename="../src/core/uploadresult.cpp" line="77"/>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="80"/>
        <location filename="../src/core/uploadresult.cpp" line="75"/>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="313"/>
        <source>could not start: %1</source>
        <translation>no se pudo iniciar: %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="315"/>
        <source>ran to exit code %1</source>
        <translation>terminó con el código de salida %1</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="317"/>
        <source>crashed</source>
        <translation>se bloqueó</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="319"/>
        <source>cancelled after %1 seconds</source>
        <translation>cancelado tras %1 segundos</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="325"/>
        <source>cut off after %1 without any output</source>
        <translation>interrumpido tras %1 sin ninguna salida</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="327"/>
        <source>cut off after %1 in all</source>
        <translation>interrumpido tras %1 en total</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="351"/>
        <source>Started: %1
Ended: %2
</source>
        <translation>Iniciado: %1
Terminado: %2
</translation>
    </message>
    <message>
        <location filename="../src/core/programrun.cpp" line="354"/>
        <source>Last output:</source>
        <translation>Última salida:</translation>
    </message>
</context>
<context>
    <name>StagedHardLinks</name>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="56"/>
        <source>%1 is not a copy of %2</source>
        <translation>%1 no es una copia de %2</translation>
    </message>
    <message>
        <location filename="../src/core/stagedhardlinks.cpp" line="83"/>
        <source>its hard link %1 could not be made a file of its own</source>
        <translation>su enlace duro %1 no pudo convertirse en un archivo propio</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <location filename="../src/core/systemlog.cpp" line="236"/>
        <source>the Application event log</source>
        <translation>el registro de eventos de aplicación</translation>
    </message>
    <message>
        <location filename="../src/core/systemlog.cpp" line="282"/>
        <source>there is none on this system</source>
        <translation>este sistema no tiene ninguno</translation>
    </message>
</context>
<context>
    <name>UnattendedRun</name>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="44"/>
        <location filename="../src/cli/verifylog.cpp" line="64"/>
        <source>There is no line %1 beside the program (a folder that holds an Hmi folder).</source>
        <translation>No hay ninguna línea %1 junto al programa (una carpeta que contenga una carpeta Hmi).</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="88"/>
        <source>The line %1 is in use by another program.</source>
        <translation>Otro programa está usando la línea %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="83"/>
        <location filename="../src/cli/unattendedrun.cpp" line="89"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>No se puede abrir la línea %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="76"/>
        <location filename="../src/cli/unattendedrun.cpp" line="100"/>
        <source>Cancelled: nothing was uploaded.</source>
        <translation>Cancelado: no se cargó nada.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="180"/>
        <source>Refused at Upload: %1</source>
        <translation>Rechazado al cargar: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="250"/>
        <source>There is no project %1 on the line.</source>
        <translation>No hay ningún proyecto %1 en la línea.</translation>
    </message>
    <message>
        <location filename="../src/cli/unattendedrun.cpp" line="324"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>No se pueden eliminar los archivos temporales</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="210"/>
        <source>%1... (a line longer than any record, cut)</source>
        <translation>%1... (una línea más larga que cualquier registro, cortada)</translation>
    </message>
</context>
<context>
    <name>UploadLog</name>
    <message>
        <location filename="../src/core/uploadhistory.cpp" line="106"/>
        <location filename="../src/core/uploadlog.cpp" line="111"/>
        <location filename="../src/core/uploadlog.cpp" line="117"/>
        <source>it is a link, which is never followed</source>
        <translation>es un enlace, que nunca se sigue</translation>
    </message>
    <message>
        <location filename="../src/core/uploadlog.cpp" line="123"/>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
</context>
<context>
    <name>UploadResult</name>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="18"/>
        <source>started</source>
        <translation>iniciado</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="19"/>
        <source>uploaded</source>
        <translation>cargado</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="20"/>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="21"/>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="22"/>
        <source>crashed</source>
        <translation>se bloqueó</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="23"/>
        <source>cut off after %1 without any output</source>
        <translation>interrumpido tras %1 sin ninguna salida</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="24"/>
        <source>cut off after %1 in all</source>
        <translation>interrumpido tras %1 en total</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="25"/>
        <source>failed: the binary changed during the upload</source>
        <translation>fallido: el binario cambió durante la carga</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="26"/>
        <source>%1 not extracted whole</source>
        <translation>%1 no extraído por completo</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="27"/>
        <source>not from a signed package</source>
        <translation>no procede de un paquete firmado</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="28"/>
        <source>the binary was not found</source>
        <translation>no se encontró el binario</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="29"/>
        <source>the binary lies outside its project&apos;s folder</source>
        <translation>el binario está fuera de la carpeta del proyecto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="30"/>
        <source>a name the upload script cannot take safely</source>
        <translation>un nombre que el script de carga no puede recibir con seguridad</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="31"/>
        <source>the binary is a link</source>
        <translation>el binario es un enlace</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="32"/>
        <source>the binary could not be opened: %1</source>
        <translation>no se pudo abrir el binario: %1</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="33"/>
        <source>the binary has more than one hard link</source>
        <translation>el binario tiene más de un enlace duro</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="34"/>
        <source>the binary is not one its packages held</source>
        <translation>el binario no procede de los paquetes del proyecto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="35"/>
        <source>the binary changed since it was extracted</source>
        <translation>el binario cambió desde que se extrajo</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="36"/>
        <source>its manifest could not be read</source>
        <translation>no se pudo leer su manifiesto</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="37"/>
        <source>the project folder is a link</source>
        <translation>la carpeta del proyecto es un enlace</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="38"/>
        <source>its start could not be recorded</source>
        <translation>no se pudo registrar su inicio</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="39"/>
        <source>the line&apos;s folder is no longer there</source>
        <translation>la carpeta de la línea ya no existe</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="40"/>
        <source>connect.bat was not found</source>
        <translation>no se encontró connect.bat</translation>
    </message>
    <message>
        <location filename="../src/core/uploadresult.cpp" line="151"/>
        <source>not started: %1</source>
        <translation>no iniciado: %1</translation>
    </message>
</context>
<context>
    <name>VerifyLog</name>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="97"/>
        <source>The upload log %1 cannot be read: %2</source>
        <translation>No se puede leer el registro de transferencias %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="101"/>
        <source>There is no upload log %1.</source>
        <translation>No existe el registro de transferencias %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="106"/>
        <source>The upload log %1 is whole: every record chains since %2 (records: %Ln).</source>
        <translation>
            <numerusform>El registro de transferencias %1 está íntegro: cada registro está encadenado desde %2 (registros: %Ln).</numerusform>
            <numerusform>El registro de transferencias %1 está íntegro: cada registro está encadenado desde %2 (registros: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="109"/>
        <source>The upload log %1 holds no record.</source>
        <translation>El registro de transferencias %1 no contiene ningún registro.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="112"/>
        <source>The upload log %1 was written before its records were chained: it cannot be checked.</source>
        <translation>El registro de transferencias %1 se escribió antes de que sus registros se encadenaran: no se puede comprobar.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="118"/>
        <source>line %1</source>
        <translation>la línea %1</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="119"/>
        <source>line %1, the record of %2 (%3)</source>
        <translation>la línea %1, el registro del %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="121"/>
        <source>The upload log %1 was changed at %2. Records after it, which cannot be trusted: %Ln.</source>
        <translation>
            <numerusform>El registro de transferencias %1 se cambió en %2. Registros siguientes, no fiables: %Ln.</numerusform>
            <numerusform>El registro de transferencias %1 se cambió en %2. Registros siguientes, no fiables: %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="130"/>
        <source>The system log was not compared: name a file of its lines with --system-log FILE.</source>
        <translation>El registro del sistema no se comparó: indique un archivo de sus líneas con --system-log FILE.</translation>
    </message>
    <message>
        <location filename="../src/cli/verifylog.cpp" line="134"/>
        <source>The system log (%1) could not be read: %2</source>
        <translation>No se pudo leer el registro del sistema (%1): %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="138"/>
        <source>The system log (%1) holds no record of this line that the upload log does not (records of the line there: %Ln).</source>
        <translation>
            <numerusform>El registro del sistema (%1) no contiene ningún registro de esta línea que falte en el registro de transferencias (registros de la línea: %Ln).</numerusform>
            <numerusform>El registro del sistema (%1) no contiene ningún registro de esta línea que falte en el registro de transferencias (registros de la línea: %Ln).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/verifylog.cpp" line="144"/>
        <source>The system log (%1) holds records of this line that the upload log does not (%Ln):</source>
        <translation>
            <numerusform>El registro del sistema (%1) contiene registros de esta línea que faltan en el registro de transferencias (%Ln):</numerusform>
            <numerusform>El registro del sistema (%1) contiene registros de esta línea que faltan en el registro de transferencias (%Ln):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitBox</name>
    <message>
        <location filename="../src/gui/waitbox.cpp" line="25"/>
        <source>Select HMI</source>
        <translation>Seleccionar HMI</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../src/gui/window.cpp" line="70"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="71"/>
        <source>Address</source>
        <translation>Direc.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="72"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="571"/>
        <source>Upload</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="574"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="260"/>
        <location filename="../src/gui/window.cpp" line="665"/>
        <source>Input Vars</source>
        <translation>Variables de entrada</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="261"/>
        <location filename="../src/gui/window.cpp" line="666"/>
        <source>Output Vars</source>
        <translation>Variables de salida</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="165"/>
        <location filename="../src/gui/window.cpp" line="317"/>
        <location filename="../src/gui/window.cpp" line="343"/>
        <location filename="../src/gui/window.cpp" line="363"/>
        <location filename="../src/gui/window.cpp" line="420"/>
        <source>Select HMI</source>
        <translation>Seleccionar HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="257"/>
        <source>HMI projects</source>
        <translation>Proyectos HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="502"/>
        <source>The projects of the line; choose one to see it and to upload it.</source>
        <translation>Los proyectos de la línea; elija uno para verlo y cargarlo.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="259"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="262"/>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="263"/>
        <source>HMI folder</source>
        <translation>Carpeta HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="312"/>
        <source>The line %1 is already open in another window of this program.

Close that window first, then start the program again.</source>
        <translation>La línea %1 ya está abierta en otra ventana de este programa.

Cierre primero esa ventana y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="315"/>
        <source>The line %1 cannot be opened.

%2</source>
        <translation>No se puede abrir la línea %1.

%2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="337"/>
        <source>Wait while we prepare files for uploading.</source>
        <translation>Espere mientras se preparan los archivos para la transferencia.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="364"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="369"/>
        <source>Error parsing xml file</source>
        <translation>Error al analizar el archivo XML</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="402"/>
        <location filename="../src/gui/window.cpp" line="410"/>
        <source>Upload HMI</source>
        <translation>Transferir HMI</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>1 folder left to remove.</source>
        <translation>Queda 1 carpeta por eliminar.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/window.cpp" line="432"/>
        <source>%n folders left to remove.</source>
        <translation>
            <numerusform>Queda %n carpeta por eliminar.</numerusform>
            <numerusform>Quedan %n carpetas por eliminar.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="435"/>
        <source>Wait while we clean up temporary files.</source>
        <translation>Espere mientras se eliminan los archivos temporales.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="439"/>
        <source>Can&apos;t delete temporary files</source>
        <translation>No se pueden eliminar los archivos temporales</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="475"/>
        <source>Not from a signed package: it is not sent to the panel.</source>
        <translation>No procede de un paquete firmado: no se envía al panel.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="479"/>
        <source>Signed with %1: %2</source>
        <translation>Firmado con %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="501"/>
        <source>No project is chosen yet; Down chooses the first.</source>
        <translation>Aún no hay ningún proyecto elegido; Flecha abajo elige el primero.</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="587"/>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <location filename="../src/gui/window.cpp" line="601"/>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
</context>
</TS>

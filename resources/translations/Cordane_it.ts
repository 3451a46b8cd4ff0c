<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActionPanel</name>
    <message>
        <source>  (Not Found)</source>
        <translation>  (Non trovato)</translation>
    </message>
    <message>
        <source>&lt;b&gt;QUELT DEVICE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;PARAMETRI DISPOSITIVO QUELT&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;DEVICE NOT FOUND ON NETWORK&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;DISPOSITIVO NON TROVATO IN RETE&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>DESCRIPTION:  </source>
        <translation>DESCRIZIONE:  </translation>
    </message>
    <message>
        <source>Relay </source>
        <translation>Relè </translation>
    </message>
</context>
<context>
    <name>AddressBookLinkPanel</name>
    <message>
        <source>Enter a username for the password</source>
        <translation>Inserire un utente per la password</translation>
    </message>
    <message>
        <source>The device cannot store a character of this username</source>
        <translation>Il dispositivo non può memorizzare un carattere di questo utente</translation>
    </message>
    <message>
        <source>Enter a username</source>
        <translation>Inserire un utente</translation>
    </message>
    <message>
        <source>The device cannot store a character of this URL</source>
        <translation>Il dispositivo non può memorizzare un carattere di questo URL</translation>
    </message>
    <message>
        <source>The device cannot store a character of this description</source>
        <translation>Il dispositivo non può memorizzare un carattere di questa descrizione</translation>
    </message>
    <message>
        <source>The device cannot store a character of this password</source>
        <translation>Il dispositivo non può memorizzare un carattere di questa password</translation>
    </message>
</context>
<context>
    <name>AddressBookPanel</name>
    <message>
        <source>Address book is full!</source>
        <translation>Rubrica piena!</translation>
    </message>
</context>
<context>
    <name>AddressBookSipPanel</name>
    <message>
        <source>The device cannot store a character of this description</source>
        <translation>Il dispositivo non può memorizzare un carattere della descrizione</translation>
    </message>
    <message>
        <source>The device cannot store a character of this SIP ID</source>
        <translation>Il dispositivo non può memorizzare un carattere dell&apos;ID SIP</translation>
    </message>
</context>
<context>
    <name>AutenticateUserPage</name>
    <message>
        <source>&lt;b&gt;Installer Authentication&lt;/b&gt;</source>
        <translation>&lt;b&gt;Autenticazione installatore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please login to the Quelt Cloud</source>
        <translation>Accedi a Quelt Cloud</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Login Quelt Cloud</source>
        <translation>Accesso a Quelt Cloud</translation>
    </message>
    <message>
        <source>Accessing Quelt Cloud...</source>
        <translation>Accesso a Quelt Cloud in corso...</translation>
    </message>
    <message>
        <source>Validated Credentials, loading site details...</source>
        <translation>Credenziali valide, caricamento dati impianto...</translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
    <message>
        <source>Validated credentials, site details loaded, press next to continue...</source>
        <translation>Credenziali valide, dati impianto caricati, premi Avanti per continuare...</translation>
    </message>
    <message>
        <source>You have entered an invalid username or password</source>
        <translation>Nome utente o password non validi</translation>
    </message>
    <message>
        <source>No internet connection available</source>
        <translation>Nessuna connessione Internet disponibile</translation>
    </message>
    <message>
        <source>LOADING INFO FROM ZQ CLOUD ERROR %1</source>
        <translation>ERRORE NEL CARICAMENTO DATI DA ZQ CLOUD %1</translation>
    </message>
</context>
<context>
    <name>BackupDeviceTable</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>FW VERS</source>
        <translation>VERS. FW</translation>
    </message>
    <message>
        <source>Door Panel</source>
        <translation>Posti esterni</translation>
    </message>
    <message>
        <source>Indoor Stations</source>
        <translation>Posti interni</translation>
    </message>
    <message>
        <source>I/O Devices</source>
        <translation>Dispositivi I/O</translation>
    </message>
    <message>
        <source>Other Devices</source>
        <translation>Altri dispositivi</translation>
    </message>
</context>
<context>
    <name>BackupFileChoice</name>
    <message>
        <source>Quelt System Backup Files (*.sbkq)</source>
        <translation>File di backup impianto Quelt (*.sbkq)</translation>
    </message>
    <message>
        <source>Open System Backup File</source>
        <translation>Apri file di backup impianto</translation>
    </message>
    <message>
        <source>Save System Backup File</source>
        <translation>Salva file di backup impianto</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>The backup file could not be saved: %1</source>
        <translation>Impossibile salvare il file di backup: %1</translation>
    </message>
    <message>
        <source>The chosen file is the program&apos;s temporary file %1: choose another name or folder.</source>
        <translation>Il file scelto è il file temporaneo del programma %1: scegli un altro nome o un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The backup file could not be saved</source>
        <translation>Impossibile salvare il file di backup</translation>
    </message>
    <message>
        <source>The backup could not be written to the temporary file %1</source>
        <translation>Non è stato possibile scrivere il backup nel file temporaneo %1</translation>
    </message>
    <message>
        <source>The backup could not be written to the temporary file %1: %2</source>
        <translation>Non è stato possibile scrivere il backup nel file temporaneo %1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonPanelOptionsDialog</name>
    <message>
        <source>Call Intercoms:</source>
        <translation>Chiama citofoni:</translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation>Identifica pulsante</translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation>Funzione non disponibile in MODALITÀ OFFLINE: disattiva la modalità offline nelle preferenze e riprova</translation>
    </message>
    <message>
        <source>Press a Button..</source>
        <translation>Premi un pulsante..</translation>
    </message>
    <message>
        <source>CANNOT ADD MORE THAN %1 DEVICES TO ONE BUTTON</source>
        <translation>NON SI POSSONO AGGIUNGERE PIÙ DI %1 DISPOSITIVI A UN PULSANTE</translation>
    </message>
    <message>
        <source>Detected Button %1</source>
        <translation>Pulsante rilevato %1</translation>
    </message>
    <message>
        <source>BUTTON EXT. %1</source>
        <translation>PULSANTE EST. %1</translation>
    </message>
    <message>
        <source>BUTTON INT. %1</source>
        <translation>PULSANTE INT. %1</translation>
    </message>
    <message>
        <source>INT. %1</source>
        <translation>INT. %1</translation>
    </message>
    <message>
        <source>EXT. %1</source>
        <translation>EST. %1</translation>
    </message>
    <message>
        <source>Identify Another Button</source>
        <translation>Identifica un altro pulsante</translation>
    </message>
</context>
<context>
    <name>CloudHttpExchange</name>
    <message>
        <source>no answer from %1 within %2 ms</source>
        <translation>nessuna risposta da %1 entro %2 ms</translation>
    </message>
</context>
<context>
    <name>ConfigTeskCalibrationPage</name>
    <message>
        <source>Quelt Darov Audio Calibration Software</source>
        <translation>Quelt Darov - Software di calibrazione audio</translation>
    </message>
    <message>
        <source>...lower value = better audio calibration...</source>
        <translation>...valore più basso = calibrazione audio migliore...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Chiudi chiamata</translation>
    </message>
</context>
<context>
    <name>DeviceListText</name>
    <message>
        <source>  (Not Found)</source>
        <translation>  (Non trovato)</translation>
    </message>
</context>
<context>
    <name>DoorPanelChoiceLists</name>
    <message>
        <source>VERY LOW (MAX 150  Kbps)</source>
        <translation>MOLTO BASSA (MAX 150  Kbps)</translation>
    </message>
    <message>
        <source>LOW (MAX 250  Kbps)</source>
        <translation>BASSA (MAX 250  Kbps)</translation>
    </message>
    <message>
        <source>MEDIUM (MAX 500  Kbps)</source>
        <translation>MEDIA (MAX 500  Kbps)</translation>
    </message>
    <message>
        <source>HIGH (MAX 800  Kbps)</source>
        <translation>ALTA (MAX 800  Kbps)</translation>
    </message>
    <message>
        <source>VERY HIGH (MAX 3000 Kbps)</source>
        <translation>MOLTO ALTA (MAX 3000 Kbps)</translation>
    </message>
    <message>
        <source>NO VOLUME</source>
        <translation>MUTO</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSO</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>DOOR</source>
        <translation>PORTA</translation>
    </message>
    <message>
        <source>GATE</source>
        <translation>CANCELLO</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>English (COMBINED)</source>
        <translation>Inglese (COMBINATO)</translation>
    </message>
</context>
<context>
    <name>DoorPanelOptionsDialog</name>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation>Il firmware attuale del dispositivo non supporta questa funzione: aggiorna all&apos;ultimo firmware</translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
    <message>
        <source>The Users Table is empty (at least one user is required) do you want to create a new one?</source>
        <translation>La tabella utenti è vuota (serve almeno un utente): vuoi crearne uno?</translation>
    </message>
    <message>
        <source>PLEASE, SET GATEWAY IP ADDRESS</source>
        <translation>IMPOSTA L&apos;INDIRIZZO IP DEL GATEWAY</translation>
    </message>
    <message>
        <source>PLEASE, SET DNS IP ADDRESS</source>
        <translation>IMPOSTA L&apos;INDIRIZZO IP DEL DNS</translation>
    </message>
    <message>
        <source>Error Reading Settings (%1)</source>
        <translation>Errore di lettura impostazioni (%1)</translation>
    </message>
</context>
<context>
    <name>EditsAtClose</name>
    <message>
        <source>The device settings has been modified.</source>
        <translation>Le impostazioni del dispositivo sono state modificate.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Some values are not valid: the changes cannot be applied until they are corrected. Do you want to discard your changes?</source>
        <translation>Alcuni valori non sono validi: le modifiche non possono essere applicate finché non vengono corretti. Vuoi scartare le modifiche?</translation>
    </message>
</context>
<context>
    <name>FinalPage</name>
    <message>
        <source>&lt;b&gt;Ready to connect to the Quelt Cloud!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pronto per il collegamento a Quelt Cloud!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By pressing &apos;Finish&apos; all the devices in this site will be linked to Quelt Cloud, please don&apos;t close the program during this process</source>
        <translation>Premendo &apos;Fine&apos; tutti i dispositivi dell&apos;impianto saranno collegati a Quelt Cloud: non chiudere il programma durante l&apos;operazione</translation>
    </message>
</context>
<context>
    <name>Form_CascadeModeAdvanced__ChangeRingingTime</name>
    <message>
        <source>Edit Calling Time (s):</source>
        <translation>Tempo di chiamata (s):</translation>
    </message>
    <message>
        <source>Change For This Stage</source>
        <translation>Cambia per questo livello</translation>
    </message>
    <message>
        <source>Change For All Stages</source>
        <translation>Cambia per tutti i livelli</translation>
    </message>
</context>
<context>
    <name>GENLIB</name>
    <message>
        <source>Apt No. cannot be blank</source>
        <translation>Il n. appartamento non può essere vuoto</translation>
    </message>
    <message>
        <source>Apt No. contains forbidden characters</source>
        <translation>Il n. appartamento contiene caratteri non ammessi</translation>
    </message>
    <message>
        <source>Apt No. can&apos;t start with a &apos;0&apos;, please update fw</source>
        <translation>Il n. appartamento non può iniziare con &apos;0&apos;, aggiorna il firmware</translation>
    </message>
    <message>
        <source>Apt No. must be 1 to 6 characters</source>
        <translation>Il n. appartamento deve avere da 1 a 6 caratteri</translation>
    </message>
    <message>
        <source>Apt No. already used</source>
        <translation>N. appartamento già usato</translation>
    </message>
    <message>
        <source>Name must be at 1 to 31 characters</source>
        <translation>Il nome deve avere da 1 a 31 caratteri</translation>
    </message>
    <message>
        <source>Name already used</source>
        <translation>Nome già usato</translation>
    </message>
    <message>
        <source>Name cannot be blank</source>
        <translation>Il nome non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>InsertSiteInfoPage</name>
    <message>
        <source>&lt;b&gt;Enter Site Information&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dati dell&apos;impianto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please fill both fields.</source>
        <translation>Compila entrambi i campi.</translation>
    </message>
    <message>
        <source>Site Name (*):</source>
        <translation>Nome impianto (*):</translation>
    </message>
    <message>
        <source>Site Description:</source>
        <translation>Descrizione impianto:</translation>
    </message>
    <message>
        <source>Site Country:</source>
        <translation>Nazione:</translation>
    </message>
    <message>
        <source>City (*):</source>
        <translation>Città (*):</translation>
    </message>
    <message>
        <source>ZIP Code (*):</source>
        <translation>CAP (*):</translation>
    </message>
    <message>
        <source>Address (*):</source>
        <translation>Indirizzo (*):</translation>
    </message>
</context>
<context>
    <name>IntercomGeneralFields</name>
    <message>
        <source>Ring Tone %1</source>
        <translation>Suoneria %1</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>TOPIC LEN MUST BE %1</source>
        <translation>IL TOPIC DEVE AVERE %1 CARATTERI</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>secondi</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>This wizard will help you to link the devices of this site to the Quelt Cloud</source>
        <translation>Questa procedura guidata ti aiuta a collegare i dispositivi dell&apos;impianto a Quelt Cloud</translation>
    </message>
</context>
<context>
    <name>LoomReport</name>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Salva come HTML</translation>
    </message>
    <message>
        <source>Save as ODT</source>
        <translation>Salva come ODT</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>ODT Files (*.odt)</source>
        <translation>File ODT (*.odt)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
    <message>
        <source>Detect Quelt Devices</source>
        <translation>Rileva dispositivi Quelt</translation>
    </message>
    <message>
        <source>NETWORK CARDS:</source>
        <translation>SCHEDE DI RETE:</translation>
    </message>
    <message>
        <source>DEVICES DETECTED:</source>
        <translation>DISPOSITIVI RILEVATI:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fw Ver.</source>
        <translation>Vers. FW</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Edit Devices Global Parameters</source>
        <translation>Parametri globali dei dispositivi</translation>
    </message>
    <message>
        <source>Discovering Quelt Devices...</source>
        <translation>Ricerca dispositivi Quelt...</translation>
    </message>
    <message>
        <source>CORDANE</source>
        <translation>CORDANE</translation>
    </message>
    <message>
        <source>UPDATING...</source>
        <translation>AGGIORNAMENTO...</translation>
    </message>
    <message>
        <source>lblZqCloudConnectionStatus</source>
        <translation>lblZqCloudConnectionStatus</translation>
    </message>
    <message>
        <source>(OFFLINE MODE)</source>
        <translation>(MODALITÀ OFFLINE)</translation>
    </message>
    <message>
        <source>Apply Changes To Devices</source>
        <translation>Applica modifiche ai dispositivi</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>lblNewQueltCordaneSoftwareAvailable</source>
        <translation>lblNewQueltCordaneSoftwareAvailable</translation>
    </message>
    <message>
        <source>* Firmware Update Available</source>
        <translation>* Aggiornamento firmware disponibile</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore System Backup         </source>
        <translation>Ripristina backup impianto         </translation>
    </message>
    <message>
        <source>Quelt Cloud</source>
        <translation>Quelt Cloud</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>op1</source>
        <translation>op1</translation>
    </message>
    <message>
        <source>op2</source>
        <translation>op2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Create Site Report</source>
        <translation>Crea report impianto</translation>
    </message>
    <message>
        <source>Link/Relink All Devices To Quelt Cloud</source>
        <translation>Collega/ricollega tutti i dispositivi a Quelt Cloud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Edit Device Global Parameters</source>
        <translation>Parametri globali dei dispositivi</translation>
    </message>
    <message>
        <source>Reset All Devices To Factory Settings</source>
        <translation>Reset di fabbrica di tutti i dispositivi</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Unlink All Devices From Quelt Cloud</source>
        <translation>Scollega tutti i dispositivi da Quelt Cloud</translation>
    </message>
    <message>
        <source>Reset One Or More Device To Factory Defaults         </source>
        <translation>Reset di fabbrica di uno o più dispositivi         </translation>
    </message>
    <message>
        <source>Update Device Firmware</source>
        <translation>Aggiorna firmware dispositivo</translation>
    </message>
    <message>
        <source>Login Quelt Cloud</source>
        <translation>Accesso a Quelt Cloud</translation>
    </message>
    <message>
        <source>Download from Quelt Service</source>
        <translation>Scarica dal servizio Quelt</translation>
    </message>
    <message>
        <source>Copy One Or More Device</source>
        <translation>Copia uno o più dispositivi</translation>
    </message>
    <message>
        <source>Update One Or More Devices</source>
        <translation>Aggiorna uno o più dispositivi</translation>
    </message>
    <message>
        <source>Create System Backup      </source>
        <translation>Crea backup impianto      </translation>
    </message>
    <message>
        <source>All System</source>
        <translation>Tutto l&apos;impianto</translation>
    </message>
    <message>
        <source>Specific Devices</source>
        <translation>Dispositivi specifici</translation>
    </message>
    <message>
        <source>Replace Device</source>
        <translation>Sostituisci dispositivo</translation>
    </message>
    <message>
        <source>Backup Viewer</source>
        <translation>Visualizzatore backup</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>All System (Fast)</source>
        <translation>Tutto l&apos;impianto (rapido)</translation>
    </message>
    <message>
        <source>Specific Devices (Fast)</source>
        <translation>Dispositivi specifici (rapido)</translation>
    </message>
    <message>
        <source>Quelt Cordane - New version available (click here to download)</source>
        <translation>Quelt Cordane - Nuova versione disponibile (clicca qui per scaricarla)</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation>Funzione non disponibile in MODALITÀ OFFLINE: disattiva la modalità offline nelle preferenze e riprova</translation>
    </message>
    <message>
        <source>Disconnected From Quelt Cloud!</source>
        <translation>Disconnesso da Quelt Cloud!</translation>
    </message>
    <message>
        <source>Connected To Quelt Cloud!</source>
        <translation>Connesso a Quelt Cloud!</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink from the Quelt Cloud?</source>
        <translation>Vuoi davvero scollegare l&apos;impianto da Quelt Cloud?</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Rilevamento...</translation>
    </message>
    <message>
        <source>this feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation>funzione non disponibile in MODALITÀ OFFLINE: disattiva la modalità offline nelle preferenze e riprova</translation>
    </message>
    <message>
        <source>Quelt Update Files (*.tgz)</source>
        <translation>File di aggiornamento Quelt (*.tgz)</translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, and this program will be closed, are you sure to continue?</source>
        <translation>Il dispositivo entrerà in modalità aggiornamento firmware e il programma verrà chiuso: continuare?</translation>
    </message>
    <message>
        <source>The IP address of the PC&apos;s network card must be set to 172.20.0.1 for device firmware updates</source>
        <translation>Per aggiornare il firmware dei dispositivi l&apos;indirizzo IP della scheda di rete del PC deve essere 172.20.0.1</translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.hex)</source>
        <translation>File di aggiornamento Quelt (*.zqfw; *.hex)</translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, are you sure to continue?</source>
        <translation>Il dispositivo entrerà in modalità aggiornamento firmware: continuare?</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Apri file firmware</translation>
    </message>
    <message>
        <source>Are you sure to reset all devices to factory settings? (All the settings will be lost)</source>
        <translation>Riportare tutti i dispositivi alle impostazioni di fabbrica? (Tutte le impostazioni andranno perse)</translation>
    </message>
    <message>
        <source>Devices correctly updated with the new settings</source>
        <translation>Dispositivi aggiornati correttamente con le nuove impostazioni</translation>
    </message>
    <message>
        <source>An error has occurred while updating the device settings, please try again</source>
        <translation>Errore durante l&apos;aggiornamento delle impostazioni del dispositivo, riprova</translation>
    </message>
    <message>
        <source>
Creation Backup... 
Device : </source>
        <translation>
Creazione backup... 
Dispositivo: </translation>
    </message>
    <message>
        <source>System Backup completed</source>
        <translation>Backup dell&apos;impianto completato</translation>
    </message>
    <message>
        <source>
Restore Backup... 
Device : </source>
        <translation>
Ripristino backup... 
Dispositivo: </translation>
    </message>
    <message>
        <source>System restored from backup completed</source>
        <translation>Ripristino dell&apos;impianto da backup completato</translation>
    </message>
    <message>
        <source>
Please not turn off any devices or close this program!
</source>
        <translation>
Non spegnere i dispositivi e non chiudere il programma!
</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva report</translation>
    </message>
    <message>
        <source>Quelt Report (*.pdf)</source>
        <translation>Report Quelt (*.pdf)</translation>
    </message>
    <message>
        <source>It&apos;s recommended to remake a backup of the system since you&apos;ve replaced one device.</source>
        <translation>Hai sostituito un dispositivo: si consiglia di rifare il backup dell&apos;impianto.</translation>
    </message>
    <message>
        <source>No devices detected, try changing the network settings in application preferences</source>
        <translation>Nessun dispositivo rilevato: prova a cambiare le impostazioni di rete nelle preferenze</translation>
    </message>
    <message>
        <source>Release Quelt Devices</source>
        <translation>Rilascia dispositivi Quelt</translation>
    </message>
    <message>
        <source>Clean Devices List</source>
        <translation>Svuota elenco dispositivi</translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID and/or IP and/or Description, please change these values, release the devices and repeat the discovery procedure</source>
        <translation>Due o più dispositivi hanno lo stesso ID e/o IP e/o descrizione: cambia questi valori, rilascia i dispositivi e ripeti la ricerca</translation>
    </message>
    <message>
        <source>One or more devices have old firmware, please update the firmware before continuing</source>
        <translation>Uno o più dispositivi hanno un firmware vecchio: aggiorna il firmware prima di continuare</translation>
    </message>
    <message>
        <source>DEVICE NOT YET INITIALIZED</source>
        <translation>DISPOSITIVO NON ANCORA INIZIALIZZATO</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Edit Properties</source>
        <translation>Modifica proprietà</translation>
    </message>
    <message>
        <source>VIDEO DOOR PANEL</source>
        <translation>POSTO ESTERNO VIDEO</translation>
    </message>
    <message>
        <source>VIDEO INTERCOM</source>
        <translation>VIDEOCITOFONO</translation>
    </message>
    <message>
        <source>I/O MODULE</source>
        <translation>MODULO I/O</translation>
    </message>
    <message>
        <source>AUDIO INTERCOM</source>
        <translation>CITOFONO AUDIO</translation>
    </message>
    <message>
        <source>IP INTERFACE</source>
        <translation>INTERFACCIA IP</translation>
    </message>
    <message>
        <source>Device settings cannot be changed from here while in OFFLINE MODE, please open the device property window instead</source>
        <translation>In MODALITÀ OFFLINE le impostazioni non si modificano da qui: apri la finestra delle proprietà del dispositivo</translation>
    </message>
    <message>
        <source>Uncorrect Device ID</source>
        <translation>ID dispositivo non valido</translation>
    </message>
    <message>
        <source>Device ID already used</source>
        <translation>ID dispositivo già usato</translation>
    </message>
    <message>
        <source>Uncorrect Device IP</source>
        <translation>IP dispositivo non valido</translation>
    </message>
    <message>
        <source>Device IP already used</source>
        <translation>IP dispositivo già usato</translation>
    </message>
    <message>
        <source>Device Description too long, it will be trunked (Max lenght is 31)</source>
        <translation>Descrizione del dispositivo troppo lunga, sarà troncata (max 31 caratteri)</translation>
    </message>
    <message>
        <source>Device Description cannot be empty</source>
        <translation>La descrizione del dispositivo non può essere vuota</translation>
    </message>
    <message>
        <source>Device Description contains characters that the device cannot store</source>
        <translation>La descrizione contiene caratteri che il dispositivo non può memorizzare</translation>
    </message>
    <message>
        <source>Device Description already used</source>
        <translation>Descrizione del dispositivo già usata</translation>
    </message>
    <message>
        <source>For use this feature you must select/change the ip of network interface with: 172.20.0.1</source>
        <translation>Per usare questa funzione seleziona/imposta la scheda di rete con IP 172.20.0.1</translation>
    </message>
    <message>
        <source>

Upgrade device : </source>
        <translation>

Aggiornamento dispositivo: </translation>
    </message>
    <message>
        <source>Backup file corrupted, please try again.</source>
        <translation>File di backup danneggiato, riprova.</translation>
    </message>
    <message>
        <source>Sorry, but you cannot restore the backup on this/these device/s Bilo because your bootloader version is not updated. Please contact the customer service!</source>
        <translation>Impossibile ripristinare il backup sui dispositivi Bilo: il loro bootloader non è aggiornato. Contatta l&apos;assistenza clienti!</translation>
    </message>
    <message>
        <source>Damaged file, try again or contact the customer service.</source>
        <translation>File danneggiato, riprova o contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>An error occurred during the backup creation on Bilo devices!</source>
        <translation>Errore durante la creazione del backup sui dispositivi Bilo!</translation>
    </message>
    <message>
        <source>An error occurred while restore backup on %1 device is ongoing, please try again!</source>
        <translation>Errore durante il ripristino del backup sul dispositivo %1 in corso, riprova!</translation>
    </message>
    <message>
        <source>The procedure will be interrupted because %1 is connected to Quelt Cloud. Please disconnect the device/s to use this function.</source>
        <translation>La procedura sarà interrotta perché %1 è collegato a Quelt Cloud. Scollega i dispositivi per usare questa funzione.</translation>
    </message>
    <message>
        <source>An error occurred during the backup restoring process on the device  %1! Please try again!</source>
        <translation>Errore durante il ripristino del backup sul dispositivo  %1! Riprova!</translation>
    </message>
    <message>
        <source>INIT ERROR</source>
        <translation>ERRORE DI INIZIALIZZAZIONE</translation>
    </message>
    <message>
        <source>DEVICE NOT FOUND</source>
        <translation>DISPOSITIVO NON TROVATO</translation>
    </message>
    <message>
        <source>ERROR READING DEVICE EEPROM</source>
        <translation>ERRORE DI LETTURA EEPROM DEL DISPOSITIVO</translation>
    </message>
    <message>
        <source>General error, please try again..</source>
        <translation>Errore generico, riprova..</translation>
    </message>
</context>
<context>
    <name>ManageConflictsPage</name>
    <message>
        <source>(Not Connected to ZqCloud)</source>
        <translation>(Non collegato a ZqCloud)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Site/s&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gestione impianti&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Devices coming from one or more sites or not yet connected to the ZqCloud founds, please choose a unique site for all devices, or create a new one</source>
        <translation>Trovati dispositivi di uno o più impianti o non ancora collegati a ZqCloud: scegli un unico impianto per tutti i dispositivi o creane uno nuovo</translation>
    </message>
    <message>
        <source>Devices found:</source>
        <translation>Dispositivi trovati:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Description</source>
        <translation>Descrizione dispositivo</translation>
    </message>
    <message>
        <source>Type Of Device</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Linked to Site</source>
        <translation>Impianto collegato</translation>
    </message>
    <message>
        <source>Please, choose an options:</source>
        <translation>Scegli un&apos;opzione:</translation>
    </message>
    <message>
        <source>Move (or keep if already connected to) all devices to this existing site</source>
        <translation>Sposta (o mantieni, se già collegati) tutti i dispositivi in questo impianto esistente</translation>
    </message>
    <message>
        <source>Remove all devices from the original site/s, and create a new site for all devices (this will disconnect any app from devices)</source>
        <translation>Rimuovi tutti i dispositivi dagli impianti di origine e crea un nuovo impianto (le app saranno scollegate dai dispositivi)</translation>
    </message>
    <message>
        <source>Please select a site to view details:</source>
        <translation>Seleziona un impianto per vederne i dettagli:</translation>
    </message>
    <message>
        <source>Site Description:</source>
        <translation>Descrizione impianto:</translation>
    </message>
    <message>
        <source>Site Country:</source>
        <translation>Nazione:</translation>
    </message>
    <message>
        <source>Site City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Site Zip Code:</source>
        <translation>CAP:</translation>
    </message>
    <message>
        <source>Site Street:</source>
        <translation>Via:</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Read Source Device...</source>
        <translation>Lettura dispositivo sorgente...</translation>
    </message>
</context>
<context>
    <name>OptionsDialogFrame</name>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
    <message>
        <source>Error Reading Settings (%1)</source>
        <translation>Errore di lettura impostazioni (%1)</translation>
    </message>
</context>
<context>
    <name>OutputChoiceLists</name>
    <message>
        <source>Second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
</context>
<context>
    <name>OutputTestGate</name>
    <message>
        <source>Please save device changes before test relay</source>
        <translation>Salva le modifiche al dispositivo prima di provare il relè</translation>
    </message>
</context>
<context>
    <name>PanelRemoteDeviceList</name>
    <message>
        <source>  (Not Found)</source>
        <translation>  (Non trovato)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Per ulteriori dettagli e note legali, consulta la schermata &quot;about&quot; su Quelt Cordane


Inizializzazione..</source>
        <translation>Per ulteriori dettagli e note legali, consulta la schermata &quot;about&quot; su Quelt Cordane


Inizializzazione..</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>VIDEO INTERCOM</source>
        <translation>VIDEOCITOFONO</translation>
    </message>
    <message>
        <source>VIDEO DOOR PANEL</source>
        <translation>POSTO ESTERNO VIDEO</translation>
    </message>
    <message>
        <source>I/O MODULE</source>
        <translation>MODULO I/O</translation>
    </message>
    <message>
        <source>AUDIO INTERCOM</source>
        <translation>CITOFONO AUDIO</translation>
    </message>
    <message>
        <source>IP INTERFACE</source>
        <translation>INTERFACCIA IP</translation>
    </message>
    <message>
        <source>UNKNOWN DEVICE TYPE</source>
        <translation>TIPO DI DISPOSITIVO SCONOSCIUTO</translation>
    </message>
</context>
<context>
    <name>QueltCloudClient</name>
    <message>
        <source>Verified Credentials!</source>
        <translation>Credenziali verificate!</translation>
    </message>
    <message>
        <source>Wrong Username Or Password!</source>
        <translation>Nome utente o password errati!</translation>
    </message>
    <message>
        <source>No Internet Connection!</source>
        <translation>Nessuna connessione Internet!</translation>
    </message>
    <message>
        <source>Quelt Cloud Login General Error!</source>
        <translation>Errore generico di accesso a Quelt Cloud!</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Idle</source>
        <translation>Client Quelt Cloud: inattivo</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Upload Started!</source>
        <translation>Client Quelt Cloud: caricamento avviato!</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Operation Done!</source>
        <translation>Client Quelt Cloud: operazione completata!</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: General Error</source>
        <translation>Client Quelt Cloud: errore generico</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Timeout Error</source>
        <translation>Client Quelt Cloud: errore di timeout</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: No Internet Error</source>
        <translation>Client Quelt Cloud: errore, nessuna connessione Internet</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Wrong Credentials Error</source>
        <translation>Client Quelt Cloud: errore, credenziali errate</translation>
    </message>
    <message>
        <source>Quelt Cloud Client: Wrong Device Code Error</source>
        <translation>Client Quelt Cloud: errore, codice dispositivo errato</translation>
    </message>
</context>
<context>
    <name>QueltDeviceConfigFile</name>
    <message>
        <source>Error Creating File</source>
        <translation>Errore nella creazione del file</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Errore nell&apos;apertura del file</translation>
    </message>
    <message>
        <source>Bad File Length or Corrupted File</source>
        <translation>Lunghezza del file errata o file danneggiato</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Quelt Device Configuration File (*.zqc)</source>
        <translation>File di configurazione dispositivo Quelt (*.zqc)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>QueltFtpClient</name>
    <message>
        <source>Writing Settings..</source>
        <translation>Scrittura impostazioni..</translation>
    </message>
    <message>
        <source>Reading Settings..</source>
        <translation>Lettura impostazioni..</translation>
    </message>
</context>
<context>
    <name>QueltNetwork</name>
    <message>
        <source>Saving Settings..</source>
        <translation>Salvataggio impostazioni..</translation>
    </message>
    <message>
        <source>The device/s on the network aren&apos;t available for backup. Please update all the device/s with last firmware version.</source>
        <translation>I dispositivi in rete non supportano il backup. Aggiorna tutti i dispositivi all&apos;ultima versione del firmware.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>General error during the procedure</source>
        <translation>Errore generico durante la procedura</translation>
    </message>
    <message>
        <source>Invalid restore file, firmware update failed</source>
        <translation>File di ripristino non valido, aggiornamento firmware non riuscito</translation>
    </message>
    <message>
        <source>Invalid file name %1, firmware update failed</source>
        <translation>Nome file %1 non valido, aggiornamento firmware non riuscito</translation>
    </message>
    <message>
        <source>General error during the update procedure</source>
        <translation>Errore generico durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Wait...
Device: </source>
        <translation>Attendere...
Dispositivo: </translation>
    </message>
    <message>
        <source>Some devices failed the procedure.&lt;br&gt;See the log file for know which devices have problems:&lt;br&gt;</source>
        <translation>Alcuni dispositivi non hanno completato la procedura.&lt;br&gt;Nel file di log trovi i dispositivi con problemi:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Update Device(s) completed!</source>
        <translation>Aggiornamento dispositivi completato!</translation>
    </message>
    <message>
        <source>Update Device(s) completed with warning!
The following device(s) was not updated: 
</source>
        <translation>Aggiornamento dispositivi completato con avvisi!
I seguenti dispositivi non sono stati aggiornati: 
</translation>
    </message>
    <message>
        <source>No devices available</source>
        <translation>Nessun dispositivo disponibile</translation>
    </message>
    <message>
        <source>DEVICE NOT FOUND ON CHECKS</source>
        <translation>DISPOSITIVO NON TROVATO DURANTE I CONTROLLI</translation>
    </message>
    <message>
        <source>ERROR READING DEVICE EEPROM</source>
        <translation>ERRORE DI LETTURA EEPROM DEL DISPOSITIVO</translation>
    </message>
    <message>
        <source>There are one or more door panels with an old firmware version, please update before continuing</source>
        <translation>Uno o più posti esterni hanno un firmware vecchio: aggiornali prima di continuare</translation>
    </message>
    <message>
        <source>One or more devices currently have the SIP client enabled, please disable the SIP client before linking devices to the Quelt Cloud or update device firmware</source>
        <translation>Uno o più dispositivi hanno il client SIP attivo: disattivalo prima di collegare i dispositivi a Quelt Cloud, oppure aggiorna il firmware</translation>
    </message>
    <message>
        <source>Device MODEL NOT FOUND!!</source>
        <translation>MODELLO DEL DISPOSITIVO NON TROVATO!!</translation>
    </message>
    <message>
        <source>Error Reading Device EEPROM</source>
        <translation>Errore di lettura EEPROM del dispositivo</translation>
    </message>
    <message>
        <source>Device yet disconnected from Quelt Cloud</source>
        <translation>Dispositivo già scollegato da Quelt Cloud</translation>
    </message>
    <message>
        <source>QUELT CLOUD CLIENT UNKNOWN ERROR</source>
        <translation>ERRORE SCONOSCIUTO DEL CLIENT QUELT CLOUD</translation>
    </message>
    <message>
        <source>Device Unlinked From the Quelt Cloud</source>
        <translation>Dispositivo scollegato da Quelt Cloud</translation>
    </message>
    <message>
        <source>Error Writing Device EEPROM</source>
        <translation>Errore di scrittura EEPROM del dispositivo</translation>
    </message>
    <message>
        <source>Error Reading File On Device</source>
        <translation>Errore di lettura file sul dispositivo</translation>
    </message>
    <message>
        <source>Error Writing File On Device</source>
        <translation>Errore di scrittura file sul dispositivo</translation>
    </message>
    <message>
        <source>All devices were already disconnected from the Quelt Cloud</source>
        <translation>Tutti i dispositivi erano già scollegati da Quelt Cloud</translation>
    </message>
    <message>
        <source>Cancelled By The User</source>
        <translation>Annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>Devices Correctly Unlinked From the Quelt Cloud</source>
        <translation>Dispositivi scollegati correttamente da Quelt Cloud</translation>
    </message>
    <message>
        <source>Sending Data to Quelt Server</source>
        <translation>Invio dati al server Quelt</translation>
    </message>
    <message>
        <source>Quelt Cloud Server Response General Error</source>
        <translation>Errore generico nella risposta del server Quelt Cloud</translation>
    </message>
    <message>
        <source>Site is now linked to the Quelt Cloud!</source>
        <translation>L&apos;impianto è ora collegato a Quelt Cloud!</translation>
    </message>
    <message>
        <source>ERROR WRITING DEVICE EEPROM</source>
        <translation>ERRORE DI SCRITTURA EEPROM DEL DISPOSITIVO</translation>
    </message>
    <message>
        <source>ERROR WRITING DEVICE FILE 2</source>
        <translation>ERRORE DI SCRITTURA FILE 2 DEL DISPOSITIVO</translation>
    </message>
    <message>
        <source>ERROR READING FILE 1 ZQPemo</source>
        <translation>ERRORE DI LETTURA FILE 1 ZQPemo</translation>
    </message>
    <message>
        <source>ERROR READING FILE 2 ZQPemo</source>
        <translation>ERRORE DI LETTURA FILE 2 ZQPemo</translation>
    </message>
    <message>
        <source>No already initialized Quelt Devices detected!</source>
        <translation>Nessun dispositivo Quelt già inizializzato rilevato!</translation>
    </message>
    <message>
        <source>Error while retrieve value of global parameters (step 1)</source>
        <translation>Errore nella lettura dei parametri globali (passo 1)</translation>
    </message>
    <message>
        <source>Error while retrieve value of global parameters (step 2)</source>
        <translation>Errore nella lettura dei parametri globali (passo 2)</translation>
    </message>
    <message>
        <source>An error was occurred while setting parameter DEVICE_DESCRIPTION %1</source>
        <translation>Errore nell&apos;impostazione del parametro DEVICE_DESCRIPTION %1</translation>
    </message>
    <message>
        <source>An error was occurred while setting parameter </source>
        <translation>Errore nell&apos;impostazione del parametro </translation>
    </message>
    <message>
        <source>Copy of devices completed successfully</source>
        <translation>Copia dei dispositivi completata</translation>
    </message>
    <message>
        <source>Site settings have been found on the Quelt Cloud, to maintain the correct operation please relink the device to the cloud.
Press YES for Relink Site to Quelt Cloud otherwise will start the Unlink procedure (Fail this procedure may Nubrio App not working correctly)</source>
        <translation>Su Quelt Cloud sono presenti impostazioni dell&apos;impianto: per un funzionamento corretto ricollega i dispositivi al cloud.
Premi SÌ per ricollegare l&apos;impianto a Quelt Cloud, altrimenti partirà lo scollegamento (se la procedura fallisce, l&apos;app Nubrio potrebbe non funzionare correttamente)</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Attendere..</translation>
    </message>
    <message>
        <source>Copy Devices...</source>
        <translation>Copia dispositivi...</translation>
    </message>
    <message>
        <source>Error Reading Device FLASH</source>
        <translation>Errore di lettura FLASH del dispositivo</translation>
    </message>
    <message>
        <source>New Quelt Devices Detected</source>
        <translation>Nuovi dispositivi Quelt rilevati</translation>
    </message>
    <message>
        <source>There are one or more unitialized devices detected, initialize it? (Uninitialized devices can&apos;t be used)</source>
        <translation>Rilevati uno o più dispositivi non inizializzati: inizializzarli? (I dispositivi non inizializzati non si possono usare)</translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID, IP and/or Description, please disable the offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation>Due o più dispositivi hanno lo stesso ID, IP e/o descrizione: disattiva la modalità offline nelle preferenze, chiudi il programma e riapri Cordane</translation>
    </message>
    <message>
        <source>There are one or more uninitialized devices, please disable offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation>Ci sono uno o più dispositivi non inizializzati: disattiva la modalità offline nelle preferenze, chiudi il programma e riapri Cordane</translation>
    </message>
    <message>
        <source>Too many devices: no configuration address is left for the device </source>
        <translation>Troppi dispositivi: nessun indirizzo di configurazione libero per il dispositivo </translation>
    </message>
    <message>
        <source>An error was occurred while initialing device (can&apos;t set Device CONF IP)</source>
        <translation>Errore nell&apos;inizializzazione del dispositivo (impossibile impostare l&apos;IP di configurazione)</translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID, IP and/or Description, please change the IP address of your PC&apos;s network card to 172.20.0.1 and then repeat the discovery process</source>
        <translation>Due o più dispositivi hanno lo stesso ID, IP e/o descrizione: imposta l&apos;IP della scheda di rete del PC a 172.20.0.1 e ripeti la ricerca</translation>
    </message>
    <message>
        <source>There are one or more uninitialized devices on the system, please change the IP address of your PC&apos;s network card to 172.20.0.1 and then repeat the discovery process</source>
        <translation>Nell&apos;impianto ci sono uno o più dispositivi non inizializzati: imposta l&apos;IP della scheda di rete del PC a 172.20.0.1 e ripeti la ricerca</translation>
    </message>
    <message>
        <source>There are one or more devices that are in a different subnet and cannot be reached, please change the ip address of your PC&apos;s network card to 172.20.0.1 and then repeat the discovery process</source>
        <translation>Uno o più dispositivi sono in un&apos;altra sottorete e non sono raggiungibili: imposta l&apos;IP della scheda di rete del PC a 172.20.0.1 e ripeti la ricerca</translation>
    </message>
    <message>
        <source>A newer version of the &apos;Cordane&apos; is available. Please download the latest version from </source>
        <translation>È disponibile una nuova versione di &apos;Cordane&apos;. Scarica l&apos;ultima versione da </translation>
    </message>
    <message>
        <source>There are one or more devices with an old firmware, please disable the offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation>Uno o più dispositivi hanno un firmware vecchio: disattiva la modalità offline nelle preferenze, chiudi il programma e riapri Cordane</translation>
    </message>
    <message>
        <source>There are two or more devices with the same ID and/or IP and/or Description, please disable the offline mode in application preferences, close the program and then reopen the Cordane</source>
        <translation>Due o più dispositivi hanno lo stesso ID e/o IP e/o descrizione: disattiva la modalità offline nelle preferenze, chiudi il programma e riapri Cordane</translation>
    </message>
    <message>
        <source>Reading Settings..</source>
        <translation>Lettura impostazioni..</translation>
    </message>
    <message>
        <source>Response to command GET_DEVICE_MODEL not received from device </source>
        <translation>Risposta al comando GET_DEVICE_MODEL non ricevuta dal dispositivo </translation>
    </message>
    <message>
        <source>Unknown device model %1 reported by device </source>
        <translation>Modello %1 sconosciuto segnalato dal dispositivo </translation>
    </message>
    <message>
        <source>Response to command GET_FW_VERSION not received from device </source>
        <translation>Risposta al comando GET_FW_VERSION non ricevuta dal dispositivo </translation>
    </message>
    <message>
        <source>Response to command GET_SUBMODEL not received from device </source>
        <translation>Risposta al comando GET_SUBMODEL non ricevuta dal dispositivo </translation>
    </message>
    <message>
        <source>Response to command GET_DEVICE_IP not received from device </source>
        <translation>Risposta al comando GET_DEVICE_IP non ricevuta dal dispositivo </translation>
    </message>
    <message>
        <source>Response to command GET_DEVICE_DESCRIPTION_%1 not received from device </source>
        <translation>Risposta al comando GET_DEVICE_DESCRIPTION_%1 non ricevuta dal dispositivo </translation>
    </message>
    <message>
        <source>An error has occurred while reading the devices eeprom, please repeat the discovery process</source>
        <translation>Errore nella lettura della EEPROM dei dispositivi, ripeti la ricerca</translation>
    </message>
    <message>
        <source>An error has occurred while reading the devices eeprom 2, please repeat the discovery process</source>
        <translation>Errore nella lettura della EEPROM dei dispositivi (2), ripeti la ricerca</translation>
    </message>
    <message>
        <source>FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE</source>
        <translation>AGGIORNAMENTO FIRMWARE NON RIUSCITO: IMPOSSIBILE ENTRARE IN BOOT MODE</translation>
    </message>
    <message>
        <source>Error Uploading Firmware</source>
        <translation>Errore nel caricamento del firmware</translation>
    </message>
    <message>
        <source>WAIT...</source>
        <translation>ATTENDERE...</translation>
    </message>
    <message>
        <source>FIRMWARE UPDATE FAILED: check if selected file is valid</source>
        <translation>AGGIORNAMENTO FIRMWARE NON RIUSCITO: verifica che il file scelto sia valido</translation>
    </message>
    <message>
        <source>The firmware update has been successfully completed</source>
        <translation>Aggiornamento firmware completato</translation>
    </message>
    <message>
        <source>The devices present into the selected backup not corresponding with this system.</source>
        <translation>I dispositivi del backup scelto non corrispondono a questo impianto.</translation>
    </message>
    <message>
        <source>Resetting All Devices...</source>
        <translation>Reset di tutti i dispositivi...</translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 65</source>
        <translation>ERRORE DI CANCELLAZIONE SUL DISPOSITIVO 65</translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 66</source>
        <translation>ERRORE DI CANCELLAZIONE SUL DISPOSITIVO 66</translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 67</source>
        <translation>ERRORE DI CANCELLAZIONE SUL DISPOSITIVO 67</translation>
    </message>
    <message>
        <source>ERROR ERASING ON DEVICE 68</source>
        <translation>ERRORE DI CANCELLAZIONE SUL DISPOSITIVO 68</translation>
    </message>
    <message>
        <source>ERROR DELETING (34)</source>
        <translation>ERRORE DI ELIMINAZIONE (34)</translation>
    </message>
    <message>
        <source>ERROR DELETING (33)</source>
        <translation>ERRORE DI ELIMINAZIONE (33)</translation>
    </message>
    <message>
        <source>One or more devices are still connected to the Quelt Cloud, devices have to be disconnected before reset, continue?</source>
        <translation>Uno o più dispositivi sono ancora collegati a Quelt Cloud e vanno scollegati prima del reset: continuare?</translation>
    </message>
    <message>
        <source>No Internet Connection!</source>
        <translation>Nessuna connessione Internet!</translation>
    </message>
    <message>
        <source>An Error Occurred While Contacting the Quelt Cloud Server!</source>
        <translation>Errore durante la comunicazione con il server Quelt Cloud!</translation>
    </message>
    <message>
        <source>Device(s) correctly resetted to factory settings, please repeat discovery procedure</source>
        <translation>Dispositivi riportati alle impostazioni di fabbrica: ripeti la ricerca</translation>
    </message>
    <message>
        <source>Do you want continue to restore backup (YES) or do you want abort all (NO)?</source>
        <translation>Vuoi continuare il ripristino del backup (SÌ) o annullare tutto (NO)?</translation>
    </message>
    <message>
        <source>Creating Site Report..</source>
        <translation>Creazione report impianto..</translation>
    </message>
    <message>
        <source>I cannot access to file!</source>
        <translation>Impossibile accedere al file!</translation>
    </message>
    <message>
        <source>Creation PDF...</source>
        <translation>Creazione PDF...</translation>
    </message>
    <message>
        <source>Report Creation Completed!
 </source>
        <translation>Creazione report completata!
 </translation>
    </message>
    <message>
        <source>The report could not be written!</source>
        <translation>Impossibile scrivere il report!</translation>
    </message>
    <message>
        <source>Error on Device id: %1
Description: %2</source>
        <translation>Errore sul dispositivo ID: %1
Descrizione: %2</translation>
    </message>
    <message>
        <source>The device will be upgrade with FW Version : %1, are you sure to continue?</source>
        <translation>Il dispositivo sarà aggiornato alla versione firmware %1: continuare?</translation>
    </message>
    <message>
        <source>Error while contacting device (ID %1)</source>
        <translation>Errore di comunicazione con il dispositivo (ID %1)</translation>
    </message>
    <message>
        <source>Error Communicating with quelt cloud server (%1)</source>
        <translation>Errore di comunicazione con il server Quelt Cloud (%1)</translation>
    </message>
    <message>
        <source>Read Source Device...

Remain about  %1 second</source>
        <translation>Lettura dispositivo sorgente...

Tempo rimanente circa  %1 s</translation>
    </message>
    <message>
        <source>Copy Devices...

Remain about  %1 seconds</source>
        <translation>Copia dispositivi...

Tempo rimanente circa  %1 secondi</translation>
    </message>
    <message>
        <source>Initializing Devices (%1 of %2)</source>
        <translation>Inizializzazione dispositivi (%1 di %2)</translation>
    </message>
    <message>
        <source>No free device ID is left for the new device (Device MAC:%1)</source>
        <translation>Nessun ID libero per il nuovo dispositivo (MAC:%1)</translation>
    </message>
    <message>
        <source>No free IP address is left for the new device (Device MAC:%1)</source>
        <translation>Nessun indirizzo IP libero per il nuovo dispositivo (MAC:%1)</translation>
    </message>
    <message>
        <source>The new devices were not set up. The preference &quot;%1&quot; cannot be used: %2. Correct it in the Preferences, then search for the devices again.</source>
        <translation>I nuovi dispositivi non sono stati configurati. La preferenza &quot;%1&quot; non può essere usata: %2. Correggila nelle Preferenze, poi cerca di nuovo i dispositivi.</translation>
    </message>
</context>
<context>
    <name>Wizard__LinkSiteToQueltCloud</name>
    <message>
        <source>Link Site To Quelt Cloud</source>
        <translation>Collega impianto a Quelt Cloud</translation>
    </message>
</context>
<context>
    <name>eeprom_section__video_quality_settings</name>
    <message>
        <source>VERY LOW</source>
        <translation>MOLTO BASSA</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>VERY HIGH</source>
        <translation>MOLTO ALTA</translation>
    </message>
</context>
<context>
    <name>form_QueltPDFReport</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Video Intercoms</source>
        <translation>Videocitofoni</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Ringtone Repeater</source>
        <translation>Ripetitore suoneria</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>SIP Settings</source>
        <translation>Impostazioni SIP</translation>
    </message>
    <message>
        <source>Intercoms</source>
        <translation>Citofoni</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Telecamere</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Servizio web</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Termostato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Please insert the options you want show into the installation report&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Scegli le opzioni da includere nel report di installazione&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Speaker units</source>
        <translation>Unità altoparlante</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Digital call panels</source>
        <translation>Pulsantiere digitali</translation>
    </message>
    <message>
        <source>Apartments</source>
        <translation>Appartamenti</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codici</translation>
    </message>
    <message>
        <source>Wiegand</source>
        <translation>Wiegand</translation>
    </message>
    <message>
        <source>Relay Module</source>
        <translation>Modulo relè</translation>
    </message>
    <message>
        <source>Relays</source>
        <translation>Relè</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>Lurvane</source>
        <translation>Lurvane</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crea report</translation>
    </message>
    <message>
        <source>Audio Intercoms</source>
        <translation>Citofoni audio</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source> - Noise attenuation&lt;br&gt; - Keep Alive&lt;br&gt; - Languages</source>
        <translation> - Attenuazione rumore&lt;br&gt; - Keep Alive&lt;br&gt; - Lingue</translation>
    </message>
    <message>
        <source> - Languages</source>
        <translation> - Lingue</translation>
    </message>
    <message>
        <source> - Languages&lt;br&gt; - UI Style</source>
        <translation> - Lingue&lt;br&gt; - Stile interfaccia</translation>
    </message>
</context>
<context>
    <name>form_app_preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS FOR NEW DEVICES</source>
        <translation>IMPOSTAZIONI PREDEFINITE NUOVI DISPOSITIVI</translation>
    </message>
    <message>
        <source>Default Description Prefix for New Door Panels</source>
        <translation>Prefisso descrizione per nuovi posti esterni</translation>
    </message>
    <message>
        <source>Default Description Prefix for New Intercoms</source>
        <translation>Prefisso descrizione per nuovi citofoni</translation>
    </message>
    <message>
        <source>Default Description Prefix for New I/O Modules</source>
        <translation>Prefisso descrizione per nuovi moduli I/O</translation>
    </message>
    <message>
        <source>Default First ID for New Devices (Between 2 and 59999)</source>
        <translation>Primo ID per nuovi dispositivi (tra 2 e 59999)</translation>
    </message>
    <message>
        <source>Default First IP Address for New Devices</source>
        <translation>Primo indirizzo IP per nuovi dispositivi</translation>
    </message>
    <message>
        <source>Default Subnet for New Devices</source>
        <translation>Subnet per nuovi dispositivi</translation>
    </message>
    <message>
        <source>Default Gateway for New Devices</source>
        <translation>Gateway per nuovi dispositivi</translation>
    </message>
    <message>
        <source>Default Primary DNS for New Devices (Can be blank)</source>
        <translation>DNS primario per nuovi dispositivi (facoltativo)</translation>
    </message>
    <message>
        <source>Default Secondary DNS for New Devices (Can be blank)</source>
        <translation>DNS secondario per nuovi dispositivi (facoltativo)</translation>
    </message>
    <message>
        <source>Default Language for New Devices</source>
        <translation>Lingua per nuovi dispositivi</translation>
    </message>
    <message>
        <source>NETWORK SETTINGS</source>
        <translation>IMPOSTAZIONI DI RETE</translation>
    </message>
    <message>
        <source>Let the program decide</source>
        <translation>Scelta automatica</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Network Card</source>
        <translation>Scheda di rete</translation>
    </message>
    <message>
        <source>net_card_model</source>
        <translation>net_card_model</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>ip_address</source>
        <translation>ip_address</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>subnet_mask</source>
        <translation>subnet_mask</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP gateway</translation>
    </message>
    <message>
        <source>gateway_ip</source>
        <translation>gateway_ip</translation>
    </message>
    <message>
        <source>(DHCP)</source>
        <translation>(DHCP)</translation>
    </message>
    <message>
        <source>(Now Disconnected)</source>
        <translation>(Ora disconnessa)</translation>
    </message>
    <message>
        <source>To connect to the site we suggest to use a LAN </source>
        <translation>Per collegarti all&apos;impianto ti consigliamo una </translation>
    </message>
    <message>
        <source>connection instead of WiFi in order to avoid</source>
        <translation>connessione LAN invece del WiFi, per evitare</translation>
    </message>
    <message>
        <source>any possible device disconnection</source>
        <translation>possibili disconnessioni dei dispositivi</translation>
    </message>
    <message>
        <source>ADVANCED SETTINGS</source>
        <translation>IMPOSTAZIONI AVANZATE</translation>
    </message>
    <message>
        <source>Work in OFFLINE Mode</source>
        <translation>Modalità OFFLINE</translation>
    </message>
    <message>
        <source>Accept Connections from Devices</source>
        <translation>Accetta connessioni dai dispositivi</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
    <message>
        <source>To enter OFFLINE MODE please close and then reopen this program</source>
        <translation>Per entrare in MODALITÀ OFFLINE chiudi e riapri il programma</translation>
    </message>
    <message>
        <source>To exit OFFLINE MODE please close and then reopen this program</source>
        <translation>Per uscire dalla MODALITÀ OFFLINE chiudi e riapri il programma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is below 2</source>
        <translation>&quot;%1&quot; è minore di 2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same as the gateway</source>
        <translation>&quot;%1&quot; è uguale al gateway</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable IP address</source>
        <translation>&quot;%1&quot; non è un indirizzo IP utilizzabile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number up to 65533</source>
        <translation>&quot;%1&quot; non è un numero fino a 65533</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a subnet mask</source>
        <translation>&quot;%1&quot; non è una subnet mask</translation>
    </message>
</context>
<context>
    <name>form_backup_choose_on_application_startup</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Please select an action:</source>
        <translation>Scegli un&apos;azione:</translation>
    </message>
    <message>
        <source>Restore All System</source>
        <translation>Ripristina tutto l&apos;impianto</translation>
    </message>
    <message>
        <source>Restore Specific Devices</source>
        <translation>Ripristina dispositivi specifici</translation>
    </message>
    <message>
        <source>Restore All System (Fast)</source>
        <translation>Ripristina tutto l&apos;impianto (rapido)</translation>
    </message>
    <message>
        <source>Restore Specific Devices (Fast)</source>
        <translation>Ripristina dispositivi specifici (rapido)</translation>
    </message>
    <message>
        <source>Replace Device</source>
        <translation>Sostituisci dispositivo</translation>
    </message>
    <message>
        <source>Backup Viewer</source>
        <translation>Visualizzatore backup</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>form_backup_system</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SELECT THE PATH OF YOUR BACKUP FILE &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SCEGLI IL PERCORSO DEL FILE DI BACKUP &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;AND PRESS &amp;quot;CREATE&amp;quot; BUTTON&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;E PREMI IL PULSANTE &amp;quot;CREA&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Create System Backup</source>
        <translation>Crea backup impianto</translation>
    </message>
</context>
<context>
    <name>form_backup_viewer</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;SCEGLI IL BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select (.sbkq) File</source>
        <translation>Scegli file (.sbkq)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;DEVICE(s) INSIDE THIS BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;DISPOSITIVI NEL BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation>Ordina: ID</translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation>Ordina: IP</translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation>Ordina: modello</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_audio_intercom</name>
    <message>
        <source>Intercom Settings</source>
        <translation>Impostazioni citofono</translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation>tabWidget</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation>IMPOSTAZIONI AUDIO</translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation>Attenuazione rumore</translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation>Numero di squilli:</translation>
    </message>
    <message>
        <source>Ringtone:</source>
        <translation>Suoneria:</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation>Tempo privacy:</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation>tabWidgetButtonsSettings</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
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
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation>IMPOSTAZIONI AMMINISTRATORE</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Password admin:</translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation>LA PASSWORD AMMINISTRATORE DEVE ESSERE DI 4 CIFRE</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>PLEASE, SET DNS IP ADDRESS</source>
        <translation>IMPOSTA L&apos;INDIRIZZO IP DEL DNS</translation>
    </message>
    <message>
        <source>PLEASE, SET GATEWAY IP ADDRESS</source>
        <translation>IMPOSTA L&apos;INDIRIZZO IP DEL GATEWAY</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_intercom</name>
    <message>
        <source>Intercom Settings</source>
        <translation>Impostazioni citofono</translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation>tabWidget</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation>IMPOSTAZIONI AUDIO</translation>
    </message>
    <message>
        <source>Camera Recall With Mic Muted</source>
        <translation>Richiamo con micro muto</translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation>Numero di squilli:</translation>
    </message>
    <message>
        <source>Ringtone:</source>
        <translation>Suoneria:</translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation>Attenuazione rumore</translation>
    </message>
    <message>
        <source>KARDEL SETTINGS</source>
        <translation>IMPOSTAZIONI KARDEL</translation>
    </message>
    <message>
        <source>Enable KARDEL Menu</source>
        <translation>Abilita menu KARDEL</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>UI Style:</source>
        <translation>Stile UI:</translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation>Tempo privacy:</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation>tabWidgetButtonsSettings</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACY</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVIZIO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>RICHIAMO</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>OUT1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>OUT2</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>INTERCOMS</source>
        <translation>CITOFONI</translation>
    </message>
    <message>
        <source>CAMERAS</source>
        <translation>TELECAM.</translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation>SERVIZI</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation>IMPOSTAZIONI AMMINISTRATORE</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Password admin:</translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation>LA PASSWORD AMMINISTRATORE DEVE ESSERE DI 4 CIFRE</translation>
    </message>
    <message>
        <source>BINDING CODE</source>
        <translation>ASSOCIAZIONE</translation>
    </message>
    <message>
        <source>LABEL_BINDING_CODE_LEN_ERROR</source>
        <translation>LABEL_BINDING_CODE_LEN_ERROR</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>PLEASE, SET GATEWAY IP ADDRESS</source>
        <translation>IMPOSTA L&apos;INDIRIZZO IP DEL GATEWAY</translation>
    </message>
    <message>
        <source>PLEASE, SET DNS IP ADDRESS</source>
        <translation>IMPOSTA L&apos;INDIRIZZO IP DEL DNS</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_intercom_kebo</name>
    <message>
        <source>Intercom Settings</source>
        <translation>Impostazioni citofono</translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation>tabWidget</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>ZQDorr BUS SETTINGS</source>
        <translation>IMPOSTAZIONI BUS ZQDorr</translation>
    </message>
    <message>
        <source>Videophone Address:</source>
        <translation>Indirizzo videocitofono:</translation>
    </message>
    <message>
        <source>Extension Number:</source>
        <translation>Numero interno:</translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation>IMPOSTAZIONI AUDIO</translation>
    </message>
    <message>
        <source>Camera Recall With Mic Muted</source>
        <translation>Richiamo con micro muto</translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation>Attenuazione rumore</translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation>Numero di squilli:</translation>
    </message>
    <message>
        <source>Ringtone Cameras:</source>
        <translation>Suoneria telecamere:</translation>
    </message>
    <message>
        <source>Ringtone Intercoms:</source>
        <translation>Suoneria citofoni:</translation>
    </message>
    <message>
        <source>Ringtone Local:</source>
        <translation>Suoneria locale:</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>UI Style:</source>
        <translation>Stile UI:</translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation>Tempo privacy:</translation>
    </message>
    <message>
        <source>KARDEL SETTINGS</source>
        <translation>IMPOSTAZIONI KARDEL</translation>
    </message>
    <message>
        <source>Enable KARDEL Menu</source>
        <translation>Abilita menu KARDEL</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation>tabWidgetButtonsSettings</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACY</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVIZIO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>RICHIAMO</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>OUT1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>OUT2</translation>
    </message>
    <message>
        <source>INTERCOMS</source>
        <translation>CITOFONI</translation>
    </message>
    <message>
        <source>CAMERAS</source>
        <translation>TELECAM.</translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation>SERVIZI</translation>
    </message>
    <message>
        <source>WEB PAGES</source>
        <translation>PAGINE WEB</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation>IMPOSTAZIONI AMMINISTRATORE</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Password admin:</translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation>LA PASSWORD AMMINISTRATORE DEVE ESSERE DI 4 CIFRE</translation>
    </message>
    <message>
        <source>BINDING CODE</source>
        <translation>ASSOCIAZIONE</translation>
    </message>
    <message>
        <source>LABEL_BINDING_CODE_LEN_ERROR</source>
        <translation>LABEL_BINDING_CODE_LEN_ERROR</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_intercom_kenu</name>
    <message>
        <source>Intercom Settings</source>
        <translation>Impostazioni citofono</translation>
    </message>
    <message>
        <source>tabWidget</source>
        <translation>tabWidget</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>AUDIO SETTINGS</source>
        <translation>IMPOSTAZIONI AUDIO</translation>
    </message>
    <message>
        <source>Camera Recall With Mic Muted</source>
        <translation>Richiamo con micro muto</translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation>Attenuazione rumore</translation>
    </message>
    <message>
        <source>Number Of Rings:</source>
        <translation>Numero di squilli:</translation>
    </message>
    <message>
        <source>Ringtone Cameras:</source>
        <translation>Suoneria telecamere:</translation>
    </message>
    <message>
        <source>Ringtone Intercoms:</source>
        <translation>Suoneria citofoni:</translation>
    </message>
    <message>
        <source>Ringtone Local:</source>
        <translation>Suoneria locale:</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>UI Style:</source>
        <translation>Stile UI:</translation>
    </message>
    <message>
        <source>Privacy Time:</source>
        <translation>Tempo privacy:</translation>
    </message>
    <message>
        <source>KARDEL SETTINGS</source>
        <translation>IMPOSTAZIONI KARDEL</translation>
    </message>
    <message>
        <source>Enable KARDEL Menu</source>
        <translation>Abilita menu KARDEL</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>tabWidgetButtonsSettings</source>
        <translation>tabWidgetButtonsSettings</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACY</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVIZIO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>RICHIAMO</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>OUT1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>OUT2</translation>
    </message>
    <message>
        <source>ADDRESS_BOOKS</source>
        <translation>RUBRICHE</translation>
    </message>
    <message>
        <source>INTERCOMS</source>
        <translation>CITOFONI</translation>
    </message>
    <message>
        <source>CAMERAS</source>
        <translation>TELECAM.</translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation>SERVIZI</translation>
    </message>
    <message>
        <source>WEB PAGES</source>
        <translation>PAGINE WEB</translation>
    </message>
    <message>
        <source>THERMOSTAT</source>
        <translation>TERMOSTATO</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>ADMIN SETTINGS</source>
        <translation>IMPOSTAZIONI AMMINISTRATORE</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Password admin:</translation>
    </message>
    <message>
        <source>ADMIN PASSWORD MUST BE NUMERICAL AND LEN MUST BE 4</source>
        <translation>LA PASSWORD AMMINISTRATORE DEVE ESSERE DI 4 CIFRE</translation>
    </message>
    <message>
        <source>BINDING CODE</source>
        <translation>ASSOCIAZIONE</translation>
    </message>
    <message>
        <source>LABEL_BINDING_CODE_LEN_ERROR</source>
        <translation>LABEL_BINDING_CODE_LEN_ERROR</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>HEATING</source>
        <translation>RISCALDAMENTO</translation>
    </message>
    <message>
        <source>COOLING</source>
        <translation>RAFFRESCAMENTO</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_io_module_bilo</name>
    <message>
        <source>I/O Module Settings</source>
        <translation>Impostazioni modulo I/O</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>OUT1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>OUT2</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>LURVANE</source>
        <translation>LURVANE</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation>Client MQTT</translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation>ABILITA CLIENT MQTT</translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation>IP broker MQTT</translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation>IP NON VALIDO</translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation>Porta broker MQTT</translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation>PORTA NON VALIDA</translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation>Nome topic MQTT</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_ip_interface_tarm</name>
    <message>
        <source>Tarm settings</source>
        <translation>Impostazioni Tarm</translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pado</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation>Impostazioni posto esterno</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>CALL MATCHING</source>
        <translation>ABBINAMENTO CHIAMATE</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation>Identifica pulsante</translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation>Citofoni disponibili:</translation>
    </message>
    <message>
        <source>Choose Button:</source>
        <translation>Scegli pulsante:</translation>
    </message>
    <message>
        <source>lbl_IdentifyButton</source>
        <translation>lbl_IdentifyButton</translation>
    </message>
    <message>
        <source>Intercoms called by button X</source>
        <translation>Citofoni chiamati dal pulsante X</translation>
    </message>
    <message>
        <source>Cascade:</source>
        <translation>Cascata:</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>USERS</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation>Client MQTT</translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation>ABILITA CLIENT MQTT</translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation>IP NON VALIDO</translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation>IP broker MQTT</translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation>Nome topic MQTT</translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation>Porta broker MQTT</translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation>PORTA NON VALIDA</translation>
    </message>
    <message>
        <source>RTSP
HTTP</source>
        <translation>RTSP
HTTP</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pafe</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation>Impostazioni posto esterno</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>CALL MATCHING</source>
        <translation>ABBINAMENTO CHIAMATE</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation>Identifica pulsante</translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation>Citofoni disponibili:</translation>
    </message>
    <message>
        <source>Choose Button:</source>
        <translation>Scegli pulsante:</translation>
    </message>
    <message>
        <source>lbl_IdentifyButton</source>
        <translation>lbl_IdentifyButton</translation>
    </message>
    <message>
        <source>Intercoms called by button X</source>
        <translation>Citofoni chiamati dal pulsante X</translation>
    </message>
    <message>
        <source>Cascade:</source>
        <translation>Cascata:</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>USERS</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation>Client MQTT</translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation>ABILITA CLIENT MQTT</translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation>IP NON VALIDO</translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation>IP broker MQTT</translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation>Nome topic MQTT</translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation>Porta broker MQTT</translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation>PORTA NON VALIDA</translation>
    </message>
    <message>
        <source>RTSP
HTTP</source>
        <translation>RTSP
HTTP</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pava</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation>Impostazioni posto esterno</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>CALL MATCHING</source>
        <translation>ABBINAMENTO CHIAMATE</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Identify Button</source>
        <translation>Identifica pulsante</translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation>Citofoni disponibili:</translation>
    </message>
    <message>
        <source>Choose Button:</source>
        <translation>Scegli pulsante:</translation>
    </message>
    <message>
        <source>lbl_IdentifyButton</source>
        <translation>lbl_IdentifyButton</translation>
    </message>
    <message>
        <source>Intercoms called by button X</source>
        <translation>Citofoni chiamati dal pulsante X</translation>
    </message>
    <message>
        <source>Cascade:</source>
        <translation>Cascata:</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>USERS</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation>Client MQTT</translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation>ABILITA CLIENT MQTT</translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation>IP NON VALIDO</translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation>IP broker MQTT</translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation>Nome topic MQTT</translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation>Porta broker MQTT</translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation>PORTA NON VALIDA</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
</context>
<context>
    <name>form_change_device_options_pdc_pemo</name>
    <message>
        <source>Outdoor Panel Settings</source>
        <translation>Impostazioni posto esterno</translation>
    </message>
    <message>
        <source>dns_or_gateway_warnings</source>
        <translation>dns_or_gateway_warnings</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENER.</translation>
    </message>
    <message>
        <source>BELL BUTTON</source>
        <translation>PULSANTE CAMPANELLO</translation>
    </message>
    <message>
        <source>Call Apt. No:</source>
        <translation>Chiama app. n.:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>FLAT_ID_WARNINGS</source>
        <translation>FLAT_ID_WARNINGS</translation>
    </message>
    <message>
        <source>HOME SCREEN</source>
        <translation>SCHERMATA INIZIALE</translation>
    </message>
    <message>
        <source>Row 2:</source>
        <translation>Riga 2:</translation>
    </message>
    <message>
        <source>Row 1:</source>
        <translation>Riga 1:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>Row 3:</source>
        <translation>Riga 3:</translation>
    </message>
    <message>
        <source>ENTER BUTTON</source>
        <translation>PULSANTE INVIO</translation>
    </message>
    <message>
        <source>BUTTONS</source>
        <translation>PULSANTI</translation>
    </message>
    <message>
        <source>INPUTS</source>
        <translation>INGRESSI</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>IN1</translation>
    </message>
    <message>
        <source>IN CONVERSATION AND RINGING</source>
        <translation>IN CONVERSAZIONE E CHIAMATA</translation>
    </message>
    <message>
        <source>IN STANDBY</source>
        <translation>IN STANDBY</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>IN2</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>USERS</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>CODES</source>
        <translation>CODICI</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>ADV.</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>MQTT Client</source>
        <translation>Client MQTT</translation>
    </message>
    <message>
        <source>ENABLE MQTT CLIENT</source>
        <translation>ABILITA CLIENT MQTT</translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation>IP NON VALIDO</translation>
    </message>
    <message>
        <source>MQTT Broker IP</source>
        <translation>IP broker MQTT</translation>
    </message>
    <message>
        <source>MQTT Device Topic Name</source>
        <translation>Nome topic MQTT</translation>
    </message>
    <message>
        <source>MQTT Broker Listen Port</source>
        <translation>Porta broker MQTT</translation>
    </message>
    <message>
        <source>LISTEN PORT NOT VALID</source>
        <translation>PORTA NON VALIDA</translation>
    </message>
    <message>
        <source>RTSP
HTTP</source>
        <translation>RTSP
HTTP</translation>
    </message>
    <message>
        <source>To edit these settings, please disable wiegand</source>
        <translation>Per modificare queste impostazioni disattiva il Wiegand</translation>
    </message>
    <message>
        <source>Note. Some apartment numbers begin with 0, to use the coded access keep 0 pressed for 2 seconds</source>
        <translation>Nota: alcuni numeri di appartamento iniziano con 0; per l&apos;accesso con codice tieni premuto 0 per 2 secondi</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>PICCOLO</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation>Il firmware attuale del dispositivo non supporta questa funzione: aggiorna all&apos;ultimo firmware</translation>
    </message>
</context>
<context>
    <name>form_change_global_params</name>
    <message>
        <source>Device Global Parameters</source>
        <translation>Parametri globali dispositivi</translation>
    </message>
    <message>
        <source>Conversation Max Time</source>
        <translation>Tempo max conversazione</translation>
    </message>
    <message>
        <source>Ringing Max Time</source>
        <translation>Tempo max chiamata</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>DEVICES GLOBAL PARAMETERS</source>
        <translation>PARAMETRI GLOBALI DISPOSITIVI</translation>
    </message>
    <message>
        <source>Apply All Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Devices Date And Time</source>
        <translation>Data e ora dei dispositivi</translation>
    </message>
    <message>
        <source>Update Devices Time And Date</source>
        <translation>Aggiorna data e ora dei dispositivi</translation>
    </message>
    <message>
        <source>Use This PC Date And Time</source>
        <translation>Usa data e ora di questo PC</translation>
    </message>
    <message>
        <source>Devices Date And Time Updated!</source>
        <translation>Data e ora dei dispositivi aggiornate!</translation>
    </message>
    <message>
        <source>Devices Global Parameters Updated!</source>
        <translation>Parametri globali dei dispositivi aggiornati!</translation>
    </message>
</context>
<context>
    <name>form_copy_device_setting</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SELECT THE MODEL OF YOUR DEVICE YOU WANT TO COPY:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SCEGLI IL MODELLO DEL DISPOSITIVO DA COPIARE:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Select the device you want to copy&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Scegli il dispositivo da copiare&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;SELECT SOURCE DEVICE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;SCEGLI IL DISPOSITIVO SORGENTE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation>Ordina: ID</translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation>Ordina: IP</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;WHAT DO YOU WANT TO COPY?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;COSA VUOI COPIARE?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:7pt;&quot;&gt;Remember this procedure will copy the general settings as: GATEWAY IP, SUBNET, DNS...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:7pt;&quot;&gt;La procedura copia anche le impostazioni generali: IP GATEWAY, SUBNET, DNS...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>SIP Settings</source>
        <translation>Impostazioni SIP</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Schermata iniziale</translation>
    </message>
    <message>
        <source>Apartments</source>
        <translation>Appartamenti</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impost. telecamera</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Cancellazione eco</translation>
    </message>
    <message>
        <source>Ringtone Repeater</source>
        <translation>Ripetitore suoneria</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Telecamere</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Intercoms</source>
        <translation>Citofoni</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Servizio web</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codici</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Thermostat Heating</source>
        <translation>Termostato risc.</translation>
    </message>
    <message>
        <source>Thermostat Cooling</source>
        <translation>Termostato raffr.</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Wiegand</source>
        <translation>Wiegand</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;WHICH DEVICE DO YOU WANT TO COPY ON?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;SU QUALI DISPOSITIVI VUOI COPIARE?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You have selected x devices</source>
        <translation>Hai selezionato x dispositivi</translation>
    </message>
    <message>
        <source>Set the video quality of:&lt;br&gt; - Lan Voip Client</source>
        <translation>Imposta la qualità video di:&lt;br&gt; - Client VoIP LAN</translation>
    </message>
    <message>
        <source>&lt;br&gt; - Monitor Quelt&lt;br&gt; - Wan voip client</source>
        <translation>&lt;br&gt; - Monitor Quelt&lt;br&gt; - Client VoIP WAN</translation>
    </message>
    <message>
        <source>Set the levels of:&lt;br&gt; - Microphone&lt;br&gt; - LoudSpeaker&lt;br&gt; - RingtoneVolume&lt;br&gt; - Max ringing time</source>
        <translation>Imposta i livelli di:&lt;br&gt; - Microfono&lt;br&gt; - Altoparlante&lt;br&gt; - Volume suoneria&lt;br&gt; - Tempo max chiamata</translation>
    </message>
    <message>
        <source>Set the camera settings:&lt;br&gt; - Default camera id&lt;br&gt; - Aux camera&lt;br&gt; - Aux camera name&lt;br&gt; - Advanced camera settings</source>
        <translation>Imposta la telecamera:&lt;br&gt; - ID telecamera predefinita&lt;br&gt; - Telecamera aux&lt;br&gt; - Nome telecamera aux&lt;br&gt; - Impostazioni avanzate telecamera</translation>
    </message>
    <message>
        <source> - Noise attenuation&lt;br&gt; - Keep Alive&lt;br&gt; - Languages</source>
        <translation> - Attenuazione rumore&lt;br&gt; - Keep Alive&lt;br&gt; - Lingue</translation>
    </message>
    <message>
        <source> - Home Screen</source>
        <translation> - Schermata iniziale</translation>
    </message>
    <message>
        <source>&lt;br&gt; - Ring tone id</source>
        <translation>&lt;br&gt; - ID suoneria</translation>
    </message>
    <message>
        <source>&lt;br&gt; - Ringing max time&lt;br&gt; - Noise Att.&lt;br&gt; - Privacy Time</source>
        <translation>&lt;br&gt; - Tempo max chiamata&lt;br&gt; - Attenuaz. rumore&lt;br&gt; - Tempo privacy</translation>
    </message>
    <message>
        <source>This device isn&apos;t available because has old version that not support this feature.
</source>
        <translation>Dispositivo non disponibile: la sua versione è vecchia e non supporta questa funzione.
</translation>
    </message>
    <message>
        <source>You have selected 0 devices</source>
        <translation>Hai selezionato 0 dispositivi</translation>
    </message>
    <message>
        <source>Upgrade the software with a version greater:
</source>
        <translation>Aggiorna il software a una versione successiva a:
</translation>
    </message>
    <message>
        <source> - Pado/Pemo than 2.1.3
</source>
        <translation> - Pado/Pemo 2.1.3
</translation>
    </message>
    <message>
        <source> - Mesk than 1.2.x
</source>
        <translation> - Mesk 1.2.x
</translation>
    </message>
    <message>
        <source> - Mavo than 1.0.x
</source>
        <translation> - Mavo 1.0.x
</translation>
    </message>
    <message>
        <source> - Corv than 1.0.x
</source>
        <translation> - Corv 1.0.x
</translation>
    </message>
    <message>
        <source> - Pasu than 1.0.x
</source>
        <translation> - Pasu 1.0.x
</translation>
    </message>
    <message>
        <source> - Kenu than 1.3.x
</source>
        <translation> - Kenu 1.3.x
</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>You have selected %1 devices</source>
        <translation>Hai selezionato %1 dispositivi</translation>
    </message>
    <message>
        <source>This feature isn&apos;t available for this device! Because the target device must have the same version of the source device,or this device isn&apos;t available because has old version that not support this feature.
</source>
        <translation>Funzione non disponibile per questo dispositivo: il dispositivo di destinazione deve avere la stessa versione di quello sorgente, oppure il dispositivo non è disponibile perché la sua versione non supporta questa funzione.
</translation>
    </message>
</context>
<context>
    <name>form_login</name>
    <message>
        <source>QueltCloud Login</source>
        <translation>Accesso QueltCloud</translation>
    </message>
    <message>
        <source>LOGIN INTO QUELT CLOUD</source>
        <translation>ACCESSO A QUELT CLOUD</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Login into Quelt Cloud..</source>
        <translation>Accesso a Quelt Cloud..</translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
</context>
<context>
    <name>form_replace_device</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;SCEGLI IL BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select (.sbkq) File</source>
        <translation>Scegli file (.sbkq)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE DEVICE YOU WANT TO REPLACE FROM BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;SCEGLI IL DISPOSITIVO DA SOSTITUIRE DAL BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation>Ordina: ID</translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation>Ordina: IP</translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation>Ordina: modello</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE DEVICE YOU WANT TO REPLACE :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;SCEGLI IL DISPOSITIVO DA SOSTITUIRE:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Open System Backup File</source>
        <translation>Apri file di backup impianto</translation>
    </message>
    <message>
        <source>Quelt System Backup Files (*.sbkq)</source>
        <translation>File di backup impianto Quelt (*.sbkq)</translation>
    </message>
    <message>
        <source> - Select any device
 </source>
        <translation> - Scegli un dispositivo qualsiasi
 </translation>
    </message>
    <message>
        <source> - Select only one device
 </source>
        <translation> - Scegli un solo dispositivo
 </translation>
    </message>
</context>
<context>
    <name>form_report_filter</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Please select the filter that you want use.</source>
        <translation>Scegli il filtro da usare.</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Nessun filtro</translation>
    </message>
    <message>
        <source>From IP to IP</source>
        <translation>Da IP a IP</translation>
    </message>
    <message>
        <source>From ID to ID</source>
        <translation>Da ID a ID</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Scegli dispositivi</translation>
    </message>
    <message>
        <source>The filter that you&apos;ve selected will cancel, are you sure?
</source>
        <translation>Il filtro scelto sarà annullato: continuare?
</translation>
    </message>
</context>
<context>
    <name>form_reset_one_or_more_devices</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>RESET ONE OR MORE DEVICE TO FACTORY DEFAULTS</source>
        <translation>RESET DI FABBRICA DI UNO O PIÙ DISPOSITIVI</translation>
    </message>
    <message>
        <source>Select the device you want to reset to factory settings</source>
        <translation>Scegli i dispositivi da riportare alle impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Reset Devices</source>
        <translation>Reset dispositivi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset these devices? All settings will be lost</source>
        <translation>Resettare questi dispositivi? Tutte le impostazioni andranno perse</translation>
    </message>
</context>
<context>
    <name>form_restore_one_or_more_devices</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;SCEGLI IL BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select (.sbkq) File</source>
        <translation>Scegli file (.sbkq)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;PLEASE SELECT THE DEVICE YOU WANT TO RESTORE FROM BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;SCEGLI I DISPOSITIVI DA RIPRISTINARE DAL BACKUP:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation>Ordina: ID</translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation>Ordina: IP</translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation>Ordina: modello</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Open System Backup File</source>
        <translation>Apri file di backup impianto</translation>
    </message>
    <message>
        <source>Quelt System Backup Files (*.sbkq)</source>
        <translation>File di backup impianto Quelt (*.sbkq)</translation>
    </message>
    <message>
        <source>Please wait ...      </source>
        <translation>Attendere ...      </translation>
    </message>
    <message>
        <source>Quelt Cordane</source>
        <translation>Quelt Cordane</translation>
    </message>
</context>
<context>
    <name>form_restore_system_backup</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;PLEASE SELECT THE FILE OF YOUR BACKUP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SCEGLI IL FILE DI BACKUP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> SYSTEM FILE AND PRESS RESTORE BUTTON</source>
        <translation> DELL&apos;IMPIANTO E PREMI RIPRISTINA</translation>
    </message>
    <message>
        <source>Select File (.sbkq)</source>
        <translation>Scegli file (.sbkq)</translation>
    </message>
    <message>
        <source>Restore System Backup</source>
        <translation>Ripristina backup impianto</translation>
    </message>
</context>
<context>
    <name>form_update_multi_devices</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>FW for Pado:</source>
        <translation>FW per Pado:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>FW for Pemo:</source>
        <translation>FW per Pemo:</translation>
    </message>
    <message>
        <source>FW for Corv:</source>
        <translation>FW per Corv:</translation>
    </message>
    <message>
        <source>FW for Mesk:</source>
        <translation>FW per Mesk:</translation>
    </message>
    <message>
        <source>FW for Mavo:</source>
        <translation>FW per Mavo:</translation>
    </message>
    <message>
        <source>FW for Kenu:</source>
        <translation>FW per Kenu:</translation>
    </message>
    <message>
        <source>FW for Bilo:</source>
        <translation>FW per Bilo:</translation>
    </message>
    <message>
        <source>Erase Devices</source>
        <translation>Cancella dispositivi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Apri file firmware</translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz; *.hex;)</source>
        <translation>File di aggiornamento Quelt (*.zqfw; *.tgz; *.hex;)</translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz;)</source>
        <translation>File di aggiornamento Quelt (*.zqfw; *.tgz;)</translation>
    </message>
</context>
<context>
    <name>form_update_one_or_more_devices</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;PLEASE SELECT THE MODEL YOU WANT UPDATE:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;SCEGLI IL MODELLO DA AGGIORNARE:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation>Ordina: ID</translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation>Ordina: IP</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Erase Device(s)</source>
        <translation>Cancella disp.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz; *.hex;)</source>
        <translation>File di aggiornamento Quelt (*.zqfw; *.tgz; *.hex;)</translation>
    </message>
    <message>
        <source>Quelt Update Files (*.zqfw; *.tgz;)</source>
        <translation>File di aggiornamento Quelt (*.zqfw; *.tgz;)</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Apri file firmware</translation>
    </message>
</context>
<context>
    <name>widget_access_codes_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ACCESS CODES</source>
        <translation>CODICI DI ACCESSO</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>ADD/EDIT ACCESS CODE</source>
        <translation>AGGIUNGI/MODIFICA CODICE DI ACCESSO</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Codice accesso:</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Abilita:</translation>
    </message>
    <message>
        <source>Relay To Trig:</source>
        <translation>Relè da attivare:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: the access codes cannot be edited.</source>
        <translation>Il file &quot;%1&quot; manca o è danneggiato: i codici di accesso non si possono modificare.</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Trig Relay</source>
        <translation>Attiva relè</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Access Code can contain digits only</source>
        <translation>Il codice di accesso può contenere solo cifre</translation>
    </message>
    <message>
        <source>Access Codes must be at least 3 digit</source>
        <translation>Il codice di accesso deve avere almeno 3 cifre</translation>
    </message>
    <message>
        <source>Access Code must be 3 - 6 digits</source>
        <translation>Il codice di accesso deve avere da 3 a 6 cifre</translation>
    </message>
    <message>
        <source>Access Code already used</source>
        <translation>Codice di accesso già usato</translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW CODES!</source>
        <translation>SPAZIO ESAURITO PER NUOVI CODICI!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Access Codes Table?</source>
        <translation>Eliminare la tabella dei codici di accesso?</translation>
    </message>
</context>
<context>
    <name>widget_action__accept_incoming_call_close_conversation_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>INCOMING CALL:</source>
        <translation>CHIAMATA IN ARRIVO:</translation>
    </message>
    <message>
        <source>CONVERSATION IN PROGRESS:</source>
        <translation>CONVERSAZIONE IN CORSO:</translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO ACCEPT</source>
        <translation>PREMI PER RISPONDERE</translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO CLOSE</source>
        <translation>PREMI PER CHIUDERE</translation>
    </message>
</context>
<context>
    <name>widget_action__call_apt_id_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Call Apt. No:</source>
        <translation>Chiama app. n.:</translation>
    </message>
    <message>
        <source>FLAT_ID_WARNINGS</source>
        <translation>FLAT_ID_WARNINGS</translation>
    </message>
</context>
<context>
    <name>widget_action__call_apt_idx_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Simulate button pressure:</source>
        <translation>Simula pressione pulsante:</translation>
    </message>
    <message>
        <source>BUTTON EXT. %1</source>
        <translation>PULSANTE EST. %1</translation>
    </message>
    <message>
        <source>BUTTON INT. %1</source>
        <translation>PULSANTE INT. %1</translation>
    </message>
</context>
<context>
    <name>widget_action__disabled_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>widget_action__enable_disable_privacy_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>widget_action__reject_incoming_call_close_conversation_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>INCOMING CALL:</source>
        <translation>CHIAMATA IN ARRIVO:</translation>
    </message>
    <message>
        <source>CONVERSATION IN PROGRESS:</source>
        <translation>CONVERSAZIONE IN CORSO:</translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO REJECT</source>
        <translation>PREMI PER RIFIUTARE</translation>
    </message>
    <message>
        <source>PRESS THIS BUTTON TO CLOSE</source>
        <translation>PREMI PER CHIUDERE</translation>
    </message>
</context>
<context>
    <name>widget_action__send_dtmf_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Send DTMF:</source>
        <translation>Invia DTMF:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation>(Richiede il client SIP attivo)</translation>
    </message>
    <message>
        <source>(Available Only During SIP Call)</source>
        <translation>(Solo durante una chiamata SIP)</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Descrizione (facoltativa):</translation>
    </message>
</context>
<context>
    <name>widget_action__send_message_to_tessaly_logger_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Tessaly Logger 1</source>
        <translation>Tessaly Logger 1</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Tessaly Logger 2</source>
        <translation>Tessaly Logger 2</translation>
    </message>
    <message>
        <source>Tessaly Logger 3</source>
        <translation>Tessaly Logger 3</translation>
    </message>
    <message>
        <source>Tessaly Logger 4</source>
        <translation>Tessaly Logger 4</translation>
    </message>
</context>
<context>
    <name>widget_action__start_camera_recall_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Door Panel:</source>
        <translation>Posto esterno:</translation>
    </message>
</context>
<context>
    <name>widget_action__start_intercom_call_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Intercom:</source>
        <translation>Citofono:</translation>
    </message>
</context>
<context>
    <name>widget_action__start_sip_call_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation>(Richiede il client SIP attivo)</translation>
    </message>
    <message>
        <source>SIP ID To Call:</source>
        <translation>ID SIP da chiamare:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation>Descrizione dispositivo:</translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation>Abilita video</translation>
    </message>
</context>
<context>
    <name>widget_action__start_sip_direct_call_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation>(Richiede il client SIP attivo)</translation>
    </message>
    <message>
        <source>SIP Direct IP To Call:</source>
        <translation>IP SIP diretto:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation>Descrizione dispositivo:</translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation>Abilita video</translation>
    </message>
    <message>
        <source>IP / IP:PORT</source>
        <translation>IP / IP:PORTA</translation>
    </message>
</context>
<context>
    <name>widget_action__trig_current_door_panel_relay_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relè:</translation>
    </message>
    <message>
        <source>of the current door panel.</source>
        <translation>del posto esterno corrente.</translation>
    </message>
</context>
<context>
    <name>widget_action__trig_local_relay_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>of this device.</source>
        <translation>del dispositivo.</translation>
    </message>
</context>
<context>
    <name>widget_action__trig_remote_relay_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Relay name seems to be wrong</source>
        <translation>Il nome del relè sembra errato</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source> Relay:</source>
        <translation> Relè:</translation>
    </message>
</context>
<context>
    <name>widget_action_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Trig Local Output</source>
        <translation>Attiva uscita locale</translation>
    </message>
    <message>
        <source>Trig Remote Output</source>
        <translation>Attiva uscita remota</translation>
    </message>
    <message>
        <source>Trig Current Door Panel Output</source>
        <translation>Attiva uscita del posto esterno corrente</translation>
    </message>
    <message>
        <source>Start Camera Recall</source>
        <translation>Avvia richiamo telecamera</translation>
    </message>
    <message>
        <source>Start Call To Intercom</source>
        <translation>Avvia chiamata al citofono</translation>
    </message>
    <message>
        <source>Start SIP (Voip) Call</source>
        <translation>Avvia chiamata SIP (VoIP)</translation>
    </message>
    <message>
        <source>Enable/Disable Privacy Mode</source>
        <translation>Attiva/disattiva modalità privacy</translation>
    </message>
    <message>
        <source>Send DTMF</source>
        <translation>Invia DTMF</translation>
    </message>
    <message>
        <source>Accept Call / Close Conversation</source>
        <translation>Rispondi / chiudi conversazione</translation>
    </message>
    <message>
        <source>Reject Call / Close Conversation</source>
        <translation>Rifiuta chiamata / chiudi conversazione</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Call Apt.</source>
        <translation>Chiama app.</translation>
    </message>
    <message>
        <source>Start SIP (Voip) Direct IP Call</source>
        <translation>Avvia chiamata SIP (VoIP) a IP diretto</translation>
    </message>
    <message>
        <source>COMMON (QUELT)</source>
        <translation>COMUNI (QUELT)</translation>
    </message>
    <message>
        <source>THIRD PARTY (SIP)</source>
        <translation>DI TERZE PARTI (SIP)</translation>
    </message>
    <message>
        <source>Action file not available: %1</source>
        <translation>File delle azioni non disponibile: %1</translation>
    </message>
    <message>
        <source>No devices with onboard relays available</source>
        <translation>Nessun dispositivo con relè a bordo disponibile</translation>
    </message>
    <message>
        <source>No door stations available</source>
        <translation>Nessun posto esterno disponibile</translation>
    </message>
    <message>
        <source>No intercoms available</source>
        <translation>Nessun citofono disponibile</translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation>Il firmware attuale del dispositivo non supporta questa funzione: aggiorna all&apos;ultimo firmware</translation>
    </message>
    <message>
        <source>type a message to send</source>
        <translation>scrivi un messaggio da inviare</translation>
    </message>
    <message>
        <source>ERROR NO OTHER ACTIONS AVAILABLE</source>
        <translation>ERRORE: NESSUN&apos;ALTRA AZIONE DISPONIBILE</translation>
    </message>
    <message>
        <source>Unknown Action (%1)</source>
        <translation>Azione sconosciuta (%1)</translation>
    </message>
</context>
<context>
    <name>widget_address_book</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ADDRESS BOOK</source>
        <translation>RUBRICA</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>ADD/EDIT ELEMENT</source>
        <translation>AGGIUNGI/MODIFICA ELEMENTO</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Quelt Door Panel</source>
        <translation>Posto esterno Quelt</translation>
    </message>
    <message>
        <source>Quelt Intercom</source>
        <translation>Citofono Quelt</translation>
    </message>
    <message>
        <source>Output on Quelt Device</source>
        <translation>Uscita su dispositivo Quelt</translation>
    </message>
    <message>
        <source>RTSP Camera</source>
        <translation>Telecamera RTSP</translation>
    </message>
    <message>
        <source>SIP (Voip) Device</source>
        <translation>Dispositivo SIP (VoIP)</translation>
    </message>
    <message>
        <source>Local Output</source>
        <translation>Uscita locale</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>SIP (Voip) Device (Direct IP)</source>
        <translation>Dispositivo SIP (VoIP) (IP diretto)</translation>
    </message>
    <message>
        <source>  (Not Found)</source>
        <translation>  (Non trovato)</translation>
    </message>
    <message>
        <source>  (Output Name Changed)</source>
        <translation>  (Nome uscita cambiato)</translation>
    </message>
    <message>
        <source>&lt;b&gt;QUELT DEVICE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;PARAMETRI DISPOSITIVO QUELT&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;DEVICE NOT FOUND ON NETWORK&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;DISPOSITIVO NON TROVATO IN RETE&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>DESCRIPTION:  </source>
        <translation>DESCRIZIONE:  </translation>
    </message>
    <message>
        <source>TYPE:  DOOR PANEL</source>
        <translation>TIPO:  POSTO ESTERNO</translation>
    </message>
    <message>
        <source>TYPE:  INTERCOM</source>
        <translation>TIPO:  CITOFONO</translation>
    </message>
    <message>
        <source>&lt;b&gt;OUTPUT NAME CHANGED&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;NOME USCITA CAMBIATO&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>OUTPUT ID:  </source>
        <translation>ID USCITA:  </translation>
    </message>
    <message>
        <source>OUTPUT NAME:  </source>
        <translation>NOME USCITA:  </translation>
    </message>
    <message>
        <source>CURRENT OUTPUT NAME:  </source>
        <translation>NOME USCITA ATTUALE:  </translation>
    </message>
    <message>
        <source>&lt;b&gt;SIP DEVICE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;PARAMETRI DISPOSITIVO SIP&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>SIP ID:  </source>
        <translation>ID SIP:  </translation>
    </message>
    <message>
        <source>SIP IP AND PORT:  </source>
        <translation>IP E PORTA SIP:  </translation>
    </message>
    <message>
        <source>&lt;b&gt;RTSP CAMERA PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;PARAMETRI TELECAMERA RTSP&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>RTSP CAMERA URL:  </source>
        <translation>URL TELECAMERA RTSP:  </translation>
    </message>
    <message>
        <source>RTSP CAMERA DESCRIPTION:  </source>
        <translation>DESCRIZIONE TELECAMERA RTSP:  </translation>
    </message>
    <message>
        <source>RTSP CAMERA AUTHENTICATION ENABLED:  </source>
        <translation>AUTENTICAZIONE TELECAMERA RTSP ATTIVA:  </translation>
    </message>
    <message>
        <source>&lt;b&gt;WEB PAGE PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;PARAMETRI PAGINA WEB&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>WEB PAGE URL:  </source>
        <translation>URL PAGINA WEB:  </translation>
    </message>
    <message>
        <source>WEB PAGE DESCRIPTION:  </source>
        <translation>DESCRIZIONE PAGINA WEB:  </translation>
    </message>
    <message>
        <source>WEB PAGE AUTHENTICATION ENABLED:  </source>
        <translation>AUTENTICAZIONE PAGINA WEB ATTIVA:  </translation>
    </message>
    <message>
        <source>&lt;b&gt;LOCAL OUTPUT PARAMETERS&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;PARAMETRI USCITA LOCALE&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete address book?</source>
        <translation>Eliminare la rubrica?</translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation>Il firmware attuale del dispositivo non supporta questa funzione: aggiorna all&apos;ultimo firmware</translation>
    </message>
    <message>
        <source>Entry of type %1: cannot be edited here</source>
        <translation>Elemento di tipo %1: non modificabile qui</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_local_output</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>of this device.</source>
        <translation>del dispositivo.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>All outputs already added</source>
        <translation>Tutte le uscite sono già state aggiunte</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_quelt_device_single_output</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>1. Select A Device:</source>
        <translation>1. Scegli un dispositivo:</translation>
    </message>
    <message>
        <source>2. Select An Output:</source>
        <translation>2. Scegli un&apos;uscita:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>No Quelt devices available</source>
        <translation>Nessun dispositivo Quelt disponibile</translation>
    </message>
    <message>
        <source>All outputs already added</source>
        <translation>Tutte le uscite sono già state aggiunte</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_quelt_door_panel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Available Door Panels:</source>
        <translation>Posti esterni disponibili:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Aggiungi tutti</translation>
    </message>
    <message>
        <source>All door panels already added</source>
        <translation>Tutti i posti esterni sono già stati aggiunti</translation>
    </message>
    <message>
        <source>No Quelt door panels available</source>
        <translation>Nessun posto esterno Quelt disponibile</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_quelt_intercom</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation>Citofoni disponibili:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Aggiungi tutti</translation>
    </message>
    <message>
        <source>All intercoms already added</source>
        <translation>Tutti i citofoni sono già stati aggiunti</translation>
    </message>
    <message>
        <source>No Quelt intercoms available</source>
        <translation>Nessun citofono Quelt disponibile</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_rtsp_camera</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Camera URL:</source>
        <translation>URL telecamera:</translation>
    </message>
    <message>
        <source>Camera Description:</source>
        <translation>Descrizione telecamera:</translation>
    </message>
    <message>
        <source>Enable Authentication</source>
        <translation>Abilita autenticazione</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_sip_device</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>SIP ID To Call:</source>
        <translation>ID SIP da chiamare:</translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation>Descrizione dispositivo:</translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation>Abilita video</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation>(Richiede il client SIP attivo)</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_sip_device_direct</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>SIP Direct IP To Call:</source>
        <translation>IP SIP diretto:</translation>
    </message>
    <message>
        <source>Device Description:</source>
        <translation>Descrizione dispositivo:</translation>
    </message>
    <message>
        <source>Enable Video</source>
        <translation>Abilita video</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>(Need SIP Client To Be Enabled)</source>
        <translation>(Richiede il client SIP attivo)</translation>
    </message>
    <message>
        <source>IP / IP:PORT</source>
        <translation>IP / IP:PORTA</translation>
    </message>
</context>
<context>
    <name>widget_address_book__add_web_page</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Page URL:</source>
        <translation>URL pagina:</translation>
    </message>
    <message>
        <source>Page Description:</source>
        <translation>Descrizione pagina:</translation>
    </message>
    <message>
        <source>Enable Authentication</source>
        <translation>Abilita autenticazione</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>widget_address_book__small_ui</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ADD/EDIT ELEMENT</source>
        <translation>AGGIUNGI/MODIFICA ELEMENTO</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elementi:</translation>
    </message>
</context>
<context>
    <name>widget_advanced_camera_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>CAMERA SETTINGS</source>
        <translation>IMPOSTAZIONI TELECAMERA</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Take care changing these values! 
(Remember to make a &apos;TEST VIDEO CALL&apos; from the monitor to check the new settings)</source>
        <translation>Attenzione a modificare questi valori! 
(Ricordarsi di fare una &apos;CHIAMATA VIDEO DI PROVA&apos; dal monitor per verificare le nuove impostazioni)</translation>
    </message>
</context>
<context>
    <name>widget_advanced_network_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>KEEP ALIVE SETTINGS</source>
        <translation>IMPOSTAZIONI KEEP ALIVE</translation>
    </message>
    <message>
        <source>Keep alive:</source>
        <translation>Keep alive:</translation>
    </message>
    <message>
        <source>Device to ping IP:</source>
        <translation>IP da pingare:</translation>
    </message>
    <message>
        <source>DEVICE_TO_PING_IP_WARNINGS</source>
        <translation>DEVICE_TO_PING_IP_WARNINGS</translation>
    </message>
    <message>
        <source>Check devices connection</source>
        <translation>Controlla connessione dispositivi</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Broadcast to Quelt Devices</source>
        <translation>Broadcast ai dispositivi Quelt</translation>
    </message>
    <message>
        <source>Ping Device</source>
        <translation>Ping dispositivo</translation>
    </message>
    <message>
        <source>Wrong Device IP</source>
        <translation>IP dispositivo errato</translation>
    </message>
    <message>
        <source>Take care changing these values! Changing settings to invalid values may cause communications problems</source>
        <translation>Attenzione a modificare questi valori! Impostazioni non valide possono causare problemi di comunicazione</translation>
    </message>
</context>
<context>
    <name>widget_apartments_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>CREATE APARTMENT</source>
        <translation>CREA APPARTAMENTO</translation>
    </message>
    <message>
        <source>Apt. No:</source>
        <translation>N. app.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Add to Table</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>APARTMENTS TABLE</source>
        <translation>TABELLA APPARTAMENTI</translation>
    </message>
    <message>
        <source>To edit settings, please select one apartment</source>
        <translation>Per modificare le impostazioni scegli un appartamento</translation>
    </message>
    <message>
        <source>Autofill From Intercoms</source>
        <translation>Compila dai citofoni</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>LINKED INTERCOMS AND SIP DEVICE</source>
        <translation>CITOFONI E DISPOSITIVO SIP COLLEGATI</translation>
    </message>
    <message>
        <source>Available Intercoms:</source>
        <translation>Citofoni disponibili:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Call Intercoms:</source>
        <translation>Chiama citofoni:</translation>
    </message>
    <message>
        <source>Apt. No.</source>
        <translation>N. app.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del.</source>
        <translation>Elim.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: %2</source>
        <translation>Il file &quot;%1&quot; manca o è danneggiato: %2</translation>
    </message>
    <message>
        <source>the apartments cannot be edited.</source>
        <translation>gli appartamenti non si possono modificare.</translation>
    </message>
    <message>
        <source>no SIP call target can be set.</source>
        <translation>non si può impostare alcuna destinazione di chiamata SIP.</translation>
    </message>
    <message>
        <source>cascade calling cannot be set.</source>
        <translation>la chiamata in cascata non si può impostare.</translation>
    </message>
    <message>
        <source>Intercom Not Found</source>
        <translation>Citofono non trovato</translation>
    </message>
    <message>
        <source>No Intercoms Found</source>
        <translation>Nessun citofono trovato</translation>
    </message>
    <message>
        <source>Apartment ID (or Name) already exist</source>
        <translation>ID (o nome) appartamento già esistente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete apartment </source>
        <translation>Eliminare l&apos;appartamento </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no cascade record for this apartment.</source>
        <translation>Il file &quot;%1&quot; non ha un record di cascata per questo appartamento.</translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation>Il firmware attuale del dispositivo non supporta questa funzione: aggiorna all&apos;ultimo firmware</translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW APARTMENTS!</source>
        <translation>SPAZIO ESAURITO PER NUOVI APPARTAMENTI!</translation>
    </message>
    <message>
        <source>Please add at least one intercom</source>
        <translation>Aggiungi almeno un citofono</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Apartments Table?</source>
        <translation>Eliminare la tabella appartamenti?</translation>
    </message>
    <message>
        <source>No intercoms found on this site, cannot do autofill</source>
        <translation>Nessun citofono trovato nell&apos;impianto, impossibile compilare</translation>
    </message>
    <message>
        <source>The Apartments Table will be deleted, are you sure you want to continue?</source>
        <translation>La tabella appartamenti sarà eliminata: continuare?</translation>
    </message>
    <message>
        <source>The Apartments Table is full: %1 intercoms were left out.</source>
        <translation>La tabella appartamenti è piena: %1 citofoni sono rimasti esclusi.</translation>
    </message>
    <message>
        <source>Cannot add more than %1 devices</source>
        <translation>Non si possono aggiungere più di %1 dispositivi</translation>
    </message>
</context>
<context>
    <name>widget_concierge_server_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>SERVER SETTINGS</source>
        <translation>IMPOSTAZIONI SERVER</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>PORT:</source>
        <translation>PORTA:</translation>
    </message>
</context>
<context>
    <name>widget_device_input_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>NAME:</source>
        <translation>NOME:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Use as &quot;Local Bell&quot;</source>
        <translation>Usa come &quot;campanello locale&quot;</translation>
    </message>
    <message>
        <source>ERROR INPUT, MODEL NOT FOUND</source>
        <translation>ERRORE INGRESSO, MODELLO NON TROVATO</translation>
    </message>
</context>
<context>
    <name>widget_device_output_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Bistabile</translation>
    </message>
    <message>
        <source>Pulses / Ringtone Repeater</source>
        <translation>Impulsi / ripetitore suoneria</translation>
    </message>
    <message>
        <source>Closing Time:</source>
        <translation>T. chiusura:</translation>
    </message>
    <message>
        <source>Pulse/s Length:</source>
        <translation>Durata impulsi:</translation>
    </message>
    <message>
        <source>Pulses:</source>
        <translation>Impulsi:</translation>
    </message>
    <message>
        <source>REMOTIZATION</source>
        <translation>REMOTIZZAZIONE</translation>
    </message>
    <message>
        <source>Activate remote device output together with local output:</source>
        <translation>Attiva l&apos;uscita del dispositivo remoto insieme all&apos;uscita locale:</translation>
    </message>
    <message>
        <source>Remotize Output</source>
        <translation>Remotizza uscita</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Select Output:</source>
        <translation>Scegli uscita:</translation>
    </message>
    <message>
        <source>NAME:</source>
        <translation>NOME:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Trig Output</source>
        <translation>Attiva uscita</translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Uscita </translation>
    </message>
    <message>
        <source>No Device found, cannot enable relay remotization</source>
        <translation>Nessun dispositivo trovato, impossibile remotizzare il relè</translation>
    </message>
    <message>
        <source>Output Enabled</source>
        <translation>Uscita attiva</translation>
    </message>
</context>
<context>
    <name>widget_device_outputs_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>USCITE</translation>
    </message>
    <message>
        <source>Relay 1 Mode:</source>
        <translation>Modo relè 1:</translation>
    </message>
    <message>
        <source>RELAY1_TIME_LABEL</source>
        <translation>RELAY1_TIME_LABEL</translation>
    </message>
    <message>
        <source>Relay 1 Pulses:</source>
        <translation>Impulsi relè 1:</translation>
    </message>
    <message>
        <source>Relay 1 Name:</source>
        <translation>Nome relè 1:</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Trig Relay 1</source>
        <translation>Attiva relè 1</translation>
    </message>
    <message>
        <source>Relay 2 Mode:</source>
        <translation>Modo relè 2:</translation>
    </message>
    <message>
        <source>RELAY2_TIME_LABEL</source>
        <translation>RELAY2_TIME_LABEL</translation>
    </message>
    <message>
        <source>Relay 2 Pulses:</source>
        <translation>Impulsi relè 2:</translation>
    </message>
    <message>
        <source>Relay 2 Name:</source>
        <translation>Nome relè 2:</translation>
    </message>
    <message>
        <source>Trig Relay 2</source>
        <translation>Attiva relè 2</translation>
    </message>
    <message>
        <source>End Call After Relay Activated Time:</source>
        <translation>Fine chiamata dopo tempo relè:</translation>
    </message>
    <message>
        <source>Activate remote device relays together with local relays:</source>
        <translation>Attiva i relè del dispositivo remoto insieme ai relè locali:</translation>
    </message>
    <message>
        <source>Remotize Relay 1</source>
        <translation>Remotizza relè 1</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Select Relay:</source>
        <translation>Scegli relè:</translation>
    </message>
    <message>
        <source>Remotize Relay 2</source>
        <translation>Remotizza relè 2</translation>
    </message>
    <message>
        <source>Relay </source>
        <translation>Relè </translation>
    </message>
    <message>
        <source>No Device found, cannot enable relay remotization</source>
        <translation>Nessun dispositivo trovato, impossibile remotizzare il relè</translation>
    </message>
    <message>
        <source>Relay %1 Pulse/s Length:</source>
        <translation>Durata impulsi relè %1:</translation>
    </message>
    <message>
        <source>Relay %1 Closing Time:</source>
        <translation>T. chiusura relè %1:</translation>
    </message>
    <message>
        <source>Relay %1 Enabled</source>
        <translation>Relè %1 attivo</translation>
    </message>
    <message>
        <source>Trig Relay %1</source>
        <translation>Attiva relè %1</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMALE</translation>
    </message>
    <message>
        <source>LATCH</source>
        <translation>BISTABILE</translation>
    </message>
</context>
<context>
    <name>widget_door_panel_cascade_settings</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzata</translation>
    </message>
    <message>
        <source>Cascade Mode:</source>
        <translation>Modo cascata:</translation>
    </message>
    <message>
        <source>Cascade Ringing Time (s):</source>
        <translation>Squillo cascata (s):</translation>
    </message>
    <message>
        <source>Zq App:</source>
        <translation>App Zq:</translation>
    </message>
    <message>
        <source>Sip Call:</source>
        <translation>Chiamata SIP:</translation>
    </message>
    <message>
        <source>Ring. Time (s):</source>
        <translation>Tempo squillo (s):</translation>
    </message>
    <message>
        <source>STAGES  -&gt;</source>
        <translation>STADI  -&gt;</translation>
    </message>
</context>
<context>
    <name>widget_door_panel_common_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>VIDEO QUALITY</source>
        <translation>QUALITÀ VIDEO</translation>
    </message>
    <message>
        <source>To Quelt Monitor:</source>
        <translation>Verso monitor Quelt:</translation>
    </message>
    <message>
        <source>To LAN Voip Client:</source>
        <translation>Verso client VoIP LAN:</translation>
    </message>
    <message>
        <source>To WAN Voip Client:</source>
        <translation>Verso client VoIP WAN:</translation>
    </message>
    <message>
        <source>LEVELS</source>
        <translation>LIVELLI</translation>
    </message>
    <message>
        <source>Reassurance Tone:</source>
        <translation>Tono di conferma:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfono:</translation>
    </message>
    <message>
        <source>Loudspeaker:</source>
        <translation>Altoparlante:</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation>Attenuazione rumore</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>VOICE ANNUNCIATIONS</source>
        <translation>MESSAGGI VOCALI</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Abilita:</translation>
    </message>
    <message>
        <source>Relay 1 Message:</source>
        <translation>Messaggio relè 1:</translation>
    </message>
    <message>
        <source>Relay 2 Message:</source>
        <translation>Messaggio relè 2:</translation>
    </message>
    <message>
        <source>ERROR 5559 Model not found</source>
        <translation>ERRORE 5559 Modello non trovato</translation>
    </message>
    <message>
        <source>ERROR 5560 Model not found</source>
        <translation>ERRORE 5560 Modello non trovato</translation>
    </message>
</context>
<context>
    <name>widget_door_panel_pado_pemo_common_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>VIDEO QUALITY</source>
        <translation>QUALITÀ VIDEO</translation>
    </message>
    <message>
        <source>To Quelt Monitor:</source>
        <translation>Verso monitor Quelt:</translation>
    </message>
    <message>
        <source>To LAN Voip Client:</source>
        <translation>Verso client VoIP LAN:</translation>
    </message>
    <message>
        <source>To WAN Voip Client:</source>
        <translation>Verso client VoIP WAN:</translation>
    </message>
    <message>
        <source>LEVELS</source>
        <translation>LIVELLI</translation>
    </message>
    <message>
        <source>Reassurance Tone:</source>
        <translation>Tono di conferma:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfono:</translation>
    </message>
    <message>
        <source>Loudspeaker:</source>
        <translation>Altoparlante:</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Noise Attenuation</source>
        <translation>Attenuazione rumore</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>EXTERNAL CAMERA</source>
        <translation>TELECAMERA ESTERNA</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Abilita:</translation>
    </message>
    <message>
        <source>Default Camera:</source>
        <translation>Telecamera predefinita:</translation>
    </message>
    <message>
        <source>Built-in Camera Name:</source>
        <translation>Nome cam. integrata:</translation>
    </message>
    <message>
        <source>Ext. Camera Name:</source>
        <translation>Nome telecamera est.:</translation>
    </message>
    <message>
        <source>VOICE ANNUNCIATIONS</source>
        <translation>MESSAGGI VOCALI</translation>
    </message>
    <message>
        <source>Relay 1 Message:</source>
        <translation>Messaggio relè 1:</translation>
    </message>
    <message>
        <source>Relay 2 Message:</source>
        <translation>Messaggio relè 2:</translation>
    </message>
    <message>
        <source>USE POT.</source>
        <translation>USA POTENZ.</translation>
    </message>
    <message>
        <source>BUILT-IN</source>
        <translation>INTEGRATA</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <translation>ESTERNA</translation>
    </message>
    <message>
        <source>Door Panel Model Not Detected 0900</source>
        <translation>Modello di posto esterno non rilevato 0900</translation>
    </message>
    <message>
        <source>Door Panel Model Not Detected 0901</source>
        <translation>Modello di posto esterno non rilevato 0901</translation>
    </message>
    <message>
        <source>UNKNOWN DEVICE 123456</source>
        <translation>DISPOSITIVO SCONOSCIUTO 123456</translation>
    </message>
</context>
<context>
    <name>widget_door_panel_sip_call_settings</name>
    <message>
        <source>Sip Call Disabled</source>
        <translation>Nessuna chiamata SIP</translation>
    </message>
    <message>
        <source>Call SIP ID:</source>
        <translation>Chiama ID SIP:</translation>
    </message>
    <message>
        <source>Direct IP SIP Call:</source>
        <translation>SIP a IP diretto:</translation>
    </message>
    <message>
        <source>Requires the SIP client enabled</source>
        <translation>Richiede il client SIP attivo</translation>
    </message>
</context>
<context>
    <name>widget_filter_id_to_id</name>
    <message>
        <source>Insert Filter From Id To Id</source>
        <translation>Filtro da ID a ID</translation>
    </message>
    <message>
        <source>example: 50-205</source>
        <translation>esempio: 50-205</translation>
    </message>
</context>
<context>
    <name>widget_filter_ip_to_ip</name>
    <message>
        <source>Insert Filter From Ip To Ip</source>
        <translation>Filtro da IP a IP</translation>
    </message>
    <message>
        <source>example: 192.168.1.20-192.168.1.35</source>
        <translation>esempio: 192.168.1.20-192.168.1.35</translation>
    </message>
</context>
<context>
    <name>widget_filter_range</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>  -</source>
        <translation>  -</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>widget_filter_select_devices</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Order by Id</source>
        <translation>Ordina: ID</translation>
    </message>
    <message>
        <source>Order by Ip</source>
        <translation>Ordina: IP</translation>
    </message>
    <message>
        <source>Order by Model</source>
        <translation>Ordina: modello</translation>
    </message>
    <message>
        <source>The filter that you&apos;ve insert isn&apos;t correct, please check it
</source>
        <translation>Il filtro inserito non è corretto, verificalo
</translation>
    </message>
    <message>
        <source>Door Panel</source>
        <translation>Posti esterni</translation>
    </message>
    <message>
        <source>Indoor Stations</source>
        <translation>Posti interni</translation>
    </message>
    <message>
        <source>I/O Devices</source>
        <translation>Dispositivi I/O</translation>
    </message>
</context>
<context>
    <name>widget_http_server_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>HTTP SERVER SETTINGS</source>
        <translation>IMPOSTAZIONI SERVER HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP Server</source>
        <translation>Abilita server HTTP</translation>
    </message>
    <message>
        <source>HTTP Listen Port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>__80_</source>
        <translation>__80_</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Enable Authentication</source>
        <translation>Abilita autenticazione</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Enable Outputs Control Page</source>
        <translation>Abilita pagina di controllo uscite</translation>
    </message>
    <message>
        <source>Refresh Timeout (s):</source>
        <translation>Timeout aggiornamento (s):</translation>
    </message>
    <message>
        <source>url__</source>
        <translation>url__</translation>
    </message>
    <message>
        <source>url_are_not_unique_warning</source>
        <translation>url_are_not_unique_warning</translation>
    </message>
    <message>
        <source>Output 1 Trig URL</source>
        <translation>URL attivazione uscita 1</translation>
    </message>
    <message>
        <source>Output 2 Trig URL</source>
        <translation>URL attivazione uscita 2</translation>
    </message>
    <message>
        <source>Output 1 Read Status URL</source>
        <translation>URL stato uscita 1</translation>
    </message>
    <message>
        <source>Output 2 Read Status URL</source>
        <translation>URL stato uscita 2</translation>
    </message>
    <message>
        <source>Input 1 Read Status URL</source>
        <translation>URL stato ingresso 1</translation>
    </message>
    <message>
        <source>Input 2 Read Status URL</source>
        <translation>URL stato ingresso 2</translation>
    </message>
    <message>
        <source>URL MUST BE DIFFERENT</source>
        <translation>GLI URL DEVONO ESSERE DIVERSI</translation>
    </message>
    <message>
        <source>URL MUST START WITH &apos;/&apos;</source>
        <translation>L&apos;URL DEVE INIZIARE CON &apos;/&apos;</translation>
    </message>
    <message>
        <source>URL MUST BE DIFFERENT: %1 HOLDS %2</source>
        <translation>GLI URL DEVONO ESSERE DIVERSI: %1 CONTIENE %2</translation>
    </message>
</context>
<context>
    <name>widget_ip_interface_tarm_advanced_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZATE</translation>
    </message>
    <message>
        <source>UDP PORT:</source>
        <translation>PORTA UDP:</translation>
    </message>
</context>
<context>
    <name>widget_lurvane_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>(Devices added on Door Panels Address Book and Services List will be available to be contacted by Nubrio App)</source>
        <translation>(I dispositivi aggiunti alla rubrica posti esterni e all&apos;elenco servizi potranno essere contattati dall&apos;app Nubrio)</translation>
    </message>
    <message>
        <source>DOOR PANELS ADDRESS BOOK</source>
        <translation>RUBRICA POSTI ESTERNI</translation>
    </message>
    <message>
        <source>Available Door Panels:</source>
        <translation>Posti esterni disponibili:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>SERVICES LIST</source>
        <translation>ELENCO SERVIZI</translation>
    </message>
    <message>
        <source>1. Select A Device:</source>
        <translation>1. Scegli un dispositivo:</translation>
    </message>
    <message>
        <source>2. Select An Output:</source>
        <translation>2. Scegli un&apos;uscita:</translation>
    </message>
    <message>
        <source>Door Panel</source>
        <translation>Posto esterno</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>No door stations available</source>
        <translation>Nessun posto esterno disponibile</translation>
    </message>
    <message>
        <source>All door stations already added</source>
        <translation>Tutti i posti esterni sono già stati aggiunti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>All outputs already added</source>
        <translation>Tutte le uscite sono già state aggiunte</translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Uscita </translation>
    </message>
    <message>
        <source>Address Book is full, cannot add other door stations</source>
        <translation>Rubrica piena, impossibile aggiungere altri posti esterni</translation>
    </message>
    <message>
        <source>Services List is full, cannot add other outputs</source>
        <translation>Elenco servizi pieno, impossibile aggiungere altre uscite</translation>
    </message>
</context>
<context>
    <name>widget_options_base</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DNS 2 WARNINGS</source>
        <translation>DNS 2 WARNINGS</translation>
    </message>
    <message>
        <source>003</source>
        <translation>003</translation>
    </message>
    <message>
        <source>ENABLE GATEWAY</source>
        <translation>ABILITA GATEWAY</translation>
    </message>
    <message>
        <source>model_name</source>
        <translation>model_name</translation>
    </message>
    <message>
        <source>DESCRIPTION WARNINGS</source>
        <translation>DESCRIPTION WARNINGS</translation>
    </message>
    <message>
        <source>DEVICE IP:</source>
        <translation>IP DISPOSITIVO:</translation>
    </message>
    <message>
        <source>GATEWAY IP:</source>
        <translation>IP GATEWAY:</translation>
    </message>
    <message>
        <source>dns_1</source>
        <translation>dns_1</translation>
    </message>
    <message>
        <source>GATEWAY WARNINGS</source>
        <translation>GATEWAY WARNINGS</translation>
    </message>
    <message>
        <source>dns2</source>
        <translation>dns2</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Carica da file</translation>
    </message>
    <message>
        <source>IP USED BY ANOTHER DEVICE</source>
        <translation>IP USATO DA UN ALTRO DISPOSITIVO</translation>
    </message>
    <message>
        <source>255.255.255.0</source>
        <translation>255.255.255.0</translation>
    </message>
    <message>
        <source>DEVICE MODEL:</source>
        <translation>MODELLO:</translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation>192.168.1.1</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>&lt;DEVICETYPE&gt; OPTIONS</source>
        <translation>OPZIONI &lt;DEVICETYPE&gt;</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>192.168.1.100</source>
        <translation>192.168.1.100</translation>
    </message>
    <message>
        <source>ID WARNINGS</source>
        <translation>ID WARNINGS</translation>
    </message>
    <message>
        <source>DNS 2:</source>
        <translation>DNS 2:</translation>
    </message>
    <message>
        <source>SUBNET MASK:</source>
        <translation>SUBNET MASK:</translation>
    </message>
    <message>
        <source>FW VERSION:</source>
        <translation>VERS. FW:</translation>
    </message>
    <message>
        <source>0.0.0</source>
        <translation>0.0.0</translation>
    </message>
    <message>
        <source>DEVICE DESCRIPTION:</source>
        <translation>DESCRIZIONE:</translation>
    </message>
    <message>
        <source>HW VERSION:</source>
        <translation>VERS. HW:</translation>
    </message>
    <message>
        <source>DNS 1 WARNINGS</source>
        <translation>DNS 1 WARNINGS</translation>
    </message>
    <message>
        <source>DEVICE ID:</source>
        <translation>ID DISPOSITIVO:</translation>
    </message>
    <message>
        <source>DNS 1:</source>
        <translation>DNS 1:</translation>
    </message>
    <message>
        <source>SUBNET WARNINGS</source>
        <translation>SUBNET WARNINGS</translation>
    </message>
    <message>
        <source>Device Description 100</source>
        <translation>Device Description 100</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>CONFIRM_OR_SAVE</source>
        <translation>CONFIRM_OR_SAVE</translation>
    </message>
    <message>
        <source>OUTDOOR PANEL SETTINGS</source>
        <translation>IMPOSTAZIONI POSTO ESTERNO</translation>
    </message>
    <message>
        <source>INTERCOM SETTINGS</source>
        <translation>IMPOSTAZIONI CITOFONO</translation>
    </message>
    <message>
        <source>I/O MODULE SETTINGS</source>
        <translation>IMPOSTAZIONI MODULO I/O</translation>
    </message>
    <message>
        <source>TARM SETTINGS</source>
        <translation>IMPOSTAZIONI TARM</translation>
    </message>
    <message>
        <source>Confirm Changes</source>
        <translation>Conferma modifiche</translation>
    </message>
    <message>
        <source>Apply All Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, and this program will be closed, are you sure to continue?</source>
        <translation>Il dispositivo entrerà in modalità aggiornamento firmware e il programma verrà chiuso: continuare?</translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, are you sure to continue?</source>
        <translation>Il dispositivo entrerà in modalità aggiornamento firmware: continuare?</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Apri file firmware</translation>
    </message>
    <message>
        <source>To edit this setting please update the firmware on the device to the latest version (This feature is not available with the current firmware)</source>
        <translation>Per modificare questa impostazione aggiorna il firmware del dispositivo all&apos;ultima versione (funzione non disponibile con il firmware attuale)</translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation>Funzione non disponibile in MODALITÀ OFFLINE: disattiva la modalità offline nelle preferenze e riprova</translation>
    </message>
    <message>
        <source>The IP address of the PC&apos;s network card must be set to 172.20.0.1 for device firmware updates</source>
        <translation>Per aggiornare il firmware dei dispositivi l&apos;indirizzo IP della scheda di rete del PC deve essere 172.20.0.1</translation>
    </message>
    <message>
        <source>Error Updating Device</source>
        <translation>Errore nell&apos;aggiornamento del dispositivo</translation>
    </message>
    <message>
        <source>Settings Changed (Apply these settings to the device from main window)</source>
        <translation>Impostazioni modificate (applicale al dispositivo dalla finestra principale)</translation>
    </message>
    <message>
        <source>Device Correctly Updated</source>
        <translation>Dispositivo aggiornato correttamente</translation>
    </message>
    <message>
        <source>DEVICE MODEL NOT FOUND    ERR 56</source>
        <translation>MODELLO DEL DISPOSITIVO NON TROVATO    ERR 56</translation>
    </message>
    <message>
        <source>Remember to repeat the &apos;Link to Quelt Cloud&apos; process to update the site information on the cloud when you finish editing all device settings (Failure to do this may result in the Nubrio App not working correctly)</source>
        <translation>Terminate le modifiche ai dispositivi, ripeti il &apos;Collegamento a Quelt Cloud&apos; per aggiornare i dati dell&apos;impianto sul cloud (altrimenti l&apos;app Nubrio potrebbe non funzionare correttamente)</translation>
    </message>
    <message>
        <source>ID NOT VALID</source>
        <translation>ID NON VALIDO</translation>
    </message>
    <message>
        <source>ID USED BY ANOTHER DEVICE</source>
        <translation>ID USATO DA UN ALTRO DISPOSITIVO</translation>
    </message>
    <message>
        <source>IP NOT VALID</source>
        <translation>IP NON VALIDO</translation>
    </message>
    <message>
        <source>DESCR. CANNOT BE EMPTY</source>
        <translation>DESCR. OBBLIGATORIA</translation>
    </message>
    <message>
        <source>DESCR. USED BY ANOTHER DEVICE</source>
        <translation>DESCRIZIONE GIÀ IN USO</translation>
    </message>
    <message>
        <source>SUBNET MASK NOT VALID!</source>
        <translation>SUBNET MASK NON VALIDA!</translation>
    </message>
    <message>
        <source>IP NOT VALID, INSERT A VALID ADDRESS OR KEEP BLANK</source>
        <translation>IP NON VALIDO, METTI UN IP VALIDO O LASCIA VUOTO</translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, and this program will be closed, are you sure to continue?

The changes not applied will be discarded.</source>
        <translation>Il dispositivo entrerà in modalità aggiornamento firmware e il programma verrà chiuso: continuare?

Le modifiche non applicate verranno scartate.</translation>
    </message>
    <message>
        <source>The device will be put in firmware update mode, are you sure to continue?

The changes not applied will be discarded.</source>
        <translation>Il dispositivo entrerà in modalità aggiornamento firmware: continuare?

Le modifiche non applicate verranno scartate.</translation>
    </message>
    <message>
        <source>DESCR. HAS A CHARACTER NOT ALLOWED</source>
        <translation>DESCR. CON UN CARATTERE NON AMMESSO</translation>
    </message>
</context>
<context>
    <name>widget_rfid_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TAGS</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>READER</source>
        <translation>LETTORE</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Lungh. chiave:</translation>
    </message>
    <message>
        <source>ADD/EDIT TAG</source>
        <translation>DATI TAG</translation>
    </message>
    <message>
        <source>Site Code:</source>
        <translation>Codice impianto:</translation>
    </message>
    <message>
        <source>User Code:</source>
        <translation>Codice utente:</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Abilita:</translation>
    </message>
    <message>
        <source>Relay To Trig:</source>
        <translation>Relè da attivare:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Program via intercom reader</source>
        <translation>Programma dal lettore del citofono</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: the tags cannot be edited.</source>
        <translation>Il file &quot;%1&quot; manca o è danneggiato: i tag non si possono modificare.</translation>
    </message>
    <message>
        <source>Site Code</source>
        <translation>Codice impianto</translation>
    </message>
    <message>
        <source>User Code</source>
        <translation>Codice utente</translation>
    </message>
    <message>
        <source>Card No</source>
        <translation>N. tessera</translation>
    </message>
    <message>
        <source>Trig Relay</source>
        <translation>Attiva relè</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Site code too long!</source>
        <translation>Codice impianto troppo lungo!</translation>
    </message>
    <message>
        <source>User code too long!</source>
        <translation>Codice utente troppo lungo!</translation>
    </message>
    <message>
        <source>Site code contains forbidden characters!</source>
        <translation>Il codice impianto contiene caratteri non ammessi!</translation>
    </message>
    <message>
        <source>User code contains forbidden characters!</source>
        <translation>Il codice utente contiene caratteri non ammessi!</translation>
    </message>
    <message>
        <source>Tag ID not valid!</source>
        <translation>ID tag non valido!</translation>
    </message>
    <message>
        <source>Tag ID already used!</source>
        <translation>ID tag già usato!</translation>
    </message>
    <message>
        <source>New Tag ID detected!</source>
        <translation>Rilevato nuovo ID tag!</translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW TAGS!</source>
        <translation>SPAZIO ESAURITO PER NUOVI TAG!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Tags Table?</source>
        <translation>Eliminare la tabella dei tag?</translation>
    </message>
</context>
<context>
    <name>widget_ringtone_repeater_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>RINGTONE REPEATER</source>
        <translation>RIPETITORE SUONERIA</translation>
    </message>
    <message>
        <source>Relay Activation             Relay:</source>
        <translation>Attivazione relè             Relè:</translation>
    </message>
    <message>
        <source>of this device.</source>
        <translation>del dispositivo.</translation>
    </message>
    <message>
        <source>Relay Activation             Device:</source>
        <translation>Attivazione relè             Dispositivo:</translation>
    </message>
    <message>
        <source> Relay:</source>
        <translation> Relè:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>No Device Found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Relay </source>
        <translation>Relè </translation>
    </message>
    <message>
        <source>This device has no outputs onboard!</source>
        <translation>Questo dispositivo non ha uscite a bordo!</translation>
    </message>
    <message>
        <source>No Device found, cannot enable remote ringtone repeater</source>
        <translation>Nessun dispositivo trovato, impossibile attivare il ripetitore di chiamata remoto</translation>
    </message>
</context>
<context>
    <name>widget_rtsp_server_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>RTSP SERVER SETTINGS</source>
        <translation>IMPOSTAZIONI SERVER RTSP</translation>
    </message>
    <message>
        <source>Enable RTSP Server</source>
        <translation>Abilita server RTSP</translation>
    </message>
    <message>
        <source>RTSP Listen Port:</source>
        <translation>Porta RTSP:</translation>
    </message>
    <message>
        <source>554</source>
        <translation>554</translation>
    </message>
    <message>
        <source>!!</source>
        <translation>!!</translation>
    </message>
    <message>
        <source>RTP Video Port:</source>
        <translation>Porta video RTP:</translation>
    </message>
    <message>
        <source>12000</source>
        <translation>12000</translation>
    </message>
    <message>
        <source>Enable RTSP Keep Alive</source>
        <translation>Abilita keep alive RTSP</translation>
    </message>
    <message>
        <source>RTSP Keep Alive Timeout (s):</source>
        <translation>Timeout keep alive RTSP (s):</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>codec_used_by_device</source>
        <translation>codec_used_by_device</translation>
    </message>
    <message>
        <source>Stream Url:</source>
        <translation>URL stream:</translation>
    </message>
    <message>
        <source>stream_url</source>
        <translation>stream_url</translation>
    </message>
</context>
<context>
    <name>widget_settings_panel</name>
    <message>
        <source>Value %1</source>
        <translation>Valore %1</translation>
    </message>
    <message>
        <source>To edit this setting please update the firmware on the device to the latest version (This feature is not available with the current firmware)</source>
        <translation>Per modificare questa impostazione aggiorna il firmware del dispositivo all&apos;ultima versione (funzione non disponibile con il firmware attuale)</translation>
    </message>
    <message>
        <source>The device current firmware version does not support this feature, please update to the latest firmware</source>
        <translation>Il firmware attuale del dispositivo non supporta questa funzione: aggiorna all&apos;ultimo firmware</translation>
    </message>
    <message>
        <source>This feature is not available while in OFFLINE MODE, please disable offline mode in application preferences and try again</source>
        <translation>Funzione non disponibile in MODALITÀ OFFLINE: disattiva la modalità offline nelle preferenze e riprova</translation>
    </message>
</context>
<context>
    <name>widget_sip_settings_base</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Enable SIP Client</source>
        <translation>Abilita client SIP</translation>
    </message>
    <message>
        <source>CLIENT SETTINGS</source>
        <translation>IMPOSTAZIONI CLIENT</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>ID utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Auth. Name:</source>
        <translation>Nome autent.:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Server SIP Port:</source>
        <translation>Porta SIP server:</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Reg. Expiry Time (m):</source>
        <translation>Scadenza registr. (min):</translation>
    </message>
    <message>
        <source>Local SIP Port:</source>
        <translation>Porta SIP locale:</translation>
    </message>
    <message>
        <source>RTP Audio Port:</source>
        <translation>Porta audio RTP:</translation>
    </message>
    <message>
        <source>RTP Video Port:</source>
        <translation>Porta video RTP:</translation>
    </message>
    <message>
        <source>SIP Registration</source>
        <translation>Registrazione SIP</translation>
    </message>
</context>
<context>
    <name>widget_sip_settings_codec</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>VIDEO CODEC</source>
        <translation>CODEC VIDEO</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponibili:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selezionati:</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H263 Frame Size:</source>
        <translation>Frame H263:</translation>
    </message>
    <message>
        <source>H263+  Payload Type:</source>
        <translation>Payload type H263+:</translation>
    </message>
    <message>
        <source>H264 Frame Size:</source>
        <translation>Frame H264:</translation>
    </message>
    <message>
        <source>H264  Payload Type:</source>
        <translation>Payload type H264:</translation>
    </message>
    <message>
        <source>AUDIO CODEC</source>
        <translation>CODEC AUDIO</translation>
    </message>
    <message>
        <source>Video will be disabled during calls, do you want to continue?</source>
        <translation>Il video sarà disattivato durante le chiamate: continuare?</translation>
    </message>
</context>
<context>
    <name>widget_sip_settings_dtmf</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>RFC2833</source>
        <translation>RFC2833</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Open Relay 1:</source>
        <translation>Apri relè 1:</translation>
    </message>
    <message>
        <source>Open Relay 2:</source>
        <translation>Apri relè 2:</translation>
    </message>
    <message>
        <source>Switch Camera:</source>
        <translation>Cambia telecamera:</translation>
    </message>
</context>
<context>
    <name>widget_tarm_calibration</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>CALIBRAZIONE</translation>
    </message>
    <message>
        <source>DOOR ID:</source>
        <translation>ID PORTA:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>BUS IN</source>
        <translation>BUS IN</translation>
    </message>
    <message>
        <source>PHONE ID:</source>
        <translation>ID TELEFONO:</translation>
    </message>
    <message>
        <source>BUS OUT</source>
        <translation>BUS OUT</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source> Calling Phone Id:</source>
        <translation> ID telefono chiamante:</translation>
    </message>
    <message>
        <source> Calling Door Id:</source>
        <translation> ID porta chiamante:</translation>
    </message>
    <message>
        <source>Missing answer from device</source>
        <translation>Nessuna risposta dal dispositivo</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>Dispositivo occupato</translation>
    </message>
    <message>
        <source>Error calling ZQTesk device</source>
        <translation>Errore nella chiamata al dispositivo ZQTesk</translation>
    </message>
</context>
<context>
    <name>widget_tarm_video_quality</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>VIDEO QUALITY</source>
        <translation>QUALITÀ VIDEO</translation>
    </message>
    <message>
        <source>Over LAN</source>
        <translation>Su LAN</translation>
    </message>
    <message>
        <source>Over WAN</source>
        <translation>Su WAN</translation>
    </message>
    <message>
        <source>Unknown level %1</source>
        <translation>Livello sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>widget_users_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>USERS TABLE</source>
        <translation>UTENTI</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Autofill From Apartments</source>
        <translation>Compila dagli appartamenti</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>ADD/EDIT USER</source>
        <translation>AGGIUNGI/MODIFICA UTENTE</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Abilitato:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or damaged: the users cannot be edited.</source>
        <translation>Il file &quot;%1&quot; manca o è danneggiato: gli utenti non si possono modificare.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>NO MORE SPACE FOR NEW USER!</source>
        <translation>SPAZIO ESAURITO PER NUOVI UTENTI!</translation>
    </message>
    <message>
        <source>User description already used</source>
        <translation>Descrizione utente già usata</translation>
    </message>
    <message>
        <source>User description cannot be blank</source>
        <translation>La descrizione utente non può essere vuota</translation>
    </message>
    <message>
        <source>Every user ID from 1 to %1 is in use: no new user can be added.</source>
        <translation>Tutti gli ID utente da 1 a %1 sono in uso: impossibile aggiungere nuovi utenti.</translation>
    </message>
    <message>
        <source>All ACCESS CODES and RFID KEYS linked with this user will be deleted. Do you want to continue? </source>
        <translation>Tutti i CODICI DI ACCESSO e le CHIAVI RFID dell&apos;utente saranno eliminati. Continuare? </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Users Table? All ACCESS CODES and RFID KEYS will also be deleted</source>
        <translation>Eliminare la tabella utenti? Saranno eliminati anche tutti i CODICI DI ACCESSO e le CHIAVI RFID</translation>
    </message>
    <message>
        <source>The Users Table, Access Codes Table and RFID Keys Table will be deleted, are you sure you want to continue?</source>
        <translation>Le tabelle utenti, codici di accesso e chiavi RFID saranno eliminate: continuare?</translation>
    </message>
    <message>
        <source>The Apartments Table is empty, please create at least one apartment</source>
        <translation>La tabella appartamenti è vuota: crea almeno un appartamento</translation>
    </message>
    <message>
        <source>The Users Table is full: %1 users were left out.</source>
        <translation>La tabella utenti è piena: %1 utenti sono rimasti esclusi.</translation>
    </message>
</context>
<context>
    <name>widget_wiegand_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>WIEGAND</source>
        <translation>WIEGAND</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>26 BIT</source>
        <translation>26 BIT</translation>
    </message>
    <message>
        <source>34 BIT</source>
        <translation>34 BIT</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Lungh. chiave:</translation>
    </message>
    <message>
        <source>Pulse Length:</source>
        <translation>Durata impulso:</translation>
    </message>
    <message>
        <source>Pulses Distance:</source>
        <translation>Distanza impulsi:</translation>
    </message>
    <message>
        <source>Trig Local Relay:</source>
        <translation>Attiva relè locale:</translation>
    </message>
    <message>
        <source>2 Bytes</source>
        <translation>2 byte</translation>
    </message>
    <message>
        <source>3 Bytes</source>
        <translation>3 byte</translation>
    </message>
    <message>
        <source>4 Bytes</source>
        <translation>4 byte</translation>
    </message>
</context>
<context>
    <name>widget_zq_cloud_settings</name>
    <message>
        <source>QUELT CLOUD</source>
        <translation>QUELT CLOUD</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>lblQueltCloudStatus</source>
        <translation>lblQueltCloudStatus</translation>
    </message>
    <message>
        <source>Unlink from Quelt Cloud</source>
        <translation>Scollega da Quelt Cloud</translation>
    </message>
    <message>
        <source>qr_code_img</source>
        <translation>qr_code_img</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>qr_code_text</source>
        <translation>qr_code_text</translation>
    </message>
    <message>
        <source>Create QR Code PDF</source>
        <translation>Crea PDF del QR Code</translation>
    </message>
    <message>
        <source>SERVICE 1 (UDP)</source>
        <translation>SERVIZIO 1 (UDP)</translation>
    </message>
    <message>
        <source>Device Local Ports:</source>
        <translation>Porte locali dispositivo:</translation>
    </message>
    <message>
        <source>Zq Server IP:</source>
        <translation>IP server Zq:</translation>
    </message>
    <message>
        <source>Zq Server Listen Port:</source>
        <translation>Porta server Zq:</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>1)</source>
        <translation>1)</translation>
    </message>
    <message>
        <source>2)</source>
        <translation>2)</translation>
    </message>
    <message>
        <source>3)</source>
        <translation>3)</translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation>192.168.1.1</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>SERVICE 2 (TCP)</source>
        <translation>SERVIZIO 2 (TCP)</translation>
    </message>
    <message>
        <source>Device Local Port:</source>
        <translation>Porta locale dispositivo:</translation>
    </message>
    <message>
        <source>59000 - 59500</source>
        <translation>59000 - 59500</translation>
    </message>
    <message>
        <source>Linked to the Quelt Cloud</source>
        <translation>Collegato a Quelt Cloud</translation>
    </message>
    <message>
        <source>Not Linked to the Quelt Cloud</source>
        <translation>Non collegato a Quelt Cloud</translation>
    </message>
    <message>
        <source>QR Code...</source>
        <translation>QR Code...</translation>
    </message>
    <message>
        <source>Save QR Code PDF</source>
        <translation>Salva PDF del QR Code</translation>
    </message>
    <message>
        <source>Quelt QR Code (*.pdf)</source>
        <translation>QR Code Quelt (*.pdf)</translation>
    </message>
    <message>
        <source>The QR Code PDF could not be created</source>
        <translation>Impossibile creare il PDF del QR Code</translation>
    </message>
    <message>
        <source>Are you sure you want to unlink from the Quelt Cloud?</source>
        <translation>Vuoi davvero scollegare l&apos;impianto da Quelt Cloud?</translation>
    </message>
    <message>
        <source>Unlinking from Quelt Cloud...</source>
        <translation>Scollegamento da Quelt Cloud...</translation>
    </message>
    <message>
        <source>WRONG PORT(s)</source>
        <translation>PORTE ERRATE</translation>
    </message>
    <message>
        <source>USE DIFFERENT PORT</source>
        <translation>USA PORTE DIVERSE</translation>
    </message>
</context>
<context>
    <name>widget_zqhalv_settings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ZQHalv SETTINGS</source>
        <translation>IMPOSTAZIONI ZQHalv</translation>
    </message>
    <message>
        <source>VIDEO MODE:    </source>
        <translation>MODALITÀ VIDEO:    </translation>
    </message>
    <message>
        <source>BALANCED</source>
        <translation>BILANCIATO</translation>
    </message>
    <message>
        <source>COAX</source>
        <translation>COASSIALE</translation>
    </message>
    <message>
        <source>BUS IN MODE:</source>
        <translation>MODO BUS IN:</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>PRINCIPALE</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LOCALE</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>QObject</name>
    <message>
        <source>Per ulteriori dettagli e note legali, consulta la schermata &quot;about&quot; su Quelt Cordane


Inizializzazione..</source>
        <translation>For more details and legal notices, see the &quot;about&quot; screen on Quelt Cordane


Initialization..</translation>
    </message>
</context>
</TS>

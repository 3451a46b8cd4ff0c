<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QObject</name>
    <message>
        <source>Per ulteriori dettagli e note legali, consulta la schermata &quot;about&quot; su Quelt Cordane


Inizializzazione..</source>
        <translation>Per ulteriori dettagli e note legali, consulta la schermata &quot;about&quot; su Quelt Cordane


Inizializzazione..</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>SpokenGroups</name>
    <message>
        <source>Nessun gruppo.</source>
        <translation>No groups.</translation>
    </message>
    <message>
        <source>%1 gruppo.</source>
        <translation>%1 group.</translation>
    </message>
    <message>
        <source>%1 gruppi.</source>
        <translation>%1 groups.</translation>
    </message>
</context>
<context>
    <name>tikora::CWsetup</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Frequenza di campionamento:</source>
        <translation>Sample rate:</translation>
    </message>
    <message>
        <source>Ampiezza:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ampiezza</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Ampiezza di picco del tono, da 1000 a 32767</source>
        <translation>Peak amplitude of the tone, 1000 to 32767</translation>
    </message>
    <message>
        <source>Applica la frequenza di campionamento e l&apos;ampiezza</source>
        <translation>Applies the sample rate and the amplitude</translation>
    </message>
    <message>
        <source>Frequenza di campionamento</source>
        <translation>Sample rate</translation>
    </message>
</context>
<context>
    <name>tikora::Finestra</name>
    <message>
        <source>Gruppi</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Gruppi dell&apos;ultimo esercizio</source>
        <translation>Groups of the last exercise</translation>
    </message>
</context>
<context>
    <name>tikora::Infor</name>
    <message>
        <source>Avviso: il programma genera file &quot;.wav&quot; di lunghezza elevata. Esempio: 48 gruppi a 35cpm e 11KHz occupano circa 10Mega.</source>
        <translation>Note: the program writes large &quot;.wav&quot; files. For example, 48 groups at 35 cpm and 11 kHz take about 10 MB.</translation>
    </message>
    <message>
        <source>Uso e distribuzione liberi e gratuiti, senza fini di lucro, purché le copie restino invariate. Per scrivere agli autori o sostenerli con un contributo volontario, visita la pagina del progetto.</source>
        <translation>Free to use and to pass on, free of charge and not for profit, as long as the copies stay unchanged. To write to the authors or to support them with a donation, visit the project&apos;s page.</translation>
    </message>
    <message>
        <source>gli autori di Tikora</source>
        <translation>the Tikora authors</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Chiude questa finestra</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Icona di Tikora</source>
        <translation>Tikora icon</translation>
    </message>
    <message>
        <source>Un punto e una linea del codice Morse</source>
        <translation>A dot and a dash of Morse code</translation>
    </message>
    <message>
        <source>Informazioni di sistema</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Avvia lo strumento di informazioni sul sistema</source>
        <translation>Starts the system information tool</translation>
    </message>
    <message>
        <source>Informazioni su Tikora</source>
        <translation>About Tikora</translation>
    </message>
    <message>
        <source>Versione %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 di Tikora</source>
        <translation>%1 of Tikora</translation>
    </message>
</context>
<context>
    <name>tikora::PlayerStrip</name>
    <message>
        <source>Nessun esercizio caricato</source>
        <translation>No exercise loaded</translation>
    </message>
    <message>
        <source>In pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>In riproduzione</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>In attesa dell&apos;uscita audio</source>
        <translation>Waiting for the sound output</translation>
    </message>
    <message>
        <source>%1 di %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Volume %1%</source>
        <translation>Volume %1%</translation>
    </message>
    <message>
        <source>Lettore dell&apos;esercizio</source>
        <translation>Exercise player</translation>
    </message>
    <message>
        <source>Riproduci o pausa</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tempo trascorso e durata</source>
        <translation>Time played and length</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Riproduci</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>File audio non leggibile</source>
        <translation>Sound file unreadable</translation>
    </message>
    <message>
        <source>Uscita audio interrotta</source>
        <translation>Sound output lost</translation>
    </message>
    <message>
        <source>Nessuna uscita audio disponibile</source>
        <translation>No sound output available</translation>
    </message>
    <message>
        <source>%1% volume</source>
        <translation>Volume %1%</translation>
    </message>
</context>
<context>
    <name>tikora::PulseOutput</name>
    <message>
        <source>Esercizio</source>
        <translation>Exercise</translation>
    </message>
</context>
<context>
    <name>tikora::Status</name>
    <message>
        <source>Stato: generazione gruppi</source>
        <translation>Status: generating groups</translation>
    </message>
    <message>
        <source>Stato: velocità errata</source>
        <translation>Status: wrong speed</translation>
    </message>
    <message>
        <source>Stato: frequenza errata</source>
        <translation>Status: wrong frequency</translation>
    </message>
    <message>
        <source>Stato: numero gruppi errato</source>
        <translation>Status: wrong number of groups</translation>
    </message>
    <message>
        <source>Stato: fattore di forma errato</source>
        <translation>Status: wrong rise/fall time</translation>
    </message>
    <message>
        <source>Errore nella creazione del file</source>
        <translation>Error creating the file</translation>
    </message>
    <message>
        <source>Stato: pronto</source>
        <translation>Status: ready</translation>
    </message>
    <message>
        <source>Stato: esercizio troppo lungo per un file WAV</source>
        <translation>Status: exercise too long for a WAV file</translation>
    </message>
    <message>
        <source>Stato: errore n. %1</source>
        <translation>Status: error no.%1</translation>
    </message>
</context>
<context>
    <name>tikora::TerminationSignals</name>
    <message>
        <source>SIGTERM, SIGHUP e SIGINT chiuderanno il programma senza salvare: </source>
        <translation>SIGTERM, SIGHUP and SIGINT will end the program without saving: </translation>
    </message>
</context>
<context>
    <name>tikora::Tikora</name>
    <message>
        <source>&amp;Genera &amp;&amp; Tx</source>
        <translation>&amp;Generate &amp;&amp; Tx</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Gruppi</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Tr/Tf (ms)</source>
        <translation>Tr/Tf (ms)</translation>
    </message>
    <message>
        <source>Visualizza gruppi</source>
        <translation>Show groups</translation>
    </message>
    <message>
        <source>Velocità in caratteri al minuto, da 20 a 550</source>
        <translation>Speed in characters per minute, 20 to 550</translation>
    </message>
    <message>
        <source>Numero di gruppi di cinque caratteri, da 1 a 100</source>
        <translation>Number of five-character groups, 1 to 100</translation>
    </message>
    <message>
        <source>Frequenza del tono in hertz, da 50 a 2000</source>
        <translation>Tone frequency in hertz, 50 to 2000</translation>
    </message>
    <message>
        <source>Tempo di salita e discesa</source>
        <translation>Rise and fall time</translation>
    </message>
    <message>
        <source>Tempo di salita e di discesa di ogni elemento, in millisecondi</source>
        <translation>Rise and fall time of every element, in milliseconds</translation>
    </message>
    <message>
        <source>Genera e trasmetti</source>
        <translation>Generate and transmit</translation>
    </message>
    <message>
        <source>Genera un nuovo esercizio e lo riproduce</source>
        <translation>Makes a new exercise and plays it</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Salva le impostazioni e chiude il programma</source>
        <translation>Saves the settings and closes the program</translation>
    </message>
    <message>
        <source>Mostra i gruppi dell&apos;ultimo esercizio</source>
        <translation>Shows the groups of the last exercise</translation>
    </message>
    <message>
        <source>Stato della generazione</source>
        <translation>Status of the generation</translation>
    </message>
    <message>
        <source>&amp;Info &amp;&amp; Setup</source>
        <translation>&amp;Info &amp;&amp; Setup</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>tikora::WidgetMessageBox</name>
    <message>
        <source>Le informazioni sul sistema non sono disponibili in questa fase</source>
        <translation>System information is not available at this time</translation>
    </message>
</context>
</TS>

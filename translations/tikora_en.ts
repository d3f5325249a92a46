<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>AnswerKey</name>
    <message>
        <source>testo di %1 parola</source>
        <translation>text of %1 word</translation>
    </message>
    <message>
        <source>testo di %1 parole</source>
        <translation>text of %1 words</translation>
    </message>
    <message>
        <source>%1 gruppo</source>
        <translation>%1 group</translation>
    </message>
    <message>
        <source>%1 gruppi</source>
        <translation>%1 groups</translation>
    </message>
    <message>
        <source>, banda %1</source>
        <translation>, band %1</translation>
    </message>
    <message>
        <source>, condizioni di banda</source>
        <translation>, band conditions</translation>
    </message>
    <message>
        <source>%1: chiave di %2</source>
        <translation>%1: answer key of %2</translation>
    </message>
    <message>
        <source>Per controllare la copia: tikora-verifica %1 COPIA</source>
        <translation>To check a copy: tikora-verifica %1 COPY</translation>
    </message>
    <message>
        <source>lezione %1</source>
        <translation>lesson %1</translation>
    </message>
    <message>
        <source>n. %1</source>
        <translation>no. %1</translation>
    </message>
    <message>
        <source>%1 a %2 caratteri al minuto</source>
        <translation>%1 at %2 characters per minute</translation>
    </message>
</context>
<context>
    <name>BandConditions</name>
    <message>
        <source>Condizioni errate: buona, media o difficile</source>
        <translation>Wrong conditions: buona, media or difficile</translation>
    </message>
    <message>
        <source>Rapporto segnale/rumore errato: da -20 a 40 dB</source>
        <translation>Wrong signal-to-noise ratio: -20 to 40 dB</translation>
    </message>
    <message>
        <source>Evanescenza errata: profondità da 0 a 40 dB, periodo da 1 a 120 secondi</source>
        <translation>Wrong QSB: depth 0 to 40 dB, period 1 to 120 seconds</translation>
    </message>
    <message>
        <source>Interferenza errata: scarto da -1000 a 1000 Hz (la stazione ad almeno 50 Hz), livello da -40 a 10 dB, velocità da 20 a 550</source>
        <translation>Wrong QRM: offset -1000 to 1000 Hz (the station at least 50 Hz away), level -40 to 10 dB, speed 20 to 550</translation>
    </message>
    <message>
        <source>Manipolazione errata: da 0 a 25 per cento</source>
        <translation>Wrong hand keying: 0 to 25 percent</translation>
    </message>
    <message>
        <source>rumore a %1 dB S/N</source>
        <translation>noise at %1 dB S/N</translation>
    </message>
    <message>
        <source>evanescenza di %1 dB ogni %2 s</source>
        <translation>QSB of %1 dB every %2 s</translation>
    </message>
    <message>
        <source>interferenza a %1 Hz, %2 dB, %3 car/min</source>
        <translation>QRM at %1 Hz, %2 dB, %3 cpm</translation>
    </message>
    <message>
        <source>manipolazione a mano %1 %</source>
        <translation>hand keying %1 %</translation>
    </message>
</context>
<context>
    <name>CopyReport</name>
    <message>
        <source>(in più)</source>
        <translation>(extra)</translation>
    </message>
    <message>
        <source>(mancante)</source>
        <translation>(missing)</translation>
    </message>
    <message>
        <source>inviato</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>copiato</source>
        <translation>copied</translation>
    </message>
    <message>
        <source>gruppo mancante</source>
        <translation>missing group</translation>
    </message>
    <message>
        <source>gruppi mancanti</source>
        <translation>missing groups</translation>
    </message>
    <message>
        <source>gruppo in più</source>
        <translation>extra group</translation>
    </message>
    <message>
        <source>gruppi in più</source>
        <translation>extra groups</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Errori: %1 % (%2 su %3: %4, %5, %6 in più)</source>
        <translation>Errors: %1% (%2 of %3: %4, %5, %6 extra)</translation>
    </message>
    <message>
        <source>carattere inviato</source>
        <translation>character sent</translation>
    </message>
    <message>
        <source>caratteri inviati</source>
        <translation>characters sent</translation>
    </message>
    <message>
        <source>sostituito</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>sostituiti</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>mancante</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>mancanti</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>Gruppi perfetti: %1 su %2</source>
        <translation>Perfect groups: %1 of %2</translation>
    </message>
    <message>
        <source>Confusioni più frequenti:</source>
        <translation>Most frequent mix-ups:</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Errori per posizione nel gruppo (1-5): %1</source>
        <translation>Errors by position in the group (1-5): %1</translation>
    </message>
    <message>
        <source>Errori per terzo dell&apos;esercizio: %1</source>
        <translation>Errors by third of the exercise: %1</translation>
    </message>
    <message>
        <source>Inviato e copiato (* sostituito, - mancante, + in più, _ nessun carattere):</source>
        <translation>Sent and copied (* wrong, - missing, + extra, _ no character):</translation>
    </message>
    <message>
        <source>Caratteri giusti: %1 su %2</source>
        <translation>Characters right: %1 of %2</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>Il file scelto non è un file normale (forse un collegamento): non scritto.</source>
        <translation>The chosen file is not a regular file (perhaps a link): not written.</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file CSV.</source>
        <translation>Cannot write the CSV file.</translation>
    </message>
</context>
<context>
    <name>HistoryStatus</name>
    <message>
        <source>Il file della storia è danneggiato: gli esercizi non possono essere letti né salvati.</source>
        <translation>The history file is damaged: exercises can be neither read nor saved.</translation>
    </message>
    <message>
        <source>Il file della storia è in uso da un altro programma: riprova tra poco.</source>
        <translation>The history file is in use by another program: try again shortly.</translation>
    </message>
    <message>
        <source>Il file della storia è di una versione più recente di Tikora Allenamento.</source>
        <translation>The history file is from a newer version of Tikora Practice.</translation>
    </message>
    <message>
        <source>Impossibile aprire o scrivere il file della storia.</source>
        <translation>Cannot open or write the history file.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>lo standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>impossibile aprire %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>impossibile leggere %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 è troppo lungo (più di %2 KiB)</source>
        <translation>%1 is too long (more than %2 KiB)</translation>
    </message>
    <message>
        <source>%1 non è un file normale (è una cartella, una FIFO o un dispositivo)</source>
        <translation>%1 is not a regular file (it is a folder, a FIFO or a device)</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Lezione Koch errata: da 2 a 36 caratteri</source>
        <translation>Wrong Koch lesson: 2 to 36 characters</translation>
    </message>
    <message>
        <source>Caratteri della lezione errati: almeno due caratteri diversi</source>
        <translation>Wrong lesson characters: at least two different characters</translation>
    </message>
    <message>
        <source>Velocità effettiva errata: da 5 alla velocità dei caratteri</source>
        <translation>Wrong effective speed: 5 up to the character speed</translation>
    </message>
    <message>
        <source>Lezione Koch errata: da 2 a %1 caratteri</source>
        <translation>Wrong Koch lesson: 2 to %1 characters</translation>
    </message>
    <message>
        <source>Caratteri della lezione errati: «%1» non ha un codice Morse</source>
        <translation>Wrong lesson characters: &apos;%1&apos; has no Morse code</translation>
    </message>
</context>
<context>
    <name>MaterialSource</name>
    <message>
        <source>nessun elenco di parole installato: installare witalian o wamerican (apt install witalian wamerican), oppure indicarne uno con --word-list</source>
        <translation>no word list installed: install witalian or wamerican (apt install witalian wamerican), or name one with --word-list</translation>
    </message>
    <message>
        <source>nessuna parola di «%1» usa solo i caratteri della lezione</source>
        <translation>no word of &apos;%1&apos; uses only the lesson&apos;s characters</translation>
    </message>
    <message>
        <source>impossibile leggere l&apos;elenco di parole «%1»: %2</source>
        <translation>cannot read the word list &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>l&apos;elenco di parole «%1» non è un file normale (è una cartella, una FIFO o un dispositivo)</source>
        <translation>the word list &apos;%1&apos; is not a regular file (it is a folder, a FIFO or a device)</translation>
    </message>
    <message>
        <source>l&apos;elenco di parole «%1» supera i %2 MiB</source>
        <translation>the word list &apos;%1&apos; is larger than %2 MiB</translation>
    </message>
    <message>
        <source>l&apos;elenco di parole «%1» è vuoto</source>
        <translation>the word list &apos;%1&apos; is empty</translation>
    </message>
    <message>
        <source>l&apos;elenco di parole «%1» non è testo (contiene byte nulli)</source>
        <translation>the word list &apos;%1&apos; is not text (it holds NUL bytes)</translation>
    </message>
    <message>
        <source>nessuna riga di «%1» è una parola da 2 a 10 lettere (senza accenti) o cifre</source>
        <translation>no line of &apos;%1&apos; is a word of 2 to 10 letters (without accents) or digits</translation>
    </message>
</context>
<context>
    <name>PendingCheck</name>
    <message>
        <source>la data non si legge come data e ora UTC</source>
        <translation>the date does not read as a date and time in UTC</translation>
    </message>
    <message>
        <source>la percentuale di errori non è un numero finito positivo o zero</source>
        <translation>the error rate is not a finite number of zero or more</translation>
    </message>
    <message>
        <source>un conteggio è negativo</source>
        <translation>a count is negative</translation>
    </message>
    <message>
        <source>i caratteri esatti sono più di quelli inviati</source>
        <translation>there are more correct characters than sent ones</translation>
    </message>
    <message>
        <source>esatti, sostituiti e mancanti non fanno il numero dei caratteri inviati</source>
        <translation>correct, substituted and dropped characters do not add up to the characters sent</translation>
    </message>
    <message>
        <source>i gruppi perfetti sono più dei gruppi</source>
        <translation>there are more perfect groups than groups</translation>
    </message>
    <message>
        <source>un carattere ha errori negativi o più errori che invii</source>
        <translation>a character has negative errors or more errors than times sent</translation>
    </message>
    <message>
        <source>la velocità dei caratteri non è fra 20 e 550 caratteri al minuto</source>
        <translation>the character speed is not between 20 and 550 characters per minute</translation>
    </message>
    <message>
        <source>la velocità effettiva non è fra 5 e 550 caratteri al minuto</source>
        <translation>the effective speed is not between 5 and 550 characters per minute</translation>
    </message>
    <message>
        <source>la lezione Koch non esiste</source>
        <translation>the Koch lesson does not exist</translation>
    </message>
    <message>
        <source>gruppi, tono o salita non sono numeri finiti positivi o zero</source>
        <translation>groups, tone or rise time are not finite numbers of zero or more</translation>
    </message>
    <message>
        <source>un tempo di risposta non è un numero finito positivo o zero</source>
        <translation>an answer time is not a finite number of zero or more</translation>
    </message>
</context>
<context>
    <name>PendingReader</name>
    <message>
        <source>il file finisce a metà della riga</source>
        <translation>the file ends in the middle of the line</translation>
    </message>
    <message>
        <source>non c&apos;è l&apos;intestazione di un file dei risultati in attesa di questa versione</source>
        <translation>there is no heading of a pending-results file of this version</translation>
    </message>
    <message>
        <source>non è scritta come un risultato in attesa</source>
        <translation>it is not written as a pending result</translation>
    </message>
    <message>
        <source>ha lo stesso identificativo della riga %1 ma dice altro</source>
        <translation>it has the same id as line %1 but says something else</translation>
    </message>
</context>
<context>
    <name>PracticeJournal</name>
    <message>
        <source>Trasmissioni non ancora salvate: %1. Restano qui e saranno salvate con la prossima o alla chiusura.</source>
        <translation>Sendings not saved yet: %1. They stay here and will be saved with the next one or when you close.</translation>
    </message>
    <message>
        <source>Trasmissioni che la storia %1 non ha potuto ricevere e che andranno perse alla chiusura: %2.</source>
        <translation>Sendings the history %1 could not take, which will be lost when you close: %2.</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>non è un file regolare</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>impostazioni non salvate in %1</source>
        <translation>settings not saved in %1</translation>
    </message>
</context>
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
    <name>tikora-gen</name>
    <message>
        <source>«%1» non ha un codice Morse (--text)</source>
        <translation>&apos;%1&apos; has no Morse code (--text)</translation>
    </message>
    <message>
        <source>Qualità errata: da 0 a 10</source>
        <translation>Wrong quality: 0 to 10</translation>
    </message>
    <message>
        <source>Risposte parlate errate: --speak N (da 1) o fine, --voice it o en</source>
        <translation>Wrong spoken answers: --speak N (from 1) or fine, --voice it or en</translation>
    </message>
    <message>
        <source>con gli spazi normali l&apos;esercizio va già a meno di %1 caratteri al minuto: spazi non allungati</source>
        <translation>with normal spacing the exercise is already slower than %1 characters per minute: spacing not stretched</translation>
    </message>
    <message>
        <source>La chiave e l&apos;esercizio non possono essere lo stesso file «%1»</source>
        <translation>The answer key and the exercise cannot be the same file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>un altro programma lo sta scrivendo in questo momento</source>
        <translation>another program is writing it right now</translation>
    </message>
    <message>
        <source>«%1» è di sola lettura e non viene sostituito; nessun file è stato scritto</source>
        <translation>&apos;%1&apos; is read-only and is not replaced; no file was written</translation>
    </message>
    <message>
        <source>«%1» è un collegamento simbolico: si scrive solo su un file normale; nessun file è stato scritto</source>
        <translation>&apos;%1&apos; is a symbolic link: only a regular file is written; no file was written</translation>
    </message>
    <message>
        <source>«%1» è una cartella; nessun file è stato scritto</source>
        <translation>&apos;%1&apos; is a folder; no file was written</translation>
    </message>
    <message>
        <source>«%1» non è un file normale (una FIFO o un dispositivo); nessun file è stato scritto</source>
        <translation>&apos;%1&apos; is not a regular file (a FIFO or a device); no file was written</translation>
    </message>
    <message>
        <source>«%1» è in scrittura da parte di un altro programma; nessun file è stato scritto</source>
        <translation>&apos;%1&apos; is being written by another program; no file was written</translation>
    </message>
    <message>
        <source>impossibile scrivere «%1»: %2; nessun file è stato cambiato</source>
        <translation>cannot write &apos;%1&apos;: %2; no file was changed</translation>
    </message>
    <message>
        <source>la libreria libespeak-ng non è installata (apt install libespeak-ng1)</source>
        <translation>the libespeak-ng library is not installed (apt install libespeak-ng1)</translation>
    </message>
    <message>
        <source>i suoi dati in «%1» non si leggono (%2)</source>
        <translation>its data in &apos;%1&apos; cannot be read (%2)</translation>
    </message>
    <message>
        <source>la voce non c&apos;è o non produce suono</source>
        <translation>the voice is missing or makes no sound</translation>
    </message>
    <message>
        <source>la libreria si è fermata (segnale %1)</source>
        <translation>the library stopped (signal %1)</translation>
    </message>
    <message>
        <source>la libreria ha terminato il processo (stato %1)</source>
        <translation>the library ended the process (status %1)</translation>
    </message>
    <message>
        <source>la voce «%1» di espeak-ng non può parlare: %2; nessun file è stato scritto</source>
        <translation>espeak-ng&apos;s voice &apos;%1&apos; cannot speak: %2; no file was written</translation>
    </message>
    <message>
        <source>l&apos;esercizio «%1» e la chiave «%2» sono scritti, ma i gruppi non si possono stampare sullo standard output (%3): sono nella chiave</source>
        <translation>the exercise &apos;%1&apos; and the answer key &apos;%2&apos; are written, but the groups cannot be printed on standard output (%3): they are in the key</translation>
    </message>
</context>
<context>
    <name>tikora-verifica</name>
    <message>
        <source>impossibile scrivere sullo standard output: %1</source>
        <translation>cannot write on standard output: %1</translation>
    </message>
    <message>
        <source>«%1» non contiene gruppi inviati</source>
        <translation>&apos;%1&apos; holds no sent groups</translation>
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
    <name>tikora::ConditionsRow</name>
    <message>
        <source>Nessuna: segnale pulito</source>
        <translation>None: a clean signal</translation>
    </message>
    <message>
        <source>Buona</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Valori a scelta</source>
        <translation>Your own values</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>senza rumore</source>
        <translation>no noise</translation>
    </message>
    <message>
        <source>senza evanescenza</source>
        <translation>no QSB</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>senza interferenza</source>
        <translation>no QRM</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source> car/min</source>
        <translation> cpm</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>senza, come a macchina</source>
        <translation>none, as if machine-sent</translation>
    </message>
    <message>
        <source>Condizioni di banda (&amp;1):</source>
        <translation>Band conditions (&amp;1):</translation>
    </message>
    <message>
        <source>Condizioni di banda</source>
        <translation>Band conditions</translation>
    </message>
    <message>
        <source>Nessuna, buona, media, difficile o valori a scelta: rumore, evanescenza, interferenza e manipolazione a mano</source>
        <translation>None, good, fair, poor or your own values: noise, QSB, QRM and hand keying</translation>
    </message>
    <message>
        <source>Rapporto segnale/rumore:</source>
        <translation>Signal-to-noise ratio:</translation>
    </message>
    <message>
        <source>Rapporto segnale rumore</source>
        <translation>Signal-to-noise ratio</translation>
    </message>
    <message>
        <source>Il tono contro il rumore in 500 hertz attorno a esso, in decibel; il valore più basso toglie il rumore</source>
        <translation>The tone against the noise in 500 hertz around it, in decibels; the lowest value turns the noise off</translation>
    </message>
    <message>
        <source>Manipolazione a mano:</source>
        <translation>Hand keying:</translation>
    </message>
    <message>
        <source>Manipolazione a mano</source>
        <translation>Hand keying</translation>
    </message>
    <message>
        <source>Quanto varia ogni elemento e ogni spazio, in per cento; zero è la manipolazione a macchina</source>
        <translation>How much each element and each space varies, in percent; zero is machine keying</translation>
    </message>
    <message>
        <source>Evanescenza:</source>
        <translation>QSB:</translation>
    </message>
    <message>
        <source>Profondità dell&apos;evanescenza</source>
        <translation>QSB depth</translation>
    </message>
    <message>
        <source>Di quanti decibel cala il segnale; zero toglie l&apos;evanescenza</source>
        <translation>How many decibels the signal fades; zero turns QSB off</translation>
    </message>
    <message>
        <source>Periodo dell&apos;evanescenza:</source>
        <translation>QSB period:</translation>
    </message>
    <message>
        <source>Periodo dell&apos;evanescenza</source>
        <translation>QSB period</translation>
    </message>
    <message>
        <source>Secondi di un calo e della risalita, in media</source>
        <translation>Seconds of one fade and its rise, on average</translation>
    </message>
    <message>
        <source>Interferenza:</source>
        <translation>QRM:</translation>
    </message>
    <message>
        <source>Livello dell&apos;interferenza</source>
        <translation>QRM level</translation>
    </message>
    <message>
        <source>Il livello della seconda stazione rispetto al segnale, in decibel; il valore più basso la toglie</source>
        <translation>The second station&apos;s level against the signal, in decibels; the lowest value turns it off</translation>
    </message>
    <message>
        <source>Scarto dell&apos;interferenza:</source>
        <translation>QRM offset:</translation>
    </message>
    <message>
        <source>Scarto dell&apos;interferenza</source>
        <translation>QRM offset</translation>
    </message>
    <message>
        <source>Di quanti hertz la seconda stazione è lontana dal tono</source>
        <translation>How many hertz the second station is away from the tone</translation>
    </message>
    <message>
        <source>Velocità dell&apos;interferenza:</source>
        <translation>QRM speed:</translation>
    </message>
    <message>
        <source>Velocità dell&apos;interferenza</source>
        <translation>QRM speed</translation>
    </message>
    <message>
        <source>Caratteri al minuto della seconda stazione</source>
        <translation>Characters per minute of the second station</translation>
    </message>
    <message>
        <source>Il segnale pulito, come nel programma principale.</source>
        <translation>The clean signal, as in the main program.</translation>
    </message>
    <message>
        <source>Si aggiunge: %1.</source>
        <translation>Added: %1.</translation>
    </message>
</context>
<context>
    <name>tikora::DataFolder</name>
    <message>
        <source>non è indicata (manca la cartella personale)</source>
        <translation>is not set (there is no home folder)</translation>
    </message>
    <message>
        <source>è un collegamento a qualcosa che non esiste</source>
        <translation>is a link to something that does not exist</translation>
    </message>
    <message>
        <source>è un file, non una cartella</source>
        <translation>is a file, not a folder</translation>
    </message>
    <message>
        <source>non esiste e non può essere creata</source>
        <translation>does not exist and cannot be created</translation>
    </message>
    <message>
        <source>non permette di scrivere</source>
        <translation>cannot be written to</translation>
    </message>
</context>
<context>
    <name>tikora::ExercisePage</name>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gruppi a&amp;dattivi: più spesso i caratteri sbagliati</source>
        <translation>&amp;Adaptive groups: the characters you miss come more often</translation>
    </message>
    <message>
        <source>Estrae più spesso i caratteri con più errori recenti, al massimo tre volte tanto</source>
        <translation>Draws the characters with the most recent errors more often, at most three times as often</translation>
    </message>
    <message>
        <source>Copia a mente, senza scrivere (&amp;W)</source>
        <translation>Head copy, &amp;without writing</translation>
    </message>
    <message>
        <source>Nasconde la casella della copia: si ascolta soltanto, e Verifica mostra poi il testo trasmesso</source>
        <translation>Hides the copy box: you only listen, and Check then shows the text that was sent</translation>
    </message>
    <message>
        <source>&amp;Inizia</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Genera un nuovo esercizio e lo suona subito</source>
        <translation>Makes a new exercise and plays it at once</translation>
    </message>
    <message>
        <source>Premi Inizia per un nuovo esercizio.</source>
        <translation>Press Start for a new exercise.</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Scrivi qui i gruppi che senti, durante o dopo l&apos;ascolto</source>
        <translation>Write the groups you hear here, while or after listening</translation>
    </message>
    <message>
        <source>&amp;Copia:</source>
        <translation>C&amp;opy:</translation>
    </message>
    <message>
        <source>&amp;Verifica</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Confronta la copia con i gruppi inviati e salva il risultato</source>
        <translation>Compares your copy with the groups sent and saves the result</translation>
    </message>
    <message>
        <source>Risultato</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Gruppi inviati e copiati</source>
        <translation>Groups sent and copied</translation>
    </message>
    <message>
        <source>Copia a mente: il testo trasmesso era questo.</source>
        <translation>Head copy: this was the text sent.</translation>
    </message>
    <message>
        <source>Elimina dalla cronologia (&amp;7)</source>
        <translation>Remove from the history (&amp;7)</translation>
    </message>
    <message>
        <source>Toglie dalla cronologia l&apos;esercizio appena verificato, dopo una conferma</source>
        <translation>Removes the exercise just checked from the history, after a confirmation</translation>
    </message>
</context>
<context>
    <name>tikora::ExerciseTable</name>
    <message>
        <source>%1 (effettiva %2)</source>
        <translation>%1 (effective %2)</translation>
    </message>
    <message>
        <source>Esercizio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Data (UTC)</source>
        <translation>Date (UTC)</translation>
    </message>
    <message>
        <source>Caratteri</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Velocità (car/min)</source>
        <translation>Speed (char/min)</translation>
    </message>
    <message>
        <source>Errori %</source>
        <translation>Errors %</translation>
    </message>
    <message>
        <source>Lezione Koch %1</source>
        <translation>Koch lesson %1</translation>
    </message>
    <message>
        <source>Tutte le lettere e cifre</source>
        <translation>All letters and digits</translation>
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
    <name>tikora::JournalMessages</name>
    <message>
        <source>1 risultato</source>
        <translation>1 result</translation>
    </message>
    <message>
        <source>%1 risultati</source>
        <translation>%1 results</translation>
    </message>
    <message>
        <source>Il file della storia %1 è in uso da un altro programma.</source>
        <translation>The history file %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Il file della storia %1 è danneggiato e non può ricevere risultati: spostalo altrove (o rimetti una copia di riserva) e riavvia il programma.</source>
        <translation>The history file %1 is damaged and cannot take results: move it elsewhere (or put back a backup copy) and restart the program.</translation>
    </message>
    <message>
        <source>Il file della storia %1 è di una versione più recente di Tikora Allenamento, che questa non può scrivere: usa la versione più recente, o sposta il file altrove e riavvia il programma.</source>
        <translation>The history file %1 is from a newer version of Tikora Practice, which this one cannot write: use the newer version, or move the file elsewhere and restart the program.</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file della storia %1: controlla lo spazio sul disco e i permessi del file.</source>
        <translation>Cannot write the history file %1: check the disk space and the file&apos;s permissions.</translation>
    </message>
    <message>
        <source>La storia non può essere salvata: la cartella dei dati %1 %2. I risultati restano solo in questa finestra; per conservarli esportali con File → Esporta la cronologia in CSV.</source>
        <translation>The history cannot be saved: the data folder %1 %2. The results stay in this window only; to keep them, export them with File → Export the history as CSV.</translation>
    </message>
    <message>
        <source>di Tikora Allenamento</source>
        <translation>of Tikora Practice</translation>
    </message>
    <message>
        <source> Il risultato resta qui: sarà salvato alla prossima verifica o alla chiusura, e se la storia è ancora occupata conservato in %1 fino al prossimo avvio.</source>
        <translation> The result stays here: it will be saved at the next check or when you close, and if the history is still busy, kept in %1 until the next start.</translation>
    </message>
    <message>
        <source> Il risultato resta qui; alla chiusura sarà conservato in %1 e aggiunto alla storia al primo avvio in cui potrà essere scritta.</source>
        <translation> The result stays here; when you close it will be kept in %1 and added to the history at the first start when the history can be written.</translation>
    </message>
    <message>
        <source> I progressi mostrano solo gli esercizi di questa sessione.</source>
        <translation> Progress shows only this session&apos;s exercises.</translation>
    </message>
    <message>
        <source>Aggiunti alla storia %1 rimasti in attesa in %2.</source>
        <translation>Added to the history: %1 left waiting in %2.</translation>
    </message>
    <message>
        <source>Il file dei risultati in attesa %1 non può essere letto: è lasciato com&apos;è, e i suoi risultati non sono nella storia.</source>
        <translation>The file of waiting results %1 cannot be read: it is left as it is, and its results are not in the history.</translation>
    </message>
    <message>
        <source>%1 non ancora nella storia: conservati in %2, saranno aggiunti al prossimo avvio.</source>
        <translation>%1 not yet in the history: kept in %2, to be added at the next start.</translation>
    </message>
    <message>
        <source>Impossibile conservare %1 in %2: se chiudi senza esportare la cronologia in CSV, andrà perso ciò che non è nella storia.</source>
        <translation>Cannot keep %1 in %2: if you close without exporting the history as CSV, what is not in the history will be lost.</translation>
    </message>
    <message>
        <source>Il file dei risultati in attesa %1 non è stato aggiunto alla storia: alla riga %2 %3. Il file è lasciato com&apos;è: correggi o togli quella riga e riavvia il programma.</source>
        <translation>The pending-results file %1 was not added to the history: on line %2 %3. The file is left as it is: correct or remove that line and restart the program.</translation>
    </message>
    <message>
        <source> L&apos;esercizio resta nella storia.</source>
        <translation> The exercise stays in the history.</translation>
    </message>
</context>
<context>
    <name>tikora::KeyCheckDialog</name>
    <message>
        <source>Verifica da file</source>
        <translation>Check from a file</translation>
    </message>
    <message>
        <source>Chiave: %1
%2</source>
        <translation>Answer key: %1
%2</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Scrivi o incolla qui la copia fatta ascoltando l&apos;esercizio</source>
        <translation>Type or paste here the copy you made listening to the exercise</translation>
    </message>
    <message>
        <source>&amp;Copia:</source>
        <translation>C&amp;opy:</translation>
    </message>
    <message>
        <source>&amp;Verifica</source>
        <translation>&amp;Check</translation>
    </message>
</context>
<context>
    <name>tikora::KeyFile</name>
    <message>
        <source>Il file «%1» non si può leggere: %2</source>
        <translation>The file &apos;%1&apos; cannot be read: %2</translation>
    </message>
    <message>
        <source>Il file «%1» è troppo grande per la chiave di un esercizio.</source>
        <translation>The file &apos;%1&apos; is too large for an exercise&apos;s answer key.</translation>
    </message>
    <message>
        <source>Il file «%1» non è una chiave valida. %2.</source>
        <translation>The file &apos;%1&apos; is not a valid answer key. %2.</translation>
    </message>
    <message>
        <source>Il file «%1» non contiene gruppi inviati.</source>
        <translation>The file &apos;%1&apos; holds no sent groups.</translation>
    </message>
    <message>
        <source>Il file non dice con quali impostazioni è stato fatto l&apos;esercizio: si salvano quelle della finestra.</source>
        <translation>The file does not say which settings the exercise was made with: the window&apos;s are saved.</translation>
    </message>
    <message>
        <source>Esercizio del %1</source>
        <translation>Exercise of %1</translation>
    </message>
</context>
<context>
    <name>tikora::KeyPad</name>
    <message>
        <source>%1 sinistro</source>
        <translation>Left %1</translation>
    </message>
    <message>
        <source>%1 destro</source>
        <translation>Right %1</translation>
    </message>
</context>
<context>
    <name>tikora::ListeningDialog</name>
    <message>
        <source>Esporta per l&apos;ascolto</source>
        <translation>Export for listening</translation>
    </message>
    <message>
        <source>Quanti esercizi scrivere, ognuno con le impostazioni attuali e la sua chiave</source>
        <translation>How many exercises to write, each with the current settings and its answer key</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Dopo ogni gruppo</source>
        <translation>After every group</translation>
    </message>
    <message>
        <source>Alla fine</source>
        <translation>At the end</translation>
    </message>
    <message>
        <source>Una voce dice i caratteri dei gruppi, dopo ogni gruppo o tutti alla fine</source>
        <translation>A voice says the groups&apos; characters, after every group or all at the end</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>English</translation>
    </message>
    <message>
        <source>&amp;Quanti esercizi:</source>
        <translation>&amp;How many exercises:</translation>
    </message>
    <message>
        <source>&amp;Cartella:</source>
        <translation>F&amp;older:</translation>
    </message>
    <message>
        <source>&amp;Formato:</source>
        <translation>Fo&amp;rmat:</translation>
    </message>
    <message>
        <source>&amp;Risposte parlate:</source>
        <translation>&amp;Spoken answers:</translation>
    </message>
    <message>
        <source>&amp;Voce:</source>
        <translation>&amp;Voice:</translation>
    </message>
    <message>
        <source>&amp;Esporta</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Cartella degli esercizi</source>
        <translation>Folder of the exercises</translation>
    </message>
    <message>
        <source>&amp;Sfoglia…</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>La cartella «%1» non si può creare.</source>
        <translation>The folder &apos;%1&apos; cannot be made.</translation>
    </message>
    <message>
        <source>Crea la car&amp;tella</source>
        <translation>&amp;Make the folder</translation>
    </message>
</context>
<context>
    <name>tikora::ListeningExport</name>
    <message>
        <source>Esportazione degli esercizi per l&apos;ascolto…</source>
        <translation>Exporting the exercises for listening…</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esporta per l&apos;ascolto</source>
        <translation>Export for listening</translation>
    </message>
    <message>
        <source>Esportazione annullata: nessun file è rimasto nella cartella.</source>
        <translation>Export cancelled: no file was left in the folder.</translation>
    </message>
    <message>
        <source>La cartella «%1» non c&apos;è: scegline un&apos;altra.</source>
        <translation>The folder &apos;%1&apos; does not exist: choose another one.</translation>
    </message>
    <message>
        <source>Un esercizio esportato in %1, con la sua chiave.</source>
        <translation>One exercise exported to %1, with its answer key.</translation>
    </message>
    <message>
        <source>%1 esercizi esportati in %2, ognuno con la sua chiave.</source>
        <translation>%1 exercises exported to %2, each with its answer key.</translation>
    </message>
    <message>
        <source>Nessun file dell&apos;esportazione è rimasto.</source>
        <translation>No file of the export was left.</translation>
    </message>
    <message>
        <source>Il disco della cartella «%1» è pieno.</source>
        <translation>The disk of the folder &apos;%1&apos; is full.</translation>
    </message>
    <message>
        <source>Nella cartella «%1» non si può scrivere.</source>
        <translation>The folder &apos;%1&apos; cannot be written to.</translation>
    </message>
    <message>
        <source>Errore n. %1 nella scrittura nella cartella «%2».</source>
        <translation>Error no. %1 writing in the folder &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>La voce «%1» di espeak-ng non è disponibile.</source>
        <translation>The espeak-ng voice &apos;%1&apos; is not available.</translation>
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
    <name>tikora::PracticeWindow</name>
    <message>
        <source>Tikora Allenamento</source>
        <translation>Tikora Practice</translation>
    </message>
    <message>
        <source>Pagine</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>L&apos;esercizio, i progressi e la trasmissione</source>
        <translation>The exercise, the progress and the sending</translation>
    </message>
    <message>
        <source>Eserci&amp;zio</source>
        <translation>&amp;Exercise</translation>
    </message>
    <message>
        <source>Pr&amp;ogressi</source>
        <translation>&amp;Progress</translation>
    </message>
    <message>
        <source>Tras&amp;missione</source>
        <translation>&amp;Sending</translation>
    </message>
    <message>
        <source>Riconoscimento (&amp;J)</source>
        <translation>Recognition (&amp;J)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Esporta la cronologia in CSV…</source>
        <translation>&amp;Export the history as CSV…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Es&amp;ci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Nuovo esercizio</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>La copia non è ancora stata verificata. Iniziare un nuovo esercizio e cancellarla?</source>
        <translation>Your copy has not been checked yet. Start a new exercise and clear it?</translation>
    </message>
    <message>
        <source>Esercizio pronto: ascolta e scrivi la copia.</source>
        <translation>Exercise ready: listen and write your copy.</translation>
    </message>
    <message>
        <source>Esercizio pronto, ma non si sente: nessuna uscita audio disponibile. Partirà appena ce ne sarà una.</source>
        <translation>Exercise ready, but it cannot be heard: no sound output available. It will start as soon as there is one.</translation>
    </message>
    <message>
        <source>Scrivi ogni carattere appena finisce.</source>
        <translation>Type each character as soon as it ends.</translation>
    </message>
    <message>
        <source>Troppo pochi caratteri sbagliati di recente: si usano quelli della lezione.</source>
        <translation>Too few characters missed lately: the lesson&apos;s characters are used.</translation>
    </message>
    <message>
        <source>Testo mostrato. Premi Inizia per il prossimo.</source>
        <translation>Text shown. Press Start for the next one.</translation>
    </message>
    <message>
        <source>La copia è troppo lunga per un esercizio (più di %1 KiB): togli ciò che non hai copiato da questo esercizio.</source>
        <translation>The copy is too long for an exercise (more than %1 KiB): remove what you did not copy from this exercise.</translation>
    </message>
    <message>
        <source>Esercizio verificato. Premi Inizia per il prossimo.</source>
        <translation>Exercise checked. Press Start for the next one.</translation>
    </message>
    <message>
        <source>Esercizio verificato. </source>
        <translation>Exercise checked. </translation>
    </message>
    <message>
        <source>Esporta la cronologia</source>
        <translation>Export the history</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cronologia esportata in %1.</source>
        <translation>History exported to %1.</translation>
    </message>
    <message>
        <source>Risultati non salvati</source>
        <translation>Results not saved</translation>
    </message>
    <message>
        <source>&amp;Esporta in CSV…</source>
        <translation>&amp;Export as CSV…</translation>
    </message>
    <message>
        <source>&amp;Chiudi senza salvarli</source>
        <translation>&amp;Close without saving them</translation>
    </message>
    <message>
        <source>Esporta per l&apos;&amp;ascolto…</source>
        <translation>Export for &amp;listening…</translation>
    </message>
    <message>
        <source>Verifica da &amp;file…</source>
        <translation>Check from a &amp;file…</translation>
    </message>
    <message>
        <source>Esporta per l&apos;ascolto</source>
        <translation>Export for listening</translation>
    </message>
    <message>
        <source>Verifica da file</source>
        <translation>Check from a file</translation>
    </message>
    <message>
        <source>Chiavi degli esercizi (*.chiave.txt);;Testi (*.txt);;Tutti i file (*)</source>
        <translation>Answer keys (*.chiave.txt);;Texts (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>La copia è troppo lunga per un esercizio (più di %1 KiB): non verificata.</source>
        <translation>The copy is too long for an exercise (more than %1 KiB): not checked.</translation>
    </message>
    <message>
        <source>Copia verificata con la chiave %1 e salvata nella cronologia.</source>
        <translation>Copy checked against the answer key %1 and saved in the history.</translation>
    </message>
    <message>
        <source>«%1» non ha un codice Morse: scegli lettere, cifre, punteggiatura o segni scritti come &lt;AR&gt;, &lt;SK&gt;, &lt;BT&gt;, &lt;KN&gt;, &lt;BK&gt;, &lt;SN&gt;, &lt;CT&gt;.</source>
        <translation>&apos;%1&apos; has no Morse code: choose letters, digits, punctuation or prosigns written as &lt;AR&gt;, &lt;SK&gt;, &lt;BT&gt;, &lt;KN&gt;, &lt;BK&gt;, &lt;SN&gt;, &lt;CT&gt;.</translation>
    </message>
    <message>
        <source>Scegli almeno due caratteri diversi.</source>
        <translation>Choose at least two different characters.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Sto aggiungendo alla storia i risultati rimasti in attesa…</source>
        <translation>Adding the pending results to the history…</translation>
    </message>
    <message>
        <source>Copia verificata con la chiave %1 ma non salvata: nella chiave %2.</source>
        <translation>Copy checked against the key %1 but not saved: in the key %2.</translation>
    </message>
    <message>
        <source>La cronologia ha già una copia verificata con questa chiave: l&apos;esercizio %1, del %2 UTC. Salvare anche questo risultato?</source>
        <translation>The history already has a copy checked against this key: exercise %1, of %2 UTC. Save this result as well?</translation>
    </message>
    <message>
        <source>Copia verificata con la chiave %1 e non salvata: la cronologia ha già un risultato di questa chiave.</source>
        <translation>Copy checked against the key %1 and not saved: the history already has a result of this key.</translation>
    </message>
    <message>
        <source>Elimina dalla cronologia</source>
        <translation>Remove from the history</translation>
    </message>
    <message>
        <source>Eliminare dalla cronologia l&apos;esercizio %1, del %2 UTC? I progressi, i caratteri più deboli e la lezione proposta saranno calcolati senza di esso.</source>
        <translation>Remove exercise %1, of %2 UTC, from the history? The progress, the weakest characters and the proposed lesson will be worked out without it.</translation>
    </message>
    <message>
        <source>Lezione %1 scelta: premi Inizia per il primo esercizio.</source>
        <translation>Lesson %1 chosen: press Start for its first exercise.</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>La copia non è ancora stata verificata. Chiudere la finestra e cancellarla?</source>
        <translation>Your copy has not been checked yet. Close the window and clear it?</translation>
    </message>
    <message>
        <source>L&apos;ultima volta il programma è stato chiuso prima della verifica: l&apos;esercizio e la copia sono di nuovo qui.</source>
        <translation>Last time the program was ended before the check: the exercise and the copy are back here.</translation>
    </message>
    <message>
        <source>Esercizio %1 eliminato dalla cronologia.</source>
        <translation>Exercise %1 removed from the history.</translation>
    </message>
</context>
<context>
    <name>tikora::ProgressChart</name>
    <message>
        <source>Progressi</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Errori (%)</source>
        <translation>Errors (%)</translation>
    </message>
    <message>
        <source>Velocità effettiva (car/min)</source>
        <translation>Effective speed (cpm)</translation>
    </message>
    <message>
        <source>Esercizio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Errori %</source>
        <translation>Errors %</translation>
    </message>
    <message>
        <source>car/min</source>
        <translation>cpm</translation>
    </message>
    <message>
        <source>Esercizio (media ogni %1)</source>
        <translation>Exercise (average of every %1)</translation>
    </message>
</context>
<context>
    <name>tikora::ProgressPage</name>
    <message>
        <source>Data (UTC)</source>
        <translation>Date (UTC)</translation>
    </message>
    <message>
        <source>Esatti %</source>
        <translation>Right %</translation>
    </message>
    <message>
        <source>Parole/min</source>
        <translation>Words/min</translation>
    </message>
    <message>
        <source>Linea : punto</source>
        <translation>Dash : dot</translation>
    </message>
    <message>
        <source>Spazi (ideale 1 : 3 : 7)</source>
        <translation>Spaces (ideal 1 : 3 : 7)</translation>
    </message>
    <message>
        <source>Variazione %</source>
        <translation>Variation %</translation>
    </message>
    <message>
        <source>Grafico dei progressi</source>
        <translation>Progress chart</translation>
    </message>
    <message>
        <source>Percentuale di errori e velocità effettiva di ogni esercizio verificato; le stesse cifre sono nella tabella che segue</source>
        <translation>Error rate and effective speed of every checked exercise; the same figures are in the table that follows</translation>
    </message>
    <message>
        <source>Esercizi</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Errori %</source>
        <translation>Errors %</translation>
    </message>
    <message>
        <source>Velocità effettiva (car/min)</source>
        <translation>Effective speed (cpm)</translation>
    </message>
    <message>
        <source>Cifre del grafico</source>
        <translation>Chart numbers</translation>
    </message>
    <message>
        <source>Gli errori e la velocità effettiva di ogni punto del grafico, dal più vecchio</source>
        <translation>The errors and the effective speed of every point of the chart, oldest first</translation>
    </message>
    <message>
        <source>&amp;Numeri del grafico:</source>
        <translation>Chart num&amp;bers:</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Errori recenti</source>
        <translation>Recent errors</translation>
    </message>
    <message>
        <source>Su inviati</source>
        <translation>Of sent</translation>
    </message>
    <message>
        <source>Caratteri più deboli</source>
        <translation>Most missed characters</translation>
    </message>
    <message>
        <source>I caratteri con più errori negli ultimi esercizi</source>
        <translation>The characters with the most errors in the last exercises</translation>
    </message>
    <message>
        <source>Caratteri più de&amp;boli:</source>
        <translation>&amp;Most missed characters:</translation>
    </message>
    <message>
        <source>Ultime trasmissioni</source>
        <translation>Last sendings</translation>
    </message>
    <message>
        <source>Per ogni trasmissione, dalla più recente: caratteri esatti, velocità, rapporto fra linea e punto, spazi fra elementi, caratteri e parole in punti, variazione media</source>
        <translation>For each sending, newest first: characters right, speed, dash to dot ratio, spaces between elements, characters and words in dots, average variation</translation>
    </message>
    <message>
        <source>Ultime trasmissioni:</source>
        <translation>Last sendings:</translation>
    </message>
    <message>
        <source>%1 su %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Le ultime due prove della lezione %1 hanno al massimo il 10 per cento di errori: puoi passare alla lezione %2.</source>
        <translation>Your last two runs of lesson %1 have at most 10 percent errors: you can go on to lesson %2.</translation>
    </message>
    <message>
        <source>&amp;Passa alla lezione %1</source>
        <translation>Go to the ne&amp;xt lesson, %1</translation>
    </message>
    <message>
        <source>Condizioni</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Errori per condizioni di banda</source>
        <translation>Errors by band conditions</translation>
    </message>
    <message>
        <source>La percentuale di errori di tutti gli esercizi, per scelta delle condizioni, per rapporto segnale/rumore e senza o con evanescenza, interferenza e manipolazione a mano</source>
        <translation>The error rate of all exercises, by the conditions chosen, by signal-to-noise ratio, and without or with QSB, QRM and hand keying</translation>
    </message>
    <message>
        <source>Errori per condizioni di banda (&amp;2):</source>
        <translation>Errors by band conditions (&amp;2):</translation>
    </message>
    <message>
        <source>nessun esercizio</source>
        <translation>no exercises</translation>
    </message>
    <message>
        <source>Condizioni: nessuna</source>
        <translation>Conditions: none</translation>
    </message>
    <message>
        <source>Condizioni: buona</source>
        <translation>Conditions: good</translation>
    </message>
    <message>
        <source>Condizioni: media</source>
        <translation>Conditions: fair</translation>
    </message>
    <message>
        <source>Condizioni: difficile</source>
        <translation>Conditions: poor</translation>
    </message>
    <message>
        <source>Condizioni: valori a scelta</source>
        <translation>Conditions: your own values</translation>
    </message>
    <message>
        <source>Senza rumore</source>
        <translation>No noise</translation>
    </message>
    <message>
        <source>Rumore, S/N da +10 dB in su</source>
        <translation>Noise, S/N +10 dB and up</translation>
    </message>
    <message>
        <source>Rumore, S/N da +3 a meno di +10 dB</source>
        <translation>Noise, S/N +3 to under +10 dB</translation>
    </message>
    <message>
        <source>Rumore, S/N sotto +3 dB</source>
        <translation>Noise, S/N under +3 dB</translation>
    </message>
    <message>
        <source>Senza evanescenza</source>
        <translation>No QSB</translation>
    </message>
    <message>
        <source>Con evanescenza</source>
        <translation>With QSB</translation>
    </message>
    <message>
        <source>Senza interferenza</source>
        <translation>No QRM</translation>
    </message>
    <message>
        <source>Con interferenza</source>
        <translation>With QRM</translation>
    </message>
    <message>
        <source>Manipolazione a macchina</source>
        <translation>Machine keying</translation>
    </message>
    <message>
        <source>Manipolazione a mano</source>
        <translation>Hand keying</translation>
    </message>
    <message>
        <source>Esercizi verificati</source>
        <translation>Checked exercises</translation>
    </message>
    <message>
        <source>Ogni esercizio della cronologia, dal più recente; Canc o Elimina lo toglie</source>
        <translation>Every exercise of the history, newest first; Delete or Remove takes it away</translation>
    </message>
    <message>
        <source>Esercizi verificati (&amp;8):</source>
        <translation>Checked exercises (&amp;8):</translation>
    </message>
    <message>
        <source>Elimina l&apos;esercizio scelto (&amp;9)</source>
        <translation>Remove the chosen exercise (&amp;9)</translation>
    </message>
    <message>
        <source>Toglie dalla cronologia l&apos;esercizio scelto nella tabella, dopo una conferma</source>
        <translation>Removes the exercise chosen in the table from the history, after a confirmation</translation>
    </message>
    <message>
        <source>Elimina l&apos;esercizio</source>
        <translation>Remove the exercise</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage: &quot;12,5 %&quot; in Italian, &quot;12.5%&quot; in English.</extracomment>
        <translation>%1%</translation>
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
    <name>tikora::PulseSidetone</name>
    <message>
        <source>Tono del tasto</source>
        <translation>Sidetone</translation>
    </message>
</context>
<context>
    <name>tikora::RecognitionPage</name>
    <message>
        <source>Caratteri della lezione</source>
        <translation>The lesson&apos;s characters</translation>
    </message>
    <message>
        <source>Caratteri più deboli (errori recenti)</source>
        <translation>Most missed characters (recent errors)</translation>
    </message>
    <message>
        <source>Caratteri del riconoscimento</source>
        <translation>Recognition characters</translation>
    </message>
    <message>
        <source>Da dove prendere i caratteri: la lezione della pagina Esercizio o i più sbagliati</source>
        <translation>Where the characters come from: the lesson of the Exercise page or the most missed ones</translation>
    </message>
    <message>
        <source>Via (&amp;X)</source>
        <translation>Beg&amp;in</translation>
    </message>
    <message>
        <source>Inizia una serie di 20 caratteri, uno alla volta</source>
        <translation>Starts a series of 20 characters, one at a time</translation>
    </message>
    <message>
        <source>Premi Via, poi scrivi qui ogni carattere appena lo senti.</source>
        <translation>Press Begin, then type each character here as soon as you hear it.</translation>
    </message>
    <message>
        <source>Risposta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Scrivi qui il carattere che senti, subito</source>
        <translation>Type the character you hear here, at once</translation>
    </message>
    <message>
        <source>Nessun carattere lento o sbagliato.</source>
        <translation>No character slow or wrong.</translation>
    </message>
    <message>
        <source>Serie finita. Premi Via per un&apos;altra.</source>
        <translation>Series over. Press Begin for another.</translation>
    </message>
    <message>
        <source>%1 di %2: quale carattere? %3</source>
        <translation>%1 of %2: which character? %3</translation>
    </message>
    <message>
        <source>segno %1</source>
        <translation>prosign %1</translation>
    </message>
    <message>
        <source>%1 giusti su %2, in media %3 ms dopo la fine del carattere.</source>
        <translation>%1 right of %2, on average %3 ms after the character ended.</translation>
    </message>
    <message>
        <source>%1 scritto come %2</source>
        <translation>%1 typed as %2</translation>
    </message>
    <message>
        <source>Sbagliati: %1.</source>
        <translation>Wrong: %1.</translation>
    </message>
    <message>
        <source>Lenti: %1.</source>
        <translation>Slow: %1.</translation>
    </message>
</context>
<context>
    <name>tikora::ResultBox</name>
    <message>
        <source>Ogni errore ha un segno sotto: asterisco sostituito, meno mancante, più in più</source>
        <translation>Every error has a mark under it: asterisk wrong, minus missing, plus extra</translation>
    </message>
</context>
<context>
    <name>tikora::ResultText</name>
    <message>
        <source>1 volta</source>
        <translation>once</translation>
    </message>
    <message>
        <source>%1 volte</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>%1 in più %2</source>
        <translation>%1 extra %2</translation>
    </message>
    <message>
        <source>%1 mancante %2</source>
        <translation>%1 missing %2</translation>
    </message>
    <message>
        <source>%1 copiata come %2 %3</source>
        <translation>%1 copied as %2 %3</translation>
    </message>
    <message>
        <source>nessun errore</source>
        <translation>no errors</translation>
    </message>
    <message>
        <source>Segni: * sostituito, - mancante, + in più, _ nessun carattere.</source>
        <translation>Marks: * wrong, - missing, + extra, _ no character.</translation>
    </message>
    <message>
        <source>%1 su 1 carattere giusto</source>
        <translation>%1 of 1 character right</translation>
    </message>
    <message>
        <source>%1 su %2 caratteri giusti</source>
        <translation>%1 of %2 characters right</translation>
    </message>
</context>
<context>
    <name>tikora::SendingPage</name>
    <message>
        <source>Premi sulla tastiera il tasto dei punti (Esc annulla).</source>
        <translation>Press the key for the dots on the keyboard (Esc cancels).</translation>
    </message>
    <message>
        <source>Premi il tasto delle linee.</source>
        <translation>Press the key for the dashes.</translation>
    </message>
    <message>
        <source>Tasti dei paletti…</source>
        <translation>Paddle keys…</translation>
    </message>
    <message>
        <source>Sceglie i due tasti della tastiera dei paletti: si premono uno dopo l&apos;altro</source>
        <translation>Chooses the paddles&apos; two keyboard keys: press them one after the other</translation>
    </message>
    <message>
        <source>%1 o pulsante sinistro punti, %2 o pulsante destro linee</source>
        <translation>%1 or the left button dots, %2 or the right button dashes</translation>
    </message>
    <message>
        <source>Paletti giambici, modo A (%1 punto, %2 linea)</source>
        <translation>Iambic paddles, mode A (%1 dot, %2 dash)</translation>
    </message>
    <message>
        <source>Paletti giambici, modo B (%1 punto, %2 linea)</source>
        <translation>Iambic paddles, mode B (%1 dot, %2 dash)</translation>
    </message>
    <message>
        <source>Paletti: %1 i punti, %2 le linee.</source>
        <translation>Paddles: %1 the dots, %2 the dashes.</translation>
    </message>
    <message>
        <source>Tasto MIDI: %1.</source>
        <translation>MIDI key: %1.</translation>
    </message>
    <message>
        <source>Nessun tasto MIDI: si trasmette con la tastiera o il mouse.</source>
        <translation>No MIDI key: you send with the keyboard or the mouse.</translation>
    </message>
    <message>
        <source>Velocità: %1 caratteri al minuto (%2 parole al minuto)</source>
        <translation>Speed: %1 characters per minute (%2 words per minute)</translation>
    </message>
    <message>
        <source>Linea e punto: %1 a 1 (ideale 3 a 1)</source>
        <translation>Dash to dot: %1 to 1 (ideal 3 to 1)</translation>
    </message>
    <message>
        <source>Spazi fra elementi, caratteri e parole: %1 : %2 : %3 (ideale 1 : 3 : 7)</source>
        <translation>Spaces between elements, characters and words: %1 : %2 : %3 (ideal 1 : 3 : 7)</translation>
    </message>
    <message>
        <source>Variazione: punti %1, linee %2, spazi fra elementi %3, fra caratteri %4</source>
        <translation>Variation: dots %1, dashes %2, spaces between elements %3, between characters %4</translation>
    </message>
    <message>
        <source>Nuovo testo</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>Nuovi gruppi da trasmettere, dai caratteri della lezione</source>
        <translation>New groups to send, from the lesson&apos;s characters</translation>
    </message>
    <message>
        <source>Testo da trasmettere:</source>
        <translation>Text to send:</translation>
    </message>
    <message>
        <source>Tasto verticale: Spazio</source>
        <translation>Straight key: Space</translation>
    </message>
    <message>
        <source>Tasto verticale: Ctrl sinistro</source>
        <translation>Straight key: Left Ctrl</translation>
    </message>
    <message>
        <source>Tasto verticale: Ctrl destro</source>
        <translation>Straight key: Right Ctrl</translation>
    </message>
    <message>
        <source>Paletti giambici, modo A (Ctrl sinistro punto, destro linea)</source>
        <translation>Iambic paddles, mode A (Left Ctrl dot, Right dash)</translation>
    </message>
    <message>
        <source>Paletti giambici, modo B (Ctrl sinistro punto, destro linea)</source>
        <translation>Iambic paddles, mode B (Left Ctrl dot, Right dash)</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Key used</translation>
    </message>
    <message>
        <source>Con che cosa si trasmette: un tasto verticale o i paletti</source>
        <translation>What you send with: a straight key or paddles</translation>
    </message>
    <message>
        <source>Velocità del keyer</source>
        <translation>Keyer speed</translation>
    </message>
    <message>
        <source>Caratteri al minuto dei punti e delle linee dei paletti</source>
        <translation>Characters per minute of the paddles&apos; dots and dashes</translation>
    </message>
    <message>
        <source>Str&amp;umento:</source>
        <translation>Key &amp;used:</translation>
    </message>
    <message>
        <source>Velocità del ke&amp;yer:</source>
        <translation>Ke&amp;yer speed:</translation>
    </message>
    <message>
        <source>Tasto, premi &amp;qui:</source>
        <translation>Key, press here (&amp;Z):</translation>
    </message>
    <message>
        <source>Decodificato:</source>
        <translation>Decoded:</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Termina la trasmissione e mostra il punteggio (anche Invio sul tasto)</source>
        <translation>Ends the sending and shows the score (also Enter on the key)</translation>
    </message>
    <message>
        <source>Tieni premuto Spazio o il pulsante del mouse per il tono</source>
        <translation>Hold down Space or the mouse button for the tone</translation>
    </message>
    <message>
        <source>Tieni premuto Ctrl sinistro o il pulsante del mouse per il tono</source>
        <translation>Hold down Left Ctrl or the mouse button for the tone</translation>
    </message>
    <message>
        <source>Tieni premuto Ctrl destro o il pulsante del mouse per il tono</source>
        <translation>Hold down Right Ctrl or the mouse button for the tone</translation>
    </message>
    <message>
        <source>Tasto</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Punteggio</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Gruppi da trasmettere e decodificati</source>
        <translation>Groups to send and decoded</translation>
    </message>
    <message>
        <source>Tono del tasto non disponibile</source>
        <translation>Sidetone not available</translation>
    </message>
    <message>
        <source>Tasto MIDI scollegato: si trasmette con la tastiera o il mouse.</source>
        <translation>MIDI key unplugged: you send with the keyboard or the mouse.</translation>
    </message>
    <message>
        <source>Volume del tono</source>
        <translation>Sidetone volume</translation>
    </message>
    <message>
        <source>Il volume del tono del tasto, in percento di quello degli esercizi</source>
        <translation>The volume of the key&apos;s tone, in percent of the exercises&apos; tone</translation>
    </message>
    <message>
        <source>Volume del tono:</source>
        <translation>Sidetone volume:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>tikora::SettingsRow</name>
    <message>
        <source>Tutte le lettere e cifre</source>
        <translation>All letters and digits</translation>
    </message>
    <message>
        <source>Lezione Koch</source>
        <translation>Koch lesson</translation>
    </message>
    <message>
        <source>Caratteri a scelta</source>
        <translation>Characters of your choice</translation>
    </message>
    <message>
        <source>Gruppi casuali</source>
        <translation>Random groups</translation>
    </message>
    <message>
        <source>Parole</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Nominativi</source>
        <translation>Callsigns</translation>
    </message>
    <message>
        <source>Codici Q e abbreviazioni</source>
        <translation>Q-codes and abbreviations</translation>
    </message>
    <message>
        <source>Scambio di un QSO</source>
        <translation>A QSO exchange</translation>
    </message>
    <message>
        <source>C&amp;aratteri:</source>
        <translation>C&amp;haracters:</translation>
    </message>
    <message>
        <source>Caratteri</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Da quali caratteri estrarre i gruppi</source>
        <translation>Which characters the groups are drawn from</translation>
    </message>
    <message>
        <source>Lezione &amp;Koch:</source>
        <translation>&amp;Koch lesson:</translation>
    </message>
    <message>
        <source>C&amp;he cosa ascoltare:</source>
        <translation>What to &amp;listen to:</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Che cosa trasmettere: gruppi casuali, parole, nominativi, codici Q o un QSO</source>
        <translation>What is sent: random groups, words, callsigns, Q-codes or a QSO</translation>
    </message>
    <message>
        <source>Sc&amp;elti:</source>
        <translation>Chose&amp;n:</translation>
    </message>
    <message>
        <source>Caratteri scelti</source>
        <translation>Chosen characters</translation>
    </message>
    <message>
        <source>Veloci&amp;tà:</source>
        <translation>Spee&amp;d:</translation>
    </message>
    <message>
        <source>Velocità dei caratteri</source>
        <translation>Character speed</translation>
    </message>
    <message>
        <source>Caratteri al minuto di ogni carattere</source>
        <translation>Characters per minute of each character</translation>
    </message>
    <message>
        <source>Ve&amp;locità effettiva:</source>
        <translation>Effecti&amp;ve speed:</translation>
    </message>
    <message>
        <source>Velocità effettiva</source>
        <translation>Effective speed</translation>
    </message>
    <message>
        <source>Caratteri al minuto in media, con gli spazi allungati (Farnsworth)</source>
        <translation>Characters per minute on average, with the spaces stretched (Farnsworth)</translation>
    </message>
    <message>
        <source>&amp;Gruppi:</source>
        <translation>&amp;Groups:</translation>
    </message>
    <message>
        <source>Gruppi</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Numero di gruppi di cinque caratteri</source>
        <translation>Number of five-character groups</translation>
    </message>
    <message>
        <source>F&amp;requenza:</source>
        <translation>Fre&amp;quency:</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequenza del tono in hertz</source>
        <translation>Tone frequency in hertz</translation>
    </message>
    <message>
        <source>&amp;Salita e discesa:</source>
        <translation>&amp;Rise and fall:</translation>
    </message>
    <message>
        <source>Salita e discesa</source>
        <translation>Rise and fall</translation>
    </message>
    <message>
        <source>Tempo di salita e di discesa del tono in millisecondi</source>
        <translation>Rise and fall time of the tone in milliseconds</translation>
    </message>
    <message>
        <source>In parole al minuto (PARIS): %1, effettiva %2</source>
        <translation>In words per minute (PARIS): %1, effective %2</translation>
    </message>
    <message>
        <source>Quanti caratteri dell&apos;ordine Koch usare, da 2 a 45: dopo le 36 lettere e cifre vengono . , ? / = e i segni AR SK KN BK</source>
        <translation>How many characters of the Koch order to use, 2 to 45: after the 36 letters and digits come . , ? / = and the prosigns AR SK KN BK</translation>
    </message>
    <message>
        <source>I caratteri da cui estrarre i gruppi: lettere, cifre, punteggiatura e segni scritti come &lt;AR&gt;</source>
        <translation>The characters to draw the groups from: letters, digits, punctuation and prosigns written as &lt;AR&gt;</translation>
    </message>
    <message>
        <source> car/min</source>
        <extracomment>The unit after a speed: characters per minute.</extracomment>
        <translation> cpm</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CodeTableModel</name>
    <message>
        <source>Key/description</source>
        <translation>Taste/Beschreibung</translation>
    </message>
    <message>
        <source>Press code</source>
        <translation>Code beim Drücken</translation>
    </message>
    <message>
        <source>Press and release code</source>
        <translation>Code für Drücken und Loslassen</translation>
    </message>
</context>
<context>
    <name>CommandTableModel</name>
    <message>
        <source>Interpretation</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>idx %1</source>
        <translation>Nr. %1</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Tapperdoon configuration file</source>
        <translation>Tapperdoon-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Open tapperdoon file</source>
        <translation>Tapperdoon-Datei öffnen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: %2. Nothing was changed.</source>
        <translation>Die Datei %1 konnte nicht geladen werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Configuration successfully written: %1</source>
        <translation>Konfiguration erfolgreich gespeichert: %1</translation>
    </message>
    <message>
        <source>Configuration successfully loaded: %1</source>
        <translation>Konfiguration erfolgreich geladen: %1</translation>
    </message>
    <message>
        <source>This file contains %1 command lists- do you want to import them?</source>
        <translation>Diese Datei enthält %1 Befehlslisten – möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>This file contains %1 pin configurations- do you want to import them?</source>
        <translation>Diese Datei enthält %1 Pin-Konfigurationen – möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>This file contains %1 strings- do you want to import them?</source>
        <translation>Diese Datei enthält %1 Zeichenketten – möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>No device at hand? Open the built-in virtual device</source>
        <translation>Kein Gerät zur Hand? Das eingebaute virtuelle Gerät öffnen</translation>
    </message>
    <message>
        <source>Try the program without a device: connects to a simulated Tapperdoon, the same as starting the program with -demo. Nothing is written to a real device.</source>
        <translation>Das Programm ohne Gerät ausprobieren: verbindet sich mit einem simulierten Tapperdoon, wie beim Start mit -demo. Auf ein echtes Gerät wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Search all ports</source>
        <translation>Alle Ports durchsuchen</translation>
    </message>
    <message>
        <source>write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>Flashen</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>looptest</source>
        <translation>Schleifentest</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>Button configuration successfully read</source>
        <translation>Tastenkonfiguration erfolgreich gelesen</translation>
    </message>
    <message>
        <source>Button configuration read error</source>
        <translation>Fehler beim Lesen der Tastenkonfiguration</translation>
    </message>
    <message>
        <source>Button configuration successfully written</source>
        <translation>Tastenkonfiguration erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Button configuration write error</source>
        <translation>Fehler beim Schreiben der Tastenkonfiguration</translation>
    </message>
    <message>
        <source>Error flashing button memory to EEPROM</source>
        <translation>Fehler beim Schreiben des Tastenspeichers ins EEPROM</translation>
    </message>
    <message>
        <source>Error sending factory command</source>
        <translation>Fehler beim Senden des Werkseinstellungsbefehls</translation>
    </message>
    <message>
        <source>Error sending CLI command</source>
        <translation>Fehler beim Senden des CLI-Befehls</translation>
    </message>
    <message>
        <source>Error sending BSP command</source>
        <translation>Fehler beim Senden des BSP-Befehls</translation>
    </message>
    <message>
        <source>Device successfully flashed.</source>
        <translation>Gerät erfolgreich in den Flash-Speicher geschrieben.</translation>
    </message>
    <message>
        <source>Device successfully set back to factory settings.</source>
        <translation>Gerät erfolgreich auf Werkseinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>no Tapperdoon or Clunkel</source>
        <translation>kein Tapperdoon oder Clunkel</translation>
    </message>
    <message>
        <source>Close the program that is using it and try again.</source>
        <translation>Schließen Sie das Programm, das ihn benutzt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Give your user read and write access to the port, then try again.</source>
        <translation>Geben Sie Ihrem Benutzer Lese- und Schreibrechte für den Port und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Let the logged-in user open it with a udev rule (the device plugged in: sudo tapperctl udev-rule --install), or add your user to the group that owns the port, usually &quot;dialout&quot; (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Erlauben Sie dem angemeldeten Benutzer den Zugriff mit einer udev-Regel (bei eingestecktem Gerät: sudo tapperctl udev-rule --install) oder fügen Sie Ihren Benutzer der Gruppe hinzu, der der Port gehört, meist „dialout“ (sudo usermod -aG dialout $USER), und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source> On Linux, ModemManager often holds a new ttyACM port for a while: wait a minute, stop it (sudo systemctl stop ModemManager), or have it leave the device alone (sudo tapperctl udev-rule --install).</source>
        <translation> Unter Linux belegt ModemManager einen neuen ttyACM-Port oft eine Weile: Warten Sie eine Minute, beenden Sie ihn (sudo systemctl stop ModemManager) oder lassen Sie ihn das Gerät in Ruhe lassen (sudo tapperctl udev-rule --install).</translation>
    </message>
    <message>
        <source>Just plugged in? ModemManager may hold a new ttyACM port for a few seconds: wait ten seconds and click on connect again. If it keeps the port, stop it (sudo systemctl stop ModemManager) or tell it to ignore the device with a udev rule that sets ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (the device plugged in: sudo tapperctl udev-rule --install).</source>
        <translation>Gerade eingesteckt? ModemManager belegt einen neuen ttyACM-Port unter Umständen einige Sekunden: Warten Sie zehn Sekunden und klicken Sie erneut auf „Verbinden“. Gibt er den Port nicht frei, beenden Sie ihn (sudo systemctl stop ModemManager) oder lassen Sie ihn das Gerät mit einer udev-Regel ignorieren, die ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; setzt (bei eingestecktem Gerät: sudo tapperctl udev-rule --install).</translation>
    </message>
    <message>
        <source>No serial ports</source>
        <translation>Keine seriellen Ports</translation>
    </message>
    <message>
        <source>Tapperdoon or Clunkel</source>
        <translation>Tapperdoon oder Clunkel</translation>
    </message>
    <message>
        <source>checking %1</source>
        <translation>prüfe %1</translation>
    </message>
    <message>
        <source>%1 successfully connected on %2</source>
        <translation>%1 erfolgreich verbunden über %2</translation>
    </message>
    <message>
        <source>No permission to open %1. %2</source>
        <translation>Keine Berechtigung, %1 zu öffnen. %2</translation>
    </message>
    <message>
        <source>no permission to open %1. %2</source>
        <translation>keine Berechtigung, %1 zu öffnen. %2</translation>
    </message>
    <message>
        <source>there is no port %1</source>
        <translation>es gibt keinen Port %1</translation>
    </message>
    <message>
        <source>There is no port %1</source>
        <translation>Es gibt keinen Port %1</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.%2</source>
        <translation>%1 wird von einem anderen Programm benutzt: Schließen Sie es und versuchen Sie es erneut.%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Tapperdoon or Clunkel, firmware %1</source>
        <translation>Tapperdoon oder Clunkel, Firmware %1</translation>
    </message>
    <message>
        <source>Tapperdoon or Clunkel, firmware %1, too old (needs %2)</source>
        <translation>Tapperdoon oder Clunkel, Firmware %1, zu alt (benötigt %2)</translation>
    </message>
    <message>
        <source>%1 (disconnected)</source>
        <translation>%1 (getrennt)</translation>
    </message>
    <message>
        <source>%1, firmware %2</source>
        <translation>%1, Firmware %2</translation>
    </message>
    <message>
        <source>%1, firmware %2, serial %3</source>
        <translation>%1, Firmware %2, Seriennummer %3</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <source>Device disconnected from %1</source>
        <translation>Gerät von %1 getrennt</translation>
    </message>
    <message>
        <source>The device&apos;s configuration could not be backed up to %1: %2.

Go on without a backup? What the device holds now cannot be restored then.</source>
        <translation>Die Konfiguration des Geräts konnte nicht nach %1 gesichert werden: %2.

Ohne Sicherung fortfahren? Was das Gerät jetzt enthält, lässt sich dann nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>The tapperdoon/clunkel firmware version must be &gt;=2.2.0 to work with this software. Please update the firmware. Note: Please write down/copy the screen of your current configuration (&quot;?;&quot; cmd) in your serial terminal.</source>
        <translation>Die Firmware-Version des Tapperdoon/Clunkel muss mindestens 2.2.0 sein, damit sie mit diesem Programm funktioniert. Bitte aktualisieren Sie die Firmware. Hinweis: Bitte notieren/kopieren Sie vorher die Anzeige Ihrer aktuellen Konfiguration (Befehl „?;“) in Ihrem seriellen Terminal.</translation>
    </message>
    <message>
        <source>%1 successfully connected on %2.</source>
        <translation>%1 erfolgreich verbunden über %2.</translation>
    </message>
    <message>
        <source>virtual device</source>
        <translation>virtuelles Gerät</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>Not sent: line %1: %2</source>
        <translation>Nicht gesendet: Zeile %1: %2</translation>
    </message>
    <message>
        <source>sent %1</source>
        <translation>gesendet %1</translation>
    </message>
    <message>
        <source>CurrentListIdx=%1 set</source>
        <translation>CurrentListIdx=%1 gesetzt</translation>
    </message>
    <message>
        <source>bsp=%1 set</source>
        <translation>bsp=%1 gesetzt</translation>
    </message>
    <message>
        <source>the device&apos;s answer is no valid configuration</source>
        <translation>die Antwort des Geräts ist keine gültige Konfiguration</translation>
    </message>
    <message>
        <source>%1 was not sent: %2</source>
        <translation>%1 wurde nicht gesendet: %2</translation>
    </message>
    <message>
        <source>no answer to %1: %2</source>
        <translation>keine Antwort auf %1: %2</translation>
    </message>
    <message>
        <source>Button configuration read error: %1</source>
        <translation>Fehler beim Lesen der Tastenkonfiguration: %1</translation>
    </message>
    <message>
        <source>Button configuration write error: %1</source>
        <translation>Fehler beim Schreiben der Tastenkonfiguration: %1</translation>
    </message>
    <message>
        <source>Error flashing button memory to EEPROM: %1</source>
        <translation>Fehler beim Schreiben des Tastenspeichers ins EEPROM: %1</translation>
    </message>
    <message>
        <source>Error sending factory command: %1</source>
        <translation>Fehler beim Senden des Werkseinstellungsbefehls: %1</translation>
    </message>
    <message>
        <source>Error sending CLI command: %1</source>
        <translation>Fehler beim Senden des CLI-Befehls: %1</translation>
    </message>
    <message>
        <source>Error sending BSP command: %1</source>
        <translation>Fehler beim Senden des BSP-Befehls: %1</translation>
    </message>
    <message>
        <source>Not flashed: the configuration could not be written: %1</source>
        <translation>Nicht in den Flash-Speicher geschrieben: die Konfiguration konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: no USB Tapperdoon or Clunkel found. Please plug in your USB Tapperdoon or Clunkel and click on connect.</source>
        <translation>%1: kein USB-Tapperdoon oder -Clunkel gefunden. Bitte stecken Sie Ihren USB-Tapperdoon oder -Clunkel ein und klicken Sie auf „Verbinden“.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>cannot be read: not a complete configuration</source>
        <translation>nicht lesbar: keine vollständige Konfiguration</translation>
    </message>
    <message>
        <source>same as the editor</source>
        <translation>wie im Editor</translation>
    </message>
    <message>
        <source>Are you sure that you want flash back to factory settings? All configuration data will be lost.</source>
        <translation>Möchten Sie das Gerät wirklich auf die Werkseinstellungen zurücksetzen? Alle Konfigurationsdaten gehen verloren.</translation>
    </message>
    <message>
        <source>Reconnecting reads the device again and replaces the changes not saved to its flash (Undo brings them back). Reconnect?</source>
        <translation>Beim erneuten Verbinden wird das Gerät neu gelesen; Änderungen, die nicht im Flash-Speicher gesichert sind, werden ersetzt („Rückgängig“ holt sie zurück). Neu verbinden?</translation>
    </message>
    <message>
        <source>Loading from the device replaces the changes not saved to its flash (Undo brings them back). Load from the device?</source>
        <translation>Das Laden vom Gerät ersetzt die Änderungen, die nicht im Flash-Speicher gesichert sind („Rückgängig“ holt sie zurück). Vom Gerät laden?</translation>
    </message>
    <message>
        <source>Do you want to flash your changes permanently to the button/box?</source>
        <translation>Möchten Sie Ihre Änderungen dauerhaft in den Flash-Speicher des Tasters/der Box schreiben?</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Änderungen zeigen</translation>
    </message>
    <message>
        <source>(not in use)</source>
        <translation>(nicht benutzt)</translation>
    </message>
    <message>
        <source>command lists</source>
        <translation>Befehlslisten</translation>
    </message>
    <message>
        <source>commands per list</source>
        <translation>Befehle pro Liste</translation>
    </message>
    <message>
        <source>data words</source>
        <translation>Datenwörter</translation>
    </message>
    <message>
        <source>pins</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>strings</source>
        <translation>Zeichenketten</translation>
    </message>
    <message>
        <source>keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <source>button state polling interval</source>
        <translation>Abfrageintervall des Tastenzustands</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>read from device</source>
        <translation>vom Gerät lesen</translation>
    </message>
    <message>
        <source>factory settings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>polling interval</source>
        <translation>Abfrageintervall</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear command list number %1 (only on PC side)?</source>
        <translation>Möchten Sie Befehlsliste Nummer %1 wirklich leeren (nur auf dem PC)?</translation>
    </message>
    <message>
        <source>DATA%1: &apos;%2&apos; is not a number 0..65535</source>
        <translation>DATA%1: „%2“ ist keine Zahl von 0 bis 65535</translation>
    </message>
    <message>
        <source>clear list %1</source>
        <translation>Liste %1 leeren</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>Zeichenkette %1</translation>
    </message>
    <message>
        <source>flags of list %1 command %2</source>
        <translation>Flags von Liste %1, Befehl %2</translation>
    </message>
    <message>
        <source>pin %1 %2</source>
        <translation>Pin %1 %2</translation>
    </message>
    <message>
        <source>load backup %1</source>
        <translation>Sicherung %1 laden</translation>
    </message>
    <message>
        <source>1 difference: %1</source>
        <translation>1 Unterschied: %1</translation>
    </message>
    <message>
        <source>%1 differences, first: %2</source>
        <translation>%1 Unterschiede, zuerst: %2</translation>
    </message>
    <message>
        <source>No backups yet in %1. One is taken before anything replaces the device&apos;s configuration.</source>
        <translation>Noch keine Sicherungen in %1. Vor jedem Ersetzen der Gerätekonfiguration wird eine angelegt.</translation>
    </message>
    <message>
        <source>1 backup in %1, newest first (the newest %2 are kept):</source>
        <translation>1 Sicherung in %1, neueste zuerst (die neuesten %2 werden behalten):</translation>
    </message>
    <message>
        <source>%1 backups in %2, newest first (the newest %3 are kept):</source>
        <translation>%1 Sicherungen in %2, neueste zuerst (die neuesten %3 werden behalten):</translation>
    </message>
    <message>
        <source>The backup of %1 is in the editor (Undo takes it back). &quot;Save to btn mem/test&quot; or &quot;Save to btn flash&quot; writes it to the device.</source>
        <translation>Die Sicherung vom %1 ist im Editor („Rückgängig“ nimmt das zurück). „In Arbeitsspeicher schreiben/testen“ oder „In Flash-Speicher schreiben“ schreibt sie auf das Gerät.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it is not a complete configuration.</source>
        <translation>Die Sicherung %1 ist nicht lesbar: Sie ist keine vollständige Konfiguration.</translation>
    </message>
    <message>
        <source>list %1 command %2</source>
        <translation>Liste %1, Befehl %2</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 changes, first: %2</source>
        <translation>%1 Änderungen, zuerst: %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 (unknown layout)</source>
        <translation>%1 (unbekanntes Layout)</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tippen: %1</translation>
    </message>
    <message>
        <source>Delay %1 milliseconds</source>
        <translation>Pause %1 Millisekunden</translation>
    </message>
    <message>
        <source>Delay %1 seconds</source>
        <translation>Pause %1 Sekunden</translation>
    </message>
    <message>
        <source>Set current list index to %1</source>
        <translation>Aktuelle Listennummer auf %1 setzen</translation>
    </message>
    <message>
        <source>Serial send: %1</source>
        <translation>Seriell senden: %1</translation>
    </message>
    <message>
        <source>Invalid string index %1</source>
        <translation>Ungültige Zeichenkettennummer %1</translation>
    </message>
    <message>
        <source>Mouse x=%1, y=%2</source>
        <translation>Maus x=%1, y=%2</translation>
    </message>
    <message>
        <source>Mouse x=%1, y=%2 Click %3</source>
        <translation>Maus x=%1, y=%2 Klick%3</translation>
    </message>
    <message>
        <source>Mouse Click %1</source>
        <translation>Maus Klick%1</translation>
    </message>
    <message>
        <source>String %1 not changed: %2</source>
        <translation>Zeichenkette %1 nicht geändert: %2</translation>
    </message>
    <message>
        <source>String %1 not changed: a string can hold at most %2 bytes, the text makes %3.</source>
        <translation>Zeichenkette %1 nicht geändert: Eine Zeichenkette fasst höchstens %2 Bytes, der Text ergibt %3.</translation>
    </message>
    <message>
        <source>%1 / %2 bytes</source>
        <translation>%1 / %2 Bytes</translation>
    </message>
    <message>
        <source>layout %1 has no key table: which keys the device presses is unknown</source>
        <translation>Layout %1 hat keine Tastentabelle: Welche Tasten das Gerät drückt, ist unbekannt</translation>
    </message>
    <message>
        <source>%1 cannot be typed on %2.</source>
        <translation>%1 kann auf %2 nicht getippt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be typed on %2. \xNN writes any byte (NN: two hex digits), \\ a backslash.</source>
        <translation>%1 kann auf %2 nicht getippt werden. \xNN schreibt ein beliebiges Byte (NN: zwei Hex-Ziffern), \\ einen Backslash.</translation>
    </message>
    <message>
        <source> left</source>
        <translation> links</translation>
    </message>
    <message>
        <source> middle</source>
        <translation> Mitte</translation>
    </message>
    <message>
        <source> right</source>
        <translation> rechts</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>%1; write 0x%2, $%3 or %4</source>
        <translation>%1; schreiben Sie 0x%2, $%3 oder %4</translation>
    </message>
    <message>
        <source>%1; write it in decimal, as 0x1F or as $1F</source>
        <translation>%1; schreiben Sie die Zahl dezimal, als 0x1F oder als $1F</translation>
    </message>
    <message>
        <source>type of list %1 command %2</source>
        <translation>Typ von Liste %1, Befehl %2</translation>
    </message>
    <message>
        <source>%1 of list %2 command %3</source>
        <translation>%1 von Liste %2, Befehl %3</translation>
    </message>
    <message>
        <source>layout %1 (%2)</source>
        <translation>Layout %1 (%2)</translation>
    </message>
    <message>
        <source>layout %1 (no key table)</source>
        <translation>Layout %1 (keine Tastentabelle)</translation>
    </message>
    <message>
        <source>%1 cannot be typed on %2. %3: \ starts an escape: write \\ for a backslash or \xNN for a byte (NN: two hex digits).</source>
        <translation>%1 kann auf %2 nicht getippt werden. %3: \ leitet eine Escape-Folge ein: Schreiben Sie \\ für einen Backslash oder \xNN für ein Byte (NN: zwei Hex-Ziffern).</translation>
    </message>
    <message>
        <source>%1: \ starts an escape: write \\ for a backslash or \xNN for a byte (NN: two hex digits).</source>
        <translation>%1: \ leitet eine Escape-Folge ein: Schreiben Sie \\ für einen Backslash oder \xNN für ein Byte (NN: zwei Hex-Ziffern).</translation>
    </message>
</context>
<context>
    <name>Follow</name>
    <message>
        <source>A rule needs the name of an application.</source>
        <translation>Eine Regel braucht den Namen einer Anwendung.</translation>
    </message>
    <message>
        <source>A list is a number from 0 to 15.</source>
        <translation>Eine Liste ist eine Zahl von 0 bis 15.</translation>
    </message>
</context>
<context>
    <name>FollowController</name>
    <message>
        <source>Follo&amp;w the application in front</source>
        <translation>&amp;Der Anwendung im Vordergrund folgen</translation>
    </message>
    <message>
        <source>This desktop runs on Wayland, which tells no other program which window is in front, so following stays off. It works in an X11 session and on Windows.</source>
        <translation>Diese Arbeitsumgebung läuft unter Wayland, das keinem anderen Programm verrät, welches Fenster im Vordergrund ist; das Folgen bleibt daher aus. Es funktioniert in einer X11-Sitzung und unter Windows.</translation>
    </message>
    <message>
        <source>There is no X display to ask which window is in front, so following stays off.</source>
        <translation>Es gibt keine X-Anzeige, die sagen könnte, welches Fenster im Vordergrund ist; das Folgen bleibt daher aus.</translation>
    </message>
    <message>
        <source>This system does not tell which window is in front, so following stays off.</source>
        <translation>Dieses System verrät nicht, welches Fenster im Vordergrund ist; das Folgen bleibt daher aus.</translation>
    </message>
    <message>
        <source>List %1 — following %2</source>
        <translation>Liste %1 — folgt %2</translation>
    </message>
    <message>
        <source>List %1 — default list (%2 has no rule)</source>
        <translation>Liste %1 — Standardliste (für %2 gibt es keine Regel)</translation>
    </message>
</context>
<context>
    <name>FollowRulesModel</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Title pattern (* any text, ? one character)</source>
        <translation>Titelmuster (* beliebiger Text, ? ein Zeichen)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>KeyProbing</name>
    <message>
        <source>Keyboard layout changed to: %1. Please save to button mem for temporary or to flash for permanent change.</source>
        <translation>Tastaturlayout geändert auf: %1. Bitte in den Arbeitsspeicher (vorübergehend) oder in den Flash-Speicher (dauerhaft) schreiben.</translation>
    </message>
    <message>
        <source>button_dataCode=0x%1   English keyboard key: %2</source>
        <translation>button_dataCode=0x%1   Taste auf englischer Tastatur: %2</translation>
    </message>
    <message>
        <source>GERMAN_KEYB_LAYOUT_DOS_LATIN1 &quot;l0&quot;</source>
        <translation>GERMAN_KEYB_LAYOUT_DOS_LATIN1 &quot;l0&quot;</translation>
    </message>
    <message>
        <source>GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 &quot;l1&quot;</source>
        <translation>GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 &quot;l1&quot;</translation>
    </message>
    <message>
        <source>ENGLISH_KEYB_LAYOUT &quot;l2&quot; (default)</source>
        <translation>ENGLISH_KEYB_LAYOUT &quot;l2&quot; (Standard)</translation>
    </message>
    <message>
        <source>KEYBOARD ASCII English layout config &quot;l2;&quot;/default</source>
        <translation>TASTATUR ASCII, englisches Layout &quot;l2;&quot;/Standard</translation>
    </message>
    <message>
        <source>KEYBOARD ASCII German Windows CP1252 layout config &quot;l1;&quot;</source>
        <translation>TASTATUR ASCII, deutsches Windows-Layout CP1252 &quot;l1;&quot;</translation>
    </message>
    <message>
        <source>KEYBOARD ASCII DOS Latin-1 (CP850) layout config &quot;l0;&quot;</source>
        <translation>TASTATUR ASCII, DOS-Layout Latin-1 (CP850) &quot;l0;&quot;</translation>
    </message>
    <message>
        <source>KEYBOARD extended codes table</source>
        <translation>TASTATUR, Tabelle der erweiterten Codes</translation>
    </message>
    <message>
        <source>KEYBOARD HID RAW codes tables</source>
        <translation>TASTATUR, Tabellen der HID-RAW-Codes</translation>
    </message>
    <message>
        <source>SYSTEM codes table</source>
        <translation>SYSTEM, Codetabelle</translation>
    </message>
    <message>
        <source>CONSUMER codes table</source>
        <translation>CONSUMER, Codetabelle</translation>
    </message>
    <message>
        <source>Key probing and tables</source>
        <translation>Tastenabfrage und Tabellen</translation>
    </message>
    <message>
        <source>Please enter your key-combination. The data codes result will be shown below:</source>
        <translation>Bitte geben Sie Ihre Tastenkombination ein. Die Datencodes werden unten angezeigt:</translation>
    </message>
    <message>
        <source>^Copy keys to main window</source>
        <translation>^Tasten ins Hauptfenster kopieren</translation>
    </message>
    <message>
        <source>Important: HID RAW codes are identified by their POSITION  on the English Keyboard and NOT the keyboard layout set in the operating system.</source>
        <translation>Wichtig: HID-RAW-Codes bezeichnen die POSITION einer Taste auf der englischen Tastatur und NICHT das im Betriebssystem eingestellte Tastaturlayout.</translation>
    </message>
    <message>
        <source>Current keyboard layout (used for ASCII values 0..255):</source>
        <translation>Aktuelles Tastaturlayout (für ASCII-Werte 0..255):</translation>
    </message>
    <message>
        <source>Choose code tables here =&gt;</source>
        <translation>Codetabellen hier wählen =&gt;</translation>
    </message>
    <message>
        <source>This window cannot be closed, as key-combinations like ALT-F4 would close it. Please minimize/maximize this window.</source>
        <translation>Dieses Fenster lässt sich nicht schließen, weil Tastenkombinationen wie ALT-F4 es sonst schließen würden. Bitte minimieren/maximieren Sie dieses Fenster.</translation>
    </message>
    <message>
        <source>Cannot start keyboard hook!</source>
        <translation>Tastatur-Hook kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Cannot stop the keyboard hook!</source>
        <translation>Tastatur-Hook kann nicht beendet werden!</translation>
    </message>
    <message>
        <source>copy keys</source>
        <translation>Tasten kopieren</translation>
    </message>
    <message>
        <source>keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Mouse X: %1</source>
        <translation>Maus X: %1</translation>
    </message>
    <message>
        <source>Mouse Y: %1</source>
        <translation>Maus Y: %1</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Debug (hex dumps)</source>
        <translation>Debug (Hex-Dumps)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>0x2000 Keyboard CTRL flag</source>
        <translation>0x2000 Tastatur-Flag STRG</translation>
    </message>
    <message>
        <source>0x4000 Keyboard RAW flag</source>
        <translation>0x4000 Tastatur-Flag RAW</translation>
    </message>
    <message>
        <source>0x8000 Keyboard RELEASE flag</source>
        <translation>0x8000 Tastatur-Flag LOSLASSEN</translation>
    </message>
    <message>
        <source>&amp;Load QTB file</source>
        <translation>&amp;QTB-Datei laden</translation>
    </message>
    <message>
        <source>Load QTB file: import a configuration file into the editor, section by section; nothing is sent to the device</source>
        <translation>QTB-Datei laden: eine Konfigurationsdatei abschnittsweise in den Editor importieren; an das Gerät wird nichts gesendet</translation>
    </message>
    <message>
        <source>&amp;Save QTB file</source>
        <translation>QTB-Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Save QTB file: save the editor&apos;s configuration to a file</source>
        <translation>QTB-Datei speichern: die Konfiguration des Editors in einer Datei speichern</translation>
    </message>
    <message>
        <source>Show serial c&amp;mds</source>
        <translation>Serielle Befehle &amp;zeigen</translation>
    </message>
    <message>
        <source>Show serial cmds: list the text commands that would set up this configuration</source>
        <translation>Serielle Befehle zeigen: die Textbefehle auflisten, die diese Konfiguration einrichten würden</translation>
    </message>
    <message>
        <source>Load from &amp;btn mem</source>
        <translation>Aus &amp;Arbeitsspeicher laden</translation>
    </message>
    <message>
        <source>Load from btn mem: read the configuration from the device&apos;s working memory (&quot;o;&quot;)</source>
        <translation>Aus Arbeitsspeicher laden: die Konfiguration aus dem Arbeitsspeicher des Geräts lesen („o;“)</translation>
    </message>
    <message>
        <source>Save to btn mem/&amp;test</source>
        <translation>In Arbeitsspeicher schreiben/&amp;testen</translation>
    </message>
    <message>
        <source>Save to btn mem/test: write the configuration into the device&apos;s working memory to try it (&quot;i;&quot; and the configuration); lost when the device is unplugged</source>
        <translation>In Arbeitsspeicher schreiben/testen: die Konfiguration zum Ausprobieren in den Arbeitsspeicher des Geräts schreiben („i;“ und die Konfiguration); geht verloren, wenn das Gerät ausgesteckt wird</translation>
    </message>
    <message>
        <source>Save to btn &amp;flash</source>
        <translation>In &amp;Flash-Speicher schreiben</translation>
    </message>
    <message>
        <source>Save to btn flash: write to the device, read back, then store permanently (&quot;s;&quot;)</source>
        <translation>In Flash-Speicher schreiben: auf das Gerät schreiben, zurücklesen, dann dauerhaft speichern („s;“)</translation>
    </message>
    <message>
        <source>&amp;Key probing and tables</source>
        <translation>Tastenabfrage und Tab&amp;ellen</translation>
    </message>
    <message>
        <source>Key probing and tables: show the codes of the keys you press and copy them into the grid</source>
        <translation>Tastenabfrage und Tabellen: die Codes der gedrückten Tasten anzeigen und in die Tabelle kopieren</translation>
    </message>
    <message>
        <source>&amp;Pin configuration</source>
        <translation>&amp;Pin-Konfiguration</translation>
    </message>
    <message>
        <source>Pin configuration: edit the physical pins and the polling interval; each change is written to the device&apos;s working memory</source>
        <translation>Pin-Konfiguration: die physischen Pins und das Abfrageintervall bearbeiten; jede Änderung wird in den Arbeitsspeicher des Geräts geschrieben</translation>
    </message>
    <message>
        <source>Fact&amp;ory settings</source>
        <translation>&amp;Werkseinstellungen</translation>
    </message>
    <message>
        <source>Factory settings: set the device back to its factory configuration (&quot;factory;&quot;), then read it</source>
        <translation>Werkseinstellungen: das Gerät auf seine Werkskonfiguration zurücksetzen („factory;“) und dann lesen</translation>
    </message>
    <message>
        <source>Show serial te&amp;rminal</source>
        <translation>Serielles Te&amp;rminal zeigen</translation>
    </message>
    <message>
        <source>Show serial terminal: talk to the device directly</source>
        <translation>Serielles Terminal zeigen: direkt mit dem Gerät sprechen</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
    <message>
        <source>Reconnect: search for the device again and read it</source>
        <translation>Neu verbinden: das Gerät erneut suchen und lesen</translation>
    </message>
    <message>
        <source>B&amp;ackups</source>
        <translation>S&amp;icherungen</translation>
    </message>
    <message>
        <source>Backups: what the device held before each write, flash or reset; compare one with the editor or load it</source>
        <translation>Sicherungen: was das Gerät vor jedem Schreiben, Flashen oder Zurücksetzen enthielt; eine mit dem Editor vergleichen oder laden</translation>
    </message>
    <message>
        <source>Command list &amp;number: </source>
        <translation>Befehlslisten-Nu&amp;mmer: </translation>
    </message>
    <message>
        <source>Clear command l&amp;ist</source>
        <translation>Befehls&amp;liste leeren</translation>
    </message>
    <message>
        <source>Clear command list: empty the list shown, in the editor only (undo brings it back)</source>
        <translation>Befehlsliste leeren: die angezeigte Liste leeren, nur im Editor („Rückgängig“ holt sie zurück)</translation>
    </message>
    <message>
        <source>Binary flags</source>
        <translation>Binäre Flags</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Show &amp;changes...</source>
        <translation>&amp;Änderungen zeigen...</translation>
    </message>
    <message>
        <source>What writing would change on the device, command by command</source>
        <translation>Was Schreiben auf dem Gerät ändern würde, Befehl für Befehl</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Which lines the log below shows; the log file keeps them all</source>
        <translation>Welche Zeilen das Protokoll unten zeigt; die Protokolldatei behält alle</translation>
    </message>
    <message>
        <source>Lo&amp;g shows:</source>
        <translation>Proto&amp;koll zeigt:</translation>
    </message>
    <message>
        <source>Sa&amp;ve to btn flash</source>
        <translation>In &amp;Flash-Speicher schreiben</translation>
    </message>
    <message>
        <source>&amp;Load QTB file...</source>
        <translation>&amp;QTB-Datei laden...</translation>
    </message>
    <message>
        <source>&amp;Save QTB file...</source>
        <translation>QTB-Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Load from btn mem</source>
        <translation>Aus &amp;Arbeitsspeicher laden</translation>
    </message>
    <message>
        <source>F&amp;actory settings...</source>
        <translation>&amp;Werkseinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>S&amp;icherungen...</translation>
    </message>
    <message>
        <source>C&amp;lear command list...</source>
        <translation>Befehls&amp;liste leeren...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent f&amp;iles</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Show serial termi&amp;nal</source>
        <translation>Serielles Te&amp;rminal zeigen</translation>
    </message>
    <message>
        <source>F&amp;ollow application...</source>
        <translation>Anwendung f&amp;olgen...</translation>
    </message>
    <message>
        <source>The rules that choose the device&apos;s command list by the application in front</source>
        <translation>Die Regeln, die die Befehlsliste des Geräts nach der Anwendung im Vordergrund wählen</translation>
    </message>
    <message>
        <source>A typed list number takes effect on Enter or when you leave the box; until then the box is marked.</source>
        <translation>Eine eingetippte Listennummer gilt mit Enter oder sobald Sie das Feld verlassen; bis dahin ist das Feld markiert.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>Pins</name>
    <message>
        <source>phys. pin</source>
        <translation>phys. Pin</translation>
    </message>
    <message>
        <source>pin mode</source>
        <translation>Pin-Modus</translation>
    </message>
    <message>
        <source>bitflags</source>
        <translation>Bitflags</translation>
    </message>
    <message>
        <source>listTrigger</source>
        <translation>listTrigger</translation>
    </message>
    <message>
        <source>listRepeat</source>
        <translation>listRepeat</translation>
    </message>
    <message>
        <source>listRelease</source>
        <translation>listRelease</translation>
    </message>
    <message>
        <source>repeatDelay</source>
        <translation>repeatDelay</translation>
    </message>
    <message>
        <source>triggerTime</source>
        <translation>triggerTime</translation>
    </message>
    <message>
        <source>trigger treshold</source>
        <translation>Auslöseschwelle</translation>
    </message>
    <message>
        <source>1 TRIGGER ON HIGH OR LOW LEVEL</source>
        <translation>1 AUSLÖSEN BEI HIGH- ODER LOW-PEGEL</translation>
    </message>
    <message>
        <source>2 CURRENT STATE (HIGH/LOW)</source>
        <translation>2 AKTUELLER ZUSTAND (HIGH/LOW)</translation>
    </message>
    <message>
        <source>4 PIN STATE HAS CHANGED</source>
        <translation>4 PIN-ZUSTAND HAT SICH GEÄNDERT</translation>
    </message>
    <message>
        <source>8 REPITITION STARTED</source>
        <translation>8 WIEDERHOLUNG GESTARTET</translation>
    </message>
    <message>
        <source>16 LAST PIN LEVEL (HIGH/LOW)</source>
        <translation>16 LETZTER PIN-PEGEL (HIGH/LOW)</translation>
    </message>
    <message>
        <source>32 PIN OPERATES IN &quot;SOLO&quot; MODE</source>
        <translation>32 PIN ARBEITET IM „SOLO“-MODUS</translation>
    </message>
    <message>
        <source>64 DIGITAL PIN</source>
        <translation>64 DIGITALER PIN</translation>
    </message>
    <message>
        <source>128 NO AUTO RELEASE ON THIS PIN</source>
        <translation>128 KEIN AUTOMATISCHES LOSLASSEN AN DIESEM PIN</translation>
    </message>
    <message>
        <source>Button state polling interval in ms (default 100):</source>
        <translation>Abfrageintervall des Tastenzustands in ms (Standard 100):</translation>
    </message>
    <message>
        <source>(confirm with ENTER after editing)</source>
        <translation>(nach dem Bearbeiten mit ENTER bestätigen)</translation>
    </message>
    <message>
        <source>Saving to button memory</source>
        <translation>Schreibe in den Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Button memory updated. Do not forget to &quot;save to flash&quot; if the new pin configuration works properly!</source>
        <translation>Arbeitsspeicher aktualisiert. Vergessen Sie nicht, in den Flash-Speicher zu schreiben, wenn die neue Pin-Konfiguration richtig funktioniert!</translation>
    </message>
    <message>
        <source>triggerTime is counted by the device; it cannot be edited.</source>
        <translation>triggerTime zählt das Gerät selbst; der Wert lässt sich nicht bearbeiten.</translation>
    </message>
    <message>
        <source>idx %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>idx %1 is not in use: the configuration has %2 pins (idx 0..%3), so a value there would not reach the device.</source>
        <translation>Nr. %1 wird nicht benutzt: Die Konfiguration hat %2 Pins (Nr. 0..%3), ein Wert dort würde das Gerät nicht erreichen.</translation>
    </message>
    <message>
        <source>Button state polling interval %1 ms sent to the device. Do not forget to &quot;save to flash&quot; if it works properly!</source>
        <translation>Abfrageintervall des Tastenzustands von %1 ms an das Gerät gesendet. Vergessen Sie nicht, in den Flash-Speicher zu schreiben, wenn es richtig funktioniert!</translation>
    </message>
    <message>
        <source>%1 ms is more than %2 ms: %3 ms applied. %4</source>
        <translation>%1 ms ist mehr als %2 ms: %3 ms übernommen. %4</translation>
    </message>
    <message>
        <source>%1 ms is less than %2 ms: %3 ms applied. %4</source>
        <translation>%1 ms ist weniger als %2 ms: %3 ms übernommen. %4</translation>
    </message>
    <message>
        <source>execute command list number 1..7
command list number 0=default execution in USB standby mode
command list number -1=no list execution</source>
        <translation>Befehlsliste Nummer 1..7 ausführen
Befehlsliste Nummer 0=Standardausführung im USB-Standby-Modus
Befehlsliste Nummer -1=keine Liste ausführen</translation>
    </message>
    <message>
        <source>Analog pin numbers: 18..21 (A0..A3 on board)
Digital pin numbers: 5..10 (5..10 on board)

// Tapperdoon phys. connections:
// NormallyClosed-button between Pin18 (PinA0 on board) and GND
// NormallyOpen-button   between Pin19 (PinA1 on board) and GND

// Clunkel phys. connections:
// NormallyOpen-button   between Pin18 (PinA0 on board) and GND
// NormallyOpen-button   between Pin19 (PinA1 on board) and GND
// NormallyOpen-button   between Pin20 (PinA2 on board) and GND
// NormallyOpen-button   between Pin21 (PinA3 on board) and GND</source>
        <translation>Analoge Pin-Nummern: 18..21 (A0..A3 auf der Platine)
Digitale Pin-Nummern: 5..10 (5..10 auf der Platine)

// Tapperdoon, physische Anschlüsse:
// Öffner-Taster   zwischen Pin18 (PinA0 auf der Platine) und GND
// Schließer-Taster zwischen Pin19 (PinA1 auf der Platine) und GND

// Clunkel, physische Anschlüsse:
// Schließer-Taster zwischen Pin18 (PinA0 auf der Platine) und GND
// Schließer-Taster zwischen Pin19 (PinA1 auf der Platine) und GND
// Schließer-Taster zwischen Pin20 (PinA2 auf der Platine) und GND
// Schließer-Taster zwischen Pin21 (PinA3 auf der Platine) und GND</translation>
    </message>
    <message>
        <source>INPUT=0
OUTPUT=1
INPUT_PULLUP=2 (default)</source>
        <translation>INPUT=0
OUTPUT=1
INPUT_PULLUP=2 (Standard)</translation>
    </message>
    <message>
        <source>triggerLevel: HIGH=1, LOW=0
pin SOLO mode: 1=no other pins can trigger when this pin is triggered
digital pin: analog pin mode is default; IMPORTANT: the pin-treshold must 0 when setting a pin to digital mode. analog pin numbers: 18..21 (A0..A3 on board); digital pin numbers: 5..10 (5..10 on board); 
no auto release: disable the global auto release on command list end. Note: Use 0x8000 (only keyboard) or 0xffff (all devices) for manual release.</source>
        <translation>triggerLevel: HIGH=1, LOW=0
Pin-SOLO-Modus: 1=keine anderen Pins können auslösen, während dieser Pin ausgelöst ist
digitaler Pin: Standard ist der analoge Pin-Modus; WICHTIG: Die Pin-Schwelle muss 0 sein, wenn ein Pin auf digitalen Modus gestellt wird. Analoge Pin-Nummern: 18..21 (A0..A3 auf der Platine); digitale Pin-Nummern: 5..10 (5..10 auf der Platine); 
kein automatisches Loslassen: das globale automatische Loslassen am Ende der Befehlsliste abschalten. Hinweis: 0x8000 (nur Tastatur) oder 0xffff (alle Geräte) zum manuellen Loslassen verwenden.</translation>
    </message>
    <message>
        <source>repeatDelay=delay in milliseconds after first trigger until the listRepeat will be executed</source>
        <translation>repeatDelay=Verzögerung in Millisekunden nach dem ersten Auslösen, bis listRepeat ausgeführt wird</translation>
    </message>
    <message>
        <source>global counter for every pin: pin trigger time in milliseconds since USB power on</source>
        <translation>globaler Zähler für jeden Pin: Auslösezeit des Pins in Millisekunden seit dem Einschalten über USB</translation>
    </message>
    <message>
        <source>analog pin treshold: 0..1024 ; (0=phys. low level=0V; 1024=phys. high level=3.3V) default=400
digital pin treshold: must be always 0</source>
        <translation>Schwelle eines analogen Pins: 0..1024 ; (0=phys. Low-Pegel=0V; 1024=phys. High-Pegel=3,3V) Standard=400
Schwelle eines digitalen Pins: muss immer 0 sein</translation>
    </message>
    <message>
        <source>The button memory was not updated (%1); the change is kept here and &quot;Save to btn mem/test&quot; sends it once the device answers.</source>
        <translation>Der Arbeitsspeicher wurde nicht aktualisiert (%1); die Änderung bleibt hier erhalten, und „In Arbeitsspeicher schreiben/testen“ sendet sie, sobald das Gerät antwortet.</translation>
    </message>
    <message>
        <source>Button state polling interval %1 ms not sent to the device (%2); &quot;Save to btn mem/test&quot; sends it with the configuration.</source>
        <translation>Abfrageintervall des Tastenzustands von %1 ms nicht an das Gerät gesendet (%2); „In Arbeitsspeicher schreiben/testen“ sendet es mit der Konfiguration.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>%1 free, %2 missing</source>
        <translation>%1 frei, %2 fehlen</translation>
    </message>
    <message>
        <source>%1 command for list %2. %3</source>
        <translation>%1 Befehl für Liste %2. %3</translation>
    </message>
    <message>
        <source>%1 commands for list %2. %3</source>
        <translation>%1 Befehle für Liste %2. %3</translation>
    </message>
    <message>
        <source>Insert at idx %1: %2. Replace the list: %3.</source>
        <translation>Einfügen bei Nr. %1: %2. Liste ersetzen: %3.</translation>
    </message>
    <message>
        <source>Insert: no command selected. Replace the list: %1.</source>
        <translation>Einfügen: kein Befehl ausgewählt. Liste ersetzen: %1.</translation>
    </message>
    <message>
        <source>They do not fit at idx %1 even without delays.</source>
        <translation>Sie passen selbst ohne Pausen nicht bei Nr. %1 hinein.</translation>
    </message>
    <message>
        <source>They do not fit in the list even without delays.</source>
        <translation>Sie passen selbst ohne Pausen nicht in die Liste.</translation>
    </message>
    <message>
        <source>To make them fit at idx %1: %2.</source>
        <translation>Damit sie bei Nr. %1 hineinpassen: %2.</translation>
    </message>
    <message>
        <source>To make them fit in the list: %1.</source>
        <translation>Damit sie in die Liste passen: %1.</translation>
    </message>
    <message>
        <source>Text not taken: %1</source>
        <translation>Text nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Text not taken: there is nothing to type.</source>
        <translation>Text nicht übernommen: Es gibt nichts zu tippen.</translation>
    </message>
    <message>
        <source>Text not taken: a string can hold at most %1 bytes, the text makes %2.</source>
        <translation>Text nicht übernommen: Eine Zeichenkette fasst höchstens %1 Bytes, der Text ergibt %2.</translation>
    </message>
    <message>
        <source>Text not taken: each of the %1 strings in use holds text or is typed or sent by a command.</source>
        <translation>Text nicht übernommen: Jede der %1 benutzten Zeichenketten enthält Text oder wird von einem Befehl getippt oder gesendet.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Type text…</source>
        <translation>Text tippen…</translation>
    </message>
    <message>
        <source>Insert at the selected command</source>
        <translation>Beim ausgewählten Befehl einfügen</translation>
    </message>
    <message>
        <source>Replace the list</source>
        <translation>Liste ersetzen</translation>
    </message>
    <message>
        <source>Code tables</source>
        <translation>Codetabellen</translation>
    </message>
    <message>
        <source>Recording: press the keys. Stop ends it, and so does Escape held for a second.</source>
        <translation>Aufnahme: Drücken Sie die Tasten. „Stopp“ beendet sie, ebenso eine Sekunde lang gehaltenes Escape.</translation>
    </message>
    <message>
        <source>Type text</source>
        <translation>Text tippen</translation>
    </message>
    <message>
        <source>Text for the device to type (\xNN for any byte, \\ for a backslash):</source>
        <translation>Text, den das Gerät tippen soll (\xNN für ein beliebiges Byte, \\ für einen Backslash):</translation>
    </message>
    <message>
        <source>Delays only between combinations</source>
        <translation>Pausen nur zwischen Kombinationen</translation>
    </message>
    <message>
        <source>Pauses kept:</source>
        <translation>Behaltene Pausen:</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>As recorded</source>
        <translation>Wie aufgenommen</translation>
    </message>
    <message>
        <source>Fixed delay</source>
        <translation>Feste Pause</translation>
    </message>
    <message>
        <source>No delays</source>
        <translation>Keine Pausen</translation>
    </message>
    <message>
        <source>insert recorded keys</source>
        <translation>aufgenommene Tasten einfügen</translation>
    </message>
    <message>
        <source>replace list with recorded keys</source>
        <translation>Liste durch aufgenommene Tasten ersetzen</translation>
    </message>
    <message>
        <source>insert typed text</source>
        <translation>getippten Text einfügen</translation>
    </message>
    <message>
        <source>replace list with typed text</source>
        <translation>Liste durch getippten Text ersetzen</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>drop under </source>
        <translation>weglassen unter </translation>
    </message>
</context>
<context>
    <name>StringInfoBar</name>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
</context>
<context>
    <name>StringTableModel</name>
    <message>
        <source>STRING</source>
        <translation>ZEICHENKETTE</translation>
    </message>
    <message>
        <source>idx %1</source>
        <translation>Nr. %1</translation>
    </message>
</context>
<context>
    <name>TFormBackups</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Compared with the editor</source>
        <translation>Im Vergleich zum Editor</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>In the editor</source>
        <translation>Im Editor</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>In der Sicherung</translation>
    </message>
    <message>
        <source>Show differences</source>
        <translation>Unterschiede zeigen</translation>
    </message>
    <message>
        <source>List every difference between the selected backup and the editor</source>
        <translation>Alle Unterschiede zwischen der ausgewählten Sicherung und dem Editor auflisten</translation>
    </message>
    <message>
        <source>Load into editor</source>
        <translation>In den Editor laden</translation>
    </message>
    <message>
        <source>Put the selected backup into the editor as one step that Undo takes back; nothing is sent to the device</source>
        <translation>Die ausgewählte Sicherung als einen Schritt in den Editor laden, den „Rückgängig“ zurücknimmt; an das Gerät wird nichts gesendet</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show the backups folder in the file manager</source>
        <translation>Den Ordner der Sicherungen im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Backup of %1 and the editor</source>
        <translation>Sicherung vom %1 und der Editor</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Der Ordner %1 lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>TFormChanges</name>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Auf dem Gerät</translation>
    </message>
    <message>
        <source>In the editor</source>
        <translation>Im Editor</translation>
    </message>
    <message>
        <source>No changes: the device holds what the editor shows.</source>
        <translation>Keine Änderungen: Das Gerät enthält, was der Editor zeigt.</translation>
    </message>
    <message>
        <source>1 change not yet flashed to the device:</source>
        <translation>1 Änderung, noch nicht in den Flash-Speicher des Geräts geschrieben:</translation>
    </message>
    <message>
        <source>%1 changes not yet flashed to the device:</source>
        <translation>%1 Änderungen, noch nicht in den Flash-Speicher des Geräts geschrieben:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Close this list</source>
        <translation>Diese Liste schließen</translation>
    </message>
</context>
<context>
    <name>TFormConnect</name>
    <message>
        <source>another port, e.g. COM70</source>
        <translation>ein anderer Port, z. B. COM70</translation>
    </message>
    <message>
        <source>another port, e.g. /dev/ttyACM0 or /dev/pts/3</source>
        <translation>ein anderer Port, z. B. /dev/ttyACM0 oder /dev/pts/3</translation>
    </message>
    <message>
        <source>USB Tapperdoon and Clunkel - Morq GmbH Hardware &amp; Software Solutions</source>
        <translation>USB-Tapperdoon und -Clunkel – Morq GmbH Hardware &amp; Software Solutions</translation>
    </message>
    <message>
        <source>Serial connection status:</source>
        <translation>Status der seriellen Verbindung:</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>&amp;Ports:</source>
        <translation>&amp;Ports:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Read the list of serial ports again</source>
        <translation>Die Liste der seriellen Ports neu einlesen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>TFormFollow</name>
    <message>
        <source>Follow application</source>
        <translation>Anwendung folgen</translation>
    </message>
    <message>
        <source>While Follow is on, the device switches to the command list of the first rule that fits the application in front (and its title, where a pattern is given); any other application gets the default list. The list shown in the editor stays as it is.</source>
        <translation>Solange das Folgen an ist, wechselt das Gerät zur Befehlsliste der ersten Regel, die auf die Anwendung im Vordergrund passt (und auf ihren Titel, wo ein Muster angegeben ist); jede andere Anwendung bekommt die Standardliste. Die im Editor gezeigte Liste bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>&amp;Add rule</source>
        <translation>Regel &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove rule</source>
        <translation>Regel &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move d&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Add the &amp;window in front</source>
        <translation>&amp;Fenster im Vordergrund hinzufügen</translation>
    </message>
    <message>
        <source>Waits %1 seconds for you to bring a window to the front, then adds a rule for its application and title</source>
        <translation>Wartet %1 Sekunden, bis Sie ein Fenster in den Vordergrund holen, und fügt dann eine Regel für seine Anwendung und seinen Titel hinzu</translation>
    </message>
    <message>
        <source>&amp;Default list:</source>
        <translation>&amp;Standardliste:</translation>
    </message>
    <message>
        <source>&amp;Follow the application in front</source>
        <translation>Der Anwendung im Vordergrund fol&amp;gen</translation>
    </message>
    <message>
        <source>Last window in front: %1 (class %2), “%3”</source>
        <translation>Zuletzt im Vordergrund: %1 (Klasse %2), „%3“</translation>
    </message>
    <message>
        <source>The rules file: %1</source>
        <translation>Die Regeldatei: %1</translation>
    </message>
    <message>
        <source>Bring the window to the front: it is taken in %1 s.</source>
        <translation>Holen Sie das Fenster in den Vordergrund: Es wird in %1 s übernommen.</translation>
    </message>
    <message>
        <source>The window in front was this program&apos;s own. Click “Add the window in front”, then bring the other window to the front within %1 seconds.</source>
        <translation>Im Vordergrund war ein Fenster dieses Programms. Klicken Sie auf „Fenster im Vordergrund hinzufügen“ und holen Sie dann innerhalb von %1 Sekunden das andere Fenster in den Vordergrund.</translation>
    </message>
    <message>
        <source>Added %1 with its title. Shorten the title to a pattern such as *word*, or clear it to take every window of %1; then choose the list.</source>
        <translation>%1 mit seinem Titel hinzugefügt. Kürzen Sie den Titel zu einem Muster wie *Wort* oder leeren Sie ihn, um jedes Fenster von %1 zu nehmen; wählen Sie dann die Liste.</translation>
    </message>
    <message>
        <source>A typed list number takes effect on Enter or when you leave the box; until then the box is marked.</source>
        <translation>Eine eingetippte Listennummer gilt mit Enter oder sobald Sie das Feld verlassen; bis dahin ist das Feld markiert.</translation>
    </message>
</context>
<context>
    <name>TFormKeyTbls</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TFormPins</name>
    <message>
        <source>bitflags</source>
        <translation>Bitflags</translation>
    </message>
    <message>
        <source>Pin configuration</source>
        <translation>Pin-Konfiguration</translation>
    </message>
</context>
<context>
    <name>TFormSerial</name>
    <message>
        <source>Serial IO</source>
        <translation>Serielles Terminal</translation>
    </message>
    <message>
        <source>Send (CTRL+ENTER)</source>
        <translation>Senden (STRG+ENTER)</translation>
    </message>
</context>
<context>
    <name>TFormSerialExplorer</name>
    <message>
        <source>Copy the serial commands by marking + CTRL+C. Then paste them in this program&apos;s serial terminal with CTRL+V.</source>
        <translation>Befehle markieren und mit STRG+C kopieren, dann im seriellen Terminal dieses Programms mit STRG+V einfügen.</translation>
    </message>
    <message>
        <source>Serial commands</source>
        <translation>Serielle Befehle</translation>
    </message>
</context>
<context>
    <name>Tmainfrm</name>
    <message>
        <source>Tapperdoon &amp; Clunkel configuration tool %1[*]</source>
        <translation>Tapperdoon &amp; Clunkel Konfigurationsprogramm %1[*]</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The windows speak the chosen language from the next start of the program on.</source>
        <translation>Die Fenster erscheinen ab dem nächsten Programmstart in der gewählten Sprache.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tapperdoon &amp;amp; Clunkel configuration tool %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Build: %2&lt;br&gt;Qt %3 (built with Qt %4)&lt;br&gt;Licence: %5&lt;/p&gt;&lt;p&gt;Log file: %6&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tapperdoon &amp;amp; Clunkel Konfigurationsprogramm %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Build: %2&lt;br&gt;Qt %3 (erstellt mit Qt %4)&lt;br&gt;Lizenz: %5&lt;/p&gt;&lt;p&gt;Protokolldatei: %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>none (logging is off)</source>
        <translation>keine (Protokollierung ist aus)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddPhotoForm</name>
    <message>
        <source>Adding Photos...</source>
        <translation>Fotos werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Adding Photos... %p%</source>
        <translation>Fotos werden hinzugefügt... %p%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel adding</source>
        <translation>Hinzufügen abbrechen</translation>
    </message>
</context>
<context>
    <name>AddPhotosPage</name>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the album up</source>
        <translation>Album nach oben verschieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the album down</source>
        <translation>Album nach unten verschieben</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Album hinzufügen</translation>
    </message>
    <message>
        <source>Make a new album from pictures or a folder</source>
        <translation>Ein neues Album aus Bildern oder einem Ordner anlegen</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Add pictures or a folder to the selected album</source>
        <translation>Bilder oder einen Ordner zum ausgewählten Album hinzufügen</translation>
    </message>
    <message>
        <source>Delete Album</source>
        <translation>Album löschen</translation>
    </message>
    <message>
        <source>Delete the selected album</source>
        <translation>Das ausgewählte Album löschen</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Foto löschen</translation>
    </message>
    <message>
        <source>Delete the selected photos (Delete key)</source>
        <translation>Die ausgewählten Fotos löschen (Entf-Taste)</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Show the focused photo on the album and its menu button (double click)</source>
        <translation>Das markierte Foto als Bild des Albums und seiner Menüschaltfläche verwenden (Doppelklick)</translation>
    </message>
    <message>
        <source>Photos of the album</source>
        <translation>Fotos des Albums</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>&amp;Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
</context>
<context>
    <name>AdjustEditor</name>
    <message>
        <source>All photos adjust will be using reset
Do you want to continue?</source>
        <translation>Die Anpassungen aller Fotos werden zurückgesetzt.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>Rotate by 180°</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Rotate by 270°</source>
        <translation>Um 270° drehen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Alle Fotos zurücksetzen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
</context>
<context>
    <name>AlbumListModel</name>
    <message>
        <source>Album %1: %2</source>
        <translation>Album %1: %2</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Album %1</translation>
    </message>
    <message>
        <source>%1, 1 photo</source>
        <extracomment>An album in the album list, read by a screen reader: its name and photo count.</extracomment>
        <translation>%1, 1 Foto</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n photos</source>
        <translation>
            <numerusform>%1, %n Foto</numerusform>
            <numerusform>%1, %n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files - %1</source>
        <extracomment>An album in the album list: its photo count and how long its slideshow runs (hh:mm:ss).</extracomment>
        <translation>
            <numerusform>%n Datei – %1</numerusform>
            <numerusform>%n Dateien – %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumWorkspace</name>
    <message>
        <source>Max 9 slideshow</source>
        <translation>Höchstens 9 Diashows</translation>
    </message>
    <message>
        <source>Please add photo to album</source>
        <translation>Bitte fügen Sie dem Album Fotos hinzu</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Die DVD wird gerade erstellt...</translation>
    </message>
    <message>
        <source>Please click &quot;Power OFF&quot; to stop preview</source>
        <translation>Bitte klicken Sie auf „Ausschalten“, um die Vorschau zu beenden</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtypen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>PC Paintbrush</source>
        <translation>PC Paintbrush</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Symbole und Mauszeiger</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Wireless Bitmap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Portable Pixmap</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <translation>Kamera-Rohdaten</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please choose directory</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>Do you want to delete the album?</source>
        <translation>Möchten Sie das Album löschen?</translation>
    </message>
    <message>
        <source> - too long for one DVD: remove %1 minutes</source>
        <translation> – zu lang für eine DVD: entfernen Sie %1 Minuten</translation>
    </message>
    <message>
        <source> - video at %1 kbit/s</source>
        <translation> – Video mit %1 kbit/s</translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 GB von %2 GB</translation>
    </message>
    <message>
        <source>Set Thumbnail</source>
        <translation>Vorschaubild festlegen</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Texte bearbeiten</translation>
    </message>
    <message>
        <source>Change Music</source>
        <translation>Musik ändern</translation>
    </message>
    <message>
        <source>Album %1 has no music to fit its photos to.</source>
        <translation>Album %1 hat keine Musik, an die seine Fotos angepasst werden können.</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>An Musik anpassen</translation>
    </message>
</context>
<context>
    <name>BurnPage</name>
    <message>
        <source>Please choose directory</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>Export Type</source>
        <translation>Exportart</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start the export</source>
        <translation>Den Export starten</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save ISO file</source>
        <translation>ISO-Datei speichern</translation>
    </message>
    <message>
        <source>Create a DVD folder or ISO to backup the source movie on hard disk for future viewing or burning. </source>
        <translation>Einen DVD-Ordner oder ein ISO-Abbild auf der Festplatte anlegen, um den Film später anzusehen oder zu brennen. </translation>
    </message>
    <message>
        <source>Make mpeg files</source>
        <translation>MPEG-Dateien erstellen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Look for DVD drives again</source>
        <translation>Erneut nach DVD-Laufwerken suchen</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Eject the disc of the chosen drive</source>
        <translation>Die Disc des gewählten Laufwerks auswerfen</translation>
    </message>
    <message>
        <source>Drive status</source>
        <translation>Laufwerksstatus</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>My Slideshow</source>
        <translation>Meine Diashow</translation>
    </message>
    <message>
        <source>Disc Name</source>
        <translation>Disc-Name</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>D&amp;rive:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>Ge&amp;schwindigkeit:</translation>
    </message>
    <message>
        <source>Disc &amp;Name:</source>
        <translation>Disc-&amp;Name:</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse Output Folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Output Folder:</source>
        <translation>&amp;Zielordner:</translation>
    </message>
    <message>
        <source>DVD Folder</source>
        <translation>DVD-Ordner</translation>
    </message>
    <message>
        <source>DVD ISO</source>
        <translation>DVD-ISO</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Browse Source</source>
        <translation>Quelle auswählen</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Quelle öffnen</translation>
    </message>
    <message>
        <source>Please select VIDEO_TS directory</source>
        <translation>Bitte wählen Sie den Ordner VIDEO_TS</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Laufwerke werden gesucht...</translation>
    </message>
    <message>
        <source>Ejecting the disc...</source>
        <translation>Die Disc wird ausgeworfen...</translation>
    </message>
    <message>
        <source>The disc could not be ejected.
</source>
        <translation>Die Disc konnte nicht ausgeworfen werden.
</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please choose ISO file</source>
        <translation>Bitte wählen Sie eine ISO-Datei</translation>
    </message>
    <message>
        <source>DVD ISO (*.iso)</source>
        <translation>DVD-ISO (*.iso)</translation>
    </message>
    <message>
        <source>Checking the disc...</source>
        <translation>Die Disc wird geprüft...</translation>
    </message>
    <message>
        <source>Have question or suggestion? Please contact us.</source>
        <translation>Fragen oder Anregungen? Schreiben Sie uns.</translation>
    </message>
    <message>
        <source>Make an MP4 video file of each album (H.264 and AAC) for phones, smart TVs and video sites: album1.mp4, album2.mp4 ...</source>
        <translation>Eine MP4-Videodatei je Album (H.264 und AAC) für Handys, Smart-TVs und Videoportale erstellen: album1.mp4, album2.mp4 ...</translation>
    </message>
</context>
<context>
    <name>CameraFramesEditor</name>
    <message>
        <source>Start</source>
        <extracomment>The custom camera move&apos;s first and last frames, drawn over the photo.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>CameraFramesWidget</name>
    <message>
        <source>Camera frames</source>
        <translation>Kamerarahmen</translation>
    </message>
    <message>
        <source>%1% of the photo, left %2%, top %3%</source>
        <translation>%1 % des Fotos, links %2 %, oben %3 %</translation>
    </message>
    <message>
        <source>start selected</source>
        <translation>Start ausgewählt</translation>
    </message>
    <message>
        <source>end selected</source>
        <translation>Ende ausgewählt</translation>
    </message>
    <message>
        <source>Start: %1. End: %2. %3. Space switches, arrows move, plus and minus resize.</source>
        <translation>Start: %1. Ende: %2. %3. Leertaste wechselt, Pfeiltasten verschieben, Plus und Minus ändern die Größe.</translation>
    </message>
</context>
<context>
    <name>CaptionEditor</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Edit Caption</source>
        <translation>Beschriftung bearbeiten</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>--drive needs a drive number as &quot;drives&quot; lists them</source>
        <translation>--drive braucht eine Laufwerksnummer, wie „drives“ sie auflistet</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>Kein DVD-Laufwerk gefunden.</translation>
    </message>
    <message>
        <source>there is no drive %1; &quot;drives&quot; lists them</source>
        <translation>Es gibt kein Laufwerk %1; „drives“ listet die Laufwerke auf</translation>
    </message>
    <message>
        <source>The drive&apos;s number as &quot;drives&quot; lists them (default 0).</source>
        <translation>Die Nummer des Laufwerks, wie „drives“ sie auflistet (Vorgabe 0).</translation>
    </message>
    <message>
        <source>The recorder&apos;s device, e.g. /dev/sr0 or stdio:FILE.</source>
        <translation>Das Gerät des Brenners, z. B. /dev/sr0 oder stdio:DATEI.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder</source>
        <translation>%1 enthält keinen Ordner VIDEO_TS</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten</source>
        <translation>%1 existiert bereits und wird nicht überschrieben</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no disc image</source>
        <translation>%1 ist leer: Die Datei enthält kein Disc-Abbild</translation>
    </message>
    <message>
        <source>The burn was cancelled.</source>
        <translation>Das Brennen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Burning %1 to %2 ...</source>
        <translation>%1 wird auf %2 gebrannt ...</translation>
    </message>
    <message>
        <source>Shows the command&apos;s usage and options.</source>
        <translation>Zeigt Aufruf und Optionen des Befehls an.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a whole number</source>
        <translation>--%1: „%2“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>usage: quendra-cli %1</source>
        <translation>Aufruf: quendra-cli %1</translation>
    </message>
    <message>
        <source>PAL video, 25 frames a second.</source>
        <translation>PAL-Video, 25 Bilder pro Sekunde.</translation>
    </message>
    <message>
        <source>NTSC video, 30 frames a second.</source>
        <translation>NTSC-Video, 30 Bilder pro Sekunde.</translation>
    </message>
    <message>
        <source>Picture shape of the disc and the HD file: 4:3 or 16:9.</source>
        <translation>Seitenverhältnis der Disc und der HD-Datei: 4:3 oder 16:9.</translation>
    </message>
    <message>
        <source>Seconds each photo is shown.</source>
        <translation>Sekunden, die jedes Foto gezeigt wird.</translation>
    </message>
    <message>
        <source>Seconds each transition lasts.</source>
        <translation>Sekunden, die jeder Übergang dauert.</translation>
    </message>
    <message>
        <source>Margin in pixels kept free around each photo (negative values crop).</source>
        <translation>Freier Rand um jedes Foto in Pixeln (negative Werte beschneiden).</translation>
    </message>
    <message>
        <source>Movement of the photo effects in pixels.</source>
        <translation>Bewegungsweite der Fotoeffekte in Pixeln.</translation>
    </message>
    <message>
        <source>Colour behind the photos: a Windows colour value in decimal or #RRGGBB.</source>
        <translation>Farbe hinter den Fotos: ein Windows-Farbwert dezimal oder #RRGGBB.</translation>
    </message>
    <message>
        <source>Music loops to the end of each album.</source>
        <translation>Die Musik wird bis zum Ende jedes Albums wiederholt.</translation>
    </message>
    <message>
        <source>Music plays once.</source>
        <translation>Die Musik wird einmal gespielt.</translation>
    </message>
    <message>
        <source>Work folder for intermediate files.</source>
        <translation>Arbeitsordner für Zwischendateien.</translation>
    </message>
    <message>
        <source>--back-color: &quot;%1&quot; is not a colour (decimal or #RRGGBB)</source>
        <translation>--back-color: „%1“ ist keine Farbe (dezimal oder #RRGGBB)</translation>
    </message>
    <message>
        <source>--aspect: &quot;%1&quot; is neither 4:3 nor 16:9</source>
        <translation>--aspect: „%1“ ist weder 4:3 noch 16:9</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the project were not found and are skipped:</source>
        <translation>
            <numerusform>%n Datei des Projekts wurde nicht gefunden und wird übersprungen:</numerusform>
            <numerusform>%n Dateien des Projekts wurden nicht gefunden und werden übersprungen:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no album with photos</source>
        <translation>„%1“ enthält kein Album mit Fotos</translation>
    </message>
    <message>
        <source> (--photo-duration, --trans-duration or the settings)</source>
        <translation> (--photo-duration, --trans-duration oder die Einstellungen)</translation>
    </message>
    <message>
        <source>The run was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Album %1</translation>
    </message>
    <message>
        <source>DVD folder</source>
        <translation>DVD-Ordner</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot create the output folder &quot;%1&quot;</source>
        <translation>Der Zielordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:</source>
        <translation>
            <numerusform>%n Musikdatei konnte nicht dekodiert werden und wurde in den Videos weggelassen:</numerusform>
            <numerusform>%n Musikdateien konnten nicht dekodiert werden und wurden in den Videos weggelassen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:</source>
        <translation>
            <numerusform>%n Foto konnte nicht gelesen werden und wurde in den Videos weggelassen:</numerusform>
            <numerusform>%n Fotos konnten nicht gelesen werden und wurden in den Videos weggelassen:</numerusform>
        </translation>
    </message>
    <message>
        <source>--set needs FIELD=NUMBER, not &quot;%1&quot;</source>
        <translation>--set braucht FELD=ZAHL, nicht „%1“</translation>
    </message>
    <message>
        <source>--set: unknown field &quot;%1&quot; (Rotate Flip Brightness Contrast Gamma Red Green Blue)</source>
        <translation>--set: unbekanntes Feld „%1“ (Rotate Flip Brightness Contrast Gamma Red Green Blue)</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not WIDTHxHEIGHT</source>
        <translation>--size: „%1“ ist nicht BREITExHÖHE</translation>
    </message>
    <message>
        <source>Size of the slide (default: the frame size).</source>
        <translation>Größe des Dias (Vorgabe: die Bildgröße).</translation>
    </message>
    <message>
        <source>Margin in pixels (default: the cutting).</source>
        <translation>Rand in Pixeln (Vorgabe: der Bildbeschnitt).</translation>
    </message>
    <message>
        <source>Colour behind the photo (default: the back colour).</source>
        <translation>Farbe hinter dem Foto (Vorgabe: die Hintergrundfarbe).</translation>
    </message>
    <message>
        <source>Sets an adjustment of the photo: Rotate Flip Brightness Contrast Gamma Red Green Blue. Repeatable.</source>
        <translation>Setzt eine Anpassung des Fotos: Rotate Flip Brightness Contrast Gamma Red Green Blue. Mehrfach möglich.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Also make the disc image OUTDIR.iso.</source>
        <translation>Auch das Disc-Abbild OUTDIR.iso erstellen.</translation>
    </message>
    <message>
        <source>The disc&apos;s name, its volume label (default: the project&apos;s name).</source>
        <translation>Der Name der Disc, ihre Datenträgerbezeichnung (Vorgabe: der Name des Projekts).</translation>
    </message>
    <message>
        <source>Video bitrate lowered to %1 kbit/s so that the disc fits (%2)</source>
        <translation>Videobitrate auf %1 kbit/s gesenkt, damit alles auf die Disc passt (%2)</translation>
    </message>
    <message>
        <source>Cannot create the folder of &quot;%1&quot;</source>
        <translation>Der Ordner von „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Another run is using &quot;%1&quot;</source>
        <translation>Ein anderer Vorgang verwendet „%1“</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; must not exist or must be empty</source>
        <translation>Der DVD-Ordner „%1“ darf nicht existieren oder muss leer sein</translation>
    </message>
    <message>
        <source>Cannot create the work folder &quot;%1&quot;</source>
        <translation>Der Arbeitsordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>DVD folder: %1</source>
        <translation>DVD-Ordner: %1</translation>
    </message>
    <message>
        <source>ISO image: %1</source>
        <translation>ISO-Abbild: %1</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 ist erforderlich</translation>
    </message>
    <message>
        <source>The album, counted from 1.</source>
        <translation>Das Album, gezählt ab 1.</translation>
    </message>
    <message>
        <source>The first frame, counted from 0.</source>
        <translation>Das erste Bild, gezählt ab 0.</translation>
    </message>
    <message>
        <source>How many frames.</source>
        <translation>Wie viele Bilder.</translation>
    </message>
    <message>
        <source>--album must be 1 to %1 for this project</source>
        <translation>--album muss für dieses Projekt zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>--first must be 0 or more and --count at least 1</source>
        <translation>--first muss mindestens 0 und --count mindestens 1 sein</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <translation>„%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 frames written to %2 (the album has %3 frames)</source>
        <translation>%1 Bilder nach %2 geschrieben (das Album hat %3 Bilder)</translation>
    </message>
    <message>
        <source>The album has no frame %1</source>
        <translation>Das Album hat kein Bild %1</translation>
    </message>
    <message>
        <source>Albums: %1</source>
        <translation>Alben: %1</translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot;: %3, thumbnail %4, %5 video frames (%6 in the disc-size estimate)</source>
        <translation>Album %1 „%2“: %3, Titelbild %4, %5 Videobilder (%6 in der Schätzung der Disc-Größe)</translation>
    </message>
    <message>
        <source>%1 [effect %2]</source>
        <translation>%1 [Effekt %2]</translation>
    </message>
    <message>
        <source>music: %1</source>
        <translation>Musik: %1</translation>
    </message>
    <message>
        <source>Menu image: %1</source>
        <translation>Menübild: %1</translation>
    </message>
    <message>
        <source>Menu music: %1</source>
        <translation>Menümusik: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Disc-size estimate: %1 (%2 MB)</source>
        <translation>Geschätzte Disc-Größe: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s</source>
        <translation>Videobitrate: %1 kbit/s</translation>
    </message>
    <message>
        <source>Disc size: %1</source>
        <translation>Disc-Größe: %1</translation>
    </message>
    <message>
        <source>Too long for one DVD: remove at least %1 minutes of slideshow</source>
        <translation>Zu lang für eine DVD: Entfernen Sie mindestens %1 Minuten der Diashow</translation>
    </message>
    <message>
        <source>Print the project as JSON.</source>
        <translation>Das Projekt als JSON ausgeben.</translation>
    </message>
    <message>
        <source>usage: quendra-cli COMMAND [OPTIONS]
commands:</source>
        <translation>Aufruf: quendra-cli BEFEHL [OPTIONEN]
Befehle:</translation>
    </message>
    <message>
        <source>options for every command: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color COLOR, --loop | --no-loop, --work DIR
quendra-cli COMMAND --help shows a command&apos;s options; quendra-cli --version the version</source>
        <translation>Optionen für jeden Befehl: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color FARBE, --loop | --no-loop, --work ORDNER
quendra-cli BEFEHL --help zeigt die Optionen eines Befehls, quendra-cli --version die Version</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Replace OUT.ids when it exists.</source>
        <translation>OUT.ids ersetzen, wenn die Datei existiert.</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten (--force replaces it)</source>
        <translation>%1 existiert bereits und wird nicht überschrieben (--force ersetzt die Datei)</translation>
    </message>
    <message>
        <source>at most %1 albums: %2 folders given</source>
        <translation>höchstens %1 Alben: %2 Ordner angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>%1 wird hinzugefügt</translation>
    </message>
    <message>
        <source>no picture in &quot;%1&quot;; no album made for it</source>
        <translation>kein Bild in „%1“; dafür wird kein Album angelegt</translation>
    </message>
    <message>
        <source>Album %1: %2 photos from %3</source>
        <translation>Album %1: %2 Fotos aus %3</translation>
    </message>
    <message>
        <source>none of the folders holds a picture that loads</source>
        <translation>keiner der Ordner enthält ein ladbares Bild</translation>
    </message>
    <message>
        <source>Picture size: 1920x1080 (the default) or 1280x720.</source>
        <translation>Bildgröße: 1920x1080 (Vorgabe) oder 1280x720.</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not 1920x1080 or 1280x720</source>
        <translation>--size: „%1“ ist weder 1920x1080 noch 1280x720</translation>
    </message>
</context>
<context>
    <name>DeleteAlbumCommand</name>
    <message>
        <source>Delete Album</source>
        <translation>Album löschen</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DiscPlan</name>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 GB von %2 GB</translation>
    </message>
    <message>
        <source>The slideshow is too long for one DVD: even at the lowest video quality it needs %1.
Please remove at least %2 of slideshow (photos or albums) and try again.</source>
        <translation>Die Diashow ist zu lang für eine DVD: Selbst bei der niedrigsten Videoqualität braucht sie %1.
Bitte entfernen Sie mindestens %2 der Diashow (Fotos oder Alben) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DvdStages</name>
    <message>
        <source>%1: %2 wrote nothing to &quot;%3&quot;</source>
        <translation>%1: %2 hat nichts nach „%3“ geschrieben</translation>
    </message>
    <message>
        <source>The menu video could not be encoded: %1</source>
        <translation>Das Menüvideo konnte nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file has a value that is not a number; the values before it are used: %1</source>
        <translation>Die Begleitdatei des Menühintergrunds enthält einen Wert, der keine Zahl ist; die Werte davor werden verwendet: %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file cannot be read, so the background is plain: %1</source>
        <translation>Die Begleitdatei des Menühintergrunds kann nicht gelesen werden, daher bleibt der Hintergrund unverändert: %1</translation>
    </message>
    <message>
        <source>Cannot write the button picture &quot;%1&quot;</source>
        <translation>Das Schaltflächenbild „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Menu buttons</source>
        <translation>Menüschaltflächen</translation>
    </message>
    <message>
        <source>No space left on device in &quot;%1&quot;: the DVD needs about %2 MB, %3 MB are free.</source>
        <translation>Kein Platz mehr auf dem Datenträger in „%1“: Die DVD braucht etwa %2 MB, frei sind %3 MB.</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; is not empty</source>
        <translation>Der DVD-Ordner „%1“ ist nicht leer</translation>
    </message>
    <message>
        <source>DVD authoring</source>
        <translation>DVD-Authoring</translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>All photos effect will be using current effect
Do you want to continue?</source>
        <translation>Alle Fotos erhalten den aktuellen Effekt.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>All photos effect will be using random effect
Do you want to continue?</source>
        <translation>Alle Fotos erhalten einen zufälligen Effekt.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Set All Photos Effect</source>
        <translation>Effekt für alle Fotos festlegen</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Zufälliger Effekt für alle Fotos</translation>
    </message>
    <message>
        <source>Photo Effect</source>
        <translation>Fotoeffekt</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>Please insert a blank DVD disc.</source>
        <translation>Bitte legen Sie eine leere DVD ein.</translation>
    </message>
    <message>
        <source>Not Support %1 Disc. Please insert a blank DVD disc.</source>
        <translation>%1-Discs werden nicht unterstützt. Bitte legen Sie eine leere DVD ein.</translation>
    </message>
    <message>
        <source>Can&apos;t create the %1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is &quot;output folder&quot; or &quot;image file&quot;, %2 its path, %3 the system&apos;s reason.</extracomment>
        <translation>%1 „%2“ kann nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>The output folder number (DVDNumber in the settings) is %1; it must be from 0 to %2.</source>
        <translation>Die Nummer des Zielordners (DVDNumber in den Einstellungen) ist %1; sie muss zwischen 0 und %2 liegen.</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>image file</source>
        <translation>Abbilddatei</translation>
    </message>
    <message>
        <source>Can&apos;t create the output folder: &quot;DVD%1&quot; to &quot;DVD%2&quot; in &quot;%3&quot; all exist.</source>
        <translation>Der Zielordner kann nicht angelegt werden: „DVD%1“ bis „DVD%2“ in „%3“ gibt es bereits alle.</translation>
    </message>
</context>
<context>
    <name>ExportDialogModel</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Totall Time elapsed:</source>
        <translation>Verstrichene Zeit insgesamt:</translation>
    </message>
    <message>
        <source>Totall Time elapsed</source>
        <translation>Verstrichene Zeit insgesamt</translation>
    </message>
    <message>
        <source>Work Folder</source>
        <translation>Arbeitsordner</translation>
    </message>
    <message>
        <source>Open the work folder</source>
        <translation>Den Arbeitsordner öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExportWorkflow</name>
    <message>
        <source>Make DVD Folder</source>
        <translation>DVD-Ordner erstellen</translation>
    </message>
    <message>
        <source>Burn DVD Disk</source>
        <translation>DVD brennen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>  Burn Video DVD</source>
        <translation>  Video-DVD brennen</translation>
    </message>
    <message>
        <source>  Make DVD Folder or ISO</source>
        <translation>  DVD-Ordner oder ISO erstellen</translation>
    </message>
    <message>
        <source>  Make Mpeg File</source>
        <translation>  MPEG-Datei erstellen</translation>
    </message>
    <message>
        <source>  Burn DVD Folder or ISO</source>
        <translation>  DVD-Ordner oder ISO brennen</translation>
    </message>
    <message>
        <source>  Make HD Video File</source>
        <translation>  HD-Videodatei erstellen</translation>
    </message>
    <message>
        <source>The last run is still working; wait until it has ended.</source>
        <translation>Der letzte Vorgang läuft noch; bitte warten Sie, bis er beendet ist.</translation>
    </message>
    <message>
        <source>
Please change it in the settings.</source>
        <translation>
Bitte ändern Sie dies in den Einstellungen.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.</source>
        <translation>Der Zielordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is not overwritten. Please choose another output folder.</source>
        <translation>„%1“ existiert bereits und wird nicht überschrieben. Bitte wählen Sie einen anderen Zielordner.</translation>
    </message>
    <message>
        <source>Make Album %1</source>
        <translation>Album %1 erstellen</translation>
    </message>
    <message>
        <source>The DVD Folder is not usable
Please select VIDEO_TS directory</source>
        <translation>Der DVD-Ordner ist nicht verwendbar.
Bitte wählen Sie den Ordner VIDEO_TS</translation>
    </message>
    <message>
        <source>The DVD ISO is not usable
Please select a ISO file</source>
        <translation>Die DVD-ISO ist nicht verwendbar.
Bitte wählen Sie eine ISO-Datei</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>Kein DVD-Laufwerk gefunden.</translation>
    </message>
    <message>
        <source>Make Menu</source>
        <translation>Menü erstellen</translation>
    </message>
    <message>
        <source>Can&apos;t create the disc image beside &quot;%1&quot;: %2</source>
        <translation>Das Disc-Abbild neben „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The disc was not burned.
</source>
        <translation>Die Disc wurde nicht gebrannt.
</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Alles erledigt!</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Herzlichen Glückwunsch</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>

DVD folder: </source>
        <translation>

DVD-Ordner: </translation>
    </message>
    <message>
        <source>
ISO image: </source>
        <translation>
ISO-Abbild: </translation>
    </message>
    <message>
        <source>

Album files in: </source>
        <translation>

Albumdateien in: </translation>
    </message>
    <message>
        <source>

Video files in: </source>
        <translation>

Videodateien in: </translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:
</source>
        <translation>
            <numerusform>%n Musikdatei konnte nicht dekodiert werden und wurde in den Videos weggelassen:
</numerusform>
            <numerusform>%n Musikdateien konnten nicht dekodiert werden und wurden in den Videos weggelassen:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:
</source>
        <translation>
            <numerusform>%n Foto konnte nicht gelesen werden und wurde in den Videos weggelassen:
</numerusform>
            <numerusform>%n Fotos konnten nicht gelesen werden und wurden in den Videos weggelassen:
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>Do you want to cancel?</source>
        <translation>Möchten Sie abbrechen?</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Slideshow</source>
        <translation>&amp;Neue Diashow</translation>
    </message>
    <message>
        <source>&amp;Load Slideshow</source>
        <translation>Diashow &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Slideshow</source>
        <translation>Diashow &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Recent Slideshows</source>
        <translation>&amp;Zuletzt geöffnete Diashows</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>&amp;Assistent...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Submit &amp;Question or Bug</source>
        <translation>&amp;Frage oder Fehler melden</translation>
    </message>
    <message>
        <source>Home &amp;page</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>Switch the player off (&quot;Power OFF&quot;) first</source>
        <translation>Schalten Sie zuerst den Player aus („Ausschalten“)</translation>
    </message>
    <message>
        <source>- recovered, not saved</source>
        <translation>– wiederhergestellt, nicht gespeichert</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>MenuEditor</name>
    <message>
        <source>The menu needs a background picture: the last one cannot be deleted.</source>
        <translation>Das Menü braucht ein Hintergrundbild: Das letzte kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Can&apos;t copy &quot;%1&quot; into the menu pictures.</source>
        <translation>„%1“ kann nicht zu den Menübildern kopiert werden.</translation>
    </message>
    <message>
        <source>Can&apos;t delete &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>Add Menu Picture</source>
        <translation>Menübild hinzufügen</translation>
    </message>
    <message>
        <source>Delete Menu Picture</source>
        <translation>Menübild löschen</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Schaltfläche verschieben</translation>
    </message>
    <message>
        <source>Menu Texts</source>
        <translation>Menütexte</translation>
    </message>
    <message>
        <source>Adjust Menu Background</source>
        <translation>Menühintergrund anpassen</translation>
    </message>
    <message>
        <source>Reset Menu</source>
        <translation>Menü zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MenuFilesCommand</name>
    <message>
        <source>Can&apos;t read &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; in the menu pictures.</source>
        <translation>„%1“ kann nicht in die Menübilder geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MenuMusicCommand</name>
    <message>
        <source>Change Menu Music</source>
        <translation>Menümusik ändern</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Choose the music of the disc menu</source>
        <translation>Die Musik des Disc-Menüs auswählen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Put texts on the menu background</source>
        <translation>Texte auf den Menühintergrund setzen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Adjust the colours of the menu background</source>
        <translation>Die Farben des Menühintergrunds anpassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Menüvorschau</translation>
    </message>
    <message>
        <source>DoubleClick the album to edit the text.</source>
        <translation>Doppelklicken Sie auf das Album, um den Text zu bearbeiten.</translation>
    </message>
    <message>
        <source>Make the selected picture the menu background</source>
        <translation>Das ausgewählte Bild als Menühintergrund verwenden</translation>
    </message>
    <message>
        <source>Menu pictures</source>
        <translation>Menübilder</translation>
    </message>
    <message>
        <source>Double click to change the menu background </source>
        <translation>Doppelklicken, um den Menühintergrund zu ändern </translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Copy a picture into the menu pictures</source>
        <translation>Ein Bild zu den Menübildern kopieren</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Delete the selected picture from the menu pictures</source>
        <translation>Das ausgewählte Bild aus den Menübildern löschen</translation>
    </message>
    <message>
        <source>Menu pictures:</source>
        <translation>Menübilder:</translation>
    </message>
    <message>
        <source>Menu Background Music</source>
        <translation>Hintergrundmusik des Menüs</translation>
    </message>
    <message>
        <source>Put the album buttons back in their places</source>
        <translation>Die Albenschaltflächen an ihre Plätze zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MenuPictureListModel</name>
    <message>
        <source>%1, menu background</source>
        <translation>%1, Menühintergrund</translation>
    </message>
</context>
<context>
    <name>MoveAlbumCommand</name>
    <message>
        <source>Move Album Up</source>
        <translation>Album nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Album Down</source>
        <translation>Album nach unten verschieben</translation>
    </message>
</context>
<context>
    <name>MoveSlideCommand</name>
    <message>
        <source>Move Photo</source>
        <translation>Foto verschieben</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t play the file.</source>
        <translation>Die Datei kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>PhotoGridModel</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Player:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>Power ON</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Play Album 1</source>
        <translation>Album 1 abspielen</translation>
    </message>
    <message>
        <source>Play Album  %1</source>
        <translation>Album %1 abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Power OFF</source>
        <translation>Ausschalten</translation>
    </message>
</context>
<context>
    <name>PreviewScreen</name>
    <message>
        <source>Album preview</source>
        <translation>Albumvorschau</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>The project has changed.
Do you want to save the changes?</source>
        <translation>Das Projekt wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Die DVD wird gerade erstellt...</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this project were not found:
</source>
        <translation>
            <numerusform>%n Datei dieses Projekts wurde nicht gefunden:
</numerusform>
            <numerusform>%n Dateien dieses Projekts wurden nicht gefunden:
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>

Missing photos stay in the project, marked &quot;not found&quot;, and are left out of the videos until they are back (a disk plugged in again). Missing music is left out.</source>
        <translation>

Fehlende Fotos bleiben als „nicht gefunden“ markiert im Projekt und werden in den Videos weggelassen, bis sie wieder da sind (etwa wenn ein Laufwerk wieder angeschlossen ist). Fehlende Musik wird weggelassen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Quendra DVD Slideshow project.</source>
        <translation>„%1“ ist kein Quendra-DVD-Slideshow-Projekt.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No Image in Project</source>
        <translation>Das Projekt enthält keine Bilder</translation>
    </message>
    <message>
        <source>Can&apos;t save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Speichern unter bestätigen</translation>
    </message>
    <message>
        <source>The project was not saved.
</source>
        <translation>Das Projekt wurde nicht gespeichert.
</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&quot;%1&quot; %2, not a Quendra DVD Slideshow project</source>
        <translation>„%1“ %2, kein Quendra-DVD-Slideshow-Projekt</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist</source>
        <translation>Die Projektdatei „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>%1 (file &quot;%2&quot;, section [%3], key %4)</source>
        <translation>%1 (Datei „%2“, Abschnitt [%3], Schlüssel %4)</translation>
    </message>
    <message>
        <source>Some photos&apos; own times, transitions or camera moves in &quot;%1&quot; could not be used; those photos keep their album&apos;s:
%2</source>
        <translation>Einige eigene Dauern, Übergänge oder Kamerafahrten von Fotos in „%1“ konnten nicht verwendet werden; diese Fotos behalten die ihres Albums:
%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Dateityp</translation>
    </message>
</context>
<context>
    <name>SettingFormModel</name>
    <message>
        <source>Please choose directory</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>%1 must be a whole number of seconds from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von Sekunden zwischen %2 und %3 sein.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Photo Duration</source>
        <translation>Fotodauer</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Übergangsdauer</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 Pixel</translation>
    </message>
</context>
<context>
    <name>SlideEditCommands</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Choose the music of the selected album</source>
        <translation>Die Musik des ausgewählten Albums auswählen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Choose the motion effect of the focused photo</source>
        <translation>Den Bewegungseffekt des markierten Fotos auswählen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Rotate, flip and adjust the colours of the selected photos</source>
        <translation>Die ausgewählten Fotos drehen, spiegeln und ihre Farben anpassen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Put texts on the focused photo</source>
        <translation>Texte auf das markierte Foto setzen</translation>
    </message>
    <message>
        <source>Album %1 Background Music</source>
        <translation>Hintergrundmusik von Album %1</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>An Musik anpassen</translation>
    </message>
    <message>
        <source>Give the selected album&apos;s photos the times that make it last as long as its music</source>
        <translation>Den Fotos des gewählten Albums die Dauern geben, mit denen es so lange läuft wie seine Musik</translation>
    </message>
</context>
<context>
    <name>SlideListCommand</name>
    <message>
        <source>Delete Photo</source>
        <translation>Foto löschen</translation>
    </message>
    <message>
        <source>Delete %1 Photos</source>
        <translation>%1 Fotos löschen</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 Photos</source>
        <translation>%1 Fotos hinzufügen</translation>
    </message>
</context>
<context>
    <name>SlideTiming</name>
    <message>
        <source>The music (%1 s) is too short for %2 photos shown for %3 s each; it would need at least %4 s.</source>
        <translation>Die Musik (%1 s) ist zu kurz für %2 Fotos mit je %3 s; sie müsste mindestens %4 s lang sein.</translation>
    </message>
</context>
<context>
    <name>SlideTransitions</name>
    <message>
        <source>Cross-fade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Dip to Black</source>
        <translation>Über Schwarz</translation>
    </message>
    <message>
        <source>Wipe Left</source>
        <translation>Wischen nach links</translation>
    </message>
    <message>
        <source>Wipe Right</source>
        <translation>Wischen nach rechts</translation>
    </message>
    <message>
        <source>Wipe Up</source>
        <translation>Wischen nach oben</translation>
    </message>
    <message>
        <source>Wipe Down</source>
        <translation>Wischen nach unten</translation>
    </message>
    <message>
        <source>Push Left</source>
        <translation>Schieben nach links</translation>
    </message>
    <message>
        <source>Push Right</source>
        <translation>Schieben nach rechts</translation>
    </message>
    <message>
        <source>Push Up</source>
        <translation>Schieben nach oben</translation>
    </message>
    <message>
        <source>Push Down</source>
        <translation>Schieben nach unten</translation>
    </message>
    <message>
        <source>Zoom Through</source>
        <translation>Durchzoomen</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Restore unsaved changes?

The program ended before the project was saved. Yes opens the unsaved project; No discards it.</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen?

Das Programm wurde beendet, bevor das Projekt gespeichert war. „Ja“ öffnet das nicht gespeicherte Projekt, „Nein“ verwirft es.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Drehen:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegeln:</translation>
    </message>
    <message>
        <source>&amp;Rotate:</source>
        <translation>&amp;Drehen:</translation>
    </message>
    <message>
        <source>&amp;Flip:</source>
        <translation>&amp;Spiegeln:</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Helligkeit/Kontrast</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Alle Fotos zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>The read-only box showing a slider&apos;s value; %1 is the slider&apos;s name (&quot;Brightness&quot;).</extracomment>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
</context>
<context>
    <name>TAudioForm</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Musikdateien</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>  Up  </source>
        <translation>  Nach oben  </translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TCDDVDBurner</name>
    <message>
        <source>Another run is using the recorder %1.</source>
        <translation>Ein anderer Vorgang verwendet den Brenner %1.</translation>
    </message>
    <message>
        <source>The recorder is busy with another command; try again when it has ended.</source>
        <translation>Der Brenner ist mit einem anderen Befehl beschäftigt; versuchen Sie es erneut, wenn er fertig ist.</translation>
    </message>
</context>
<context>
    <name>TDVDMenuWidget</name>
    <message>
        <source>Disc menu</source>
        <translation>Disc-Menü</translation>
    </message>
    <message>
        <source>Button %1 of %2: %3</source>
        <translation>Schaltfläche %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>TDovodAZI</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Album %1 has no photo that can be read (%2 photos, none loads); nothing was made.</source>
        <translation>Album %1 enthält kein lesbares Foto (%2 Fotos, keines lässt sich laden); es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist</source>
        <translation>Der Zielordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Cannot name the video file &quot;%1&quot;; a file of that name exists or the folder cannot be written</source>
        <translation>Die Videodatei kann nicht „%1“ genannt werden; eine Datei dieses Namens existiert bereits oder der Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Album %1 could not be encoded to &quot;%2&quot;: %3</source>
        <translation>Album %1 konnte nicht nach „%2“ kodiert werden: %3</translation>
    </message>
</context>
<context>
    <name>TEffectForm</name>
    <message>
        <source>Photo Effect</source>
        <translation>Fotoeffekt</translation>
    </message>
    <message>
        <source>Effect preview</source>
        <translation>Effektvorschau</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Set All Photos Effect Use Current Effect</source>
        <translation>Aktuellen Effekt für alle Fotos verwenden</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Zufälliger Effekt für alle Fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Drag the start and end frames, or a corner to resize one.</source>
        <translation>Ziehen Sie den Start- und den Endrahmen oder eine Ecke, um die Größe zu ändern.</translation>
    </message>
    <message>
        <source>Transition and time</source>
        <translation>Übergang und Dauer</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Own &amp;display time:</source>
        <translation>Eigene &amp;Anzeigedauer:</translation>
    </message>
    <message>
        <source>Display time</source>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>Own t&amp;ransition time:</source>
        <translation>Eigene Übergangs&amp;dauer:</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Übergangsdauer</translation>
    </message>
    <message>
        <source>&amp;Transition:</source>
        <translation>&amp;Übergang:</translation>
    </message>
    <message numerus="yes">
        <source>The transition and times go to the %n selected photos.</source>
        <translation>
            <numerusform>Übergang und Dauer gelten für das ausgewählte Foto.</numerusform>
            <numerusform>Übergang und Dauer gelten für die %n ausgewählten Fotos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 Photos</source>
        <translation>1 Fotos</translation>
    </message>
    <message>
        <source>2 Menu</source>
        <translation>2 Menü</translation>
    </message>
    <message>
        <source>3 Burn</source>
        <translation>3 Brennen</translation>
    </message>
    <message>
        <source>Gather photos into albums</source>
        <translation>Fotos in Alben sammeln</translation>
    </message>
    <message>
        <source>Edit the disc menu and preview the disc</source>
        <translation>Das Disc-Menü bearbeiten und die Disc in der Vorschau ansehen</translation>
    </message>
    <message>
        <source>Burn a DVD, make a DVD folder, an ISO image or MPEG files</source>
        <translation>Eine DVD brennen, einen DVD-Ordner, ein ISO-Abbild oder MPEG-Dateien erstellen</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Disc-Größe</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>Photo Duration</source>
        <translation>Fotodauer</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Übergangsdauer</translation>
    </message>
    <message>
        <source>%1 is %2 s; it must be a whole number of seconds from %3 to %4.</source>
        <translation>%1 beträgt %2 s; erlaubt ist eine ganze Zahl von Sekunden zwischen %3 und %4.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Photo Duration (Sec):</source>
        <translation>Fotodauer (Sek.):</translation>
    </message>
    <message>
        <source>&amp;Photo Duration (Sec):</source>
        <translation>Foto&amp;dauer (Sek.):</translation>
    </message>
    <message>
        <source>Trans Duration (Sec):</source>
        <translation>Übergangsdauer (Sek.):</translation>
    </message>
    <message>
        <source>&amp;Trans Duration (Sec):</source>
        <translation>&amp;Übergangsdauer (Sek.):</translation>
    </message>
    <message>
        <source>Image Cutting:</source>
        <translation>Bildbeschnitt:</translation>
    </message>
    <message>
        <source>Image &amp;Cutting:</source>
        <translation>Bild&amp;beschnitt:</translation>
    </message>
    <message>
        <source>Image Amplitude:</source>
        <translation>Bewegungsweite:</translation>
    </message>
    <message>
        <source>Image &amp;Amplitude:</source>
        <translation>Bewegungs&amp;weite:</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>&amp;Back Color:</source>
        <translation>&amp;Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Loop Music</source>
        <translation>Musik wiederholen</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>NTSC (USA)</source>
        <translation>NTSC (USA)</translation>
    </message>
    <message>
        <source>PAL (EURO)</source>
        <translation>PAL (Europa)</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>16:9 (widescreen)</source>
        <translation>16:9 (Breitbild)</translation>
    </message>
    <message>
        <source>Work Folder:</source>
        <translation>Arbeitsordner:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TTextEditorWidget</name>
    <message>
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>C&amp;harset:</source>
        <translation>&amp;Zeichensatz:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
</context>
<context>
    <name>TTextsForm</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>S&amp;hadow:</source>
        <translation>S&amp;chatten:</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TWizardForm</name>
    <message>
        <source>Quendra DVD Slideshow Wizard</source>
        <translation>Quendra DVD Slideshow – Assistent</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>     New Project</source>
        <translation>     Neues Projekt</translation>
    </message>
    <message>
        <source>     Open Project</source>
        <translation>     Projekt öffnen</translation>
    </message>
    <message>
        <source>   Burn ISO File or DVD Folder</source>
        <translation>   ISO-Datei oder DVD-Ordner brennen</translation>
    </message>
    <message>
        <source>Show this window in next time</source>
        <translation>Dieses Fenster beim nächsten Start anzeigen</translation>
    </message>
    <message>
        <source>Burn ISO File or DVD Folder</source>
        <translation>ISO-Datei oder DVD-Ordner brennen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TextsEditor</name>
    <message>
        <source>Max 10 text</source>
        <translation>Höchstens 10 Texte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Enter Your Text</source>
        <translation>Ihr Text</translation>
    </message>
</context>
<context>
    <name>TransitionEffects</name>
    <message>
        <source>None</source>
        <translation>Kein Effekt</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Right, Zoom+</source>
        <translation>Nach rechts, Zoom+</translation>
    </message>
    <message>
        <source>Left, Zoom+</source>
        <translation>Nach links, Zoom+</translation>
    </message>
    <message>
        <source>Up, Zoom+</source>
        <translation>Nach oben, Zoom+</translation>
    </message>
    <message>
        <source>Down, Zoom+</source>
        <translation>Nach unten, Zoom+</translation>
    </message>
    <message>
        <source>Right, Zoom-</source>
        <translation>Nach rechts, Zoom-</translation>
    </message>
    <message>
        <source>Left, Zoom-</source>
        <translation>Nach links, Zoom-</translation>
    </message>
    <message>
        <source>Up, Zoom-</source>
        <translation>Nach oben, Zoom-</translation>
    </message>
    <message>
        <source>Down, Zoom-</source>
        <translation>Nach unten, Zoom-</translation>
    </message>
    <message>
        <source>Turn Left, Zoom+</source>
        <translation>Nach links drehen, Zoom+</translation>
    </message>
    <message>
        <source>Turn Right, Zoom+</source>
        <translation>Nach rechts drehen, Zoom+</translation>
    </message>
    <message>
        <source>Turn Left, Zoom-</source>
        <translation>Nach links drehen, Zoom-</translation>
    </message>
    <message>
        <source>Turn Right, Zoom-</source>
        <translation>Nach rechts drehen, Zoom-</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Bewegung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Turns photos into a video DVD: albums of photos with motion, cross-fades, texts and music, and a disc menu with one button per album.</source>
        <translation>Macht aus Fotos eine Video-DVD: Fotoalben mit Bewegung, Überblendungen, Texten und Musik und ein Disc-Menü mit einer Schaltfläche je Album.</translation>
    </message>
    <message>
        <source>A project file (.ids) to open.</source>
        <translation>Eine zu öffnende Projektdatei (.ids).</translation>
    </message>
</context>
</TS>

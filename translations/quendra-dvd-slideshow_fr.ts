<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddPhotoForm</name>
    <message>
        <source>Adding Photos...</source>
        <translation>Ajout des photos...</translation>
    </message>
    <message>
        <source>Adding Photos... %p%</source>
        <translation>Ajout des photos... %p%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel adding</source>
        <translation>Annuler l&apos;ajout</translation>
    </message>
</context>
<context>
    <name>AddPhotosPage</name>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move the album up</source>
        <translation>Monter l&apos;album</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move the album down</source>
        <translation>Descendre l&apos;album</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Ajouter un album</translation>
    </message>
    <message>
        <source>Make a new album from pictures or a folder</source>
        <translation>Créer un nouvel album à partir d&apos;images ou d&apos;un dossier</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Add pictures or a folder to the selected album</source>
        <translation>Ajouter des images ou un dossier à l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>Delete Album</source>
        <translation>Supprimer l&apos;album</translation>
    </message>
    <message>
        <source>Delete the selected album</source>
        <translation>Supprimer l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Supprimer la photo</translation>
    </message>
    <message>
        <source>Delete the selected photos (Delete key)</source>
        <translation>Supprimer les photos sélectionnées (touche Suppr)</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Show the focused photo on the album and its menu button (double click)</source>
        <translation>Utiliser la photo active comme image de l&apos;album et de son bouton de menu (double-clic)</translation>
    </message>
    <message>
        <source>Photos of the album</source>
        <translation>Photos de l&apos;album</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Ajouter des &amp;images</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Ajouter des images</translation>
    </message>
</context>
<context>
    <name>AdjustEditor</name>
    <message>
        <source>All photos adjust will be using reset
Do you want to continue?</source>
        <translation>Les réglages de toutes les photos vont être réinitialisés.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Rotation de 90°</translation>
    </message>
    <message>
        <source>Rotate by 180°</source>
        <translation>Rotation de 180°</translation>
    </message>
    <message>
        <source>Rotate by 270°</source>
        <translation>Rotation de 270°</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Réinitialiser toutes les photos</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>AlbumListModel</name>
    <message>
        <source>Album %1: %2</source>
        <translation>Album %1 : %2</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Album %1</translation>
    </message>
    <message>
        <source>%1, 1 photo</source>
        <extracomment>An album in the album list, read by a screen reader: its name and photo count.</extracomment>
        <translation>%1, 1 photo</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n photos</source>
        <translation>
            <numerusform>%1, %n photo</numerusform>
            <numerusform>%1, %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files - %1</source>
        <extracomment>An album in the album list: its photo count and how long its slideshow runs (hh:mm:ss).</extracomment>
        <translation>
            <numerusform>%n fichier – %1</numerusform>
            <numerusform>%n fichiers – %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumWorkspace</name>
    <message>
        <source>Max 9 slideshow</source>
        <translation>9 diaporamas au maximum</translation>
    </message>
    <message>
        <source>Please add photo to album</source>
        <translation>Veuillez ajouter des photos à l&apos;album</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Création du DVD en cours...</translation>
    </message>
    <message>
        <source>Please click &quot;Power OFF&quot; to stop preview</source>
        <translation>Cliquez sur « Éteindre » pour arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Types d&apos;image</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>Métafichier Windows</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Icônes et curseurs</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Bitmap sans fil (WBMP)</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Pixmap portable</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <translation>Fichiers RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Please choose directory</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Do you want to delete the album?</source>
        <translation>Voulez-vous supprimer l&apos;album ?</translation>
    </message>
    <message>
        <source> - too long for one DVD: remove %1 minutes</source>
        <translation> – trop long pour un DVD : retirez %1 minutes</translation>
    </message>
    <message>
        <source> - video at %1 kbit/s</source>
        <translation> – vidéo à %1 kbit/s</translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 Go sur %2 Go</translation>
    </message>
    <message>
        <source>Set Thumbnail</source>
        <translation>Définir la vignette</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Modifier les textes</translation>
    </message>
    <message>
        <source>Change Music</source>
        <translation>Changer la musique</translation>
    </message>
    <message>
        <source>Album %1 has no music to fit its photos to.</source>
        <translation>L&apos;album %1 n&apos;a pas de musique à laquelle ajuster ses photos.</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajuster à la musique</translation>
    </message>
</context>
<context>
    <name>BurnPage</name>
    <message>
        <source>Please choose directory</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Export Type</source>
        <translation>Type d&apos;export</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start the export</source>
        <translation>Démarrer l&apos;export</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save ISO file</source>
        <translation>Enregistrer le fichier ISO</translation>
    </message>
    <message>
        <source>Create a DVD folder or ISO to backup the source movie on hard disk for future viewing or burning. </source>
        <translation>Créer un dossier DVD ou une image ISO sur le disque dur pour regarder ou graver le film plus tard. </translation>
    </message>
    <message>
        <source>Make mpeg files</source>
        <translation>Créer des fichiers MPEG</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Tai&amp;lle :</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Graveur</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Look for DVD drives again</source>
        <translation>Rechercher à nouveau les graveurs de DVD</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Eject the disc of the chosen drive</source>
        <translation>Éjecter le disque du graveur choisi</translation>
    </message>
    <message>
        <source>Drive status</source>
        <translation>État du graveur</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>My Slideshow</source>
        <translation>Mon diaporama</translation>
    </message>
    <message>
        <source>Disc Name</source>
        <translation>Nom du disque</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>D&amp;rive:</source>
        <translation>&amp;Graveur :</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>Disc &amp;Name:</source>
        <translation>&amp;Nom du disque :</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Output Folder:</source>
        <translation>Dossier de &amp;sortie :</translation>
    </message>
    <message>
        <source>DVD Folder</source>
        <translation>Dossier DVD</translation>
    </message>
    <message>
        <source>DVD ISO</source>
        <translation>Image ISO du DVD</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Browse Source</source>
        <translation>Choisir la source</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Ouvrir la source</translation>
    </message>
    <message>
        <source>Please select VIDEO_TS directory</source>
        <translation>Veuillez sélectionner le dossier VIDEO_TS</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Recherche des graveurs...</translation>
    </message>
    <message>
        <source>Ejecting the disc...</source>
        <translation>Éjection du disque...</translation>
    </message>
    <message>
        <source>The disc could not be ejected.
</source>
        <translation>Le disque n&apos;a pas pu être éjecté.
</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Please choose ISO file</source>
        <translation>Veuillez choisir un fichier ISO</translation>
    </message>
    <message>
        <source>DVD ISO (*.iso)</source>
        <translation>Image ISO du DVD (*.iso)</translation>
    </message>
    <message>
        <source>Checking the disc...</source>
        <translation>Vérification du disque...</translation>
    </message>
    <message>
        <source>Have question or suggestion? Please contact us.</source>
        <translation>Une question ou une suggestion ? Contactez-nous.</translation>
    </message>
    <message>
        <source>Make an MP4 video file of each album (H.264 and AAC) for phones, smart TVs and video sites: album1.mp4, album2.mp4 ...</source>
        <translation>Créer un fichier vidéo MP4 par album (H.264 et AAC) pour les téléphones, les téléviseurs connectés et les sites de vidéo : album1.mp4, album2.mp4 ...</translation>
    </message>
</context>
<context>
    <name>CameraFramesEditor</name>
    <message>
        <source>Start</source>
        <extracomment>The custom camera move&apos;s first and last frames, drawn over the photo.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>CameraFramesWidget</name>
    <message>
        <source>Camera frames</source>
        <translation>Cadres de la caméra</translation>
    </message>
    <message>
        <source>%1% of the photo, left %2%, top %3%</source>
        <translation>%1 % de la photo, gauche %2 %, haut %3 %</translation>
    </message>
    <message>
        <source>start selected</source>
        <translation>début sélectionné</translation>
    </message>
    <message>
        <source>end selected</source>
        <translation>fin sélectionnée</translation>
    </message>
    <message>
        <source>Start: %1. End: %2. %3. Space switches, arrows move, plus and minus resize.</source>
        <translation>Début : %1. Fin : %2. %3. Espace pour changer, flèches pour déplacer, plus et moins pour redimensionner.</translation>
    </message>
</context>
<context>
    <name>CaptionEditor</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Edit Caption</source>
        <translation>Modifier la légende</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>--drive needs a drive number as &quot;drives&quot; lists them</source>
        <translation>--drive attend un numéro de graveur tel que « drives » les liste</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>Aucun graveur de DVD trouvé.</translation>
    </message>
    <message>
        <source>there is no drive %1; &quot;drives&quot; lists them</source>
        <translation>il n&apos;y a pas de graveur %1 ; « drives » les liste</translation>
    </message>
    <message>
        <source>The drive&apos;s number as &quot;drives&quot; lists them (default 0).</source>
        <translation>Le numéro du graveur tel que « drives » les liste (0 par défaut).</translation>
    </message>
    <message>
        <source>The recorder&apos;s device, e.g. /dev/sr0 or stdio:FILE.</source>
        <translation>Le périphérique du graveur, par exemple /dev/sr0 ou stdio:FICHIER.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder</source>
        <translation>%1 ne contient aucun dossier VIDEO_TS</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten</source>
        <translation>%1 existe déjà ; il n&apos;est pas écrasé</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no disc image</source>
        <translation>%1 est vide : il ne contient aucune image disque</translation>
    </message>
    <message>
        <source>The burn was cancelled.</source>
        <translation>La gravure a été annulée.</translation>
    </message>
    <message>
        <source>Burning %1 to %2 ...</source>
        <translation>Gravure de %1 sur %2...</translation>
    </message>
    <message>
        <source>Shows the command&apos;s usage and options.</source>
        <translation>Affiche l&apos;utilisation et les options de la commande.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a whole number</source>
        <translation>--%1 : « %2 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>usage: quendra-cli %1</source>
        <translation>utilisation : quendra-cli %1</translation>
    </message>
    <message>
        <source>PAL video, 25 frames a second.</source>
        <translation>Vidéo PAL, 25 images par seconde.</translation>
    </message>
    <message>
        <source>NTSC video, 30 frames a second.</source>
        <translation>Vidéo NTSC, 30 images par seconde.</translation>
    </message>
    <message>
        <source>Picture shape of the disc and the HD file: 4:3 or 16:9.</source>
        <translation>Format d&apos;image du disque et du fichier HD : 4:3 ou 16:9.</translation>
    </message>
    <message>
        <source>Seconds each photo is shown.</source>
        <translation>Durée d&apos;affichage de chaque photo, en secondes.</translation>
    </message>
    <message>
        <source>Seconds each transition lasts.</source>
        <translation>Durée de chaque transition, en secondes.</translation>
    </message>
    <message>
        <source>Margin in pixels kept free around each photo (negative values crop).</source>
        <translation>Marge libre autour de chaque photo, en pixels (les valeurs négatives recadrent).</translation>
    </message>
    <message>
        <source>Movement of the photo effects in pixels.</source>
        <translation>Amplitude du mouvement des effets, en pixels.</translation>
    </message>
    <message>
        <source>Colour behind the photos: a Windows colour value in decimal or #RRGGBB.</source>
        <translation>Couleur derrière les photos : une valeur de couleur Windows en décimal ou #RRVVBB.</translation>
    </message>
    <message>
        <source>Music loops to the end of each album.</source>
        <translation>La musique boucle jusqu&apos;à la fin de chaque album.</translation>
    </message>
    <message>
        <source>Music plays once.</source>
        <translation>La musique est jouée une fois.</translation>
    </message>
    <message>
        <source>Work folder for intermediate files.</source>
        <translation>Dossier de travail pour les fichiers intermédiaires.</translation>
    </message>
    <message>
        <source>--back-color: &quot;%1&quot; is not a colour (decimal or #RRGGBB)</source>
        <translation>--back-color : « %1 » n&apos;est pas une couleur (décimal ou #RRVVBB)</translation>
    </message>
    <message>
        <source>--aspect: &quot;%1&quot; is neither 4:3 nor 16:9</source>
        <translation>--aspect : « %1 » n&apos;est ni 4:3 ni 16:9</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the project were not found and are skipped:</source>
        <translation>
            <numerusform>%n fichier du projet est introuvable et sera ignoré :</numerusform>
            <numerusform>%n fichiers du projet sont introuvables et seront ignorés :</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no album with photos</source>
        <translation>« %1 » ne contient aucun album avec des photos</translation>
    </message>
    <message>
        <source> (--photo-duration, --trans-duration or the settings)</source>
        <translation> (--photo-duration, --trans-duration ou les réglages)</translation>
    </message>
    <message>
        <source>The run was cancelled.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Album %1</translation>
    </message>
    <message>
        <source>DVD folder</source>
        <translation>Dossier DVD</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cannot create the output folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier de sortie « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:</source>
        <translation>
            <numerusform>%n fichier musical n&apos;a pas pu être décodé et a été omis des vidéos :</numerusform>
            <numerusform>%n fichiers musicaux n&apos;ont pas pu être décodés et ont été omis des vidéos :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:</source>
        <translation>
            <numerusform>%n photo n&apos;a pas pu être lue et a été omise des vidéos :</numerusform>
            <numerusform>%n photos n&apos;ont pas pu être lues et ont été omises des vidéos :</numerusform>
        </translation>
    </message>
    <message>
        <source>--set needs FIELD=NUMBER, not &quot;%1&quot;</source>
        <translation>--set attend CHAMP=NOMBRE, pas « %1 »</translation>
    </message>
    <message>
        <source>--set: unknown field &quot;%1&quot; (Rotate Flip Brightness Contrast Gamma Red Green Blue)</source>
        <translation>--set : champ inconnu « %1 » (Rotate Flip Brightness Contrast Gamma Red Green Blue)</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not WIDTHxHEIGHT</source>
        <translation>--size : « %1 » n&apos;est pas de la forme LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>Size of the slide (default: the frame size).</source>
        <translation>Taille de la diapositive (par défaut : la taille de l&apos;image).</translation>
    </message>
    <message>
        <source>Margin in pixels (default: the cutting).</source>
        <translation>Marge en pixels (par défaut : le recadrage).</translation>
    </message>
    <message>
        <source>Colour behind the photo (default: the back colour).</source>
        <translation>Couleur derrière la photo (par défaut : la couleur de fond).</translation>
    </message>
    <message>
        <source>Sets an adjustment of the photo: Rotate Flip Brightness Contrast Gamma Red Green Blue. Repeatable.</source>
        <translation>Définit un réglage de la photo : Rotate Flip Brightness Contrast Gamma Red Green Blue. Répétable.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Also make the disc image OUTDIR.iso.</source>
        <translation>Créer aussi l&apos;image disque OUTDIR.iso.</translation>
    </message>
    <message>
        <source>The disc&apos;s name, its volume label (default: the project&apos;s name).</source>
        <translation>Le nom du disque, son étiquette de volume (par défaut : le nom du projet).</translation>
    </message>
    <message>
        <source>Video bitrate lowered to %1 kbit/s so that the disc fits (%2)</source>
        <translation>Débit vidéo réduit à %1 kbit/s pour que tout tienne sur le disque (%2)</translation>
    </message>
    <message>
        <source>Cannot create the folder of &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier de « %1 »</translation>
    </message>
    <message>
        <source>Another run is using &quot;%1&quot;</source>
        <translation>Une autre opération utilise « %1 »</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; must not exist or must be empty</source>
        <translation>Le dossier DVD « %1 » ne doit pas exister ou doit être vide</translation>
    </message>
    <message>
        <source>Cannot create the work folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier de travail « %1 »</translation>
    </message>
    <message>
        <source>DVD folder: %1</source>
        <translation>Dossier DVD : %1</translation>
    </message>
    <message>
        <source>ISO image: %1</source>
        <translation>Image ISO : %1</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 est obligatoire</translation>
    </message>
    <message>
        <source>The album, counted from 1.</source>
        <translation>L&apos;album, compté à partir de 1.</translation>
    </message>
    <message>
        <source>The first frame, counted from 0.</source>
        <translation>La première image, comptée à partir de 0.</translation>
    </message>
    <message>
        <source>How many frames.</source>
        <translation>Le nombre d&apos;images.</translation>
    </message>
    <message>
        <source>--album must be 1 to %1 for this project</source>
        <translation>--album doit être compris entre 1 et %1 pour ce projet</translation>
    </message>
    <message>
        <source>--first must be 0 or more and --count at least 1</source>
        <translation>--first doit valoir au moins 0 et --count au moins 1</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <translation>Impossible de créer « %1 »</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire « %1 »</translation>
    </message>
    <message>
        <source>%1 frames written to %2 (the album has %3 frames)</source>
        <translation>%1 images écrites dans %2 (l&apos;album compte %3 images)</translation>
    </message>
    <message>
        <source>The album has no frame %1</source>
        <translation>L&apos;album n&apos;a pas d&apos;image %1</translation>
    </message>
    <message>
        <source>Albums: %1</source>
        <translation>Albums : %1</translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot;: %3, thumbnail %4, %5 video frames (%6 in the disc-size estimate)</source>
        <translation>Album %1 « %2 » : %3, miniature %4, %5 images vidéo (%6 dans l&apos;estimation de la taille du disque)</translation>
    </message>
    <message>
        <source>%1 [effect %2]</source>
        <translation>%1 [effet %2]</translation>
    </message>
    <message>
        <source>music: %1</source>
        <translation>musique : %1</translation>
    </message>
    <message>
        <source>Menu image: %1</source>
        <translation>Image du menu : %1</translation>
    </message>
    <message>
        <source>Menu music: %1</source>
        <translation>Musique du menu : %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format : %1</translation>
    </message>
    <message>
        <source>Disc-size estimate: %1 (%2 MB)</source>
        <translation>Taille estimée du disque : %1 (%2 Mo)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s</source>
        <translation>Débit vidéo : %1 kbit/s</translation>
    </message>
    <message>
        <source>Disc size: %1</source>
        <translation>Taille du disque : %1</translation>
    </message>
    <message>
        <source>Too long for one DVD: remove at least %1 minutes of slideshow</source>
        <translation>Trop long pour un DVD : retirez au moins %1 minutes de diaporama</translation>
    </message>
    <message>
        <source>Print the project as JSON.</source>
        <translation>Afficher le projet au format JSON.</translation>
    </message>
    <message>
        <source>usage: quendra-cli COMMAND [OPTIONS]
commands:</source>
        <translation>utilisation : quendra-cli COMMANDE [OPTIONS]
commandes :</translation>
    </message>
    <message>
        <source>options for every command: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color COLOR, --loop | --no-loop, --work DIR
quendra-cli COMMAND --help shows a command&apos;s options; quendra-cli --version the version</source>
        <translation>options de toutes les commandes : --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color COULEUR, --loop | --no-loop, --work DOSSIER
quendra-cli COMMANDE --help affiche les options d&apos;une commande ; quendra-cli --version la version</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>Replace OUT.ids when it exists.</source>
        <translation>Remplacer OUT.ids s&apos;il existe.</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten (--force replaces it)</source>
        <translation>%1 existe déjà ; il n&apos;est pas écrasé (--force le remplace)</translation>
    </message>
    <message>
        <source>at most %1 albums: %2 folders given</source>
        <translation>%1 albums au maximum : %2 dossiers indiqués</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>« %1 » n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Ajout de %1</translation>
    </message>
    <message>
        <source>no picture in &quot;%1&quot;; no album made for it</source>
        <translation>aucune image dans « %1 » ; aucun album créé</translation>
    </message>
    <message>
        <source>Album %1: %2 photos from %3</source>
        <translation>Album %1 : %2 photos de %3</translation>
    </message>
    <message>
        <source>none of the folders holds a picture that loads</source>
        <translation>aucun des dossiers ne contient d&apos;image lisible</translation>
    </message>
    <message>
        <source>Picture size: 1920x1080 (the default) or 1280x720.</source>
        <translation>Taille de l&apos;image : 1920x1080 (par défaut) ou 1280x720.</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not 1920x1080 or 1280x720</source>
        <translation>--size : « %1 » n&apos;est ni 1920x1080 ni 1280x720</translation>
    </message>
</context>
<context>
    <name>DeleteAlbumCommand</name>
    <message>
        <source>Delete Album</source>
        <translation>Supprimer l&apos;album</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DiscPlan</name>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 Go sur %2 Go</translation>
    </message>
    <message>
        <source>The slideshow is too long for one DVD: even at the lowest video quality it needs %1.
Please remove at least %2 of slideshow (photos or albums) and try again.</source>
        <translation>Le diaporama est trop long pour un DVD : même avec la qualité vidéo la plus basse, il occupe %1.
Retirez au moins %2 de diaporama (photos ou albums) et réessayez.</translation>
    </message>
</context>
<context>
    <name>DvdStages</name>
    <message>
        <source>%1: %2 wrote nothing to &quot;%3&quot;</source>
        <translation>%1 : %2 n&apos;a rien écrit dans « %3 »</translation>
    </message>
    <message>
        <source>The menu video could not be encoded: %1</source>
        <translation>La vidéo du menu n&apos;a pas pu être encodée : %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file has a value that is not a number; the values before it are used: %1</source>
        <translation>Le fichier associé au fond du menu contient une valeur qui n&apos;est pas un nombre ; les valeurs précédentes sont utilisées : %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file cannot be read, so the background is plain: %1</source>
        <translation>Le fichier associé au fond du menu est illisible ; le fond est utilisé tel quel : %1</translation>
    </message>
    <message>
        <source>Cannot write the button picture &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire l&apos;image des boutons « %1 »</translation>
    </message>
    <message>
        <source>Menu buttons</source>
        <translation>Boutons du menu</translation>
    </message>
    <message>
        <source>No space left on device in &quot;%1&quot;: the DVD needs about %2 MB, %3 MB are free.</source>
        <translation>Plus d&apos;espace disponible dans « %1 » : le DVD a besoin d&apos;environ %2 Mo, %3 Mo sont libres.</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; is not empty</source>
        <translation>Le dossier DVD « %1 » n&apos;est pas vide</translation>
    </message>
    <message>
        <source>DVD authoring</source>
        <translation>Création de la structure DVD</translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>All photos effect will be using current effect
Do you want to continue?</source>
        <translation>L&apos;effet actuel va être appliqué à toutes les photos.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>All photos effect will be using random effect
Do you want to continue?</source>
        <translation>Un effet aléatoire va être appliqué à toutes les photos.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Set All Photos Effect</source>
        <translation>Même effet pour toutes les photos</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Effet aléatoire pour toutes les photos</translation>
    </message>
    <message>
        <source>Photo Effect</source>
        <translation>Effet de la photo</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>Please insert a blank DVD disc.</source>
        <translation>Veuillez insérer un DVD vierge.</translation>
    </message>
    <message>
        <source>Not Support %1 Disc. Please insert a blank DVD disc.</source>
        <translation>Les disques %1 ne sont pas pris en charge. Veuillez insérer un DVD vierge.</translation>
    </message>
    <message>
        <source>Can&apos;t create the %1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is &quot;output folder&quot; or &quot;image file&quot;, %2 its path, %3 the system&apos;s reason.</extracomment>
        <translation>Impossible de créer le %1 « %2 » : %3</translation>
    </message>
    <message>
        <source>The output folder number (DVDNumber in the settings) is %1; it must be from 0 to %2.</source>
        <translation>Le numéro du dossier de sortie (DVDNumber dans les réglages) vaut %1 ; il doit être compris entre 0 et %2.</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>dossier de sortie</translation>
    </message>
    <message>
        <source>image file</source>
        <translation>fichier image</translation>
    </message>
    <message>
        <source>Can&apos;t create the output folder: &quot;DVD%1&quot; to &quot;DVD%2&quot; in &quot;%3&quot; all exist.</source>
        <translation>Impossible de créer le dossier de sortie : « DVD%1 » à « DVD%2 » existent déjà tous dans « %3 ».</translation>
    </message>
</context>
<context>
    <name>ExportDialogModel</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Totall Time elapsed:</source>
        <translation>Temps total écoulé :</translation>
    </message>
    <message>
        <source>Totall Time elapsed</source>
        <translation>Temps total écoulé</translation>
    </message>
    <message>
        <source>Work Folder</source>
        <translation>Dossier de travail</translation>
    </message>
    <message>
        <source>Open the work folder</source>
        <translation>Ouvrir le dossier de travail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExportWorkflow</name>
    <message>
        <source>Make DVD Folder</source>
        <translation>Création du dossier DVD</translation>
    </message>
    <message>
        <source>Burn DVD Disk</source>
        <translation>Gravure du DVD</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>  Burn Video DVD</source>
        <translation>  Graver un DVD vidéo</translation>
    </message>
    <message>
        <source>  Make DVD Folder or ISO</source>
        <translation>  Créer un dossier DVD ou une ISO</translation>
    </message>
    <message>
        <source>  Make Mpeg File</source>
        <translation>  Créer des fichiers MPEG</translation>
    </message>
    <message>
        <source>  Burn DVD Folder or ISO</source>
        <translation>  Graver un dossier DVD ou une ISO</translation>
    </message>
    <message>
        <source>  Make HD Video File</source>
        <translation>  Créer des vidéos HD</translation>
    </message>
    <message>
        <source>The last run is still working; wait until it has ended.</source>
        <translation>L&apos;opération précédente est toujours en cours ; attendez qu&apos;elle soit terminée.</translation>
    </message>
    <message>
        <source>
Please change it in the settings.</source>
        <translation>
Veuillez la modifier dans les réglages.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier de sortie « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is not overwritten. Please choose another output folder.</source>
        <translation>« %1 » existe déjà et ne sera pas écrasé. Veuillez choisir un autre dossier de sortie.</translation>
    </message>
    <message>
        <source>Make Album %1</source>
        <translation>Création de l&apos;album %1</translation>
    </message>
    <message>
        <source>The DVD Folder is not usable
Please select VIDEO_TS directory</source>
        <translation>Le dossier DVD n&apos;est pas utilisable.
Veuillez sélectionner le dossier VIDEO_TS</translation>
    </message>
    <message>
        <source>The DVD ISO is not usable
Please select a ISO file</source>
        <translation>L&apos;image ISO du DVD n&apos;est pas utilisable.
Veuillez sélectionner un fichier ISO</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>Aucun graveur de DVD trouvé.</translation>
    </message>
    <message>
        <source>Make Menu</source>
        <translation>Création du menu</translation>
    </message>
    <message>
        <source>Can&apos;t create the disc image beside &quot;%1&quot;: %2</source>
        <translation>Impossible de créer l&apos;image disque à côté de « %1 » : %2</translation>
    </message>
    <message>
        <source>The disc was not burned.
</source>
        <translation>Le disque n&apos;a pas été gravé.
</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>

DVD folder: </source>
        <translation>

Dossier DVD : </translation>
    </message>
    <message>
        <source>
ISO image: </source>
        <translation>
Image ISO : </translation>
    </message>
    <message>
        <source>

Album files in: </source>
        <translation>

Fichiers des albums dans : </translation>
    </message>
    <message>
        <source>

Video files in: </source>
        <translation>

Fichiers vidéo dans : </translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:
</source>
        <translation>
            <numerusform>%n fichier musical n&apos;a pas pu être décodé et a été omis des vidéos :
</numerusform>
            <numerusform>%n fichiers musicaux n&apos;ont pas pu être décodés et ont été omis des vidéos :
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:
</source>
        <translation>
            <numerusform>%n photo n&apos;a pas pu être lue et a été omise des vidéos :
</numerusform>
            <numerusform>%n photos n&apos;ont pas pu être lues et ont été omises des vidéos :
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 de plus</translation>
    </message>
    <message>
        <source>Do you want to cancel?</source>
        <translation>Voulez-vous annuler ?</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Slideshow</source>
        <translation>&amp;Nouveau diaporama</translation>
    </message>
    <message>
        <source>&amp;Load Slideshow</source>
        <translation>&amp;Ouvrir un diaporama</translation>
    </message>
    <message>
        <source>&amp;Save Slideshow</source>
        <translation>&amp;Enregistrer le diaporama</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Recent Slideshows</source>
        <translation>Diaporamas &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>&amp;Assistant...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Submit &amp;Question or Bug</source>
        <translation>Envoyer une &amp;question ou un bogue</translation>
    </message>
    <message>
        <source>Home &amp;page</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>Switch the player off (&quot;Power OFF&quot;) first</source>
        <translation>Éteignez d&apos;abord le lecteur (« Éteindre »)</translation>
    </message>
    <message>
        <source>- recovered, not saved</source>
        <translation>– récupéré, non enregistré</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>A&amp;nnuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>MenuEditor</name>
    <message>
        <source>The menu needs a background picture: the last one cannot be deleted.</source>
        <translation>Le menu a besoin d&apos;une image de fond : la dernière ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Can&apos;t copy &quot;%1&quot; into the menu pictures.</source>
        <translation>Impossible de copier « %1 » dans les images du menu.</translation>
    </message>
    <message>
        <source>Can&apos;t delete &quot;%1&quot;.</source>
        <translation>Impossible de supprimer « %1 ».</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fond du menu</translation>
    </message>
    <message>
        <source>Add Menu Picture</source>
        <translation>Ajout d&apos;une image de menu</translation>
    </message>
    <message>
        <source>Delete Menu Picture</source>
        <translation>Suppression d&apos;une image de menu</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Déplacer le bouton</translation>
    </message>
    <message>
        <source>Menu Texts</source>
        <translation>Textes du menu</translation>
    </message>
    <message>
        <source>Adjust Menu Background</source>
        <translation>Réglage du fond du menu</translation>
    </message>
    <message>
        <source>Reset Menu</source>
        <translation>Réinitialiser le menu</translation>
    </message>
</context>
<context>
    <name>MenuFilesCommand</name>
    <message>
        <source>Can&apos;t read &quot;%1&quot;.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; in the menu pictures.</source>
        <translation>Impossible d&apos;écrire « %1 » dans les images de menu.</translation>
    </message>
</context>
<context>
    <name>MenuMusicCommand</name>
    <message>
        <source>Change Menu Music</source>
        <translation>Changer la musique du menu</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Choose the music of the disc menu</source>
        <translation>Choisir la musique du menu du disque</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Put texts on the menu background</source>
        <translation>Placer des textes sur le fond du menu</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Adjust the colours of the menu background</source>
        <translation>Régler les couleurs du fond du menu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Aperçu du menu</translation>
    </message>
    <message>
        <source>DoubleClick the album to edit the text.</source>
        <translation>Double-cliquez sur l&apos;album pour modifier le texte.</translation>
    </message>
    <message>
        <source>Make the selected picture the menu background</source>
        <translation>Utiliser l&apos;image sélectionnée comme fond du menu</translation>
    </message>
    <message>
        <source>Menu pictures</source>
        <translation>Images du menu</translation>
    </message>
    <message>
        <source>Double click to change the menu background </source>
        <translation>Double-cliquez pour changer le fond du menu </translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Copy a picture into the menu pictures</source>
        <translation>Copier une image dans les images du menu</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Delete the selected picture from the menu pictures</source>
        <translation>Supprimer l&apos;image sélectionnée des images du menu</translation>
    </message>
    <message>
        <source>Menu pictures:</source>
        <translation>Images du menu :</translation>
    </message>
    <message>
        <source>Menu Background Music</source>
        <translation>Musique de fond du menu</translation>
    </message>
    <message>
        <source>Put the album buttons back in their places</source>
        <translation>Remettre les boutons des albums à leur place</translation>
    </message>
</context>
<context>
    <name>MenuPictureListModel</name>
    <message>
        <source>%1, menu background</source>
        <translation>%1, fond du menu</translation>
    </message>
</context>
<context>
    <name>MoveAlbumCommand</name>
    <message>
        <source>Move Album Up</source>
        <translation>Monter l&apos;album</translation>
    </message>
    <message>
        <source>Move Album Down</source>
        <translation>Descendre l&apos;album</translation>
    </message>
</context>
<context>
    <name>MoveSlideCommand</name>
    <message>
        <source>Move Photo</source>
        <translation>Déplacer la photo</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t play the file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>PhotoGridModel</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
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
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Marche/Arrêt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>Power ON</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play Album 1</source>
        <translation>Lire l&apos;album 1</translation>
    </message>
    <message>
        <source>Play Album  %1</source>
        <translation>Lire l&apos;album %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Power OFF</source>
        <translation>Éteindre</translation>
    </message>
</context>
<context>
    <name>PreviewScreen</name>
    <message>
        <source>Album preview</source>
        <translation>Aperçu de l&apos;album</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>The project has changed.
Do you want to save the changes?</source>
        <translation>Le projet a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Création du DVD en cours...</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this project were not found:
</source>
        <translation>
            <numerusform>%n fichier de ce projet est introuvable :
</numerusform>
            <numerusform>%n fichiers de ce projet sont introuvables :
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 de plus</translation>
    </message>
    <message>
        <source>

Missing photos stay in the project, marked &quot;not found&quot;, and are left out of the videos until they are back (a disk plugged in again). Missing music is left out.</source>
        <translation>

Les photos manquantes restent dans le projet, marquées « introuvable », et sont omises des vidéos jusqu&apos;à leur retour (un disque rebranché, par exemple). La musique manquante est omise.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Quendra DVD Slideshow project.</source>
        <translation>« %1 » n&apos;est pas un projet Quendra DVD Slideshow.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>No Image in Project</source>
        <translation>Aucune image dans le projet</translation>
    </message>
    <message>
        <source>Can&apos;t save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The project was not saved.
</source>
        <translation>Le projet n&apos;a pas été enregistré.
</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&quot;%1&quot; %2, not a Quendra DVD Slideshow project</source>
        <translation>« %1 » %2, ce n&apos;est pas un projet Quendra DVD Slideshow</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist</source>
        <translation>Le fichier de projet « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 (file &quot;%2&quot;, section [%3], key %4)</source>
        <translation>%1 (fichier « %2 », section [%3], clé %4)</translation>
    </message>
    <message>
        <source>Some photos&apos; own times, transitions or camera moves in &quot;%1&quot; could not be used; those photos keep their album&apos;s:
%2</source>
        <translation>Certaines durées, transitions ou mouvements de caméra propres à des photos dans « %1 » n&apos;ont pas pu être utilisés ; ces photos gardent ceux de leur album :
%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Look in</source>
        <translation>Regarder dans</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Type de fichier</translation>
    </message>
</context>
<context>
    <name>SettingFormModel</name>
    <message>
        <source>Please choose directory</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>%1 must be a whole number of seconds from %2 to %3.</source>
        <translation>%1 doit être un nombre entier de secondes entre %2 et %3.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Photo Duration</source>
        <translation>Durée d&apos;une photo</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Durée de transition</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
</context>
<context>
    <name>SlideEditCommands</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Choose the music of the selected album</source>
        <translation>Choisir la musique de l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Choose the motion effect of the focused photo</source>
        <translation>Choisir l&apos;effet de mouvement de la photo active</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Rotate, flip and adjust the colours of the selected photos</source>
        <translation>Faire pivoter, retourner et régler les couleurs des photos sélectionnées</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Put texts on the focused photo</source>
        <translation>Placer des textes sur la photo active</translation>
    </message>
    <message>
        <source>Album %1 Background Music</source>
        <translation>Musique de fond de l&apos;album %1</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajuster à la musique</translation>
    </message>
    <message>
        <source>Give the selected album&apos;s photos the times that make it last as long as its music</source>
        <translation>Donner aux photos de l&apos;album sélectionné les durées qui le font durer autant que sa musique</translation>
    </message>
</context>
<context>
    <name>SlideListCommand</name>
    <message>
        <source>Delete Photo</source>
        <translation>Supprimer la photo</translation>
    </message>
    <message>
        <source>Delete %1 Photos</source>
        <translation>Supprimer %1 photos</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message>
        <source>Add %1 Photos</source>
        <translation>Ajouter %1 photos</translation>
    </message>
</context>
<context>
    <name>SlideTiming</name>
    <message>
        <source>The music (%1 s) is too short for %2 photos shown for %3 s each; it would need at least %4 s.</source>
        <translation>La musique (%1 s) est trop courte pour %2 photos affichées %3 s chacune ; il faudrait au moins %4 s.</translation>
    </message>
</context>
<context>
    <name>SlideTransitions</name>
    <message>
        <source>Cross-fade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Dip to Black</source>
        <translation>Fondu au noir</translation>
    </message>
    <message>
        <source>Wipe Left</source>
        <translation>Volet vers la gauche</translation>
    </message>
    <message>
        <source>Wipe Right</source>
        <translation>Volet vers la droite</translation>
    </message>
    <message>
        <source>Wipe Up</source>
        <translation>Volet vers le haut</translation>
    </message>
    <message>
        <source>Wipe Down</source>
        <translation>Volet vers le bas</translation>
    </message>
    <message>
        <source>Push Left</source>
        <translation>Poussée vers la gauche</translation>
    </message>
    <message>
        <source>Push Right</source>
        <translation>Poussée vers la droite</translation>
    </message>
    <message>
        <source>Push Up</source>
        <translation>Poussée vers le haut</translation>
    </message>
    <message>
        <source>Push Down</source>
        <translation>Poussée vers le bas</translation>
    </message>
    <message>
        <source>Zoom Through</source>
        <translation>Zoom traversant</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Restore unsaved changes?

The program ended before the project was saved. Yes opens the unsaved project; No discards it.</source>
        <translation>Restaurer les modifications non enregistrées ?

Le programme s&apos;est arrêté avant l&apos;enregistrement du projet. « Oui » ouvre le projet non enregistré ; « Non » l&apos;abandonne.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Miroir :</translation>
    </message>
    <message>
        <source>&amp;Rotate:</source>
        <translation>&amp;Rotation :</translation>
    </message>
    <message>
        <source>&amp;Flip:</source>
        <translation>&amp;Miroir :</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Réinitialiser toutes les photos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>The read-only box showing a slider&apos;s value; %1 is the slider&apos;s name (&quot;Brightness&quot;).</extracomment>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert :</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu :</translation>
    </message>
</context>
<context>
    <name>TAudioForm</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Fichiers musicaux</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>  Up  </source>
        <translation>  Monter  </translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TCDDVDBurner</name>
    <message>
        <source>Another run is using the recorder %1.</source>
        <translation>Une autre opération utilise le graveur %1.</translation>
    </message>
    <message>
        <source>The recorder is busy with another command; try again when it has ended.</source>
        <translation>Le graveur est occupé par une autre commande ; réessayez quand elle sera terminée.</translation>
    </message>
</context>
<context>
    <name>TDVDMenuWidget</name>
    <message>
        <source>Disc menu</source>
        <translation>Menu du disque</translation>
    </message>
    <message>
        <source>Button %1 of %2: %3</source>
        <translation>Bouton %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>TDovodAZI</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Album %1 has no photo that can be read (%2 photos, none loads); nothing was made.</source>
        <translation>L&apos;album %1 ne contient aucune photo lisible (%2 photos, aucune ne se charge) ; rien n&apos;a été créé.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist</source>
        <translation>Le dossier de sortie « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot name the video file &quot;%1&quot;; a file of that name exists or the folder cannot be written</source>
        <translation>Impossible de nommer le fichier vidéo « %1 » : un fichier de ce nom existe ou le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Album %1 could not be encoded to &quot;%2&quot;: %3</source>
        <translation>L&apos;album %1 n&apos;a pas pu être encodé dans « %2 » : %3</translation>
    </message>
</context>
<context>
    <name>TEffectForm</name>
    <message>
        <source>Photo Effect</source>
        <translation>Effet de la photo</translation>
    </message>
    <message>
        <source>Effect preview</source>
        <translation>Aperçu de l&apos;effet</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Set All Photos Effect Use Current Effect</source>
        <translation>Appliquer l&apos;effet actuel à toutes les photos</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Effet aléatoire pour toutes les photos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Drag the start and end frames, or a corner to resize one.</source>
        <translation>Faites glisser les cadres de début et de fin, ou un coin pour en changer la taille.</translation>
    </message>
    <message>
        <source>Transition and time</source>
        <translation>Transition et durée</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Own &amp;display time:</source>
        <translation>Durée d&apos;&amp;affichage propre :</translation>
    </message>
    <message>
        <source>Display time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>Own t&amp;ransition time:</source>
        <translation>Durée de t&amp;ransition propre :</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Durée de transition</translation>
    </message>
    <message>
        <source>&amp;Transition:</source>
        <translation>&amp;Transition :</translation>
    </message>
    <message numerus="yes">
        <source>The transition and times go to the %n selected photos.</source>
        <translation>
            <numerusform>La transition et les durées s&apos;appliquent à la photo sélectionnée.</numerusform>
            <numerusform>La transition et les durées s&apos;appliquent aux %n photos sélectionnées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 Photos</source>
        <translation>1 Photos</translation>
    </message>
    <message>
        <source>2 Menu</source>
        <translation>2 Menu</translation>
    </message>
    <message>
        <source>3 Burn</source>
        <translation>3 Gravure</translation>
    </message>
    <message>
        <source>Gather photos into albums</source>
        <translation>Réunir les photos en albums</translation>
    </message>
    <message>
        <source>Edit the disc menu and preview the disc</source>
        <translation>Modifier le menu du disque et prévisualiser le disque</translation>
    </message>
    <message>
        <source>Burn a DVD, make a DVD folder, an ISO image or MPEG files</source>
        <translation>Graver un DVD, créer un dossier DVD, une image ISO ou des fichiers MPEG</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Taille du disque</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>Photo Duration</source>
        <translation>Durée d&apos;une photo</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Durée de transition</translation>
    </message>
    <message>
        <source>%1 is %2 s; it must be a whole number of seconds from %3 to %4.</source>
        <translation>%1 vaut %2 s ; ce doit être un nombre entier de secondes entre %3 et %4.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Back Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositives</translation>
    </message>
    <message>
        <source>Photo Duration (Sec):</source>
        <translation>Durée d&apos;une photo (s) :</translation>
    </message>
    <message>
        <source>&amp;Photo Duration (Sec):</source>
        <translation>&amp;Durée d&apos;une photo (s) :</translation>
    </message>
    <message>
        <source>Trans Duration (Sec):</source>
        <translation>Durée de transition (s) :</translation>
    </message>
    <message>
        <source>&amp;Trans Duration (Sec):</source>
        <translation>Durée de &amp;transition (s) :</translation>
    </message>
    <message>
        <source>Image Cutting:</source>
        <translation>Recadrage de l&apos;image :</translation>
    </message>
    <message>
        <source>Image &amp;Cutting:</source>
        <translation>&amp;Recadrage de l&apos;image :</translation>
    </message>
    <message>
        <source>Image Amplitude:</source>
        <translation>Amplitude du mouvement :</translation>
    </message>
    <message>
        <source>Image &amp;Amplitude:</source>
        <translation>&amp;Amplitude du mouvement :</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>&amp;Back Color:</source>
        <translation>&amp;Couleur de fond :</translation>
    </message>
    <message>
        <source>Loop Music</source>
        <translation>Musique en boucle</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Format vidéo</translation>
    </message>
    <message>
        <source>NTSC (USA)</source>
        <translation>NTSC (États-Unis)</translation>
    </message>
    <message>
        <source>PAL (EURO)</source>
        <translation>PAL (Europe)</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>16:9 (widescreen)</source>
        <translation>16:9 (écran large)</translation>
    </message>
    <message>
        <source>Work Folder:</source>
        <translation>Dossier de travail :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TTextEditorWidget</name>
    <message>
        <source>Text editor</source>
        <translation>Éditeur de texte</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Tai&amp;lle :</translation>
    </message>
    <message>
        <source>C&amp;harset:</source>
        <translation>&amp;Jeu de caractères :</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
</context>
<context>
    <name>TTextsForm</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Tai&amp;lle :</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>S&amp;hadow:</source>
        <translation>Omb&amp;re :</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>&amp;Opacité :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TWizardForm</name>
    <message>
        <source>Quendra DVD Slideshow Wizard</source>
        <translation>Assistant Quendra DVD Slideshow</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que souhaitez-vous faire ?</translation>
    </message>
    <message>
        <source>     New Project</source>
        <translation>     Nouveau projet</translation>
    </message>
    <message>
        <source>     Open Project</source>
        <translation>     Ouvrir un projet</translation>
    </message>
    <message>
        <source>   Burn ISO File or DVD Folder</source>
        <translation>   Graver un fichier ISO ou un dossier DVD</translation>
    </message>
    <message>
        <source>Show this window in next time</source>
        <translation>Afficher cette fenêtre au prochain démarrage</translation>
    </message>
    <message>
        <source>Burn ISO File or DVD Folder</source>
        <translation>Graver un fichier ISO ou un dossier DVD</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>TextsEditor</name>
    <message>
        <source>Max 10 text</source>
        <translation>10 textes au maximum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Enter Your Text</source>
        <translation>Saisissez votre texte</translation>
    </message>
</context>
<context>
    <name>TransitionEffects</name>
    <message>
        <source>None</source>
        <translation>Aucun effet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Right, Zoom+</source>
        <translation>Vers la droite, zoom +</translation>
    </message>
    <message>
        <source>Left, Zoom+</source>
        <translation>Vers la gauche, zoom +</translation>
    </message>
    <message>
        <source>Up, Zoom+</source>
        <translation>Vers le haut, zoom +</translation>
    </message>
    <message>
        <source>Down, Zoom+</source>
        <translation>Vers le bas, zoom +</translation>
    </message>
    <message>
        <source>Right, Zoom-</source>
        <translation>Vers la droite, zoom -</translation>
    </message>
    <message>
        <source>Left, Zoom-</source>
        <translation>Vers la gauche, zoom -</translation>
    </message>
    <message>
        <source>Up, Zoom-</source>
        <translation>Vers le haut, zoom -</translation>
    </message>
    <message>
        <source>Down, Zoom-</source>
        <translation>Vers le bas, zoom -</translation>
    </message>
    <message>
        <source>Turn Left, Zoom+</source>
        <translation>Rotation à gauche, zoom +</translation>
    </message>
    <message>
        <source>Turn Right, Zoom+</source>
        <translation>Rotation à droite, zoom +</translation>
    </message>
    <message>
        <source>Turn Left, Zoom-</source>
        <translation>Rotation à gauche, zoom -</translation>
    </message>
    <message>
        <source>Turn Right, Zoom-</source>
        <translation>Rotation à droite, zoom -</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Turns photos into a video DVD: albums of photos with motion, cross-fades, texts and music, and a disc menu with one button per album.</source>
        <translation>Transforme des photos en DVD vidéo : des albums de photos animées avec fondus enchaînés, textes et musique, et un menu avec un bouton par album.</translation>
    </message>
    <message>
        <source>A project file (.ids) to open.</source>
        <translation>Un fichier de projet (.ids) à ouvrir.</translation>
    </message>
</context>
</TS>

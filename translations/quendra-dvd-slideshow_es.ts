<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddPhotoForm</name>
    <message>
        <source>Adding Photos...</source>
        <translation>Añadiendo fotos...</translation>
    </message>
    <message>
        <source>Adding Photos... %p%</source>
        <translation>Añadiendo fotos... %p%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel adding</source>
        <translation>Cancelar la adición</translation>
    </message>
</context>
<context>
    <name>AddPhotosPage</name>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the album up</source>
        <translation>Subir el álbum</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move the album down</source>
        <translation>Bajar el álbum</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Añadir álbum</translation>
    </message>
    <message>
        <source>Make a new album from pictures or a folder</source>
        <translation>Crear un álbum nuevo a partir de imágenes o de una carpeta</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Add pictures or a folder to the selected album</source>
        <translation>Añadir imágenes o una carpeta al álbum seleccionado</translation>
    </message>
    <message>
        <source>Delete Album</source>
        <translation>Eliminar álbum</translation>
    </message>
    <message>
        <source>Delete the selected album</source>
        <translation>Eliminar el álbum seleccionado</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Eliminar foto</translation>
    </message>
    <message>
        <source>Delete the selected photos (Delete key)</source>
        <translation>Eliminar las fotos seleccionadas (tecla Supr)</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Show the focused photo on the album and its menu button (double click)</source>
        <translation>Usar la foto activa como imagen del álbum y de su botón de menú (doble clic)</translation>
    </message>
    <message>
        <source>Photos of the album</source>
        <translation>Fotos del álbum</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Añadir &amp;imágenes</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Añadir &amp;carpeta</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
</context>
<context>
    <name>AdjustEditor</name>
    <message>
        <source>All photos adjust will be using reset
Do you want to continue?</source>
        <translation>Se restablecerán los ajustes de todas las fotos.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Rotate by 180°</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate by 270°</source>
        <translation>Girar 270°</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Restablecer todas las fotos</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>AlbumListModel</name>
    <message>
        <source>Album %1: %2</source>
        <translation>Álbum %1: %2</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Álbum %1</translation>
    </message>
    <message>
        <source>%1, 1 photo</source>
        <extracomment>An album in the album list, read by a screen reader: its name and photo count.</extracomment>
        <translation>%1, 1 foto</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n photos</source>
        <translation>
            <numerusform>%1, %n foto</numerusform>
            <numerusform>%1, %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files - %1</source>
        <extracomment>An album in the album list: its photo count and how long its slideshow runs (hh:mm:ss).</extracomment>
        <translation>
            <numerusform>%n archivo – %1</numerusform>
            <numerusform>%n archivos – %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumWorkspace</name>
    <message>
        <source>Max 9 slideshow</source>
        <translation>Máximo 9 presentaciones</translation>
    </message>
    <message>
        <source>Please add photo to album</source>
        <translation>Añada fotos al álbum</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Se está creando el DVD...</translation>
    </message>
    <message>
        <source>Please click &quot;Power OFF&quot; to stop preview</source>
        <translation>Haga clic en «Apagar» para detener la vista previa</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipos de imagen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>PC Paintbrush</source>
        <translation>PC Paintbrush</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Metarchivo de Windows</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Iconos y cursores</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Mapa de bits inalámbrico (WBMP)</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Pixmap portátil</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <translation>RAW de cámara</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please choose directory</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Do you want to delete the album?</source>
        <translation>¿Desea eliminar el álbum?</translation>
    </message>
    <message>
        <source> - too long for one DVD: remove %1 minutes</source>
        <translation> – demasiado largo para un DVD: quite %1 minutos</translation>
    </message>
    <message>
        <source> - video at %1 kbit/s</source>
        <translation> – vídeo a %1 kbit/s</translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 GB de %2 GB</translation>
    </message>
    <message>
        <source>Set Thumbnail</source>
        <translation>Elegir miniatura</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Editar textos</translation>
    </message>
    <message>
        <source>Change Music</source>
        <translation>Cambiar la música</translation>
    </message>
    <message>
        <source>Album %1 has no music to fit its photos to.</source>
        <translation>El álbum %1 no tiene música a la que ajustar sus fotos.</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajustar a la música</translation>
    </message>
</context>
<context>
    <name>BurnPage</name>
    <message>
        <source>Please choose directory</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Export Type</source>
        <translation>Tipo de exportación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start the export</source>
        <translation>Iniciar la exportación</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Save ISO file</source>
        <translation>Guardar archivo ISO</translation>
    </message>
    <message>
        <source>Create a DVD folder or ISO to backup the source movie on hard disk for future viewing or burning. </source>
        <translation>Crear una carpeta DVD o una imagen ISO en el disco duro para ver o grabar la película más adelante. </translation>
    </message>
    <message>
        <source>Make mpeg files</source>
        <translation>Crear archivos MPEG</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Look for DVD drives again</source>
        <translation>Volver a buscar unidades de DVD</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Eject the disc of the chosen drive</source>
        <translation>Expulsar el disco de la unidad elegida</translation>
    </message>
    <message>
        <source>Drive status</source>
        <translation>Estado de la unidad</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>My Slideshow</source>
        <translation>Mi presentación</translation>
    </message>
    <message>
        <source>Disc Name</source>
        <translation>Nombre del disco</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>D&amp;rive:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>Disc &amp;Name:</source>
        <translation>&amp;Nombre del disco:</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse Output Folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Abrir la carpeta de salida</translation>
    </message>
    <message>
        <source>&amp;Output Folder:</source>
        <translation>Carpeta de &amp;salida:</translation>
    </message>
    <message>
        <source>DVD Folder</source>
        <translation>Carpeta DVD</translation>
    </message>
    <message>
        <source>DVD ISO</source>
        <translation>ISO de DVD</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Browse Source</source>
        <translation>Elegir el origen</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Abrir el origen</translation>
    </message>
    <message>
        <source>Please select VIDEO_TS directory</source>
        <translation>Seleccione la carpeta VIDEO_TS</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Buscando unidades...</translation>
    </message>
    <message>
        <source>Ejecting the disc...</source>
        <translation>Expulsando el disco...</translation>
    </message>
    <message>
        <source>The disc could not be ejected.
</source>
        <translation>No se pudo expulsar el disco.
</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please choose ISO file</source>
        <translation>Elija un archivo ISO</translation>
    </message>
    <message>
        <source>DVD ISO (*.iso)</source>
        <translation>ISO de DVD (*.iso)</translation>
    </message>
    <message>
        <source>Checking the disc...</source>
        <translation>Comprobando el disco...</translation>
    </message>
    <message>
        <source>Have question or suggestion? Please contact us.</source>
        <translation>¿Tiene alguna pregunta o sugerencia? Póngase en contacto con nosotros.</translation>
    </message>
    <message>
        <source>Make an MP4 video file of each album (H.264 and AAC) for phones, smart TVs and video sites: album1.mp4, album2.mp4 ...</source>
        <translation>Crear un archivo de vídeo MP4 por álbum (H.264 y AAC) para móviles, televisores inteligentes y sitios de vídeo: album1.mp4, album2.mp4 ...</translation>
    </message>
</context>
<context>
    <name>CameraFramesEditor</name>
    <message>
        <source>Start</source>
        <extracomment>The custom camera move&apos;s first and last frames, drawn over the photo.</extracomment>
        <translation>Inicio</translation>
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
        <translation>Encuadres de la cámara</translation>
    </message>
    <message>
        <source>%1% of the photo, left %2%, top %3%</source>
        <translation>%1 % de la foto, izquierda %2 %, arriba %3 %</translation>
    </message>
    <message>
        <source>start selected</source>
        <translation>inicio seleccionado</translation>
    </message>
    <message>
        <source>end selected</source>
        <translation>fin seleccionado</translation>
    </message>
    <message>
        <source>Start: %1. End: %2. %3. Space switches, arrows move, plus and minus resize.</source>
        <translation>Inicio: %1. Fin: %2. %3. Espacio cambia, las flechas mueven, más y menos cambian el tamaño.</translation>
    </message>
</context>
<context>
    <name>CaptionEditor</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Edit Caption</source>
        <translation>Editar rótulo</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>--drive needs a drive number as &quot;drives&quot; lists them</source>
        <translation>--drive necesita un número de unidad como los que muestra «drives»</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>No se encuentra ninguna unidad de DVD.</translation>
    </message>
    <message>
        <source>there is no drive %1; &quot;drives&quot; lists them</source>
        <translation>no existe la unidad %1; «drives» muestra las unidades</translation>
    </message>
    <message>
        <source>The drive&apos;s number as &quot;drives&quot; lists them (default 0).</source>
        <translation>El número de la unidad tal como lo muestra «drives» (0 por defecto).</translation>
    </message>
    <message>
        <source>The recorder&apos;s device, e.g. /dev/sr0 or stdio:FILE.</source>
        <translation>El dispositivo de la grabadora, p. ej. /dev/sr0 o stdio:ARCHIVO.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder</source>
        <translation>%1 no contiene ninguna carpeta VIDEO_TS</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten</source>
        <translation>%1 ya existe; no se sobrescribe</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no disc image</source>
        <translation>%1 está vacío: no contiene ninguna imagen de disco</translation>
    </message>
    <message>
        <source>The burn was cancelled.</source>
        <translation>Se canceló la grabación.</translation>
    </message>
    <message>
        <source>Burning %1 to %2 ...</source>
        <translation>Grabando %1 en %2...</translation>
    </message>
    <message>
        <source>Shows the command&apos;s usage and options.</source>
        <translation>Muestra el uso y las opciones del comando.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a whole number</source>
        <translation>--%1: «%2» no es un número entero</translation>
    </message>
    <message>
        <source>usage: quendra-cli %1</source>
        <translation>uso: quendra-cli %1</translation>
    </message>
    <message>
        <source>PAL video, 25 frames a second.</source>
        <translation>Vídeo PAL, 25 fotogramas por segundo.</translation>
    </message>
    <message>
        <source>NTSC video, 30 frames a second.</source>
        <translation>Vídeo NTSC, 30 fotogramas por segundo.</translation>
    </message>
    <message>
        <source>Picture shape of the disc and the HD file: 4:3 or 16:9.</source>
        <translation>Relación de aspecto del disco y del archivo HD: 4:3 o 16:9.</translation>
    </message>
    <message>
        <source>Seconds each photo is shown.</source>
        <translation>Segundos que se muestra cada foto.</translation>
    </message>
    <message>
        <source>Seconds each transition lasts.</source>
        <translation>Segundos que dura cada transición.</translation>
    </message>
    <message>
        <source>Margin in pixels kept free around each photo (negative values crop).</source>
        <translation>Margen libre alrededor de cada foto, en píxeles (los valores negativos recortan).</translation>
    </message>
    <message>
        <source>Movement of the photo effects in pixels.</source>
        <translation>Amplitud del movimiento de los efectos, en píxeles.</translation>
    </message>
    <message>
        <source>Colour behind the photos: a Windows colour value in decimal or #RRGGBB.</source>
        <translation>Color detrás de las fotos: un valor de color de Windows en decimal o #RRGGBB.</translation>
    </message>
    <message>
        <source>Music loops to the end of each album.</source>
        <translation>La música se repite hasta el final de cada álbum.</translation>
    </message>
    <message>
        <source>Music plays once.</source>
        <translation>La música suena una vez.</translation>
    </message>
    <message>
        <source>Work folder for intermediate files.</source>
        <translation>Carpeta de trabajo para los archivos intermedios.</translation>
    </message>
    <message>
        <source>--back-color: &quot;%1&quot; is not a colour (decimal or #RRGGBB)</source>
        <translation>--back-color: «%1» no es un color (decimal o #RRGGBB)</translation>
    </message>
    <message>
        <source>--aspect: &quot;%1&quot; is neither 4:3 nor 16:9</source>
        <translation>--aspect: «%1» no es ni 4:3 ni 16:9</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the project were not found and are skipped:</source>
        <translation>
            <numerusform>No se encontró %n archivo del proyecto y se omite:</numerusform>
            <numerusform>No se encontraron %n archivos del proyecto y se omiten:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no album with photos</source>
        <translation>«%1» no contiene ningún álbum con fotos</translation>
    </message>
    <message>
        <source> (--photo-duration, --trans-duration or the settings)</source>
        <translation> (--photo-duration, --trans-duration o la configuración)</translation>
    </message>
    <message>
        <source>The run was cancelled.</source>
        <translation>Se canceló el proceso.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Álbum %1</translation>
    </message>
    <message>
        <source>DVD folder</source>
        <translation>Carpeta DVD</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot create the output folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta de salida «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:</source>
        <translation>
            <numerusform>%n archivo de música no se pudo descodificar y se omitió en los vídeos:</numerusform>
            <numerusform>%n archivos de música no se pudieron descodificar y se omitieron en los vídeos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:</source>
        <translation>
            <numerusform>%n foto no se pudo leer y se omitió en los vídeos:</numerusform>
            <numerusform>%n fotos no se pudieron leer y se omitieron en los vídeos:</numerusform>
        </translation>
    </message>
    <message>
        <source>--set needs FIELD=NUMBER, not &quot;%1&quot;</source>
        <translation>--set necesita CAMPO=NÚMERO, no «%1»</translation>
    </message>
    <message>
        <source>--set: unknown field &quot;%1&quot; (Rotate Flip Brightness Contrast Gamma Red Green Blue)</source>
        <translation>--set: campo desconocido «%1» (Rotate Flip Brightness Contrast Gamma Red Green Blue)</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not WIDTHxHEIGHT</source>
        <translation>--size: «%1» no tiene la forma ANCHOxALTO</translation>
    </message>
    <message>
        <source>Size of the slide (default: the frame size).</source>
        <translation>Tamaño de la diapositiva (por defecto: el tamaño del fotograma).</translation>
    </message>
    <message>
        <source>Margin in pixels (default: the cutting).</source>
        <translation>Margen en píxeles (por defecto: el recorte).</translation>
    </message>
    <message>
        <source>Colour behind the photo (default: the back colour).</source>
        <translation>Color detrás de la foto (por defecto: el color de fondo).</translation>
    </message>
    <message>
        <source>Sets an adjustment of the photo: Rotate Flip Brightness Contrast Gamma Red Green Blue. Repeatable.</source>
        <translation>Define un ajuste de la foto: Rotate Flip Brightness Contrast Gamma Red Green Blue. Se puede repetir.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Also make the disc image OUTDIR.iso.</source>
        <translation>Crear también la imagen de disco OUTDIR.iso.</translation>
    </message>
    <message>
        <source>The disc&apos;s name, its volume label (default: the project&apos;s name).</source>
        <translation>El nombre del disco, su etiqueta de volumen (por defecto: el nombre del proyecto).</translation>
    </message>
    <message>
        <source>Video bitrate lowered to %1 kbit/s so that the disc fits (%2)</source>
        <translation>Tasa de bits de vídeo reducida a %1 kbit/s para que quepa en el disco (%2)</translation>
    </message>
    <message>
        <source>Cannot create the folder of &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta de «%1»</translation>
    </message>
    <message>
        <source>Another run is using &quot;%1&quot;</source>
        <translation>Otro proceso está usando «%1»</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; must not exist or must be empty</source>
        <translation>La carpeta DVD «%1» no debe existir o debe estar vacía</translation>
    </message>
    <message>
        <source>Cannot create the work folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta de trabajo «%1»</translation>
    </message>
    <message>
        <source>DVD folder: %1</source>
        <translation>Carpeta DVD: %1</translation>
    </message>
    <message>
        <source>ISO image: %1</source>
        <translation>Imagen ISO: %1</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 es obligatorio</translation>
    </message>
    <message>
        <source>The album, counted from 1.</source>
        <translation>El álbum, contando desde 1.</translation>
    </message>
    <message>
        <source>The first frame, counted from 0.</source>
        <translation>El primer fotograma, contando desde 0.</translation>
    </message>
    <message>
        <source>How many frames.</source>
        <translation>Cuántos fotogramas.</translation>
    </message>
    <message>
        <source>--album must be 1 to %1 for this project</source>
        <translation>--album debe estar entre 1 y %1 para este proyecto</translation>
    </message>
    <message>
        <source>--first must be 0 or more and --count at least 1</source>
        <translation>--first debe ser 0 o más y --count al menos 1</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <translation>No se puede crear «%1»</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>No se puede escribir «%1»</translation>
    </message>
    <message>
        <source>%1 frames written to %2 (the album has %3 frames)</source>
        <translation>%1 fotogramas escritos en %2 (el álbum tiene %3 fotogramas)</translation>
    </message>
    <message>
        <source>The album has no frame %1</source>
        <translation>El álbum no tiene el fotograma %1</translation>
    </message>
    <message>
        <source>Albums: %1</source>
        <translation>Álbumes: %1</translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot;: %3, thumbnail %4, %5 video frames (%6 in the disc-size estimate)</source>
        <translation>Álbum %1 «%2»: %3, miniatura %4, %5 fotogramas de vídeo (%6 en la estimación del tamaño del disco)</translation>
    </message>
    <message>
        <source>%1 [effect %2]</source>
        <translation>%1 [efecto %2]</translation>
    </message>
    <message>
        <source>music: %1</source>
        <translation>música: %1</translation>
    </message>
    <message>
        <source>Menu image: %1</source>
        <translation>Imagen del menú: %1</translation>
    </message>
    <message>
        <source>Menu music: %1</source>
        <translation>Música del menú: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Disc-size estimate: %1 (%2 MB)</source>
        <translation>Tamaño estimado del disco: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s</source>
        <translation>Tasa de bits de vídeo: %1 kbit/s</translation>
    </message>
    <message>
        <source>Disc size: %1</source>
        <translation>Tamaño del disco: %1</translation>
    </message>
    <message>
        <source>Too long for one DVD: remove at least %1 minutes of slideshow</source>
        <translation>Demasiado largo para un DVD: quite al menos %1 minutos de presentación</translation>
    </message>
    <message>
        <source>Print the project as JSON.</source>
        <translation>Mostrar el proyecto en formato JSON.</translation>
    </message>
    <message>
        <source>usage: quendra-cli COMMAND [OPTIONS]
commands:</source>
        <translation>uso: quendra-cli COMANDO [OPCIONES]
comandos:</translation>
    </message>
    <message>
        <source>options for every command: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color COLOR, --loop | --no-loop, --work DIR
quendra-cli COMMAND --help shows a command&apos;s options; quendra-cli --version the version</source>
        <translation>opciones de todos los comandos: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color COLOR, --loop | --no-loop, --work CARPETA
quendra-cli COMANDO --help muestra las opciones de un comando; quendra-cli --version, la versión</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source>Replace OUT.ids when it exists.</source>
        <translation>Reemplazar OUT.ids si existe.</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten (--force replaces it)</source>
        <translation>%1 ya existe; no se sobrescribe (--force lo reemplaza)</translation>
    </message>
    <message>
        <source>at most %1 albums: %2 folders given</source>
        <translation>como máximo %1 álbumes: se indicaron %2 carpetas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Añadiendo %1</translation>
    </message>
    <message>
        <source>no picture in &quot;%1&quot;; no album made for it</source>
        <translation>no hay imágenes en «%1»; no se crea ningún álbum</translation>
    </message>
    <message>
        <source>Album %1: %2 photos from %3</source>
        <translation>Álbum %1: %2 fotos de %3</translation>
    </message>
    <message>
        <source>none of the folders holds a picture that loads</source>
        <translation>ninguna de las carpetas contiene una imagen que se pueda cargar</translation>
    </message>
    <message>
        <source>Picture size: 1920x1080 (the default) or 1280x720.</source>
        <translation>Tamaño de imagen: 1920x1080 (por defecto) o 1280x720.</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not 1920x1080 or 1280x720</source>
        <translation>--size: «%1» no es 1920x1080 ni 1280x720</translation>
    </message>
</context>
<context>
    <name>DeleteAlbumCommand</name>
    <message>
        <source>Delete Album</source>
        <translation>Eliminar álbum</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DiscPlan</name>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 GB de %2 GB</translation>
    </message>
    <message>
        <source>The slideshow is too long for one DVD: even at the lowest video quality it needs %1.
Please remove at least %2 of slideshow (photos or albums) and try again.</source>
        <translation>La presentación es demasiado larga para un DVD: incluso con la calidad de vídeo más baja necesita %1.
Quite al menos %2 de presentación (fotos o álbumes) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DvdStages</name>
    <message>
        <source>%1: %2 wrote nothing to &quot;%3&quot;</source>
        <translation>%1: %2 no escribió nada en «%3»</translation>
    </message>
    <message>
        <source>The menu video could not be encoded: %1</source>
        <translation>No se pudo codificar el vídeo del menú: %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file has a value that is not a number; the values before it are used: %1</source>
        <translation>El archivo asociado al fondo del menú tiene un valor que no es un número; se usan los valores anteriores: %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file cannot be read, so the background is plain: %1</source>
        <translation>No se puede leer el archivo asociado al fondo del menú; el fondo se usa sin ajustes: %1</translation>
    </message>
    <message>
        <source>Cannot write the button picture &quot;%1&quot;</source>
        <translation>No se puede escribir la imagen de los botones «%1»</translation>
    </message>
    <message>
        <source>Menu buttons</source>
        <translation>Botones del menú</translation>
    </message>
    <message>
        <source>No space left on device in &quot;%1&quot;: the DVD needs about %2 MB, %3 MB are free.</source>
        <translation>No queda espacio en «%1»: el DVD necesita unos %2 MB y hay %3 MB libres.</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; is not empty</source>
        <translation>La carpeta DVD «%1» no está vacía</translation>
    </message>
    <message>
        <source>DVD authoring</source>
        <translation>Autoría del DVD</translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>All photos effect will be using current effect
Do you want to continue?</source>
        <translation>Se aplicará el efecto actual a todas las fotos.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>All photos effect will be using random effect
Do you want to continue?</source>
        <translation>Se aplicará un efecto aleatorio a todas las fotos.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set All Photos Effect</source>
        <translation>Mismo efecto para todas las fotos</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Efecto aleatorio para todas las fotos</translation>
    </message>
    <message>
        <source>Photo Effect</source>
        <translation>Efecto de la foto</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>Please insert a blank DVD disc.</source>
        <translation>Inserte un DVD virgen.</translation>
    </message>
    <message>
        <source>Not Support %1 Disc. Please insert a blank DVD disc.</source>
        <translation>Los discos %1 no son compatibles. Inserte un DVD virgen.</translation>
    </message>
    <message>
        <source>Can&apos;t create the %1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is &quot;output folder&quot; or &quot;image file&quot;, %2 its path, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede crear el %1 «%2»: %3</translation>
    </message>
    <message>
        <source>The output folder number (DVDNumber in the settings) is %1; it must be from 0 to %2.</source>
        <translation>El número de la carpeta de salida (DVDNumber en la configuración) es %1; debe estar entre 0 y %2.</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>carpeta de salida</translation>
    </message>
    <message>
        <source>image file</source>
        <translation>archivo de imagen</translation>
    </message>
    <message>
        <source>Can&apos;t create the output folder: &quot;DVD%1&quot; to &quot;DVD%2&quot; in &quot;%3&quot; all exist.</source>
        <translation>No se puede crear la carpeta de salida: ya existen todas las carpetas de «DVD%1» a «DVD%2» en «%3».</translation>
    </message>
</context>
<context>
    <name>ExportDialogModel</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Totall Time elapsed:</source>
        <translation>Tiempo total transcurrido:</translation>
    </message>
    <message>
        <source>Totall Time elapsed</source>
        <translation>Tiempo total transcurrido</translation>
    </message>
    <message>
        <source>Work Folder</source>
        <translation>Carpeta de trabajo</translation>
    </message>
    <message>
        <source>Open the work folder</source>
        <translation>Abrir la carpeta de trabajo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportWorkflow</name>
    <message>
        <source>Make DVD Folder</source>
        <translation>Crear carpeta DVD</translation>
    </message>
    <message>
        <source>Burn DVD Disk</source>
        <translation>Grabar DVD</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>  Burn Video DVD</source>
        <translation>  Grabar DVD de vídeo</translation>
    </message>
    <message>
        <source>  Make DVD Folder or ISO</source>
        <translation>  Crear carpeta DVD o ISO</translation>
    </message>
    <message>
        <source>  Make Mpeg File</source>
        <translation>  Crear archivos MPEG</translation>
    </message>
    <message>
        <source>  Burn DVD Folder or ISO</source>
        <translation>  Grabar carpeta DVD o ISO</translation>
    </message>
    <message>
        <source>  Make HD Video File</source>
        <translation>  Crear vídeo HD</translation>
    </message>
    <message>
        <source>The last run is still working; wait until it has ended.</source>
        <translation>El proceso anterior sigue en marcha; espere a que termine.</translation>
    </message>
    <message>
        <source>
Please change it in the settings.</source>
        <translation>
Cámbielo en la configuración.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de salida «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is not overwritten. Please choose another output folder.</source>
        <translation>«%1» ya existe y no se sobrescribirá. Elija otra carpeta de salida.</translation>
    </message>
    <message>
        <source>Make Album %1</source>
        <translation>Crear álbum %1</translation>
    </message>
    <message>
        <source>The DVD Folder is not usable
Please select VIDEO_TS directory</source>
        <translation>La carpeta DVD no se puede usar.
Seleccione la carpeta VIDEO_TS</translation>
    </message>
    <message>
        <source>The DVD ISO is not usable
Please select a ISO file</source>
        <translation>La ISO de DVD no se puede usar.
Seleccione un archivo ISO</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>No se encuentra ninguna unidad de DVD.</translation>
    </message>
    <message>
        <source>Make Menu</source>
        <translation>Crear menú</translation>
    </message>
    <message>
        <source>Can&apos;t create the disc image beside &quot;%1&quot;: %2</source>
        <translation>No se puede crear la imagen de disco junto a «%1»: %2</translation>
    </message>
    <message>
        <source>The disc was not burned.
</source>
        <translation>El disco no se ha grabado.
</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>

DVD folder: </source>
        <translation>

Carpeta DVD: </translation>
    </message>
    <message>
        <source>
ISO image: </source>
        <translation>
Imagen ISO: </translation>
    </message>
    <message>
        <source>

Album files in: </source>
        <translation>

Archivos de los álbumes en: </translation>
    </message>
    <message>
        <source>

Video files in: </source>
        <translation>

Archivos de vídeo en: </translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:
</source>
        <translation>
            <numerusform>%n archivo de música no se pudo descodificar y se omitió en los vídeos:
</numerusform>
            <numerusform>%n archivos de música no se pudieron descodificar y se omitieron en los vídeos:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:
</source>
        <translation>
            <numerusform>%n foto no se pudo leer y se omitió en los vídeos:
</numerusform>
            <numerusform>%n fotos no se pudieron leer y se omitieron en los vídeos:
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... y %1 más</translation>
    </message>
    <message>
        <source>Do you want to cancel?</source>
        <translation>¿Desea cancelar?</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Slideshow</source>
        <translation>&amp;Nueva presentación</translation>
    </message>
    <message>
        <source>&amp;Load Slideshow</source>
        <translation>&amp;Abrir presentación</translation>
    </message>
    <message>
        <source>&amp;Save Slideshow</source>
        <translation>&amp;Guardar presentación</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Recent Slideshows</source>
        <translation>Presentaciones &amp;recientes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>&amp;Asistente...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Submit &amp;Question or Bug</source>
        <translation>Enviar una &amp;pregunta o un error</translation>
    </message>
    <message>
        <source>Home &amp;page</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <source>Switch the player off (&quot;Power OFF&quot;) first</source>
        <translation>Apague primero el reproductor («Apagar»)</translation>
    </message>
    <message>
        <source>- recovered, not saved</source>
        <translation>– recuperado, sin guardar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>MenuEditor</name>
    <message>
        <source>The menu needs a background picture: the last one cannot be deleted.</source>
        <translation>El menú necesita una imagen de fondo: la última no se puede eliminar.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Can&apos;t copy &quot;%1&quot; into the menu pictures.</source>
        <translation>No se puede copiar «%1» en las imágenes del menú.</translation>
    </message>
    <message>
        <source>Can&apos;t delete &quot;%1&quot;.</source>
        <translation>No se puede eliminar «%1».</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fondo del menú</translation>
    </message>
    <message>
        <source>Add Menu Picture</source>
        <translation>Añadir imagen de menú</translation>
    </message>
    <message>
        <source>Delete Menu Picture</source>
        <translation>Eliminar imagen de menú</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Mover botón</translation>
    </message>
    <message>
        <source>Menu Texts</source>
        <translation>Textos del menú</translation>
    </message>
    <message>
        <source>Adjust Menu Background</source>
        <translation>Ajustar fondo del menú</translation>
    </message>
    <message>
        <source>Reset Menu</source>
        <translation>Restablecer menú</translation>
    </message>
</context>
<context>
    <name>MenuFilesCommand</name>
    <message>
        <source>Can&apos;t read &quot;%1&quot;.</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; in the menu pictures.</source>
        <translation>No se puede escribir «%1» en las imágenes de menú.</translation>
    </message>
</context>
<context>
    <name>MenuMusicCommand</name>
    <message>
        <source>Change Menu Music</source>
        <translation>Cambiar la música del menú</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Choose the music of the disc menu</source>
        <translation>Elegir la música del menú del disco</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Put texts on the menu background</source>
        <translation>Poner textos sobre el fondo del menú</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Adjust the colours of the menu background</source>
        <translation>Ajustar los colores del fondo del menú</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Vista previa del menú</translation>
    </message>
    <message>
        <source>DoubleClick the album to edit the text.</source>
        <translation>Haga doble clic en el álbum para editar el texto.</translation>
    </message>
    <message>
        <source>Make the selected picture the menu background</source>
        <translation>Usar la imagen seleccionada como fondo del menú</translation>
    </message>
    <message>
        <source>Menu pictures</source>
        <translation>Imágenes del menú</translation>
    </message>
    <message>
        <source>Double click to change the menu background </source>
        <translation>Doble clic para cambiar el fondo del menú </translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Copy a picture into the menu pictures</source>
        <translation>Copiar una imagen en las imágenes del menú</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Delete the selected picture from the menu pictures</source>
        <translation>Eliminar la imagen seleccionada de las imágenes del menú</translation>
    </message>
    <message>
        <source>Menu pictures:</source>
        <translation>Imágenes del menú:</translation>
    </message>
    <message>
        <source>Menu Background Music</source>
        <translation>Música de fondo del menú</translation>
    </message>
    <message>
        <source>Put the album buttons back in their places</source>
        <translation>Devolver los botones de los álbumes a su sitio</translation>
    </message>
</context>
<context>
    <name>MenuPictureListModel</name>
    <message>
        <source>%1, menu background</source>
        <translation>%1, fondo del menú</translation>
    </message>
</context>
<context>
    <name>MoveAlbumCommand</name>
    <message>
        <source>Move Album Up</source>
        <translation>Subir el álbum</translation>
    </message>
    <message>
        <source>Move Album Down</source>
        <translation>Bajar el álbum</translation>
    </message>
</context>
<context>
    <name>MoveSlideCommand</name>
    <message>
        <source>Move Photo</source>
        <translation>Mover la foto</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t play the file.</source>
        <translation>No se puede reproducir el archivo.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>PhotoGridModel</name>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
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
        <translation>Reproductor:</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>Power ON</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Play Album 1</source>
        <translation>Reproducir álbum 1</translation>
    </message>
    <message>
        <source>Play Album  %1</source>
        <translation>Reproducir álbum %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Power OFF</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>PreviewScreen</name>
    <message>
        <source>Album preview</source>
        <translation>Vista previa del álbum</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>The project has changed.
Do you want to save the changes?</source>
        <translation>El proyecto ha cambiado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Se está creando el DVD...</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this project were not found:
</source>
        <translation>
            <numerusform>No se encontró %n archivo de este proyecto:
</numerusform>
            <numerusform>No se encontraron %n archivos de este proyecto:
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... y %1 más</translation>
    </message>
    <message>
        <source>

Missing photos stay in the project, marked &quot;not found&quot;, and are left out of the videos until they are back (a disk plugged in again). Missing music is left out.</source>
        <translation>

Las fotos que faltan siguen en el proyecto, marcadas como «no encontrada», y se omiten en los vídeos hasta que vuelvan a estar disponibles (al conectar de nuevo un disco, por ejemplo). La música que falta se omite.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Quendra DVD Slideshow project.</source>
        <translation>«%1» no es un proyecto de Quendra DVD Slideshow.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No Image in Project</source>
        <translation>El proyecto no contiene imágenes</translation>
    </message>
    <message>
        <source>Can&apos;t save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmar Guardar como</translation>
    </message>
    <message>
        <source>The project was not saved.
</source>
        <translation>El proyecto no se ha guardado.
</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&quot;%1&quot; %2, not a Quendra DVD Slideshow project</source>
        <translation>«%1» %2, no es un proyecto de Quendra DVD Slideshow</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist</source>
        <translation>El archivo de proyecto «%1» no existe</translation>
    </message>
    <message>
        <source>%1 (file &quot;%2&quot;, section [%3], key %4)</source>
        <translation>%1 (archivo «%2», sección [%3], clave %4)</translation>
    </message>
    <message>
        <source>Some photos&apos; own times, transitions or camera moves in &quot;%1&quot; could not be used; those photos keep their album&apos;s:
%2</source>
        <translation>Algunas duraciones, transiciones o movimientos de cámara propios de fotos en «%1» no se pudieron usar; esas fotos conservan los de su álbum:
%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Tipo de archivo</translation>
    </message>
</context>
<context>
    <name>SettingFormModel</name>
    <message>
        <source>Please choose directory</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>%1 must be a whole number of seconds from %2 to %3.</source>
        <translation>%1 debe ser un número entero de segundos entre %2 y %3.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Photo Duration</source>
        <translation>Duración de foto</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Duración de transición</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
</context>
<context>
    <name>SlideEditCommands</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Choose the music of the selected album</source>
        <translation>Elegir la música del álbum seleccionado</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Choose the motion effect of the focused photo</source>
        <translation>Elegir el efecto de movimiento de la foto activa</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Rotate, flip and adjust the colours of the selected photos</source>
        <translation>Girar, voltear y ajustar los colores de las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Put texts on the focused photo</source>
        <translation>Poner textos sobre la foto activa</translation>
    </message>
    <message>
        <source>Album %1 Background Music</source>
        <translation>Música de fondo del álbum %1</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajustar a la música</translation>
    </message>
    <message>
        <source>Give the selected album&apos;s photos the times that make it last as long as its music</source>
        <translation>Dar a las fotos del álbum seleccionado las duraciones con las que dura lo mismo que su música</translation>
    </message>
</context>
<context>
    <name>SlideListCommand</name>
    <message>
        <source>Delete Photo</source>
        <translation>Eliminar la foto</translation>
    </message>
    <message>
        <source>Delete %1 Photos</source>
        <translation>Eliminar %1 fotos</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Añadir una foto</translation>
    </message>
    <message>
        <source>Add %1 Photos</source>
        <translation>Añadir %1 fotos</translation>
    </message>
</context>
<context>
    <name>SlideTiming</name>
    <message>
        <source>The music (%1 s) is too short for %2 photos shown for %3 s each; it would need at least %4 s.</source>
        <translation>La música (%1 s) es demasiado corta para %2 fotos de %3 s cada una; haría falta al menos %4 s.</translation>
    </message>
</context>
<context>
    <name>SlideTransitions</name>
    <message>
        <source>Cross-fade</source>
        <translation>Fundido encadenado</translation>
    </message>
    <message>
        <source>Dip to Black</source>
        <translation>Fundido a negro</translation>
    </message>
    <message>
        <source>Wipe Left</source>
        <translation>Cortinilla a la izquierda</translation>
    </message>
    <message>
        <source>Wipe Right</source>
        <translation>Cortinilla a la derecha</translation>
    </message>
    <message>
        <source>Wipe Up</source>
        <translation>Cortinilla hacia arriba</translation>
    </message>
    <message>
        <source>Wipe Down</source>
        <translation>Cortinilla hacia abajo</translation>
    </message>
    <message>
        <source>Push Left</source>
        <translation>Empujar a la izquierda</translation>
    </message>
    <message>
        <source>Push Right</source>
        <translation>Empujar a la derecha</translation>
    </message>
    <message>
        <source>Push Up</source>
        <translation>Empujar hacia arriba</translation>
    </message>
    <message>
        <source>Push Down</source>
        <translation>Empujar hacia abajo</translation>
    </message>
    <message>
        <source>Zoom Through</source>
        <translation>Zoom a través</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Restore unsaved changes?

The program ended before the project was saved. Yes opens the unsaved project; No discards it.</source>
        <translation>¿Restaurar los cambios sin guardar?

El programa se cerró antes de guardar el proyecto. «Sí» abre el proyecto sin guardar; «No» lo descarta.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Girar:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Voltear:</translation>
    </message>
    <message>
        <source>&amp;Rotate:</source>
        <translation>&amp;Girar:</translation>
    </message>
    <message>
        <source>&amp;Flip:</source>
        <translation>&amp;Voltear:</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Brillo/Contraste</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balance de color</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Restablecer todas las fotos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>The read-only box showing a slider&apos;s value; %1 is the slider&apos;s name (&quot;Brightness&quot;).</extracomment>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
</context>
<context>
    <name>TAudioForm</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Archivos de música</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>  Up  </source>
        <translation>  Subir  </translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TCDDVDBurner</name>
    <message>
        <source>Another run is using the recorder %1.</source>
        <translation>Otro proceso está usando la grabadora %1.</translation>
    </message>
    <message>
        <source>The recorder is busy with another command; try again when it has ended.</source>
        <translation>La grabadora está ocupada con otro comando; vuelva a intentarlo cuando termine.</translation>
    </message>
</context>
<context>
    <name>TDVDMenuWidget</name>
    <message>
        <source>Disc menu</source>
        <translation>Menú del disco</translation>
    </message>
    <message>
        <source>Button %1 of %2: %3</source>
        <translation>Botón %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>TDovodAZI</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>Se canceló el proceso.</translation>
    </message>
    <message>
        <source>Album %1 has no photo that can be read (%2 photos, none loads); nothing was made.</source>
        <translation>El álbum %1 no tiene ninguna foto legible (%2 fotos, ninguna se carga); no se ha creado nada.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist</source>
        <translation>La carpeta de salida «%1» no existe</translation>
    </message>
    <message>
        <source>Cannot name the video file &quot;%1&quot;; a file of that name exists or the folder cannot be written</source>
        <translation>No se puede dar al archivo de vídeo el nombre «%1»: ya existe un archivo con ese nombre o no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>Album %1 could not be encoded to &quot;%2&quot;: %3</source>
        <translation>No se pudo codificar el álbum %1 en «%2»: %3</translation>
    </message>
</context>
<context>
    <name>TEffectForm</name>
    <message>
        <source>Photo Effect</source>
        <translation>Efecto de foto</translation>
    </message>
    <message>
        <source>Effect preview</source>
        <translation>Vista previa del efecto</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Set All Photos Effect Use Current Effect</source>
        <translation>Aplicar el efecto actual a todas las fotos</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Efecto aleatorio para todas las fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Drag the start and end frames, or a corner to resize one.</source>
        <translation>Arrastre los encuadres de inicio y fin, o una esquina para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>Transition and time</source>
        <translation>Transición y duración</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Own &amp;display time:</source>
        <translation>Duración de &amp;visualización propia:</translation>
    </message>
    <message>
        <source>Display time</source>
        <translation>Duración de visualización</translation>
    </message>
    <message>
        <source>Own t&amp;ransition time:</source>
        <translation>Duración de t&amp;ransición propia:</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duración de la transición</translation>
    </message>
    <message>
        <source>&amp;Transition:</source>
        <translation>&amp;Transición:</translation>
    </message>
    <message numerus="yes">
        <source>The transition and times go to the %n selected photos.</source>
        <translation>
            <numerusform>La transición y las duraciones se aplican a la foto seleccionada.</numerusform>
            <numerusform>La transición y las duraciones se aplican a las %n fotos seleccionadas.</numerusform>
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
        <translation>2 Menú</translation>
    </message>
    <message>
        <source>3 Burn</source>
        <translation>3 Grabar</translation>
    </message>
    <message>
        <source>Gather photos into albums</source>
        <translation>Reunir las fotos en álbumes</translation>
    </message>
    <message>
        <source>Edit the disc menu and preview the disc</source>
        <translation>Editar el menú del disco y ver una vista previa del disco</translation>
    </message>
    <message>
        <source>Burn a DVD, make a DVD folder, an ISO image or MPEG files</source>
        <translation>Grabar un DVD o crear una carpeta DVD, una imagen ISO o archivos MPEG</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Tamaño del disco</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>Photo Duration</source>
        <translation>Duración de foto</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Duración de transición</translation>
    </message>
    <message>
        <source>%1 is %2 s; it must be a whole number of seconds from %3 to %4.</source>
        <translation>%1 es %2 s; debe ser un número entero de segundos entre %3 y %4.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Back Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositivas</translation>
    </message>
    <message>
        <source>Photo Duration (Sec):</source>
        <translation>Duración de foto (s):</translation>
    </message>
    <message>
        <source>&amp;Photo Duration (Sec):</source>
        <translation>&amp;Duración de foto (s):</translation>
    </message>
    <message>
        <source>Trans Duration (Sec):</source>
        <translation>Duración de transición (s):</translation>
    </message>
    <message>
        <source>&amp;Trans Duration (Sec):</source>
        <translation>Duración de &amp;transición (s):</translation>
    </message>
    <message>
        <source>Image Cutting:</source>
        <translation>Recorte de imagen:</translation>
    </message>
    <message>
        <source>Image &amp;Cutting:</source>
        <translation>&amp;Recorte de imagen:</translation>
    </message>
    <message>
        <source>Image Amplitude:</source>
        <translation>Amplitud del movimiento:</translation>
    </message>
    <message>
        <source>Image &amp;Amplitude:</source>
        <translation>&amp;Amplitud del movimiento:</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>&amp;Back Color:</source>
        <translation>Color de &amp;fondo:</translation>
    </message>
    <message>
        <source>Loop Music</source>
        <translation>Repetir música</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <source>NTSC (USA)</source>
        <translation>NTSC (EE. UU.)</translation>
    </message>
    <message>
        <source>PAL (EURO)</source>
        <translation>PAL (Europa)</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>16:9 (widescreen)</source>
        <translation>16:9 (panorámico)</translation>
    </message>
    <message>
        <source>Work Folder:</source>
        <translation>Carpeta de trabajo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TTextEditorWidget</name>
    <message>
        <source>Text editor</source>
        <translation>Editor de texto</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Juego de caracteres</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>C&amp;harset:</source>
        <translation>&amp;Juego de caracteres:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>Te&amp;xto:</translation>
    </message>
</context>
<context>
    <name>TTextsForm</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>S&amp;hadow:</source>
        <translation>&amp;Sombra:</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>&amp;Opacidad:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TWizardForm</name>
    <message>
        <source>Quendra DVD Slideshow Wizard</source>
        <translation>Asistente de Quendra DVD Slideshow</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>     New Project</source>
        <translation>     Nuevo proyecto</translation>
    </message>
    <message>
        <source>     Open Project</source>
        <translation>     Abrir proyecto</translation>
    </message>
    <message>
        <source>   Burn ISO File or DVD Folder</source>
        <translation>   Grabar archivo ISO o carpeta DVD</translation>
    </message>
    <message>
        <source>Show this window in next time</source>
        <translation>Mostrar esta ventana la próxima vez</translation>
    </message>
    <message>
        <source>Burn ISO File or DVD Folder</source>
        <translation>Grabar archivo ISO o carpeta DVD</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
</context>
<context>
    <name>TextsEditor</name>
    <message>
        <source>Max 10 text</source>
        <translation>Máximo 10 textos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Enter Your Text</source>
        <translation>Escriba su texto</translation>
    </message>
</context>
<context>
    <name>TransitionEffects</name>
    <message>
        <source>None</source>
        <translation>Sin efecto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Hacia la derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Hacia la izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Right, Zoom+</source>
        <translation>Derecha, zoom +</translation>
    </message>
    <message>
        <source>Left, Zoom+</source>
        <translation>Izquierda, zoom +</translation>
    </message>
    <message>
        <source>Up, Zoom+</source>
        <translation>Arriba, zoom +</translation>
    </message>
    <message>
        <source>Down, Zoom+</source>
        <translation>Abajo, zoom +</translation>
    </message>
    <message>
        <source>Right, Zoom-</source>
        <translation>Derecha, zoom -</translation>
    </message>
    <message>
        <source>Left, Zoom-</source>
        <translation>Izquierda, zoom -</translation>
    </message>
    <message>
        <source>Up, Zoom-</source>
        <translation>Arriba, zoom -</translation>
    </message>
    <message>
        <source>Down, Zoom-</source>
        <translation>Abajo, zoom -</translation>
    </message>
    <message>
        <source>Turn Left, Zoom+</source>
        <translation>Girar a la izquierda, zoom +</translation>
    </message>
    <message>
        <source>Turn Right, Zoom+</source>
        <translation>Girar a la derecha, zoom +</translation>
    </message>
    <message>
        <source>Turn Left, Zoom-</source>
        <translation>Girar a la izquierda, zoom -</translation>
    </message>
    <message>
        <source>Turn Right, Zoom-</source>
        <translation>Girar a la derecha, zoom -</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Turns photos into a video DVD: albums of photos with motion, cross-fades, texts and music, and a disc menu with one button per album.</source>
        <translation>Convierte fotos en un DVD de vídeo: álbumes de fotos con movimiento, fundidos, textos y música, y un menú con un botón por álbum.</translation>
    </message>
    <message>
        <source>A project file (.ids) to open.</source>
        <translation>Un archivo de proyecto (.ids) que abrir.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddPhotoForm</name>
    <message>
        <source>Adding Photos...</source>
        <translation>Добавление фотографий...</translation>
    </message>
    <message>
        <source>Adding Photos... %p%</source>
        <translation>Добавление фотографий... %p%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel adding</source>
        <translation>Отменить добавление</translation>
    </message>
</context>
<context>
    <name>AddPhotosPage</name>
    <message>
        <source>Albums</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move the album up</source>
        <translation>Переместить альбом вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move the album down</source>
        <translation>Переместить альбом вниз</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Add Album</source>
        <translation>Добавить альбом</translation>
    </message>
    <message>
        <source>Make a new album from pictures or a folder</source>
        <translation>Создать новый альбом из изображений или папки</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Add pictures or a folder to the selected album</source>
        <translation>Добавить изображения или папку в выбранный альбом</translation>
    </message>
    <message>
        <source>Delete Album</source>
        <translation>Удалить альбом</translation>
    </message>
    <message>
        <source>Delete the selected album</source>
        <translation>Удалить выбранный альбом</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Удалить фото</translation>
    </message>
    <message>
        <source>Delete the selected photos (Delete key)</source>
        <translation>Удалить выбранные фотографии (клавиша Delete)</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Show the focused photo on the album and its menu button (double click)</source>
        <translation>Показывать текущую фотографию на альбоме и его кнопке в меню (двойной щелчок)</translation>
    </message>
    <message>
        <source>Photos of the album</source>
        <translation>Фотографии альбома</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add &amp;Pictures</source>
        <translation>Добавить &amp;изображения</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Добавить &amp;папку</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Добавить изображения</translation>
    </message>
</context>
<context>
    <name>AdjustEditor</name>
    <message>
        <source>All photos adjust will be using reset
Do you want to continue?</source>
        <translation>Настройки всех фотографий будут сброшены.
Продолжить?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Rotate by 90°</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>Rotate by 180°</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <source>Rotate by 270°</source>
        <translation>Повернуть на 270°</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Сбросить все фото</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Коррекция</translation>
    </message>
</context>
<context>
    <name>AlbumListModel</name>
    <message>
        <source>Album %1: %2</source>
        <translation>Альбом %1: %2</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Альбом %1</translation>
    </message>
    <message>
        <source>%1, 1 photo</source>
        <extracomment>An album in the album list, read by a screen reader: its name and photo count.</extracomment>
        <translation>%1, 1 фотография</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n photos</source>
        <translation>
            <numerusform>%1, %n фотография</numerusform>
            <numerusform>%1, %n фотографии</numerusform>
            <numerusform>%1, %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files - %1</source>
        <extracomment>An album in the album list: its photo count and how long its slideshow runs (hh:mm:ss).</extracomment>
        <translation>
            <numerusform>%n файл — %1</numerusform>
            <numerusform>%n файла — %1</numerusform>
            <numerusform>%n файлов — %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumWorkspace</name>
    <message>
        <source>Max 9 slideshow</source>
        <translation>Не более 9 слайд-шоу</translation>
    </message>
    <message>
        <source>Please add photo to album</source>
        <translation>Добавьте фотографии в альбом</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Идёт создание DVD...</translation>
    </message>
    <message>
        <source>Please click &quot;Power OFF&quot; to stop preview</source>
        <translation>Нажмите «Выключить», чтобы остановить просмотр</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Точечный рисунок</translation>
    </message>
    <message>
        <source>PC Paintbrush</source>
        <translation>PC Paintbrush</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Метафайл Windows</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Значки и курсоры</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Wireless Bitmap (WBMP)</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Portable Pixmap</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <translation>RAW-файлы камер</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Please choose directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Do you want to delete the album?</source>
        <translation>Удалить альбом?</translation>
    </message>
    <message>
        <source> - too long for one DVD: remove %1 minutes</source>
        <translation> — слишком длинно для одного DVD: уберите %1 мин.</translation>
    </message>
    <message>
        <source> - video at %1 kbit/s</source>
        <translation> — видео %1 кбит/с</translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 ГБ из %2 ГБ</translation>
    </message>
    <message>
        <source>Set Thumbnail</source>
        <translation>Выбрать миниатюру</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Изменить тексты</translation>
    </message>
    <message>
        <source>Change Music</source>
        <translation>Изменить музыку</translation>
    </message>
    <message>
        <source>Album %1 has no music to fit its photos to.</source>
        <translation>У альбома %1 нет музыки, под которую можно подогнать фото.</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Подогнать под музыку</translation>
    </message>
</context>
<context>
    <name>BurnPage</name>
    <message>
        <source>Please choose directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Export Type</source>
        <translation>Тип экспорта</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Start the export</source>
        <translation>Начать экспорт</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Тип:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Save ISO file</source>
        <translation>Сохранить файл ISO</translation>
    </message>
    <message>
        <source>Create a DVD folder or ISO to backup the source movie on hard disk for future viewing or burning. </source>
        <translation>Создать на жёстком диске папку DVD или образ ISO, чтобы посмотреть или записать фильм позже. </translation>
    </message>
    <message>
        <source>Make mpeg files</source>
        <translation>Создать файлы MPEG</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Привод</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Look for DVD drives again</source>
        <translation>Снова найти приводы DVD</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Eject the disc of the chosen drive</source>
        <translation>Извлечь диск из выбранного привода</translation>
    </message>
    <message>
        <source>Drive status</source>
        <translation>Состояние привода</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>My Slideshow</source>
        <translation>Моё слайд-шоу</translation>
    </message>
    <message>
        <source>Disc Name</source>
        <translation>Имя диска</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>D&amp;rive:</source>
        <translation>&amp;Привод:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Скорость:</translation>
    </message>
    <message>
        <source>Disc &amp;Name:</source>
        <translation>&amp;Имя диска:</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Browse Output Folder</source>
        <translation>Выбрать папку вывода</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Открыть папку вывода</translation>
    </message>
    <message>
        <source>&amp;Output Folder:</source>
        <translation>Папка &amp;вывода:</translation>
    </message>
    <message>
        <source>DVD Folder</source>
        <translation>Папка DVD</translation>
    </message>
    <message>
        <source>DVD ISO</source>
        <translation>Образ ISO</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Browse Source</source>
        <translation>Выбрать источник</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Открыть источник</translation>
    </message>
    <message>
        <source>Please select VIDEO_TS directory</source>
        <translation>Выберите папку VIDEO_TS</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Поиск приводов...</translation>
    </message>
    <message>
        <source>Ejecting the disc...</source>
        <translation>Извлечение диска...</translation>
    </message>
    <message>
        <source>The disc could not be ejected.
</source>
        <translation>Не удалось извлечь диск.
</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Please choose ISO file</source>
        <translation>Выберите файл ISO</translation>
    </message>
    <message>
        <source>DVD ISO (*.iso)</source>
        <translation>Образ ISO (*.iso)</translation>
    </message>
    <message>
        <source>Checking the disc...</source>
        <translation>Проверка диска...</translation>
    </message>
    <message>
        <source>Have question or suggestion? Please contact us.</source>
        <translation>Есть вопрос или предложение? Напишите нам.</translation>
    </message>
    <message>
        <source>Make an MP4 video file of each album (H.264 and AAC) for phones, smart TVs and video sites: album1.mp4, album2.mp4 ...</source>
        <translation>Создать видеофайл MP4 для каждого альбома (H.264 и AAC) для телефонов, смарт-телевизоров и видеосайтов: album1.mp4, album2.mp4 ...</translation>
    </message>
</context>
<context>
    <name>CameraFramesEditor</name>
    <message>
        <source>Start</source>
        <extracomment>The custom camera move&apos;s first and last frames, drawn over the photo.</extracomment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>CameraFramesWidget</name>
    <message>
        <source>Camera frames</source>
        <translation>Кадры камеры</translation>
    </message>
    <message>
        <source>%1% of the photo, left %2%, top %3%</source>
        <translation>%1 % фото, слева %2 %, сверху %3 %</translation>
    </message>
    <message>
        <source>start selected</source>
        <translation>выбрано начало</translation>
    </message>
    <message>
        <source>end selected</source>
        <translation>выбран конец</translation>
    </message>
    <message>
        <source>Start: %1. End: %2. %3. Space switches, arrows move, plus and minus resize.</source>
        <translation>Начало: %1. Конец: %2. %3. Пробел переключает, стрелки сдвигают, плюс и минус меняют размер.</translation>
    </message>
</context>
<context>
    <name>CaptionEditor</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Edit Caption</source>
        <translation>Изменение подписи</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>--drive needs a drive number as &quot;drives&quot; lists them</source>
        <translation>для --drive нужен номер привода из списка команды «drives»</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>Привод DVD не найден.</translation>
    </message>
    <message>
        <source>there is no drive %1; &quot;drives&quot; lists them</source>
        <translation>привода %1 нет; список приводов выводит «drives»</translation>
    </message>
    <message>
        <source>The drive&apos;s number as &quot;drives&quot; lists them (default 0).</source>
        <translation>Номер привода из списка команды «drives» (по умолчанию 0).</translation>
    </message>
    <message>
        <source>The recorder&apos;s device, e.g. /dev/sr0 or stdio:FILE.</source>
        <translation>Устройство записи, например /dev/sr0 или stdio:ФАЙЛ.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 не существует</translation>
    </message>
    <message>
        <source>%1 holds no VIDEO_TS folder</source>
        <translation>%1 не содержит папку VIDEO_TS</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten</source>
        <translation>%1 уже существует и не будет перезаписан</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no disc image</source>
        <translation>%1 пуст: в нём нет образа диска</translation>
    </message>
    <message>
        <source>The burn was cancelled.</source>
        <translation>Запись отменена.</translation>
    </message>
    <message>
        <source>Burning %1 to %2 ...</source>
        <translation>Запись %1 на %2...</translation>
    </message>
    <message>
        <source>Shows the command&apos;s usage and options.</source>
        <translation>Показывает использование и параметры команды.</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a whole number</source>
        <translation>--%1: «%2» — не целое число</translation>
    </message>
    <message>
        <source>usage: quendra-cli %1</source>
        <translation>использование: quendra-cli %1</translation>
    </message>
    <message>
        <source>PAL video, 25 frames a second.</source>
        <translation>Видео PAL, 25 кадров в секунду.</translation>
    </message>
    <message>
        <source>NTSC video, 30 frames a second.</source>
        <translation>Видео NTSC, 30 кадров в секунду.</translation>
    </message>
    <message>
        <source>Picture shape of the disc and the HD file: 4:3 or 16:9.</source>
        <translation>Соотношение сторон диска и HD-файла: 4:3 или 16:9.</translation>
    </message>
    <message>
        <source>Seconds each photo is shown.</source>
        <translation>Сколько секунд показывается каждая фотография.</translation>
    </message>
    <message>
        <source>Seconds each transition lasts.</source>
        <translation>Сколько секунд длится каждый переход.</translation>
    </message>
    <message>
        <source>Margin in pixels kept free around each photo (negative values crop).</source>
        <translation>Свободное поле вокруг каждой фотографии в пикселях (отрицательные значения обрезают).</translation>
    </message>
    <message>
        <source>Movement of the photo effects in pixels.</source>
        <translation>Амплитуда движения эффектов в пикселях.</translation>
    </message>
    <message>
        <source>Colour behind the photos: a Windows colour value in decimal or #RRGGBB.</source>
        <translation>Цвет за фотографиями: значение цвета Windows в десятичном виде или #RRGGBB.</translation>
    </message>
    <message>
        <source>Music loops to the end of each album.</source>
        <translation>Музыка повторяется до конца каждого альбома.</translation>
    </message>
    <message>
        <source>Music plays once.</source>
        <translation>Музыка звучит один раз.</translation>
    </message>
    <message>
        <source>Work folder for intermediate files.</source>
        <translation>Рабочая папка для промежуточных файлов.</translation>
    </message>
    <message>
        <source>--back-color: &quot;%1&quot; is not a colour (decimal or #RRGGBB)</source>
        <translation>--back-color: «%1» — не цвет (десятичное число или #RRGGBB)</translation>
    </message>
    <message>
        <source>--aspect: &quot;%1&quot; is neither 4:3 nor 16:9</source>
        <translation>--aspect: «%1» — не 4:3 и не 16:9</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the project were not found and are skipped:</source>
        <translation>
            <numerusform>%n файл проекта не найден и пропускается:</numerusform>
            <numerusform>%n файла проекта не найдены и пропускаются:</numerusform>
            <numerusform>%n файлов проекта не найдены и пропускаются:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no album with photos</source>
        <translation>В «%1» нет альбома с фотографиями</translation>
    </message>
    <message>
        <source> (--photo-duration, --trans-duration or the settings)</source>
        <translation> (--photo-duration, --trans-duration или настройки)</translation>
    </message>
    <message>
        <source>The run was cancelled.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Album %1</source>
        <translation>Альбом %1</translation>
    </message>
    <message>
        <source>DVD folder</source>
        <translation>Папка DVD</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cannot create the output folder &quot;%1&quot;</source>
        <translation>Не удалось создать папку вывода «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:</source>
        <translation>
            <numerusform>%n музыкальный файл не удалось декодировать, он пропущен в видео:</numerusform>
            <numerusform>%n музыкальных файла не удалось декодировать, они пропущены в видео:</numerusform>
            <numerusform>%n музыкальных файлов не удалось декодировать, они пропущены в видео:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:</source>
        <translation>
            <numerusform>%n фотографию не удалось прочитать, она пропущена в видео:</numerusform>
            <numerusform>%n фотографии не удалось прочитать, они пропущены в видео:</numerusform>
            <numerusform>%n фотографий не удалось прочитать, они пропущены в видео:</numerusform>
        </translation>
    </message>
    <message>
        <source>--set needs FIELD=NUMBER, not &quot;%1&quot;</source>
        <translation>для --set нужно ПОЛЕ=ЧИСЛО, а не «%1»</translation>
    </message>
    <message>
        <source>--set: unknown field &quot;%1&quot; (Rotate Flip Brightness Contrast Gamma Red Green Blue)</source>
        <translation>--set: неизвестное поле «%1» (Rotate Flip Brightness Contrast Gamma Red Green Blue)</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not WIDTHxHEIGHT</source>
        <translation>--size: «%1» — не ШИРИНАxВЫСОТА</translation>
    </message>
    <message>
        <source>Size of the slide (default: the frame size).</source>
        <translation>Размер слайда (по умолчанию — размер кадра).</translation>
    </message>
    <message>
        <source>Margin in pixels (default: the cutting).</source>
        <translation>Поле в пикселях (по умолчанию — обрезка).</translation>
    </message>
    <message>
        <source>Colour behind the photo (default: the back colour).</source>
        <translation>Цвет за фотографией (по умолчанию — цвет фона).</translation>
    </message>
    <message>
        <source>Sets an adjustment of the photo: Rotate Flip Brightness Contrast Gamma Red Green Blue. Repeatable.</source>
        <translation>Задаёт коррекцию фотографии: Rotate Flip Brightness Contrast Gamma Red Green Blue. Можно повторять.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it %2</source>
        <translation>не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Also make the disc image OUTDIR.iso.</source>
        <translation>Также создать образ диска OUTDIR.iso.</translation>
    </message>
    <message>
        <source>The disc&apos;s name, its volume label (default: the project&apos;s name).</source>
        <translation>Имя диска, его метка тома (по умолчанию — имя проекта).</translation>
    </message>
    <message>
        <source>Video bitrate lowered to %1 kbit/s so that the disc fits (%2)</source>
        <translation>Битрейт видео снижен до %1 кбит/с, чтобы всё поместилось на диск (%2)</translation>
    </message>
    <message>
        <source>Cannot create the folder of &quot;%1&quot;</source>
        <translation>Не удалось создать папку для «%1»</translation>
    </message>
    <message>
        <source>Another run is using &quot;%1&quot;</source>
        <translation>«%1» используется другой операцией</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; must not exist or must be empty</source>
        <translation>Папка DVD «%1» не должна существовать или должна быть пустой</translation>
    </message>
    <message>
        <source>Cannot create the work folder &quot;%1&quot;</source>
        <translation>Не удалось создать рабочую папку «%1»</translation>
    </message>
    <message>
        <source>DVD folder: %1</source>
        <translation>Папка DVD: %1</translation>
    </message>
    <message>
        <source>ISO image: %1</source>
        <translation>Образ ISO: %1</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>требуется --%1</translation>
    </message>
    <message>
        <source>The album, counted from 1.</source>
        <translation>Альбом, считая с 1.</translation>
    </message>
    <message>
        <source>The first frame, counted from 0.</source>
        <translation>Первый кадр, считая с 0.</translation>
    </message>
    <message>
        <source>How many frames.</source>
        <translation>Сколько кадров.</translation>
    </message>
    <message>
        <source>--album must be 1 to %1 for this project</source>
        <translation>для этого проекта --album должен быть от 1 до %1</translation>
    </message>
    <message>
        <source>--first must be 0 or more and --count at least 1</source>
        <translation>--first должен быть не меньше 0, а --count не меньше 1</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <translation>Не удалось создать «%1»</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <translation>Не удалось записать «%1»</translation>
    </message>
    <message>
        <source>%1 frames written to %2 (the album has %3 frames)</source>
        <translation>Записано кадров: %1 в %2 (всего кадров в альбоме: %3)</translation>
    </message>
    <message>
        <source>The album has no frame %1</source>
        <translation>В альбоме нет кадра %1</translation>
    </message>
    <message>
        <source>Albums: %1</source>
        <translation>Альбомов: %1</translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot;: %3, thumbnail %4, %5 video frames (%6 in the disc-size estimate)</source>
        <translation>Альбом %1 «%2»: %3, обложка %4, кадров видео: %5 (в оценке объёма диска: %6)</translation>
    </message>
    <message>
        <source>%1 [effect %2]</source>
        <translation>%1 [эффект %2]</translation>
    </message>
    <message>
        <source>music: %1</source>
        <translation>музыка: %1</translation>
    </message>
    <message>
        <source>Menu image: %1</source>
        <translation>Фон меню: %1</translation>
    </message>
    <message>
        <source>Menu music: %1</source>
        <translation>Музыка меню: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Формат: %1</translation>
    </message>
    <message>
        <source>Disc-size estimate: %1 (%2 MB)</source>
        <translation>Оценка объёма диска: %1 (%2 МБ)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s</source>
        <translation>Битрейт видео: %1 кбит/с</translation>
    </message>
    <message>
        <source>Disc size: %1</source>
        <translation>Объём диска: %1</translation>
    </message>
    <message>
        <source>Too long for one DVD: remove at least %1 minutes of slideshow</source>
        <translation>Слишком длинно для одного DVD: уберите не менее %1 мин. слайд-шоу</translation>
    </message>
    <message>
        <source>Print the project as JSON.</source>
        <translation>Вывести проект в формате JSON.</translation>
    </message>
    <message>
        <source>usage: quendra-cli COMMAND [OPTIONS]
commands:</source>
        <translation>использование: quendra-cli КОМАНДА [ПАРАМЕТРЫ]
команды:</translation>
    </message>
    <message>
        <source>options for every command: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color COLOR, --loop | --no-loop, --work DIR
quendra-cli COMMAND --help shows a command&apos;s options; quendra-cli --version the version</source>
        <translation>параметры всех команд: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, --trans-duration S,
  --cutting N, --amplitude N, --back-color ЦВЕТ, --loop | --no-loop, --work ПАПКА
quendra-cli КОМАНДА --help показывает параметры команды; quendra-cli --version — версию</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>Replace OUT.ids when it exists.</source>
        <translation>Заменить OUT.ids, если он существует.</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten (--force replaces it)</source>
        <translation>%1 уже существует и не будет перезаписан (--force заменяет его)</translation>
    </message>
    <message>
        <source>at most %1 albums: %2 folders given</source>
        <translation>не более %1 альбомов, а указано папок: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» — не папка</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>Добавление %1</translation>
    </message>
    <message>
        <source>no picture in &quot;%1&quot;; no album made for it</source>
        <translation>в «%1» нет изображений; альбом для неё не создан</translation>
    </message>
    <message>
        <source>Album %1: %2 photos from %3</source>
        <translation>Альбом %1: фотографий: %2 из %3</translation>
    </message>
    <message>
        <source>none of the folders holds a picture that loads</source>
        <translation>ни в одной из папок нет изображений, которые удаётся загрузить</translation>
    </message>
    <message>
        <source>Picture size: 1920x1080 (the default) or 1280x720.</source>
        <translation>Размер кадра: 1920x1080 (по умолчанию) или 1280x720.</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not 1920x1080 or 1280x720</source>
        <translation>--size: «%1» — не 1920x1080 и не 1280x720</translation>
    </message>
</context>
<context>
    <name>DeleteAlbumCommand</name>
    <message>
        <source>Delete Album</source>
        <translation>Удалить альбом</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DiscPlan</name>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB of %2 GB</source>
        <translation>%1 ГБ из %2 ГБ</translation>
    </message>
    <message>
        <source>The slideshow is too long for one DVD: even at the lowest video quality it needs %1.
Please remove at least %2 of slideshow (photos or albums) and try again.</source>
        <translation>Слайд-шоу слишком длинное для одного DVD: даже при самом низком качестве видео ему нужно %1.
Сократите слайд-шоу хотя бы на %2 (фотографии или альбомы) и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>DvdStages</name>
    <message>
        <source>%1: %2 wrote nothing to &quot;%3&quot;</source>
        <translation>%1: %2 ничего не записал в «%3»</translation>
    </message>
    <message>
        <source>The menu video could not be encoded: %1</source>
        <translation>Не удалось закодировать видео меню: %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file has a value that is not a number; the values before it are used: %1</source>
        <translation>В сопроводительном файле фона меню есть значение, не являющееся числом; используются значения до него: %1</translation>
    </message>
    <message>
        <source>The menu background&apos;s side file cannot be read, so the background is plain: %1</source>
        <translation>Сопроводительный файл фона меню не читается, поэтому фон используется без коррекции: %1</translation>
    </message>
    <message>
        <source>Cannot write the button picture &quot;%1&quot;</source>
        <translation>Не удалось записать рисунок кнопок «%1»</translation>
    </message>
    <message>
        <source>Menu buttons</source>
        <translation>Кнопки меню</translation>
    </message>
    <message>
        <source>No space left on device in &quot;%1&quot;: the DVD needs about %2 MB, %3 MB are free.</source>
        <translation>Недостаточно места в «%1»: для DVD нужно около %2 МБ, свободно %3 МБ.</translation>
    </message>
    <message>
        <source>The DVD folder &quot;%1&quot; is not empty</source>
        <translation>Папка DVD «%1» не пуста</translation>
    </message>
    <message>
        <source>DVD authoring</source>
        <translation>Авторинг DVD</translation>
    </message>
</context>
<context>
    <name>EffectPicker</name>
    <message>
        <source>All photos effect will be using current effect
Do you want to continue?</source>
        <translation>Текущий эффект будет применён ко всем фотографиям.
Продолжить?</translation>
    </message>
    <message>
        <source>All photos effect will be using random effect
Do you want to continue?</source>
        <translation>Ко всем фотографиям будут применены случайные эффекты.
Продолжить?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Set All Photos Effect</source>
        <translation>Один эффект для всех фото</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Случайный эффект для всех фото</translation>
    </message>
    <message>
        <source>Photo Effect</source>
        <translation>Эффект фото</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>Please insert a blank DVD disc.</source>
        <translation>Вставьте чистый диск DVD.</translation>
    </message>
    <message>
        <source>Not Support %1 Disc. Please insert a blank DVD disc.</source>
        <translation>Диски %1 не поддерживаются. Вставьте чистый диск DVD.</translation>
    </message>
    <message>
        <source>Can&apos;t create the %1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is &quot;output folder&quot; or &quot;image file&quot;, %2 its path, %3 the system&apos;s reason.</extracomment>
        <translation>Не удалось создать %1 «%2»: %3</translation>
    </message>
    <message>
        <source>The output folder number (DVDNumber in the settings) is %1; it must be from 0 to %2.</source>
        <translation>Номер папки вывода (DVDNumber в настройках) равен %1; он должен быть от 0 до %2.</translation>
    </message>
    <message>
        <source>output folder</source>
        <translation>папку вывода</translation>
    </message>
    <message>
        <source>image file</source>
        <translation>файл образа</translation>
    </message>
    <message>
        <source>Can&apos;t create the output folder: &quot;DVD%1&quot; to &quot;DVD%2&quot; in &quot;%3&quot; all exist.</source>
        <translation>Не удалось создать папку вывода: все папки от «DVD%1» до «DVD%2» в «%3» уже существуют.</translation>
    </message>
</context>
<context>
    <name>ExportDialogModel</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ExportForm</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Totall Time elapsed:</source>
        <translation>Всего прошло времени:</translation>
    </message>
    <message>
        <source>Totall Time elapsed</source>
        <translation>Всего прошло времени</translation>
    </message>
    <message>
        <source>Work Folder</source>
        <translation>Рабочая папка</translation>
    </message>
    <message>
        <source>Open the work folder</source>
        <translation>Открыть рабочую папку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ExportWorkflow</name>
    <message>
        <source>Make DVD Folder</source>
        <translation>Создание папки DVD</translation>
    </message>
    <message>
        <source>Burn DVD Disk</source>
        <translation>Запись DVD</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>  Burn Video DVD</source>
        <translation>  Записать видео-DVD</translation>
    </message>
    <message>
        <source>  Make DVD Folder or ISO</source>
        <translation>  Создать папку DVD или ISO</translation>
    </message>
    <message>
        <source>  Make Mpeg File</source>
        <translation>  Создать файлы MPEG</translation>
    </message>
    <message>
        <source>  Burn DVD Folder or ISO</source>
        <translation>  Записать папку DVD или ISO</translation>
    </message>
    <message>
        <source>  Make HD Video File</source>
        <translation>  Создать HD-видео</translation>
    </message>
    <message>
        <source>The last run is still working; wait until it has ended.</source>
        <translation>Предыдущая операция ещё выполняется; дождитесь её завершения.</translation>
    </message>
    <message>
        <source>
Please change it in the settings.</source>
        <translation>
Измените это в настройках.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist.</source>
        <translation>Папка вывода «%1» не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists and is not overwritten. Please choose another output folder.</source>
        <translation>«%1» уже существует и не будет перезаписан. Выберите другую папку вывода.</translation>
    </message>
    <message>
        <source>Make Album %1</source>
        <translation>Создание альбома %1</translation>
    </message>
    <message>
        <source>The DVD Folder is not usable
Please select VIDEO_TS directory</source>
        <translation>Папку DVD нельзя использовать.
Выберите папку VIDEO_TS</translation>
    </message>
    <message>
        <source>The DVD ISO is not usable
Please select a ISO file</source>
        <translation>Образ ISO нельзя использовать.
Выберите файл ISO</translation>
    </message>
    <message>
        <source>Can&apos;t find DVD Drive.</source>
        <translation>Привод DVD не найден.</translation>
    </message>
    <message>
        <source>Make Menu</source>
        <translation>Создание меню</translation>
    </message>
    <message>
        <source>Can&apos;t create the disc image beside &quot;%1&quot;: %2</source>
        <translation>Не удалось создать образ диска рядом с «%1»: %2</translation>
    </message>
    <message>
        <source>The disc was not burned.
</source>
        <translation>Диск не записан.
</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Всё готово!</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>

DVD folder: </source>
        <translation>

Папка DVD: </translation>
    </message>
    <message>
        <source>
ISO image: </source>
        <translation>
Образ ISO: </translation>
    </message>
    <message>
        <source>

Album files in: </source>
        <translation>

Файлы альбомов в папке: </translation>
    </message>
    <message>
        <source>

Video files in: </source>
        <translation>

Видеофайлы в папке: </translation>
    </message>
    <message numerus="yes">
        <source>%n music files could not be decoded and were left out of the videos:
</source>
        <translation>
            <numerusform>%n музыкальный файл не удалось декодировать, он пропущен в видео:
</numerusform>
            <numerusform>%n музыкальных файла не удалось декодировать, они пропущены в видео:
</numerusform>
            <numerusform>%n музыкальных файлов не удалось декодировать, они пропущены в видео:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos could not be read and were left out of the videos:
</source>
        <translation>
            <numerusform>%n фотографию не удалось прочитать, она пропущена в видео:
</numerusform>
            <numerusform>%n фотографии не удалось прочитать, они пропущены в видео:
</numerusform>
            <numerusform>%n фотографий не удалось прочитать, они пропущены в видео:
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... и ещё %1</translation>
    </message>
    <message>
        <source>Do you want to cancel?</source>
        <translation>Отменить операцию?</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Slideshow</source>
        <translation>&amp;Новое слайд-шоу</translation>
    </message>
    <message>
        <source>&amp;Load Slideshow</source>
        <translation>&amp;Открыть слайд-шоу</translation>
    </message>
    <message>
        <source>&amp;Save Slideshow</source>
        <translation>&amp;Сохранить слайд-шоу</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Recent Slideshows</source>
        <translation>&amp;Последние слайд-шоу</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>&amp;Мастер...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Submit &amp;Question or Bug</source>
        <translation>&amp;Задать вопрос или сообщить об ошибке</translation>
    </message>
    <message>
        <source>Home &amp;page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>Switch the player off (&quot;Power OFF&quot;) first</source>
        <translation>Сначала выключите проигрыватель («Выключить»)</translation>
    </message>
    <message>
        <source>- recovered, not saved</source>
        <translation>— восстановлено, не сохранено</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Вернуть: %1</translation>
    </message>
</context>
<context>
    <name>MenuEditor</name>
    <message>
        <source>The menu needs a background picture: the last one cannot be deleted.</source>
        <translation>Меню нужен фоновый рисунок: последний удалить нельзя.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Can&apos;t copy &quot;%1&quot; into the menu pictures.</source>
        <translation>Не удалось скопировать «%1» в рисунки меню.</translation>
    </message>
    <message>
        <source>Can&apos;t delete &quot;%1&quot;.</source>
        <translation>Не удалось удалить «%1».</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Фон меню</translation>
    </message>
    <message>
        <source>Add Menu Picture</source>
        <translation>Добавление картинки меню</translation>
    </message>
    <message>
        <source>Delete Menu Picture</source>
        <translation>Удаление картинки меню</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Перемещение кнопки</translation>
    </message>
    <message>
        <source>Menu Texts</source>
        <translation>Тексты меню</translation>
    </message>
    <message>
        <source>Adjust Menu Background</source>
        <translation>Настройка фона меню</translation>
    </message>
    <message>
        <source>Reset Menu</source>
        <translation>Сброс меню</translation>
    </message>
</context>
<context>
    <name>MenuFilesCommand</name>
    <message>
        <source>Can&apos;t read &quot;%1&quot;.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; in the menu pictures.</source>
        <translation>Не удаётся записать «%1» в картинки меню.</translation>
    </message>
</context>
<context>
    <name>MenuMusicCommand</name>
    <message>
        <source>Change Menu Music</source>
        <translation>Изменить музыку меню</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Choose the music of the disc menu</source>
        <translation>Выбрать музыку для меню диска</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Put texts on the menu background</source>
        <translation>Разместить надписи на фоне меню</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Adjust the colours of the menu background</source>
        <translation>Настроить цвета фона меню</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Просмотр меню</translation>
    </message>
    <message>
        <source>DoubleClick the album to edit the text.</source>
        <translation>Дважды щёлкните альбом, чтобы изменить текст.</translation>
    </message>
    <message>
        <source>Make the selected picture the menu background</source>
        <translation>Сделать выбранный рисунок фоном меню</translation>
    </message>
    <message>
        <source>Menu pictures</source>
        <translation>Рисунки меню</translation>
    </message>
    <message>
        <source>Double click to change the menu background </source>
        <translation>Дважды щёлкните, чтобы сменить фон меню </translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Добавить рисунок</translation>
    </message>
    <message>
        <source>Copy a picture into the menu pictures</source>
        <translation>Скопировать рисунок в рисунки меню</translation>
    </message>
    <message>
        <source>Delete Picture</source>
        <translation>Удалить рисунок</translation>
    </message>
    <message>
        <source>Delete the selected picture from the menu pictures</source>
        <translation>Удалить выбранный рисунок из рисунков меню</translation>
    </message>
    <message>
        <source>Menu pictures:</source>
        <translation>Рисунки меню:</translation>
    </message>
    <message>
        <source>Menu Background Music</source>
        <translation>Фоновая музыка меню</translation>
    </message>
    <message>
        <source>Put the album buttons back in their places</source>
        <translation>Вернуть кнопки альбомов на их места</translation>
    </message>
</context>
<context>
    <name>MenuPictureListModel</name>
    <message>
        <source>%1, menu background</source>
        <translation>%1, фон меню</translation>
    </message>
</context>
<context>
    <name>MoveAlbumCommand</name>
    <message>
        <source>Move Album Up</source>
        <translation>Переместить альбом вверх</translation>
    </message>
    <message>
        <source>Move Album Down</source>
        <translation>Переместить альбом вниз</translation>
    </message>
</context>
<context>
    <name>MoveSlideCommand</name>
    <message>
        <source>Move Photo</source>
        <translation>Переместить фото</translation>
    </message>
</context>
<context>
    <name>MusicList</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t play the file.</source>
        <translation>Не удалось воспроизвести файл.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>PhotoGridModel</name>
    <message>
        <source>not found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Player:</source>
        <translation>Проигрыватель:</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>Power ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Play Album 1</source>
        <translation>Воспроизвести альбом 1</translation>
    </message>
    <message>
        <source>Play Album  %1</source>
        <translation>Воспроизвести альбом %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Power OFF</source>
        <translation>Выключить</translation>
    </message>
</context>
<context>
    <name>PreviewScreen</name>
    <message>
        <source>Album preview</source>
        <translation>Просмотр альбома</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>The project has changed.
Do you want to save the changes?</source>
        <translation>Проект изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Making dvd now...</source>
        <translation>Идёт создание DVD...</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this project were not found:
</source>
        <translation>
            <numerusform>Не найден %n файл этого проекта:
</numerusform>
            <numerusform>Не найдено %n файла этого проекта:
</numerusform>
            <numerusform>Не найдено %n файлов этого проекта:
</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... и ещё %1</translation>
    </message>
    <message>
        <source>

Missing photos stay in the project, marked &quot;not found&quot;, and are left out of the videos until they are back (a disk plugged in again). Missing music is left out.</source>
        <translation>

Отсутствующие фотографии остаются в проекте с пометкой «не найдено» и пропускаются в видео, пока снова не станут доступны (например, после повторного подключения диска). Отсутствующая музыка пропускается.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Quendra DVD Slideshow project.</source>
        <translation>«%1» — не проект Quendra DVD Slideshow.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>No Image in Project</source>
        <translation>В проекте нет изображений</translation>
    </message>
    <message>
        <source>Can&apos;t save</source>
        <translation>Сохранение невозможно</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Подтверждение сохранения</translation>
    </message>
    <message>
        <source>The project was not saved.
</source>
        <translation>Проект не сохранён.
</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&quot;%1&quot; %2, not a Quendra DVD Slideshow project</source>
        <translation>«%1» %2 и не является проектом Quendra DVD Slideshow</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist</source>
        <translation>Файл проекта «%1» не существует</translation>
    </message>
    <message>
        <source>%1 (file &quot;%2&quot;, section [%3], key %4)</source>
        <translation>%1 (файл «%2», раздел [%3], ключ %4)</translation>
    </message>
    <message>
        <source>Some photos&apos; own times, transitions or camera moves in &quot;%1&quot; could not be used; those photos keep their album&apos;s:
%2</source>
        <translation>Некоторые собственные значения времени, переходы или движения камеры фото в «%1» использовать не удалось; эти фото берут значения своего альбома:
%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Look in</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Тип файлов</translation>
    </message>
</context>
<context>
    <name>SettingFormModel</name>
    <message>
        <source>Please choose directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>%1 must be a whole number of seconds from %2 to %3.</source>
        <translation>%1: требуется целое число секунд от %2 до %3.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Photo Duration</source>
        <translation>Длительность фото</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Длительность перехода</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 пикс.</translation>
    </message>
</context>
<context>
    <name>SlideEditCommands</name>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Choose the music of the selected album</source>
        <translation>Выбрать музыку для выбранного альбома</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Choose the motion effect of the focused photo</source>
        <translation>Выбрать эффект движения для текущей фотографии</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Rotate, flip and adjust the colours of the selected photos</source>
        <translation>Повернуть, отразить и настроить цвета выбранных фотографий</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Put texts on the focused photo</source>
        <translation>Разместить надписи на текущей фотографии</translation>
    </message>
    <message>
        <source>Album %1 Background Music</source>
        <translation>Фоновая музыка альбома %1</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Подогнать под музыку</translation>
    </message>
    <message>
        <source>Give the selected album&apos;s photos the times that make it last as long as its music</source>
        <translation>Задать фото выбранного альбома такое время, чтобы он длился столько же, сколько его музыка</translation>
    </message>
</context>
<context>
    <name>SlideListCommand</name>
    <message>
        <source>Delete Photo</source>
        <translation>Удалить фото</translation>
    </message>
    <message>
        <source>Delete %1 Photos</source>
        <translation>Удалить фото (%1)</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Add %1 Photos</source>
        <translation>Добавить фото (%1)</translation>
    </message>
</context>
<context>
    <name>SlideTiming</name>
    <message>
        <source>The music (%1 s) is too short for %2 photos shown for %3 s each; it would need at least %4 s.</source>
        <translation>Музыка (%1 с) слишком коротка для %2 фото по %3 с каждое; нужно не меньше %4 с.</translation>
    </message>
</context>
<context>
    <name>SlideTransitions</name>
    <message>
        <source>Cross-fade</source>
        <translation>Наплыв</translation>
    </message>
    <message>
        <source>Dip to Black</source>
        <translation>Через чёрное</translation>
    </message>
    <message>
        <source>Wipe Left</source>
        <translation>Шторка влево</translation>
    </message>
    <message>
        <source>Wipe Right</source>
        <translation>Шторка вправо</translation>
    </message>
    <message>
        <source>Wipe Up</source>
        <translation>Шторка вверх</translation>
    </message>
    <message>
        <source>Wipe Down</source>
        <translation>Шторка вниз</translation>
    </message>
    <message>
        <source>Push Left</source>
        <translation>Сдвиг влево</translation>
    </message>
    <message>
        <source>Push Right</source>
        <translation>Сдвиг вправо</translation>
    </message>
    <message>
        <source>Push Up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Push Down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Zoom Through</source>
        <translation>Пролёт</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Restore unsaved changes?

The program ended before the project was saved. Yes opens the unsaved project; No discards it.</source>
        <translation>Восстановить несохранённые изменения?

Программа завершилась до сохранения проекта. «Да» откроет несохранённый проект, «Нет» удалит его.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Настройки коррекции</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Поворот:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Отражение:</translation>
    </message>
    <message>
        <source>&amp;Rotate:</source>
        <translation>&amp;Поворот:</translation>
    </message>
    <message>
        <source>&amp;Flip:</source>
        <translation>&amp;Отражение:</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Яркость/контраст</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Цветовой баланс</translation>
    </message>
    <message>
        <source>Reset All Photos</source>
        <translation>Сбросить для всех фото</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>The read-only box showing a slider&apos;s value; %1 is the slider&apos;s name (&quot;Brightness&quot;).</extracomment>
        <translation>Значение «%1»</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
</context>
<context>
    <name>TAudioForm</name>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Music files</source>
        <translation>Музыкальные файлы</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>  Up  </source>
        <translation>  Вверх  </translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TCDDVDBurner</name>
    <message>
        <source>Another run is using the recorder %1.</source>
        <translation>Привод %1 используется другой операцией.</translation>
    </message>
    <message>
        <source>The recorder is busy with another command; try again when it has ended.</source>
        <translation>Привод занят другой командой; повторите попытку, когда она завершится.</translation>
    </message>
</context>
<context>
    <name>TDVDMenuWidget</name>
    <message>
        <source>Disc menu</source>
        <translation>Меню диска</translation>
    </message>
    <message>
        <source>Button %1 of %2: %3</source>
        <translation>Кнопка %1 из %2: %3</translation>
    </message>
</context>
<context>
    <name>TDovodAZI</name>
    <message>
        <source>The run was cancelled.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Album %1 has no photo that can be read (%2 photos, none loads); nothing was made.</source>
        <translation>В альбоме %1 нет читаемых фотографий (фотографий: %2, ни одна не загружается); ничего не создано.</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; does not exist</source>
        <translation>Папка вывода «%1» не существует</translation>
    </message>
    <message>
        <source>Cannot name the video file &quot;%1&quot;; a file of that name exists or the folder cannot be written</source>
        <translation>Не удалось назвать видеофайл «%1»: файл с таким именем уже есть или в папку нельзя записывать</translation>
    </message>
    <message>
        <source>Album %1 could not be encoded to &quot;%2&quot;: %3</source>
        <translation>Не удалось закодировать альбом %1 в «%2»: %3</translation>
    </message>
</context>
<context>
    <name>TEffectForm</name>
    <message>
        <source>Photo Effect</source>
        <translation>Эффект фотографии</translation>
    </message>
    <message>
        <source>Effect preview</source>
        <translation>Просмотр эффекта</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>Set All Photos Effect Use Current Effect</source>
        <translation>Применить текущий эффект ко всем фото</translation>
    </message>
    <message>
        <source>Random All Photos Effect</source>
        <translation>Случайные эффекты для всех фото</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Drag the start and end frames, or a corner to resize one.</source>
        <translation>Перетащите начальный и конечный кадры или угол кадра, чтобы изменить его размер.</translation>
    </message>
    <message>
        <source>Transition and time</source>
        <translation>Переход и время</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Own &amp;display time:</source>
        <translation>Своё время по&amp;каза:</translation>
    </message>
    <message>
        <source>Display time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>Own t&amp;ransition time:</source>
        <translation>Своё время пере&amp;хода:</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Время перехода</translation>
    </message>
    <message>
        <source>&amp;Transition:</source>
        <translation>&amp;Переход:</translation>
    </message>
    <message numerus="yes">
        <source>The transition and times go to the %n selected photos.</source>
        <translation>
            <numerusform>Переход и время применяются к %n выбранному фото.</numerusform>
            <numerusform>Переход и время применяются к %n выбранным фото.</numerusform>
            <numerusform>Переход и время применяются к %n выбранным фото.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 Photos</source>
        <translation>1 Фото</translation>
    </message>
    <message>
        <source>2 Menu</source>
        <translation>2 Меню</translation>
    </message>
    <message>
        <source>3 Burn</source>
        <translation>3 Запись</translation>
    </message>
    <message>
        <source>Gather photos into albums</source>
        <translation>Собрать фотографии в альбомы</translation>
    </message>
    <message>
        <source>Edit the disc menu and preview the disc</source>
        <translation>Изменить меню диска и просмотреть диск</translation>
    </message>
    <message>
        <source>Burn a DVD, make a DVD folder, an ISO image or MPEG files</source>
        <translation>Записать DVD, создать папку DVD, образ ISO или файлы MPEG</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Объём диска</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>Photo Duration</source>
        <translation>Длительность фото</translation>
    </message>
    <message>
        <source>Trans Duration</source>
        <translation>Длительность перехода</translation>
    </message>
    <message>
        <source>%1 is %2 s; it must be a whole number of seconds from %3 to %4.</source>
        <translation>%1: %2 с; требуется целое число секунд от %3 до %4.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Back Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Слайды</translation>
    </message>
    <message>
        <source>Photo Duration (Sec):</source>
        <translation>Длительность фото (с):</translation>
    </message>
    <message>
        <source>&amp;Photo Duration (Sec):</source>
        <translation>&amp;Длительность фото (с):</translation>
    </message>
    <message>
        <source>Trans Duration (Sec):</source>
        <translation>Длительность перехода (с):</translation>
    </message>
    <message>
        <source>&amp;Trans Duration (Sec):</source>
        <translation>Длительность &amp;перехода (с):</translation>
    </message>
    <message>
        <source>Image Cutting:</source>
        <translation>Обрезка изображения:</translation>
    </message>
    <message>
        <source>Image &amp;Cutting:</source>
        <translation>&amp;Обрезка изображения:</translation>
    </message>
    <message>
        <source>Image Amplitude:</source>
        <translation>Амплитуда движения:</translation>
    </message>
    <message>
        <source>Image &amp;Amplitude:</source>
        <translation>&amp;Амплитуда движения:</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>&amp;Back Color:</source>
        <translation>&amp;Цвет фона:</translation>
    </message>
    <message>
        <source>Loop Music</source>
        <translation>Повторять музыку</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Формат видео</translation>
    </message>
    <message>
        <source>NTSC (USA)</source>
        <translation>NTSC (США)</translation>
    </message>
    <message>
        <source>PAL (EURO)</source>
        <translation>PAL (Европа)</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>16:9 (widescreen)</source>
        <translation>16:9 (широкий экран)</translation>
    </message>
    <message>
        <source>Work Folder:</source>
        <translation>Рабочая папка:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TTextEditorWidget</name>
    <message>
        <source>Text editor</source>
        <translation>Редактор надписей</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>C&amp;harset:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
</context>
<context>
    <name>TTextsForm</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Надписи</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Цвет тени</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>S&amp;hadow:</source>
        <translation>Т&amp;ень:</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>&amp;Непрозрачность:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>TWizardForm</name>
    <message>
        <source>Quendra DVD Slideshow Wizard</source>
        <translation>Мастер Quendra DVD Slideshow</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>     New Project</source>
        <translation>     Новый проект</translation>
    </message>
    <message>
        <source>     Open Project</source>
        <translation>     Открыть проект</translation>
    </message>
    <message>
        <source>   Burn ISO File or DVD Folder</source>
        <translation>   Записать файл ISO или папку DVD</translation>
    </message>
    <message>
        <source>Show this window in next time</source>
        <translation>Показывать это окно при следующем запуске</translation>
    </message>
    <message>
        <source>Burn ISO File or DVD Folder</source>
        <translation>Записать файл ISO или папку DVD</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>TextsEditor</name>
    <message>
        <source>Max 10 text</source>
        <translation>Не более 10 надписей</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Enter Your Text</source>
        <translation>Введите текст</translation>
    </message>
</context>
<context>
    <name>TransitionEffects</name>
    <message>
        <source>None</source>
        <translation>Без эффекта</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Приближение</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Отдаление</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Right, Zoom+</source>
        <translation>Вправо, зум +</translation>
    </message>
    <message>
        <source>Left, Zoom+</source>
        <translation>Влево, зум +</translation>
    </message>
    <message>
        <source>Up, Zoom+</source>
        <translation>Вверх, зум +</translation>
    </message>
    <message>
        <source>Down, Zoom+</source>
        <translation>Вниз, зум +</translation>
    </message>
    <message>
        <source>Right, Zoom-</source>
        <translation>Вправо, зум −</translation>
    </message>
    <message>
        <source>Left, Zoom-</source>
        <translation>Влево, зум −</translation>
    </message>
    <message>
        <source>Up, Zoom-</source>
        <translation>Вверх, зум −</translation>
    </message>
    <message>
        <source>Down, Zoom-</source>
        <translation>Вниз, зум −</translation>
    </message>
    <message>
        <source>Turn Left, Zoom+</source>
        <translation>Поворот влево, зум +</translation>
    </message>
    <message>
        <source>Turn Right, Zoom+</source>
        <translation>Поворот вправо, зум +</translation>
    </message>
    <message>
        <source>Turn Left, Zoom-</source>
        <translation>Поворот влево, зум −</translation>
    </message>
    <message>
        <source>Turn Right, Zoom-</source>
        <translation>Поворот вправо, зум −</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё движение</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Turns photos into a video DVD: albums of photos with motion, cross-fades, texts and music, and a disc menu with one button per album.</source>
        <translation>Превращает фотографии в видео-DVD: альбомы фотографий с движением, плавными переходами, надписями и музыкой и меню диска с кнопкой для каждого альбома.</translation>
    </message>
    <message>
        <source>A project file (.ids) to open.</source>
        <translation>Открываемый файл проекта (.ids).</translation>
    </message>
</context>
</TS>

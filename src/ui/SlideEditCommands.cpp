/*
 * Puts the "Add Photos" page's Music, Fit to Music, Effect, Adjust and Text buttons on the page
 * and connects them. The four dialogs are created once in the constructor and reused. Each command
 * reads the workspace's current album and the page's focused row, and opens nothing while photos
 * are being added or when nothing is chosen. An accepted result is handed to the workspace. The
 * effect and adjust dialogs also report changed photos and album entries back to the workspace
 * through callbacks set here.
 */
#include "ui/SlideEditCommands.h"
#include "core/Prompter.h"
#include "core/TProject.h"
#include "ui/AddPhotosPage.h"
#include "ui/TAdjustForm.h"
#include "ui/TAudioForm.h"
#include "ui/TEffectForm.h"
#include "ui/TTextsForm.h"
#include "workflow/AlbumWorkspace.h"
#include <QPushButton>
#include <QTimer>

SlideEditCommands::SlideEditCommands(TProject& project, AlbumWorkspace& workspace, Prompter& prompter,
                                     AddPhotosPage& page, QWidget* dialogParent)
    : QObject(dialogParent), project_(project), workspace_(workspace), page_(page) {
    audioForm_ = new TAudioForm(prompter, dialogParent);
    // Told once, when the window runs; the program goes on without sound.
    if (const QString status = audioForm_->Music().AudioStatus(); !status.isEmpty())
        QTimer::singleShot(0, this, [&prompter, status] { prompter.message(status); });
    connect(page_.AddCommandButton(tr("Music"), tr("Choose the music of the selected album")),
            &QPushButton::clicked, this, &SlideEditCommands::Music);
    connect(
        page_.AddCommandButton(tr("Fit to Music"),
                               tr("Give the selected album's photos the times that make it last as long as "
                                  "its music")),
        &QPushButton::clicked, this, [this] { workspace_.FitToMusic(); });
    // Both photo dialogs share the workspace's history, and their change callbacks make the
    // workspace refresh the affected photo or album entry.
    effectForm_ = new TEffectForm(workspace_.History(), prompter, dialogParent);
    effectForm_->Picker().OnPhotoChanged = [this](int photo) { workspace_.RefreshPhoto(photo); };
    connect(page_.AddCommandButton(tr("Effect"), tr("Choose the motion effect of the focused photo")),
            &QPushButton::clicked, this, &SlideEditCommands::Effect);
    adjustForm_ = new TAdjustForm(workspace_.History(), prompter, dialogParent);
    adjustForm_->Editor().OnPhotoChanged = [this](int photo) { workspace_.RefreshPhoto(photo); };
    adjustForm_->Editor().OnAlbumEntryChanged = [this](int album) { workspace_.RefreshAlbumEntry(album); };
    connect(page_.AddCommandButton(tr("Adjust"),
                                   tr("Rotate, flip and adjust the colours of the selected photos")),
            &QPushButton::clicked, this, &SlideEditCommands::Adjust);
    textsForm_ = new TTextsForm(prompter, dialogParent);
    connect(page_.AddCommandButton(tr("Text"), tr("Put texts on the focused photo")), &QPushButton::clicked,
            this, &SlideEditCommands::Text);
}

void SlideEditCommands::Effect() {
    const int photo = page_.FocusedRow();
    // The focused row must exist; the selected rows are passed as well, so OK can apply the effect
    // to them too.
    if (workspace_.Adding() || workspace_.CurrentAlbum() < 0 || photo < 0) return;
    effectForm_->Execute(workspace_.CurrentAlbum(), photo, page_.SelectedRows());
}

void SlideEditCommands::Adjust() {
    const int photo = page_.FocusedRow();
    if (workspace_.Adding() || workspace_.CurrentAlbum() < 0 || photo < 0) return;
    adjustForm_->Execute(workspace_.CurrentAlbum(), photo, page_.SelectedRows());
}

void SlideEditCommands::Music() {
    const int album = workspace_.CurrentAlbum();
    if (workspace_.Adding() || album < 0) return;
    // The album is checked only for being negative, so CurrentAlbum must stay below the project's
    // album count for this index to be valid.
    const QStringList& musics = project_.Albums[size_t(album)].Musics;
    // A cancelled dialog gives an empty optional, leaving the album's music as it was.
    if (const auto edited = audioForm_->Execute(tr("Album %1 Background Music").arg(album + 1), musics))
        workspace_.SetMusic(album, *edited);
}

void SlideEditCommands::Text() {
    const int album = workspace_.CurrentAlbum();
    const int photo = page_.FocusedRow();
    if (workspace_.Adding() || album < 0 || photo < 0) return;
    const TSlideLists& slides = project_.Albums[size_t(album)];
    // A focused row beyond the album's photos is refused before Slide(photo) is read.
    if (photo >= slides.PhotoCount()) return;
    const auto edited =
        textsForm_->Execute(TextsEditor::SlidePicture(project_, album, photo), slides.Slide(photo).Adjust);
    // The texts are edited on the slide's Adjust record, and only an accepted result is stored
    // through the workspace.
    if (edited) workspace_.SetSlideRecord(album, photo, *edited);
}

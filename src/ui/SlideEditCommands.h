#pragma once
#include <QObject>

class AddPhotosPage;
class AlbumWorkspace;
class Prompter;
class TAdjustForm;
class TAudioForm;
class TEffectForm;
class TProject;
class TTextsForm;

// The commands of the "Add Photos" page that open the slide dialogs: their
// buttons on the page, the dialogs (created once, reused) and the refresh of
// the page's lists after them. UI thread only.
class SlideEditCommands : public QObject {
    Q_OBJECT
public:
    SlideEditCommands(TProject& project, AlbumWorkspace& workspace, Prompter& prompter, AddPhotosPage& page,
                      QWidget* dialogParent);

    TEffectForm& EffectForm() { return *effectForm_; }
    TAdjustForm& AdjustForm() { return *adjustForm_; }
    TAudioForm& AudioForm() { return *audioForm_; }
    TTextsForm& TextsForm() { return *textsForm_; }
    // "Music": needs a selected album; "Effect", "Adjust" and "Text": a focused photo.
    void Music();
    void Text();
    void Effect();
    void Adjust();

private:
    TProject& project_;
    AlbumWorkspace& workspace_;
    AddPhotosPage& page_;
    TEffectForm* effectForm_;
    TAdjustForm* adjustForm_;
    TAudioForm* audioForm_;
    TTextsForm* textsForm_;
};

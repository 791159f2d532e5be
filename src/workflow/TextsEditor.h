#pragma once
#include "core/TAdjust.h"
#include "render/TTextEditor.h"
#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <functional>

class Prompter;
class TProject;

// The "Text" dialog without widgets: the text editor over the picture, the
// list of texts, the property controls of the current text and "Add",
// "Delete", OK. Edits act on the editor's copy of the record; Accept hands
// it out as Result(). No text is lost by editing another: texts after a gap
// in the record are shown too, an emptied caption keeps its place (and the
// later texts) until OK drops it and moves the later ones up, and after
// "Delete" the text that took its place is current.
//
// Threads: the UI thread.
class TextsEditor {
    Q_DECLARE_TR_FUNCTIONS(TextsEditor)

public:
    static constexpr int kTextCount = TAdjust::kTextSlots;
    static constexpr const char* kNewCaption = QT_TR_NOOP("Enter Your Text");

    // What the property controls show.
    struct Controls {
        QString caption;
        QString fontName;
        QString sizeText;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int32_t color = 0;       // 0x00BBGGRR
        int32_t shadowColor = 0; // 0x00BBGGRR
        int opacity = 255;
        bool operator==(const Controls&) const = default;
    };

    static QStringList SizeItems();
    // A photo as the dialog shows it: composed as a slide at the frame size
    // with its adjustments, without texts; the background colour when it
    // does not load.
    static QImage SlidePicture(const TProject& project, int album, int photo);

    explicit TextsEditor(Prompter& prompter);

    // The list, the controls or the editor's picture changed.
    std::function<void()> OnChanged;
    // The caption box takes the focus with its text selected.
    std::function<void()> OnFocusCaption;

    // Set-up and showing: the editor takes the picture and a copy of the
    // record; the first text, when there is one, is current and shown.
    void SetUp(const QImage& picture, const TAdjust& adjust);
    TTextEditor& Editor() { return editor_; }
    QStringList Rows() const { return rows_; }
    int SelectedRow() const { return selectedRow_; }
    bool ControlsEnabled() const { return controlsEnabled_; }
    const Controls& Shown() const { return shown_; }

    void Add();
    void Delete();
    void SelectRow(int row);
    // The editor made the clicked text current (its OnClickButton).
    void TextClicked();
    // A property control changed to `controls`.
    void Edit(const Controls& controls);
    // OK: Result() becomes the edited record. Both OK and Cancel then Close.
    void Accept();
    void Close();
    const TAdjust& Result() const { return result_; }

private:
    void ShowTextProperties(int index);
    void Blank();
    void Changed();

    Prompter& prompter_;
    TTextEditor editor_;
    QStringList rows_;
    int selectedRow_ = -1;
    bool controlsEnabled_ = false;
    Controls shown_;
    TAdjust result_;
};

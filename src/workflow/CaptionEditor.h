#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct TFontDesc;
class Prompter;
class ProjectHistory;
class TDVDMenu;

// The caption dialog ("Edit Text") without widgets: the caption and font of
// one menu button, every change written into the menu control at once while
// the dialog is open and filled (the ready flag). There is no OK or Cancel:
// with a history, each change goes into the button's album as the step
// "Edit Caption", and the changes of one opening of the dialog (typing a
// caption, trying fonts) merge into one step.
//
// Threads: the UI thread.
class CaptionEditor {
    Q_DECLARE_TR_FUNCTIONS(CaptionEditor)

public:
    struct Charset {
        const char* name;
        int value;
    };
    // What the dialog's controls show.
    struct Controls {
        QString caption;
        QString fontName;
        QString sizeText;
        int charsetRow = 1;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int32_t color = 0; // 0x00BBGGRR
        bool operator==(const Controls&) const = default;
    };

    // The character sets in list order, with their values.
    static const std::vector<Charset>& Charsets();
    static QStringList CharsetNames();
    // The row of a character-set value, or -1 when the list has none.
    static int CharsetRow(int value);
    // "8", "10", ... "48".
    static QStringList SizeItems();

    CaptionEditor(TDVDMenu& menu, Prompter& prompter);

    // The project's history (the main window's). Unset: only the menu
    // control changes.
    ProjectHistory* History = nullptr;

    // Fills the controls from button `button` and sets the ready flag.
    void Open(int button);
    // Fills the controls again from the button (after an undo), staying
    // within the same step.
    void Reload();
    // The dialog was closed or hidden: changes are no longer applied.
    void Close();
    bool Ready() const { return ready_; }
    int Button() const { return button_; }
    const Controls& Shown() const { return shown_; }

    // A control changed: while ready, the button takes name, character set,
    // size, colour, style and caption, and the menu is refreshed. A size
    // that is not a whole number is refused with a message after the name
    // and character set were taken; false then.
    bool Edit(const Controls& controls);

private:
    TDVDMenu& menu_;
    Prompter& prompter_;
    void StoreIntoAlbum(const TFontDesc& font, bool withCaption, const QString& caption);

    int button_ = -1;
    bool ready_ = false;
    int opening_ = 0; // one step per opening of the dialog
    Controls shown_;
};

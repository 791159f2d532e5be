/*
 * Keeps the caption and font controls of one menu button in step with the menu. Open and Reload
 * read the button's font and caption into the shown controls. Edit writes a control change back
 * into the menu and, when a history is set, into the button's album as an undoable command. The
 * ready flag is set only at the end of a successful Open and cleared by Close, so filling the
 * controls never writes back. The opening counter goes with each command so that the edits of one
 * opening can merge into one step.
 */
#include "workflow/CaptionEditor.h"
#include "core/IntegerText.h"
#include "core/Prompter.h"
#include "core/TFontDesc.h"
#include "core/TProject.h"
#include "production/TDVDMenu.h"
#include "workflow/AlbumCommands.h"
#include "workflow/ProjectHistory.h"

const std::vector<CaptionEditor::Charset>& CaptionEditor::Charsets() {
    static const std::vector<Charset> charsets = {
        {"ANSI_CHARSET", 0},     {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
        {"MAC_CHARSET", 77},     {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
        {"JOHAB_CHARSET", 130},  {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
        {"GREEK_CHARSET", 161},  {"TURKISH_CHARSET", 162},    {"HEBREW_CHARSET", 177},
        {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},     {"RUSSIAN_CHARSET", 204},
        {"THAI_CHARSET", 222},   {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
    };
    return charsets;
}

QStringList CaptionEditor::CharsetNames() {
    QStringList names;
    for (const Charset& charset : Charsets())
        names.append(charset.name);
    return names;
}

// Linear search by value: 128 gives row 4, while a value the list lacks gives -1, which Reload
// passes on as the row shown.
int CaptionEditor::CharsetRow(int value) {
    const std::vector<Charset>& charsets = Charsets();
    for (size_t row = 0; row < charsets.size(); ++row)
        if (charsets[row].value == value) return static_cast<int>(row);
    return -1;
}

// Steps of 2 from 8 to 48, 21 entries in all.
QStringList CaptionEditor::SizeItems() {
    QStringList items;
    for (int size = 8; size <= 48; size += 2)
        items.append(QString::number(size));
    return items;
}

CaptionEditor::CaptionEditor(TDVDMenu& menu, Prompter& prompter) : menu_(menu), prompter_(prompter) {}

void CaptionEditor::Open(int button) {
    // Cleared before the range check, so an out-of-range button leaves the editor not ready and
    // Edit then changes nothing.
    ready_ = false;
    if (button < 0 || button >= TDVDMenu::kSlots) return;
    // Counted before Reload, so each successful opening gets a new number; Reload alone keeps the
    // current one.
    ++opening_;
    button_ = button;
    Reload();
    ready_ = true;
}

void CaptionEditor::Reload() {
    // Before any Open the button is -1 and nothing is filled.
    const int button = button_;
    if (button < 0 || button >= TDVDMenu::kSlots) return;
    const TFontDesc font = menu_.Font(button);
    Controls controls;
    controls.caption = menu_.Caption(button);
    controls.fontName = font.Name;
    controls.sizeText = QString::number(font.Size);
    controls.charsetRow = CharsetRow(font.Charset);
    // Only the seven plain combinations of the three styles show; any
    // style with strike-out leaves the buttons up.
    if (!font.StrikeOut) {
        controls.bold = font.Bold;
        controls.italic = font.Italic;
        controls.underline = font.Underline;
    }
    controls.color = font.Color;
    // Replaced as a whole, so with a strike-out font the three style flags stay at their default
    // false.
    shown_ = controls;
}

void CaptionEditor::Close() {
    ready_ = false;
}

bool CaptionEditor::Edit(const Controls& controls) {
    // Not ready: nothing is written and no message shows, reported as success.
    if (!ready_) return true;
    shown_ = controls;
    TFontDesc font = menu_.Font(button_);
    font.Name = controls.fontName;
    // An out-of-range row, such as -1 from an unknown value, leaves the font's character set as it
    // was.
    if (controls.charsetRow >= 0 && controls.charsetRow < static_cast<int>(Charsets().size()))
        font.Charset = Charsets()[size_t(controls.charsetRow)].value;
    int size = 0;
    const bool sizeValid = IntegerText::TryParse(controls.sizeText.trimmed(), &size);
    // With a bad size only name and character set are taken; size, colour, styles and caption keep
    // the menu's values, and a valid size also clears strike-out.
    if (sizeValid) {
        font.Size = size;
        font.Color = controls.color;
        font.Bold = controls.bold;
        font.Italic = controls.italic;
        font.Underline = controls.underline;
        font.StrikeOut = false;
    }
    menu_.SetFont(button_, font);
    if (sizeValid) menu_.SetCaption(button_, controls.caption);
    menu_.RefreshMenu();
    // Stored even for a bad size, so the album gets the same font as the menu; the caption goes
    // with it only when the size was valid.
    StoreIntoAlbum(font, sizeValid, controls.caption);
    if (!sizeValid) prompter_.message(tr("'%1' is not a valid integer value").arg(controls.sizeText));
    return sizeValid;
}

void CaptionEditor::StoreIntoAlbum(const TFontDesc& font, bool withCaption, const QString& caption) {
    if (!History || button_ >= History->Project().AlbumCount()) return;
    const TSlideLists& album = History->Project().Albums[size_t(button_)];
    AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(album);
    fields.ThumbFont = font;
    if (withCaption) fields.ThumbText = caption;
    // A null command pushes nothing and leaves the menu as edited.
    QUndoCommand* command = AlbumFieldsCommand::Make(*History, button_, fields, tr("Edit Caption"),
                                                     AlbumFieldsCommand::Kind::ButtonCaption, opening_);
    if (command && !History->Push(command)) {
        // Refused (the project is held): the button shows its album again.
        menu_.SetCaption(button_, album.ThumbText);
        menu_.SetFont(button_, album.ThumbFont);
        menu_.RefreshMenu();
    }
}

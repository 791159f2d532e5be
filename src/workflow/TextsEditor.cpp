/*
 * Drives the text dialog's state over a TTextEditor that holds the working copy of the record.
 * SetUp loads the picture and a packed copy, fills rows_ from the captions and makes the first
 * text current. Add, Delete, SelectRow, TextClicked and Edit change that copy and the selection,
 * and refresh shown_ through ShowTextProperties. rows_ keeps captions as typed, so an emptied
 * caption is empty there while the record holds kEmptiedCaption; Accept uses rows_ to drop those
 * and packs the record into result_. Every public action ends in Changed, so the widgets reread
 * the state.
 */
#include "workflow/TextsEditor.h"
#include "core/Prompter.h"
#include "core/TProject.h"
#include "render/SlideComposer.h"
#include <algorithm>

namespace {
// Bit flags of FStyle, combined by addition in Edit: bold with underline gives 5.
constexpr int kBold = 1, kItalic = 2, kUnderline = 4;

// What an emptied caption holds while the dialog is open: the record's list
// ends at the first empty caption, so an empty one would hide every later
// text. Invisible on the picture; dropped by OK.
const QString kEmptiedCaption = " ";

// The texts with a caption, in order, without gaps (a gap in a hand-edited
// file would hide the texts after it).
TAdjust WithoutEmptyTexts(const TAdjust& adjust) {
    // The copy keeps every field other than the texts; all slots are then cleared so no old text
    // stays behind the packed ones.
    TAdjust packed = adjust;
    for (TText& text : packed.Texts)
        text = TText();
    int next = 0;
    // For example, captions A, empty, B in slots 0 to 2 give A in slot 0, B in slot 1 and an empty
    // slot 2.
    for (const TText& text : adjust.Texts)
        if (!text.Caption.isEmpty()) packed.Texts[size_t(next++)] = text;
    return packed;
}
} // namespace

// The sizes offered in the size box; Edit takes any integer typed, not only these.
QStringList TextsEditor::SizeItems() {
    return {"8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "48", "72"};
}

QImage TextsEditor::SlidePicture(const TProject& project, int album, int photo) {
    const TSlideLists& slides = project.Albums[size_t(album)];
    QImage picture(project.Format.FrameSize(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    // An index outside the album gives a default slide instead of reading past the list.
    const TSlide slide = photo >= 0 && photo < slides.PhotoCount() ? slides.Slide(photo) : TSlide{};
    // When the photo cannot be composed, the blank slide is composed with default adjustments, so
    // the picture is still filled at the frame size.
    if (!ComposeSlide(slide.Path, picture, project.BackColor, project.Cutting, slide.Adjust, picture.height(),
                      picture.width()))
        ComposeSlide(kBlankSlide, picture, project.BackColor, project.Cutting, TAdjust(), picture.height(),
                     picture.width());
    return picture;
}

TextsEditor::TextsEditor(Prompter& prompter) : prompter_(prompter) {
    // A text picked on the picture updates the controls the same way as a row picked in the list.
    editor_.OnClickButton = [this](TTextEditor&, TText&) { TextClicked(); };
}

void TextsEditor::SetUp(const QImage& picture, const TAdjust& adjust) {
    // The editor gets the packed record, so texts that followed a gap are reached by TextCount and
    // shown.
    editor_.LoadBitmap(picture, WithoutEmptyTexts(adjust));
    editor_.SetSelected(-1);
    rows_.clear();
    const TAdjust& record = *editor_.Texts();
    for (int index = 0; index < record.TextCount(); ++index)
        rows_.append(record.Texts[size_t(index)].Caption);
    controlsEnabled_ = !rows_.isEmpty();
    selectedRow_ = -1;
    // Blanked first, so with no texts the controls show the defaults.
    Blank();
    if (!rows_.isEmpty()) {
        editor_.SetSelected(0);
        ShowTextProperties(0);
    }
    editor_.Paint();
    Changed();
}

void TextsEditor::Add() {
    TAdjust& record = *editor_.Texts();
    controlsEnabled_ = true;
    // The copy has no gaps and an emptied caption holds a space, so a filled last slot means every
    // slot is taken.
    if (!record.Texts[kTextCount - 1].Caption.isEmpty()) {
        Changed();
        prompter_.message(tr("Max 10 text"));
        return;
    }
    const int index = record.TextCount();
    TText& text = record.Texts[size_t(index)];
    text.Caption = tr(kNewCaption);
    // Placed 50 pixels up and left of the control's centre: a 640 by 480 control gives X 270 and Y
    // 190.
    text.X = editor_.ControlSize().width() / 2 - 50;
    text.Y = editor_.ControlSize().height() / 2 - 50;
    rows_.append(text.Caption);
    editor_.SetSelected(index);
    editor_.Paint();
    ShowTextProperties(index);
    Changed();
}

void TextsEditor::Delete() {
    const int current = editor_.Selected();
    // Acts only while the shown properties belong to the editor's current text.
    if (selectedRow_ < 0 || selectedRow_ != current) return;
    TAdjust& record = *editor_.Texts();
    // Later slots move up one and the last is cleared: deleting slot 1 of A, B, C leaves A, C,
    // empty.
    for (int index = current; index < kTextCount - 1; ++index)
        record.Texts[size_t(index)] = record.Texts[size_t(index) + 1];
    record.Texts[kTextCount - 1] = TText();
    rows_.removeAt(selectedRow_);
    selectedRow_ = -1;
    if (rows_.isEmpty()) {
        editor_.SetSelected(-1);
        controlsEnabled_ = false;
        Blank();
    } else {
        // The text that took the deleted one's place (or the new last one)
        // becomes current, so the controls never show the deleted text.
        const int next = std::min(current, int(rows_.size()) - 1);
        // Deleting the last of three texts (current 2) leaves two rows, so slot 1 becomes current.
        editor_.SetSelected(next);
        ShowTextProperties(next);
    }
    editor_.Paint();
    Changed();
}

void TextsEditor::SelectRow(int row) {
    if (row < 0 || row >= rows_.size()) return;
    editor_.SetSelected(row);
    ShowTextProperties(row);
    editor_.Paint();
    Changed();
}

void TextsEditor::TextClicked() {
    ShowTextProperties(editor_.Selected());
    Changed();
}

void TextsEditor::Edit(const Controls& controls) {
    const int current = editor_.Selected();
    // No current text, or an empty slot, leaves the record as it is.
    if (current < 0 || current >= kTextCount) return;
    TText& text = editor_.Texts()->Texts[size_t(current)];
    if (text.Caption.isEmpty()) return;
    // The controls keep what was typed even when the size is rejected below; rows_ also takes the
    // caption, empty or not.
    shown_ = controls;
    selectedRow_ = current;
    if (current < rows_.size()) rows_[current] = controls.caption;
    bool sizeIsNumber = false;
    // A size that is not an integer leaves the record unchanged and only shows a message.
    const int size = controls.sizeText.trimmed().toInt(&sizeIsNumber);
    if (!sizeIsNumber) {
        Changed();
        prompter_.message(tr("'%1' is not a valid integer value").arg(controls.sizeText));
        return;
    }
    TText edited;
    edited.X = text.X;
    edited.Y = text.Y;
    // The record never holds an empty caption here, which would end the list and hide the later
    // texts.
    edited.Caption = controls.caption.isEmpty() ? kEmptiedCaption : controls.caption;
    edited.FName = controls.fontName;
    edited.FSize = size;
    edited.FStyle =
        (controls.bold ? kBold : 0) + (controls.italic ? kItalic : 0) + (controls.underline ? kUnderline : 0);
    edited.FColor = controls.color;
    edited.bColor = controls.shadowColor;
    edited.Trans = controls.opacity;
    text = edited; // Rotate, bX and bY back to 0, 2 and 2
    editor_.Paint();
    Changed();
}

void TextsEditor::Accept() {
    if (editor_.Texts()) {
        // An emptied caption drops its text; the later ones move up.
        TAdjust edited = *editor_.Texts();
        // Rows and slots match one to one, as the copy has no gaps: rows A, empty, C give a result
        // of A, C.
        for (int row = 0; row < rows_.size(); ++row)
            if (rows_[row].isEmpty()) edited.Texts[size_t(row)].Caption.clear();
        result_ = WithoutEmptyTexts(edited);
    }
    Close();
}

// Resets the dialog's state but keeps result_, so Result() can be read after OK.
void TextsEditor::Close() {
    controlsEnabled_ = false;
    Blank();
    rows_.clear();
    selectedRow_ = -1;
    editor_.SetSelected(-1);
    Changed();
}

void TextsEditor::ShowTextProperties(int index) {
    if (index < 0 || index >= kTextCount) return;
    const TText& text = editor_.Texts()->Texts[size_t(index)];
    if (text.Caption.isEmpty()) return;
    // A style outside 1 to 7 shows no style ticked.
    const bool known = text.FStyle >= 1 && text.FStyle <= 7;
    // The caption comes from rows_, so an emptied caption shows as empty and not as the space the
    // record holds.
    shown_ = {.caption = index < rows_.size() ? rows_[index] : text.Caption,
              .fontName = text.FName,
              .sizeText = QString::number(text.FSize),
              .bold = known && (text.FStyle & kBold),
              .italic = known && (text.FStyle & kItalic),
              .underline = known && (text.FStyle & kUnderline),
              .color = text.FColor,
              .shadowColor = text.bColor,
              .opacity = text.Trans};
    selectedRow_ = index;
    if (OnFocusCaption) OnFocusCaption();
}

void TextsEditor::Blank() {
    shown_ = Controls();
}

void TextsEditor::Changed() {
    if (OnChanged) OnChanged();
}

/*
 * Builds the non-modal "Edit Text" dialog over a CaptionEditor. Edit opens one button in the
 * editor, loads the controls through ShowControls and shows the dialog; every user change goes at
 * once through ControlChanged into editor_.Edit. updating_ blocks ControlChanged while
 * ShowControls writes the controls. editing_ marks a running ControlChanged so FollowHistory does
 * not reload then. Hiding the dialog always closes the editor.
 */
#include "ui/TTextForm.h"
#include "render/WindowsColor.h"
#include "ui/FieldLabel.h"
#include "ui/FontFamilies.h"
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

TTextForm::TTextForm(TDVDMenu& menu, Prompter& prompter, QWidget* parent)
    : QDialog(parent), editor_(menu, prompter) {
    setWindowTitle(tr("Edit Text"));
    setAccessibleName(tr("Edit Text"));
    setModal(false);
    ChooseColor = [this](const QColor& current) { return QColorDialog::getColor(current, this); };

    font_ = new QComboBox(this);
    font_->setAccessibleName(tr("Font"));
    font_->setEditable(true);
    font_->addItems(FontFamilies());
    font_->setMinimumWidth(200);
    // currentTextChanged also fires when ShowControls sets the font; updating_ filters that out.
    connect(font_, &QComboBox::currentTextChanged, this, &TTextForm::ControlChanged);
    size_ = new QComboBox(this);
    size_->setAccessibleName(tr("Size"));
    size_->setEditable(true);
    size_->addItems(CaptionEditor::SizeItems());
    size_->setMinimumWidth(64);
    // A typed size counts when it is entered, so a half-typed one is not refused.
    connect(size_, &QComboBox::textActivated, this, &TTextForm::ControlChanged);
    // editingFinished also fires when the box only loses focus; the modified flag counts the entry
    // only if something was typed since the last load or entry.
    connect(size_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (size_->lineEdit()->isModified()) ControlChanged();
        size_->lineEdit()->setModified(false);
    });
    charset_ = new QComboBox(this);
    charset_->setAccessibleName(tr("Character set"));
    charset_->addItems(CaptionEditor::CharsetNames());
    connect(charset_, &QComboBox::currentIndexChanged, this, &TTextForm::ControlChanged);
    caption_ = new QLineEdit(this);
    caption_->setAccessibleName(tr("Caption"));
    // textEdited fires only for typing, never for setText in ShowControls.
    connect(caption_, &QLineEdit::textEdited, this, &TTextForm::ControlChanged);
    bold_ = StyleButton("B", tr("Bold"));
    italic_ = StyleButton("I", tr("Italic"));
    underline_ = StyleButton("U", tr("Underline"));
    swatch_ = new QPushButton(this);
    swatch_->setAccessibleName(tr("Colour"));
    swatch_->setToolTip(tr("Text colour"));
    swatch_->setFixedSize(48, 24);
    swatch_->setAutoDefault(false);
    connect(swatch_, &QPushButton::clicked, this, [this] {
        const QColor chosen = ChooseColor(WindowsColorToQColor(colour_));
        if (!chosen.isValid()) return;
        colour_ = RgbToWindowsColor(chosen.rgb());
        PaintSwatch();
        ControlChanged();
    });

    auto* styles = new QHBoxLayout;
    styles->addWidget(bold_);
    styles->addWidget(italic_);
    styles->addWidget(underline_);
    styles->addSpacing(12);
    styles->addWidget(FieldLabel(tr("C&olour:"), swatch_, this));
    styles->addWidget(swatch_);
    styles->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(FieldLabel(tr("&Font:"), font_, this), 0, 0);
    grid->addWidget(font_, 0, 1);
    grid->addWidget(FieldLabel(tr("&Size:"), size_, this), 0, 2);
    grid->addWidget(size_, 0, 3);
    grid->addWidget(FieldLabel(tr("C&harset:"), charset_, this), 1, 0);
    grid->addWidget(charset_, 1, 1);
    grid->addLayout(styles, 1, 2, 1, 2);
    grid->addWidget(FieldLabel(tr("&Text:"), caption_, this), 2, 0);
    grid->addWidget(caption_, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
}

QToolButton* TTextForm::StyleButton(const QString& caption, const QString& name) {
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCheckable(true);
    button->setFixedSize(28, 24);
    QFont font = button->font();
    font.setBold(caption == "B");
    font.setItalic(caption == "I");
    font.setUnderline(caption == "U");
    button->setFont(font);
    connect(button, &QToolButton::toggled, this, &TTextForm::ControlChanged);
    return button;
}

void TTextForm::Edit(int button, std::optional<QPoint> topLeft) {
    // The previous button is closed before another opens; if the editor is not Ready, the dialog
    // is not shown.
    editor_.Close();
    editor_.Open(button);
    if (!editor_.Ready()) return;
    ShowControls();
    adjustSize();
    // A given position is pulled onto its screen; without one the dialog is centred on the
    // parent's window, and with neither it stays where it was.
    if (topLeft)
        move(OnScreen(*topLeft));
    else if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // A double click on a button is mostly about its text.
    caption_->setFocus();
    caption_->selectAll();
}

// `topLeft` moved up or left as far as needed for the whole frame to be on
// the screen that holds it.
QPoint TTextForm::OnScreen(QPoint topLeft) const {
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen) return topLeft;
    const QRect area = screen->availableGeometry();
    // The frame is not known before the window shows: room for a title bar.
    constexpr int kFrameAllowance = 40;
    // std::max keeps the upper bound at least the lower one, which std::clamp requires when the
    // dialog is bigger than the area. Example: an area of 0..1919 by 0..1039 and a 400 by 300
    // dialog cap x at 1519 and y at 1039-300-40 = 699, so (1700, 900) becomes (1519, 699).
    return {std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())),
            std::clamp(topLeft.y(), area.top(),
                       std::max(area.top(), area.bottom() - height() - kFrameAllowance))};
}

void TTextForm::ShowControls() {
    // The old flag is restored, not cleared, so a nested call keeps ControlChanged blocked until
    // the outer update ends.
    const bool wasUpdating = updating_;
    updating_ = true;
    const CaptionEditor::Controls& shown = editor_.Shown();
    caption_->setText(shown.caption);
    // With an empty font list the current text is left alone.
    if (font_->count() > 0) font_->setCurrentText(WithoutFoundry(shown.fontName));
    size_->setCurrentText(shown.sizeText);
    // Clears the flag set by loading, so a later editingFinished does not apply the loaded size as
    // a typed one.
    size_->lineEdit()->setModified(false);
    charset_->setCurrentIndex(shown.charsetRow);
    bold_->setChecked(shown.bold);
    italic_->setChecked(shown.italic);
    underline_->setChecked(shown.underline);
    colour_ = shown.color;
    PaintSwatch();
    updating_ = wasUpdating;
}

void TTextForm::FollowHistory() {
    // Skipped while ControlChanged is storing an edit, so a call arriving during that store does
    // not reload the controls over it; also skipped when no button is open.
    if (editing_ || !editor_.Ready()) return;
    editor_.Reload();
    ShowControls();
}

void TTextForm::ControlChanged() {
    if (updating_) return;
    // The rollback resets editing_ when the scope ends, however Edit returns.
    const QScopedValueRollback<bool> editing(editing_, true);
    editor_.Edit({.caption = caption_->text(),
                  .fontName = font_->currentText(),
                  .sizeText = size_->currentText(),
                  .charsetRow = charset_->currentIndex(),
                  .bold = bold_->isChecked(),
                  .italic = italic_->isChecked(),
                  .underline = underline_->isChecked(),
                  .color = colour_});
}

void TTextForm::PaintSwatch() {
    swatch_->setStyleSheet(QString("background-color: %1; border: 1px solid palette(mid);")
                               .arg(WindowsColorToQColor(colour_).name()));
}

void TTextForm::hideEvent(QHideEvent* event) {
    // Closing by any route, including the window's close button, hides the dialog and so closes
    // the editor's button.
    editor_.Close();
    QDialog::hideEvent(event);
}

/*
 * Builds the modal "Text" dialog over a TextsEditor. Execute hands the editor a picture and a
 * record, sizes and centres the dialog and runs it. done tells the editor to Accept or Close, and
 * Execute returns the editor's Result only after OK. The editor reports each change through
 * OnChanged; Refresh then rewrites the list and controls under updating_, so the signals those
 * writes raise never flow back into TextsEditor::Edit.
 */
#include "ui/TTextsForm.h"
#include "render/WindowsColor.h"
#include "ui/DialogButtons.h"
#include "ui/FieldLabel.h"
#include "ui/FontFamilies.h"
#include "ui/TTextEditorWidget.h"
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

TTextsForm::TTextsForm(Prompter& prompter, QWidget* parent) : QDialog(parent), texts_(prompter) {
    setWindowTitle(tr("Text"));
    setAccessibleName(tr("Text"));
    setModal(true);

    editor_ = new TTextEditorWidget(texts_.Editor(), this);
    list_ = new QListWidget(this);
    list_->setAccessibleName(tr("Texts"));
    list_->setFixedWidth(200);
    // Row changes made by Refresh are ignored; only the user's choice selects a text.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_) texts_.SelectRow(row);
    });

    properties_ = new QWidget(this);
    caption_ = new QLineEdit(properties_);
    caption_->setAccessibleName(tr("Caption"));
    connect(caption_, &QLineEdit::textEdited, this, &TTextsForm::ControlChanged);
    font_ = new QComboBox(properties_);
    font_->setAccessibleName(tr("Font"));
    font_->setEditable(true);
    font_->addItems(FontFamilies());
    if (font_->count() > 1) font_->setCurrentIndex(1);
    font_->setMinimumWidth(180);
    connect(font_, &QComboBox::currentTextChanged, this, &TTextsForm::ControlChanged);
    size_ = new QComboBox(properties_);
    size_->setAccessibleName(tr("Size"));
    size_->setEditable(true);
    size_->addItems(TextsEditor::SizeItems());
    // A typed size counts when it is entered, so a half-typed one is not refused.
    connect(size_, &QComboBox::textActivated, this, &TTextsForm::ControlChanged);
    // editingFinished also fires on focus loss; only a size typed since the last load or entry is
    // applied.
    connect(size_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (size_->lineEdit()->isModified()) ControlChanged();
        size_->lineEdit()->setModified(false);
    });
    bold_ = StyleButton("B", tr("Bold"));
    italic_ = StyleButton("I", tr("Italic"));
    underline_ = StyleButton("U", tr("Underline"));
    colour_ = Swatch(tr("Text colour"));
    shadow_ = Swatch(tr("Shadow colour"));
    // Each swatch passes the member it edits, so one ChooseColour serves both.
    connect(colour_, &QPushButton::clicked, this, [this] { ChooseColour(colourValue_); });
    connect(shadow_, &QPushButton::clicked, this, [this] { ChooseColour(shadowValue_); });
    opacity_ = new QSlider(Qt::Horizontal, properties_);
    opacity_->setAccessibleName(tr("Opacity"));
    opacity_->setRange(1, 255);
    opacity_->setValue(255);
    connect(opacity_, &QSlider::valueChanged, this, &TTextsForm::ControlChanged);

    auto* grid = new QGridLayout(properties_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(FieldLabel(tr("&Text:"), caption_, properties_), 0, 0);
    grid->addWidget(caption_, 0, 1, 1, 6);
    grid->addWidget(FieldLabel(tr("&Font:"), font_, properties_), 1, 0);
    grid->addWidget(font_, 1, 1);
    grid->addWidget(FieldLabel(tr("&Size:"), size_, properties_), 1, 2, Qt::AlignRight);
    grid->addWidget(size_, 1, 3);
    grid->addWidget(bold_, 1, 4);
    grid->addWidget(italic_, 1, 5);
    grid->addWidget(underline_, 1, 6);
    grid->addWidget(FieldLabel(tr("Co&lor:"), colour_, properties_), 2, 0);
    grid->addWidget(colour_, 2, 1);
    grid->addWidget(FieldLabel(tr("S&hadow:"), shadow_, properties_), 2, 2, Qt::AlignRight);
    grid->addWidget(shadow_, 2, 3);
    grid->addWidget(FieldLabel(tr("O&pacity:"), opacity_, properties_), 3, 0);
    grid->addWidget(opacity_, 3, 1, 1, 6);
    grid->setColumnStretch(2, 1);

    QPushButton* add = NamedButton(tr("Add"), this);
    QPushButton* remove = NamedButton(tr("Delete"), this);
    // Add and Delete only call the editor; the list and controls change when it reports back
    // through OnChanged.
    connect(add, &QPushButton::clicked, this, [this] { texts_.Add(); });
    connect(remove, &QPushButton::clicked, this, [this] { texts_.Delete(); });
    QDialogButtonBox* buttons = OkCancelButtons(this);
    auto* commands = new QVBoxLayout;
    commands->addWidget(add);
    commands->addWidget(remove);
    commands->addStretch(1);
    commands->addWidget(buttons);

    auto* lower = new QHBoxLayout;
    lower->addWidget(list_);
    lower->addWidget(properties_, 1);
    lower->addLayout(commands);
    auto* frame = new QHBoxLayout;
    frame->addStretch(1);
    frame->addWidget(editor_);
    frame->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frame);
    layout->addLayout(lower, 1);

    texts_.OnChanged = [this] { Refresh(); };
    // Taken once the controls show the text (they may still be disabled here).
    texts_.OnFocusCaption = [this] { focusCaption_ = true; };
    Refresh();
}

QToolButton* TTextsForm::StyleButton(const QString& caption, const QString& name) {
    auto* button = new QToolButton(properties_);
    button->setText(caption);
    button->setAccessibleName(name);
    button->setCheckable(true);
    button->setFixedSize(28, 26);
    QFont font = button->font();
    font.setBold(caption == "B");
    font.setItalic(caption == "I");
    font.setUnderline(caption == "U");
    button->setFont(font);
    // toggled also fires on setChecked in Refresh; ControlChanged drops those while updating_ is
    // set.
    connect(button, &QToolButton::toggled, this, &TTextsForm::ControlChanged);
    return button;
}

QPushButton* TTextsForm::Swatch(const QString& name) {
    auto* swatch = new QPushButton(properties_);
    swatch->setAccessibleName(name);
    swatch->setToolTip(name);
    swatch->setFixedSize(48, 24);
    swatch->setAutoDefault(false);
    return swatch;
}

void TTextsForm::PaintSwatch(QPushButton* swatch, int32_t colour) {
    // A disabled swatch is painted in the window colour, so a disabled form shows no colour of its
    // own.
    const QColor shown = swatch->isEnabled() ? WindowsColorToQColor(colour) : palette().window().color();
    swatch->setStyleSheet(QString("background-color: %1; border: 1px solid palette(mid);").arg(shown.name()));
}

// colour is colourValue_ or shadowValue_. A cancelled dialog (invalid colour) leaves it unchanged;
// otherwise it becomes the Windows-colour integer and is applied at once.
void TTextsForm::ChooseColour(int32_t& colour) {
    const QColor chosen = QColorDialog::getColor(WindowsColorToQColor(colour), this);
    if (!chosen.isValid()) return;
    colour = RgbToWindowsColor(chosen.rgb());
    ControlChanged();
}

void TTextsForm::ControlChanged() {
    if (updating_) return;
    texts_.Edit({.caption = caption_->text(),
                 .fontName = font_->currentText(),
                 .sizeText = size_->currentText(),
                 .bold = bold_->isChecked(),
                 .italic = italic_->isChecked(),
                 .underline = underline_->isChecked(),
                 .color = colourValue_,
                 .shadowColor = shadowValue_,
                 .opacity = opacity_->value()});
}

void TTextsForm::Refresh() {
    const bool wasUpdating = updating_;
    updating_ = true;
    const QStringList rows = texts_.Rows();
    // The list is rebuilt only when the row count changes; otherwise only rows whose text differs
    // are rewritten, and the items stay in place.
    if (list_->count() != rows.size()) {
        list_->clear();
        list_->addItems(rows);
    } else {
        for (int row = 0; row < rows.size(); ++row)
            if (list_->item(row)->text() != rows[row]) list_->item(row)->setText(rows[row]);
    }
    // SelectedRow may be -1: setCurrentRow(-1) leaves no current item, and clearSelection removes
    // any highlight left over.
    list_->setCurrentRow(texts_.SelectedRow());
    if (texts_.SelectedRow() < 0) list_->clearSelection();
    list_->setEnabled(texts_.ControlsEnabled());
    properties_->setEnabled(texts_.ControlsEnabled());
    const TextsEditor::Controls& shown = texts_.Shown();
    // Texts are written only when they differ, because setText would move the cursor of a box
    // being typed in.
    if (caption_->text() != shown.caption) caption_->setText(shown.caption);
    const QString family = WithoutFoundry(shown.fontName);
    if (font_->currentText() != family) font_->setEditText(family);
    if (size_->currentText() != shown.sizeText) size_->setEditText(shown.sizeText);
    bold_->setChecked(shown.bold);
    italic_->setChecked(shown.italic);
    underline_->setChecked(shown.underline);
    colourValue_ = shown.color;
    shadowValue_ = shown.shadowColor;
    PaintSwatch(colour_, colourValue_);
    PaintSwatch(shadow_, shadowValue_);
    opacity_->setValue(shown.opacity);
    editor_->update();
    // Takes a focus request left by OnFocusCaption once the caption is enabled; while it is
    // disabled the request waits for a later Refresh.
    if (focusCaption_ && caption_->isEnabled()) {
        focusCaption_ = false;
        caption_->setFocus(Qt::OtherFocusReason);
        caption_->selectAll();
    }
    updating_ = wasUpdating;
}

// Enter in the caption or the size box finishes that entry; it does not
// close the dialog (the typed text would be taken before it was looked at).
void TTextsForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    // Focus may sit on the size combo box itself or on its inner line edit.
    if (enter && (focused == caption_ || focused == size_ || focused == size_->lineEdit())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<TAdjust> TTextsForm::Execute(const QImage& picture, const TAdjust& adjust) {
    texts_.SetUp(picture, adjust);
    // The editor widget takes its size for the new picture before adjustSize fits the dialog
    // around it.
    editor_->Resize();
    adjustSize();
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    if (exec() != QDialog::Accepted) return std::nullopt;
    return texts_.Result();
}

void TTextsForm::done(int result) {
    // OK, Cancel, Escape and the window's close button all end in done, so the editor is told
    // Accept or Close here before the dialog closes.
    if (result == QDialog::Accepted)
        texts_.Accept();
    else
        texts_.Close();
    QDialog::done(result);
}

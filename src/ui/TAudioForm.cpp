/*
 * Runs the music dialog over a MusicList model. The table shows the model's rows, the side buttons
 * call its commands, and the position slider and a tick timer follow its audition. The model
 * reports audition changes through OnAuditionChanged, which updates the slider, starts or stops
 * the timer and moves the table's current row to the model's selection. Execute loads the paths
 * into the model and runs the dialog modally. done takes the model's list from Close for every way
 * of closing, but Execute returns that list only when the dialog was accepted.
 */
#include "ui/TAudioForm.h"
#include "ui/DialogButtons.h"
#include "ui/QtPrompter.h"
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

TAudioForm::TAudioForm(Prompter& prompter, QWidget* parent) : QDialog(parent), music_(prompter) {
    setModal(true);
    setAccessibleName(tr("Music"));
    // ChooseFiles is a public member that can be replaced; by default it opens a multi-file dialog
    // and returns an empty list on cancel.
    ChooseFiles = [this](const QString& startFolder, const QStringList& filters) {
        QFileDialog dialog(this, tr("Add"), startFolder);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters(filters);
        QtPrompter::NameFileDialogParts(dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };

    rows_ = new QTableView(this);
    rows_->setAccessibleName(tr("Music files"));
    rows_->setModel(&music_);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->verticalHeader()->hide();
    rows_->setMinimumWidth(320); // the file, state and length columns stay readable
    rows_->horizontalHeader()->setSectionResizeMode(MusicList::FileColumn, QHeaderView::Stretch);
    rows_->horizontalHeader()->setSectionResizeMode(MusicList::StateColumn, QHeaderView::ResizeToContents);
    rows_->horizontalHeader()->setSectionResizeMode(MusicList::LengthColumn, QHeaderView::ResizeToContents);
    rows_->setTextElideMode(Qt::ElideMiddle);
    // The table's current row drives the model's selection. ShowSelection blocks these signals
    // when it mirrors the model back, so the two never feed each other in a loop.
    connect(rows_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { music_.Select(current.row()); });
    connect(rows_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        music_.Select(index.row());
        music_.Play();
    });

    position_ = new QSlider(Qt::Horizontal, this);
    position_->setAccessibleName(tr("Position"));
    position_->setEnabled(false);
    // The seek happens only when the handle is released, not on every step of a drag.
    connect(position_, &QSlider::sliderReleased, this, [this] { music_.Seek(position_->value()); });

    clock_ = new QTimer(this);
    clock_->setInterval(MusicList::kTickMs);
    connect(clock_, &QTimer::timeout, this, [this] { music_.Tick(); });
    music_.OnAuditionChanged = [this] {
        ShowAudition();
        ShowSelection();
    };

    auto* side = new QVBoxLayout;
    QPushButton* add = NamedButton(tr("Add"), this);
    connect(add, &QPushButton::clicked, this, &TAudioForm::AddFiles);
    side->addWidget(add);
    // The captions are only marked for translation here and are translated in the loop; the spaces
    // around "Up" belong to the translatable string.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {QT_TR_NOOP("Delete"), [this] { music_.Delete(); }},
        {QT_TR_NOOP("  Up  "), [this] { music_.Move(-1); }},
        {QT_TR_NOOP("Down"), [this] { music_.Move(+1); }},
        {QT_TR_NOOP("Play"), [this] { music_.Play(); }},
        {QT_TR_NOOP("Stop"), [this] { music_.Stop(); }},
    };
    for (const auto& [caption, action] : commands) {
        QPushButton* button = NamedButton(tr(caption), this);
        connect(button, &QPushButton::clicked, this, action);
        side->addWidget(button);
    }
    side->addStretch(1);
    QPushButton* close = NamedButton(tr("Close"), this);
    // Close is the only button that accepts; Escape rejects, and Execute then returns no list.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    side->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addWidget(rows_, 1);
    left->addWidget(position_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);
    resize(640, 360);
}

TAudioForm::~TAudioForm() = default;

std::optional<QStringList> TAudioForm::Execute(const QString& title, const QStringList& paths) {
    setWindowTitle(title);
    music_.Open(paths);
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    if (exec() != QDialog::Accepted) return std::nullopt;
    return result_;
}

void TAudioForm::done(int result) {
    // Close runs for every result, so the model is closed even when Execute discards the list.
    result_ = music_.Close();
    QDialog::done(result);
}

void TAudioForm::AddFiles() {
    music_.Add(ChooseFiles(music_.StartFolder(), MusicList::FileFilters()));
}

void TAudioForm::ShowAudition() {
    position_->setMaximum(music_.SliderMaximum());
    // While the user drags the handle, the model's position does not overwrite it.
    if (!position_->isSliderDown()) position_->setValue(music_.SliderValue());
    position_->setEnabled(music_.SliderEnabled());
    // The timer runs only while auditioning; it is started only when inactive, because start()
    // would restart its interval.
    if (music_.Auditioning() && !clock_->isActive())
        clock_->start();
    else if (!music_.Auditioning())
        clock_->stop();
}

void TAudioForm::ShowSelection() {
    const QModelIndex current = music_.index(music_.Selected(), 0);
    // When the table is already on the model's row, nothing is done, which avoids a needless
    // selection change.
    if (rows_->currentIndex().row() == current.row()) return;
    const QSignalBlocker blocker(rows_->selectionModel());
    rows_->selectionModel()->setCurrentIndex(current,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

/*
 * Runs the adding-progress strip. ShowOver records whether Cancel is offered, resets the bar to
 * zero, sizes the strip and centres it on the given window. SetProgress then moves the bar, and
 * both the Cancel button and Esc end in the CancelRequested signal.
 */
#include "ui/AddPhotoForm.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

AddPhotoForm::AddPhotoForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setWindowTitle(tr("Adding Photos..."));
    setAccessibleName(tr("Adding Photos..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setFormat(tr("Adding Photos... %p%"));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setAccessibleName(tr("Cancel adding"));
    layout->addWidget(bar_, 1);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &AddPhotoForm::CancelRequested);
}

void AddPhotoForm::ShowOver(QWidget* window, bool cancellable) {
    cancellable_ = cancellable;
    cancel_->setVisible(cancellable);
    bar_->setValue(0);
    // The strip is wider when the Cancel button is shown beside the bar.
    resize(cancellable ? 503 : 445, 31);
    // The centre is taken in screen coordinates because the Tool flag makes the strip a window of
    // its own, which move() places on the screen.
    const QPoint centre = window->mapToGlobal(window->rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void AddPhotoForm::SetProgress(int percent) {
    bar_->setValue(percent);
}

void AddPhotoForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc is consumed even when it cannot cancel, so it never reaches the base handler.
        if (cancellable_) emit CancelRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

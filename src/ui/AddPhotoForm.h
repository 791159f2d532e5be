#pragma once
#include <QWidget>

class QProgressBar;
class QPushButton;

// The adding-progress strip "Adding Photos...": a borderless bar with a
// Cancel button, on top of the main window and centred on it. Without Cancel
// (selecting an album) it is narrower and Esc does nothing.
class AddPhotoForm : public QWidget {
    Q_OBJECT
public:
    explicit AddPhotoForm(QWidget* parent);

    void ShowOver(QWidget* window, bool cancellable);
    void SetProgress(int percent);
    bool Cancellable() const { return cancellable_; }

signals:
    void CancelRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool cancellable_ = true;
};

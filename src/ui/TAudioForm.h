#pragma once
#include "workflow/MusicList.h"
#include <QDialog>
#include <functional>
#include <optional>

class Prompter;
class QPushButton;
class QSlider;
class QTableView;
class QTimer;

// The music dialog: the rows of a music list with "File", "State" and
// "Length", "Add", "Delete", "  Up  ", "Down", "Play" (or a double click),
// "Stop", the position slider and "Close". A view over MusicList; "Close"
// hands the edited list back, every other way of closing drops the edits.
// Created once by the main window and reused for the albums and the menu.
// UI thread only.
class TAudioForm : public QDialog {
    Q_OBJECT
public:
    TAudioForm(Prompter& prompter, QWidget* parent);
    ~TAudioForm() override;

    MusicList& Music() { return music_; }
    // The multi-selection file dialog of "Add": the start folder and the
    // filters in; the chosen files out (none when cancelled). Replaceable for tests.
    std::function<QStringList(const QString& startFolder, const QStringList& filters)> ChooseFiles;

    // Opens modally with `title` on a copy of `paths`; the edited list when
    // it ended with "Close", nothing otherwise.
    std::optional<QStringList> Execute(const QString& title, const QStringList& paths);

    void done(int result) override;

private:
    void AddFiles();
    void ShowAudition();
    void ShowSelection();

    MusicList music_;
    QTableView* rows_;
    QSlider* position_;
    QTimer* clock_;
    QStringList result_;
};

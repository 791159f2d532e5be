#pragma once
#include "media/TBassPlay.h"
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <vector>

class Prompter;

// The music dialog without widgets: the rows of a music list ("File",
// "State", "Length"), editing them, and auditioning one file at a time with
// the position slider and its once-a-second clock. The list handed in is
// edited on a copy; Close hands the rows back in order, and the caller keeps
// them only when the dialog ended with "Close".
//
// Threads: the UI thread; the sound plays on the audio library's threads.
class MusicList : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(MusicList)

public:
    enum Column { FileColumn, StateColumn, LengthColumn, ColumnCount };
    static constexpr int kTickMs = 1000;

    explicit MusicList(Prompter& prompter, QObject* parent = nullptr);
    ~MusicList() override;

    // The file dialog's filters, the first one for every kind of music file.
    static QStringList FileFilters();

    // The slider, the clock or the selected row changed.
    std::function<void()> OnAuditionChanged;

    // Opening: a row per path, measured; the last one selected.
    void Open(const QStringList& paths);
    // "Add": the chosen files as new rows at the end; the last selected. The
    // folder of the first one is where the file dialog opens next time.
    void Add(const QStringList& files);
    QString StartFolder() const { return startFolder_; }

    int Selected() const { return selected_; }
    void Select(int row);
    // "Delete" (stops the audition first when it is the selected row's),
    // "  Up  " and "Down": on the selected row.
    void Delete();
    void Move(int direction);
    // "Play" and a double click: audition the selected row.
    void Play();
    // "Stop": silence, the slider disabled at 0, every "State" empty.
    void Stop();
    // The clock: the slider follows the playing position, and so does the
    // auditioned row's "State".
    void Tick();
    // The slider released at `seconds`.
    void Seek(int seconds);
    // Every way of closing: the audition ends; the rows' files in order.
    QStringList Close();

    QStringList Paths() const;
    bool Auditioning() const { return clockRunning_; }
    bool SliderEnabled() const { return sliderEnabled_; }
    int SliderMaximum() const { return sliderMaximum_; }
    int SliderValue() const { return sliderValue_; }
    bool IsPlaying() const { return player_.IsPlaying(); }
    // "Error initializing audio!" when no sound output could be had, else empty.
    QString AudioStatus() const { return player_.StatusMessage(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QString file;
        QString state;
        QString length;
    };
    static Row Measured(const QString& path);
    void AppendRows(const QStringList& paths);
    void SetState(int row, const QString& state);
    void ClearStates();
    void Changed();

    Prompter& prompter_;
    TBassPlay player_;
    std::vector<Row> rows_;
    int selected_ = -1;
    QString startFolder_;
    bool clockRunning_ = false;
    bool sliderEnabled_ = false;
    int sliderMaximum_ = 0;
    int sliderValue_ = 0;
};

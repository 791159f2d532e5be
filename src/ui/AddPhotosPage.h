#pragma once
#include <QWidget>

class AlbumWorkspace;
class QHBoxLayout;
class QLabel;
class QListView;
class QMenu;
class QPushButton;

// The "Add Photos" page: the album list with its Up and Down arrows, the
// photo grid and the commands of the page. A view over the album workspace:
// every gesture goes to it, every change comes back through its models.
class AddPhotosPage : public QWidget {
    Q_OBJECT
public:
    AddPhotosPage(AlbumWorkspace& workspace, QWidget* parent);

    void SelectAlbumEntry(int album);
    void FocusPhoto(int row);
    // `rows` selected, the first one focused and scrolled to.
    void SelectPhotos(const QList<int>& rows);
    QListView* AlbumList() const { return albumList_; }
    QListView* PhotoGrid() const { return photoGrid_; }
    // The "Add Pictures" / "Add Directory" menu of "Add Album" and "Add Photo".
    QMenu* AddMenu() const { return addMenu_; }

    // The grid's focused photo (-1 for none) and its selection set.
    int FocusedRow() const;
    QList<int> SelectedRows() const;
    // A further command button, in the grid's title row (the slide dialogs).
    QPushButton* AddCommandButton(const QString& caption, const QString& hint);
    // "Add Pictures": the file dialog, in the folder and on the filter chosen
    // last, then the chosen files into a new album or the current one.
    void AddPicturesFromDialog(bool newAlbum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(const QString& caption, const QString& hint);
    QLabel* ListTitle(const QString& text);
    // "Add Pictures" / "Add Directory" into a new album or the current one,
    // as a menu opened at `at` (screen coordinates).
    void OfferAdding(bool newAlbum, QPoint at);
    QMenu* MakeAddMenu();
    static QPoint BelowOf(const QWidget* button);

    AlbumWorkspace& workspace_;
    QListView* albumList_;
    QListView* photoGrid_;
    QWidget* commands_;
    QHBoxLayout* photoCommands_;
    QMenu* addMenu_;
    bool addToNewAlbum_ = false;
    QString lastPictureFolder_;
    QString lastPictureFilter_;
};

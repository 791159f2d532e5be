#pragma once
#include <QAbstractListModel>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// The menu picture list of the "Edit Menu" page: one row per picture offered
// as the menu background, shown as its thumbnail without a caption (a null
// picture until it has arrived), the background's entry marked as such. The
// menu editor fills and edits it.
class MenuPictureListModel : public QAbstractListModel {
    Q_DECLARE_TR_FUNCTIONS(MenuPictureListModel)

public:
    // CurrentRole: true for the entry of the menu's background.
    enum Role { PathRole = Qt::UserRole + 1, CurrentRole };

    void SetPaths(const QStringList& paths);
    void Append(const QString& path);
    void Remove(int row);
    void SetPicture(int row, const QImage& picture);
    QString Path(int row) const;
    // The first row showing `path`, or -1.
    int RowOf(const QString& path) const;
    QStringList Paths() const;
    // The picture the menu shows as its background; its entry is marked.
    void SetCurrent(const QString& path);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        QString path;
        QImage picture;
    };
    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }

    std::vector<Row> rows_;
    QString current_;
};

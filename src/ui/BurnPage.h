#pragma once
#include <QWidget>

class TForm1;

// The "Burn Disk" page: export type, its options, drive and source, Start.
class BurnPage : public QWidget {
    Q_OBJECT
public:
    BurnPage(TForm1& window, QWidget* parent);

    // Selects an export type as if the user had chosen it (0 "Burn Video DVD").
    void SelectExportType(int type);

private:
    TForm1& window_;
};

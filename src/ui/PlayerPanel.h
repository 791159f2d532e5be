#pragma once
#include <QGroupBox>
#include <array>
#include <functional>

class PreviewPlayer;
class QPushButton;

// The "Player:" group of the "Edit Menu" page: the remote control's buttons
// over the preview player. Captions, hints and enabling come from the
// player; Refresh() shows its current state.
class PlayerPanel : public QGroupBox {
    Q_OBJECT
public:
    PlayerPanel(PreviewPlayer& player, QWidget* parent);

    void Refresh();

private:
    QPushButton* AddButton(const std::function<void()>& command);

    PreviewPlayer& player_;
    QPushButton* power_ = nullptr;
    QPushButton* menu_ = nullptr;
    std::array<QPushButton*, 9> albums_{};
    QPushButton* play_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* stop_ = nullptr;
};

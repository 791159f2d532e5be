#pragma once
#include <QWidget>

class PreviewPlayer;

// The menu area while the preview player plays an album: black, with the
// album's frames at half the frame size in the player's preview area.
class PreviewScreen : public QWidget {
    Q_OBJECT
public:
    PreviewScreen(const PreviewPlayer& player, QWidget* parent);

    // Frames painted so far (one per paint of the screen).
    qint64 FramesPainted() const { return framesPainted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PreviewPlayer& player_;
    qint64 framesPainted_ = 0;
};

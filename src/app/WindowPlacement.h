#pragma once

class QWidget;

// The main window's size and position between starts, kept as Qt's window
// geometry in "window.ini" in the state folder (it is the window's state,
// not a setting).
class WindowPlacement {
public:
    // Gives `window` the saved geometry; without one (or on a screen that
    // is gone) the window keeps its own size and is placed by the system.
    static void Restore(QWidget& window);
    static void Save(const QWidget& window);
};

#pragma once
// Finding controls by accessible name and driving modal dialogs offscreen.
#include "support/FindControl.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs the event loop until `done` holds; false when the time ran out.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs `gestures` once the modal dialog `dialog` shows (they must close it).
inline void WhenShown(QWidget* dialog, std::function<void()> gestures) {
    QTimer::singleShot(0, dialog, [dialog, gestures] {
        if (!WaitUntil([dialog] { return dialog->isVisible(); })) ADD_FAILURE() << "the dialog did not show";
        gestures();
    });
}

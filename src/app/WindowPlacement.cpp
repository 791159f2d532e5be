/*
 * Restore and Save share one geometry key in an INI file in the state folder. Each opens its own
 * QSettings.
 */
#include "app/WindowPlacement.h"
#include "core/AppPaths.h"
#include <QSettings>
#include <QWidget>

namespace {

const char kGeometryKey[] = "MainWindow/Geometry";

QSettings StateFile() {
    return QSettings(AppPaths::StateFile("window.ini"), QSettings::IniFormat);
}

} // namespace

void WindowPlacement::Restore(QWidget& window) {
    const QByteArray geometry = StateFile().value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
}

void WindowPlacement::Save(const QWidget& window) {
    QSettings state = StateFile();
    // The value is written out when `state` is destroyed.
    state.setValue(kGeometryKey, window.saveGeometry());
}

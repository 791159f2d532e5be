#pragma once
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The child control of type `Widget` with the given accessible name.
template <typename Widget> Widget* FindControl(QWidget* parent, const QString& accessibleName) {
    for (Widget* widget : parent->findChildren<Widget*>())
        if (widget->accessibleName() == accessibleName) return widget;
    ADD_FAILURE() << "no control " << accessibleName.toStdString();
    return nullptr;
}

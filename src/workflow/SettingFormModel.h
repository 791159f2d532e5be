#pragma once
#include "core/Settings.h"
#include <QCoreApplication>
#include <QString>
#include <functional>

class Prompter;
class TDVDMenu;
class TProject;

// The settings dialog without widgets: the fields it shows, "Reset",
// "Browse", and OK, which checks the durations, applies the fields to the
// project and writes config.ini. Nothing changes before OK; Cancel is simply
// not calling Accept.
//
// Threads: UI thread only.
class ProjectHistory;

class SettingFormModel {
    Q_DECLARE_TR_FUNCTIONS(SettingFormModel)

public:
    static constexpr int kMinDuration = 1;
    static constexpr int kMaxDuration = 3600;
    static constexpr int kMinCutting = -100;
    static constexpr int kMaxCutting = 100;
    static constexpr int kMinAmplitude = 0;
    static constexpr int kMaxAmplitude = 200;

    SettingFormModel(TProject& project, TDVDMenu& menu, Prompter& prompter, const QString& settingsFile);

    // After OK applied the fields: the disc-size estimate and the album
    // captions follow the new durations. Unset: skipped.
    std::function<void()> OnApplied;
    // The project's history. OK may change what a save writes without a
    // step (a new aspect moves the menu buttons): the saved state then is
    // no state of the history any more. Unset: nothing is marked.
    ProjectHistory* History = nullptr;

    Settings::DialogFields Fields;

    // The fields from the project, as the dialog opens.
    void Show();
    // The dialog's defaults; the video format stays.
    void Reset();
    // "Browse": the chosen folder replaces the work folder field.
    void ChooseWorkFolder();
    // OK: false, after saying why, when a duration is not a whole number of
    // seconds from kMinDuration to kMaxDuration (the dialog stays open).
    bool Accept();
    // The text of a slider's label.
    static QString PixelsLabel(int value) { return tr("%1 pixels").arg(value); }

private:
    bool CheckDuration(const QString& text, const QString& name, int* seconds);

    TProject& project_;
    TDVDMenu& menu_;
    Prompter& prompter_;
    QString settingsFile_;
};

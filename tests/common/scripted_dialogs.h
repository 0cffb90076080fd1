/*
 * Each call takes its answer from the front of its own queue, so answers of one kind are used in
 * call order, and records its text, title, filters or proposal in lists the test reads afterwards.
 */
#pragma once

#include "app_dialogs.h"

#include <QDialog>

#include <deque>
#include <functional>

// Answers the application's boxes and file dialogs from a script and keeps what they said. A box or dialog
// without a scripted answer is recorded as unexpected and cancelled.
class TScriptedDialogs : public IAppDialogs {
public:
    struct TOpenChoice {
        QString file;
        // Handed back through filterIndex when this choice is taken.
        int filter = 1;
    };

    void Information(QWidget*, const QString& text) override { informations << text; }
    TAnswer Question(QWidget*, const QString& text, bool withCancel) override
    {
        questions << text;
        if (answers.empty()) {
            unexpected << text;
            // An unscripted question answers Cancel when the box offers it, otherwise No.
            return withCancel ? TAnswer::Cancel : TAnswer::No;
        }
        const TAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString OpenFileName(QWidget*, const QString& title, const QString&, const QStringList& filters,
                         int& filterIndex) override
    {
        openTitles << title;
        // Only the filters of the latest call are kept.
        openFilters = filters;
        if (openChoices.empty()) {
            unexpected << title;
            // Returns an empty name and leaves filterIndex as the caller set it.
            return {};
        }
        const TOpenChoice choice = openChoices.front();
        openChoices.pop_front();
        filterIndex = choice.filter;
        return choice.file;
    }
    QString SaveFileName(QWidget*, const QString& title, const QString& proposed, const QStringList& filters,
                         const QString& defaultSuffix) override
    {
        saveTitles << title;
        saveProposals << proposed;
        saveFilters = filters;
        saveSuffix = defaultSuffix;
        if (saveChoices.empty()) {
            unexpected << title;
            return {};
        }
        const QString choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }
    int Exec(QDialog& dialog) override
    {
        // With no callback set, every dialog is rejected and its window title is recorded.
        if (!exec) {
            unexpected << dialog.windowTitle();
            return QDialog::Rejected;
        }
        return exec(dialog);
    }

    std::deque<TAnswer> answers;
    std::deque<TOpenChoice> openChoices;
    std::deque<QString> saveChoices;  // an empty text cancels the dialog
    // Gets the dialog itself, so a test can fill its fields before returning a result code.
    std::function<int(QDialog&)> exec;

    QStringList informations;
    QStringList questions;
    QStringList openTitles;
    QStringList openFilters;
    QStringList saveTitles;
    QStringList saveProposals;
    QStringList saveFilters;
    QString saveSuffix;
    QStringList unexpected;
};

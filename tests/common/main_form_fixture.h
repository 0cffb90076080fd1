#pragma once

#include "app_settings.h"
#include "main_form.h"
#include "project_document.h"
#include "scripted_dialogs.h"
#include "test_folder.h"

#include <QSettings>

#include <filesystem>
#include <memory>

// A main window over scripted dialogs and cleared settings, with a temporary folder for its files.
struct TMainFormFixture {
    TMainFormFixture()
    {
        QSettings("Kestrane", "Borvik").clear();
        form = std::make_unique<TMainForm>(dialogs, settings);
    }
    ~TMainFormFixture()
    {
        form->Document().SetDataChanged(false);
        form.reset();
    }

    // Copies a sample of examples/ into the folder and returns its path.
    QString Sample(const std::string& name) const
    {
        const std::string target = folder / name;
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/" + name, target,
                                   std::filesystem::copy_options::overwrite_existing);
        return QString::fromStdString(target);
    }
    QString File(const std::string& name) const { return QString::fromStdString(folder / name); }

    TestFolder folder;
    TScriptedDialogs dialogs;
    TAppSettings settings;
    std::unique_ptr<TMainForm> form;
};

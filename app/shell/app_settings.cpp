/*
 * Loads and saves the per-user settings through QSettings under one fixed group, and keeps the
 * recent-file list at kRecentFileCount entries, most recent first. Read and Write use the same
 * organization, application and group, so whatever Write stores, Read finds again.
 */
#include "app_settings.h"

#include <QSettings>

namespace {

constexpr const char* kGroup = "2017.8.3";
constexpr const char* kWordProcessor = "Word Processor";

QString FileKey(int index)
{
    // Keys are one-based: index 0 is "File1" and index 9 is "File10".
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

void TAppSettings::Read()
{
    QSettings settings("Kestrane", "Borvik");
    if (settings.status() != QSettings::NoError)
        return;
    settings.beginGroup(kGroup);
    const QString editor = settings.value(kWordProcessor).toString();
    // An empty stored editor path keeps the value already held.
    if (!editor.isEmpty())
        WordProcessor = editor;
    for (int i = 0; i < kRecentFileCount; ++i)
        PrevFile[i] = settings.value(FileKey(i)).toString();
}

void TAppSettings::Write() const
{
    QSettings settings("Kestrane", "Borvik");
    settings.beginGroup(kGroup);
    settings.setValue(kWordProcessor, WordProcessor);
    for (int i = 0; i < kRecentFileCount; ++i)
        settings.setValue(FileKey(i), PrevFile.value(i));
    settings.endGroup();
    settings.sync();
}

int TAppSettings::NumberPrevFile() const
{
    int count = 0;
    for (const QString& file : PrevFile)
        if (!file.isEmpty())
            ++count;
    return count;
}

bool TAppSettings::UpdatePrevFile(const QString& newFile)
{
    if (PrevFile.value(0) == newFile)
        return false;
    qsizetype found = PrevFile.indexOf(newFile);
    // A file not in the list takes the last slot, which drops out, so the list keeps its ten
    // entries. For example, with [A, B, C, …] and C given, C is removed and prepended, giving [C,
    // A, B, …].
    if (found < 0)
        found = kRecentFileCount - 1;
    PrevFile.removeAt(found);
    PrevFile.prepend(newFile);
    return true;
}

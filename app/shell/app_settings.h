#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kRecentFileCount = 10;

// The per-user settings: the text editor's path and the ten most recent project files, most recent first.
// Kept with QSettings("Kestrane", "Borvik") in the group "2017.8.3".
class TAppSettings {
public:
    // Reads the settings; a missing or unreadable value leaves its default.
    void Read();
    // Writes them; errors are ignored.
    void Write() const;

    QString WordProcessor;
    QStringList PrevFile = QStringList(kRecentFileCount, QString());

    int NumberPrevFile() const;
    // Puts a file first in the list; returns false when it already was first (nothing changes then).
    bool UpdatePrevFile(const QString& newFile);
};

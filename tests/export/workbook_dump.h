#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <stdexcept>
#include <string>

// A written workbook as openpyxl reads it (Debian's /usr/bin/python3 with python3-openpyxl, run on
// dump_workbook.py): {"sheets": [{"name", "kind", "cells" | "chart"}], "active"}.
inline QJsonObject DumpWorkbook(const std::string& path)
{
    const std::string command = "/usr/bin/python3 '" WORKBOOK_DUMPER "' '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[65536];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    if (pclose(pipe) != 0)
        throw std::runtime_error("openpyxl could not read " + path);
    return QJsonDocument::fromJson(QByteArray::fromStdString(output)).object();
}

inline QStringList SheetNames(const QJsonObject& dump)
{
    QStringList names;
    for (const QJsonValue& sheet : dump["sheets"].toArray())
        names << sheet["name"].toString();
    return names;
}

inline QJsonObject Sheet(const QJsonObject& dump, const QString& name)
{
    for (const QJsonValue& sheet : dump["sheets"].toArray())
        if (sheet["name"].toString() == name)
            return sheet.toObject();
    return {};
}

// A cell of a worksheet: {"t": "n" or "s", "v", and "bold", "vertical", "link" when set}; empty
// when the cell holds nothing.
inline QJsonObject Cell(const QJsonObject& worksheet, const QString& reference)
{
    return worksheet["cells"][reference].toObject();
}

inline QJsonObject Chart(const QJsonObject& dump, const QString& chartSheet)
{
    return Sheet(dump, chartSheet)["chart"].toObject();
}

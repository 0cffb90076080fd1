#pragma once

#include <QApplication>
#include <QCursor>

#include <clocale>
#include <string>

// The hourglass cursor while the object lives.
class TScopedWaitCursor {
public:
    TScopedWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TScopedWaitCursor() { QApplication::restoreOverrideCursor(); }
    TScopedWaitCursor(const TScopedWaitCursor&) = delete;
    TScopedWaitCursor& operator=(const TScopedWaitCursor&) = delete;
};

// The C library's numeric locale set to "C" while the object lives (numbers with "." in every file).
class TScopedNumericLocale {
public:
    TScopedNumericLocale() : fSaved(std::setlocale(LC_NUMERIC, nullptr)) { std::setlocale(LC_NUMERIC, "C"); }
    ~TScopedNumericLocale() { std::setlocale(LC_NUMERIC, fSaved.c_str()); }
    TScopedNumericLocale(const TScopedNumericLocale&) = delete;
    TScopedNumericLocale& operator=(const TScopedNumericLocale&) = delete;

private:
    std::string fSaved;
};

#pragma once

#include <clocale>
#include <locale.h>
#include <new>

// While it lives, numbers are formatted with "." in this thread, whatever the process locale.
// The workbook library formats its numbers with printf.
class TCNumericLocale {
public:
    TCNumericLocale() : fLocale(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE)))
    {
        if (!fLocale)
            throw std::bad_alloc();
        fPrevious = uselocale(fLocale);
    }
    ~TCNumericLocale()
    {
        uselocale(fPrevious);
        freelocale(fLocale);
    }
    TCNumericLocale(const TCNumericLocale&) = delete;
    TCNumericLocale& operator=(const TCNumericLocale&) = delete;

private:
    locale_t fLocale;
    locale_t fPrevious = nullptr;
};

#pragma once

#include "test_folder.h"

#include <clocale>
#include <cstdlib>
#include <string>

// Builds a German locale (decimal comma) in a folder of its own and makes it the process locale,
// so that a test runs under a decimal comma whether or not the machine has that locale installed.
class CommaLocale {
public:
    CommaLocale()
    {
        std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8") + "' >/dev/null 2>&1";
        [[maybe_unused]] int ignored = std::system(command.c_str());
        setenv("LOCPATH", folder_.Path().c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }

private:
    TestFolder folder_;
    bool active_ = false;
};

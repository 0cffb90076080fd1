#pragma once

#include <stdexcept>
#include <string>

// Base of every error the application raises. It carries the text shown to the user.
class EAppError : public std::runtime_error {
public:
    explicit EAppError(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Declares an error class that takes its message from the raiser.
#define BORVIK_ERROR_CLASS(Name, Base)                                   \
    class Name : public Base {                                           \
    public:                                                              \
        explicit Name(const std::string& message) : Base(message) {}     \
    }

// Declares an error class whose message is always the same.
#define BORVIK_FIXED_ERROR_CLASS(Name, Base, Text)                       \
    class Name : public Base {                                           \
    public:                                                              \
        Name() : Base(Text) {}                                           \
    }

// Binding of dynamic libraries.
BORVIK_ERROR_CLASS(EDLLError, EAppError);
BORVIK_FIXED_ERROR_CLASS(EInitError, EDLLError, "Library failed to properly initialize");
BORVIK_FIXED_ERROR_CLASS(EFileNotFoundError, EDLLError, "Library could not be located");
BORVIK_FIXED_ERROR_CLASS(EDLLNotOpenError, EDLLError, "Library is not open");

// An entry that cannot be evaluated or stored.
BORVIK_ERROR_CLASS(EAssignError, EAppError);
// Checks of a numeric entry.
BORVIK_ERROR_CLASS(EIntError, EAppError);
BORVIK_ERROR_CLASS(EMinError, EAppError);
BORVIK_ERROR_CLASS(EMaxError, EAppError);

// A file that cannot be opened, read or written, or whose content is not what was expected.
BORVIK_ERROR_CLASS(EInOutError, EAppError);
// The OpenGL window.
BORVIK_ERROR_CLASS(EOpenGL, EAppError);
// A condition checked with RaiseIf / RaiseUnless that should never hold.
BORVIK_ERROR_CLASS(EAssertionFailed, EAppError);
// An index outside a list.
BORVIK_ERROR_CLASS(EListError, EAppError);
// Typed access to a table cell of another kind.
BORVIK_FIXED_ERROR_CLASS(EInvalidCast, EAppError, "Data of wrong type");

#undef BORVIK_ERROR_CLASS
#undef BORVIK_FIXED_ERROR_CLASS

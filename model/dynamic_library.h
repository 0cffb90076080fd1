#pragma once

#include <string>

// Binds a shared library at run time by file name and finds exported procedures in it.
// Give the full path: a bare name is looked up only in the loader's search path.
class TDynamicLibrary {
public:
    TDynamicLibrary() = default;
    // Stores the name, then opens the library when createOpened is true.
    explicit TDynamicLibrary(const std::string& fileName, bool createOpened = false);
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const std::string& FileName() const { return fFileName; }
    // Closes an open library first.
    void SetFileName(const std::string& fileName);

    // Loads FileName unless already open. A file that does not exist leaves the library closed and
    // raises nothing; a missing dependency raises EFileNotFoundError; a library that is found but
    // cannot be loaded (bad format, unresolved symbols, failed set-up) raises EInitError.
    void Open();
    void OpenFile(const std::string& fileName);
    // Unloads an open library; nothing when closed.
    void Close();
    bool IsOpen() const { return hLibModule != nullptr; }

    // Address of the exported procedure, nullptr when the library has none of that name.
    // Raises EDLLNotOpenError when the library is closed.
    void* FindProcedure(const std::string& procName) const;
    template <class Function>
    Function FindProcedureAs(const std::string& procName) const
    {
        return reinterpret_cast<Function>(FindProcedure(procName));
    }

    // The loader's text of the last failed Open, empty when none failed.
    const std::string& LastError() const { return fLastError; }

private:
    std::string fFileName;
    void* hLibModule = nullptr;
    std::string fLastError;
};

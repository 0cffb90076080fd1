/*
 * Wraps the system loader: Open calls dlopen and sorts any failure by the loader's message,
 * FindProcedure calls dlsym, and Close, SetFileName and the destructor call dlclose on an open
 * handle.
 */
#include "dynamic_library.h"

#include "exceptions.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

// The loader reports a file it cannot find as "<name>: cannot open shared object file: ...".
constexpr const char* kMissingFileText = "cannot open shared object file";

bool FileExists(const std::string& fileName)
{
    struct stat info {};
    return stat(fileName.c_str(), &info) == 0;
}

// True when the loader's complaint is about the library itself, not about a library it needs.
bool NamesTheLibraryItself(const std::string& error, const std::string& fileName)
{
    // rfind with position 0 only matches at the start, so this is a prefix test on the loader's
    // message.
    return error.rfind(fileName + ": " + kMissingFileText, 0) == 0;
}

} // namespace

TDynamicLibrary::TDynamicLibrary(const std::string& fileName, bool createOpened) : fFileName(fileName)
{
    if (createOpened)
        Open();
}

TDynamicLibrary::~TDynamicLibrary()
{
    Close();
}

void TDynamicLibrary::SetFileName(const std::string& fileName)
{
    Close();
    fFileName = fileName;
}

void TDynamicLibrary::Open()
{
    if (IsOpen())
        return;
    // Clears any earlier loader error, so the text read after a failed dlopen belongs to this
    // call.
    dlerror();
    // RTLD_NOW resolves every symbol during the load, so unresolved symbols fail here instead of
    // at the first call.
    hLibModule = dlopen(fFileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (hLibModule) {
        fLastError.clear();
        return;
    }
    const char* error = dlerror();
    fLastError = error ? error : "";
    bool givenAsPath = fFileName.find('/') != std::string::npos;
    // A missing library is a silent failure: a path is checked with stat, and for a bare name the
    // loader's message must start with that name.
    if (givenAsPath ? !FileExists(fFileName) : NamesTheLibraryItself(fLastError, fFileName))
        return;
    // Any other "cannot open" message names a library that this one needs.
    if (fLastError.find(kMissingFileText) != std::string::npos)
        throw EFileNotFoundError();
    throw EInitError();
}

void TDynamicLibrary::OpenFile(const std::string& fileName)
{
    SetFileName(fileName);
    Open();
}

void TDynamicLibrary::Close()
{
    if (!IsOpen())
        return;
    dlclose(hLibModule);
    hLibModule = nullptr;
}

void* TDynamicLibrary::FindProcedure(const std::string& procName) const
{
    if (!IsOpen())
        throw EDLLNotOpenError();
    return dlsym(hLibModule, procName.c_str());
}

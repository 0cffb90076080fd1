/*
 * Tests of TDynamicLibrary, which opens a shared library by file name, looks up entry points by
 * symbol name and closes it again. The engine library is found through ProgramFolder, and the
 * probe libraries through paths the build passes in as macros. A missing file leaves the library
 * closed without throwing, while other load failures throw subclasses of EDLLError. LastError
 * keeps the loader's text so the tests can check the cause.
 */
#include <gtest/gtest.h>

#include "dynamic_library.h"
#include "exceptions.h"
#include "program_folder.h"

#include <cstdint>
#include <filesystem>

namespace {

using EngineEntry = int32_t (*)(int32_t);
using ProbeEntry = int (*)();

// Built from the test program's own folder, not from the working directory.
std::string EngineLibraryPath()
{
    return ProgramFolder() + "/Borvik2017_DLL.so";
}

std::string MissingLibraryPath()
{
    return ProgramFolder() + "/no_such_library.so";
}

} // namespace

TEST(DynamicLibrary, ProgramFolderIsTheFolderOfTheTestProgram)
{
    // canonical resolves links and relative parts on both sides, so the folders themselves are
    // compared.
    EXPECT_EQ(std::filesystem::canonical(ProgramFolder()), std::filesystem::canonical(BORVIK_BIN_DIR));
}

TEST(DynamicLibrary, LoadsTheEngineAndCallsItsEntry)
{
    // The true argument opens the library at once; LastError explains an open that failed.
    TDynamicLibrary library(EngineLibraryPath(), true);
    ASSERT_TRUE(library.IsOpen()) << library.LastError();
    auto entry = library.FindProcedureAs<EngineEntry>("IBORVIK");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(1), 1);
    // While the library is open, an unknown symbol gives null rather than an exception.
    EXPECT_EQ(library.FindProcedure("NO_SUCH_ENTRY"), nullptr);
}

TEST(DynamicLibrary, OpenTwiceLoadsOnceAndCloseIsIdempotent)
{
    TDynamicLibrary library;
    EXPECT_FALSE(library.IsOpen());
    // Close on a library that was never opened does nothing.
    library.Close();
    library.OpenFile(EngineLibraryPath());
    void* entry = library.FindProcedure("IBORVIK");
    // A second Open on an open library keeps the same handle, so the entry address found earlier
    // is still the one returned.
    library.Open();
    EXPECT_TRUE(library.IsOpen());
    EXPECT_EQ(library.FindProcedure("IBORVIK"), entry);
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    library.Close();
    // Once the library is closed, lookups throw EDLLNotOpenError instead of returning null.
    EXPECT_THROW(library.FindProcedure("IBORVIK"), EDLLNotOpenError);
}

TEST(DynamicLibrary, SettingTheFileNameClosesTheLibrary)
{
    TDynamicLibrary library(EngineLibraryPath(), true);
    ASSERT_TRUE(library.IsOpen());
    // Changing the file name closes the library, even when the new name is missing; nothing is
    // opened until Open is called.
    library.SetFileName(MissingLibraryPath());
    EXPECT_FALSE(library.IsOpen());
    EXPECT_EQ(library.FileName(), MissingLibraryPath());
    library.SetFileName(EngineLibraryPath());
    library.Open();
    EXPECT_TRUE(library.IsOpen());
}

TEST(DynamicLibrary, MissingFileStaysClosedWithoutError)
{
    // Both a missing absolute path and a bare name left for the loader to search stay closed
    // without throwing; only the later lookup throws.
    for (const std::string& name : {MissingLibraryPath(), std::string("libno_such_library.so")}) {
        TDynamicLibrary library(name);
        EXPECT_NO_THROW(library.Open()) << name;
        EXPECT_FALSE(library.IsOpen()) << name;
        EXPECT_NE(library.LastError().find("No such file"), std::string::npos) << library.LastError();
        try {
            library.FindProcedure("IBORVIK");
            FAIL() << "no exception for " << name;
        } catch (const EDLLError& e) {
            EXPECT_EQ(e.Message(), "Library is not open");
        }
    }
}

// Opening the library raises E with its message; the loader's text names the cause.
template <class E>
void ExpectOpenFails(const std::string& fileName, const std::string& message, const std::string& cause)
{
    // Checks the exception type and its fixed message, that the library stays closed, and that
    // LastError contains the cause text.
    TDynamicLibrary library(fileName);
    try {
        library.Open();
        FAIL() << "no exception for " << fileName;
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.LastError().find(cause), std::string::npos) << library.LastError();
}

TEST(DynamicLibrary, MissingDependencyCannotBeLocated)
{
    // A probe whose dependency cannot be found gives EFileNotFoundError.
    ExpectOpenFails<EFileNotFoundError>(BINDER_PROBE_NEEDS_DEPENDENCY, "Library could not be located",
                                        "binder_probe_dependency");
}

TEST(DynamicLibrary, UnresolvedSymbolFailsToInitialize)
{
    // A probe that refers to a symbol defined nowhere gives EInitError, and the loader's text
    // names that symbol.
    ExpectOpenFails<EInitError>(BINDER_PROBE_UNRESOLVED, "Library failed to properly initialize",
                                "binder_probe_defined_nowhere");
}

TEST(DynamicLibrary, AFileThatIsNoLibraryFailsToInitialize)
{
    // This test's source text.
    ExpectOpenFails<EInitError>(__FILE__, "Library failed to properly initialize", "ELF");
}

#include <gtest/gtest.h>

#include "dynamic_library.h"
#include "exceptions.h"
#include "program_folder.h"

#include <cstdint>
#include <filesystem>

namespace {

using EngineEntry = int32_t (*)(int32_t);
using ProbeEntry = int (*)();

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
    EXPECT_EQ(std::filesystem::canonical(ProgramFolder()), std::filesystem::canonical(BORVIK_BIN_DIR));
}

TEST(DynamicLibrary, LoadsTheEngineAndCallsItsEntry)
{
    TDynamicLibrary library(EngineLibraryPath(), true);
    ASSERT_TRUE(library.IsOpen()) << library.LastError();
    auto entry = library.FindProcedureAs<EngineEntry>("IBORVIK");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(1), 1);
    EXPECT_EQ(library.FindProcedure("NO_SUCH_ENTRY"), nullptr);
}

TEST(DynamicLibrary, OpenTwiceLoadsOnceAndCloseIsIdempotent)
{
    TDynamicLibrary library;
    EXPECT_FALSE(library.IsOpen());
    library.Close();
    library.OpenFile(EngineLibraryPath());
    void* entry = library.FindProcedure("IBORVIK");
    library.Open();
    EXPECT_TRUE(library.IsOpen());
    EXPECT_EQ(library.FindProcedure("IBORVIK"), entry);
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    library.Close();
    EXPECT_THROW(library.FindProcedure("IBORVIK"), EDLLNotOpenError);
}

TEST(DynamicLibrary, SettingTheFileNameClosesTheLibrary)
{
    TDynamicLibrary library(EngineLibraryPath(), true);
    ASSERT_TRUE(library.IsOpen());
    library.SetFileName(MissingLibraryPath());
    EXPECT_FALSE(library.IsOpen());
    EXPECT_EQ(library.FileName(), MissingLibraryPath());
    library.SetFileName(EngineLibraryPath());
    library.Open();
    EXPECT_TRUE(library.IsOpen());
}

TEST(DynamicLibrary, MissingFileStaysClosedWithoutError)
{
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

TEST(DynamicLibrary, MissingDependencyCannotBeLocated)
{
    TDynamicLibrary library(BINDER_PROBE_NEEDS_DEPENDENCY);
    try {
        library.Open();
        FAIL() << "no exception";
    } catch (const EFileNotFoundError& e) {
        EXPECT_EQ(e.Message(), "Library could not be located");
    }
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.LastError().find("binder_probe_dependency"), std::string::npos) << library.LastError();
}

TEST(DynamicLibrary, UnresolvedSymbolFailsToInitialize)
{
    TDynamicLibrary library(BINDER_PROBE_UNRESOLVED);
    try {
        library.Open();
        FAIL() << "no exception";
    } catch (const EInitError& e) {
        EXPECT_EQ(e.Message(), "Library failed to properly initialize");
    }
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.LastError().find("binder_probe_defined_nowhere"), std::string::npos) << library.LastError();
}

TEST(DynamicLibrary, AFileThatIsNoLibraryFailsToInitialize)
{
    TDynamicLibrary library(__FILE__);  // this test's source text
    EXPECT_THROW(library.Open(), EInitError);
    EXPECT_FALSE(library.IsOpen());
}

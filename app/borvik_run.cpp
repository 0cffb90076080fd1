// borvik-run PROJECT.kq8d: runs the engine on one saved project, as the application's run command does, prints
// "status: N" and exits with N.

#include "engine_run.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: borvik-run PROJECT.kq8d\n", stderr);
        return 64;
    }
    std::error_code error;
    // A relative argument is made absolute against the current directory now, because the engine
    // run later makes the project folder current and a relative path would then point elsewhere.
    std::filesystem::path project = std::filesystem::absolute(argv[1], error);
    if (error) {
        std::fprintf(stderr, "borvik-run: %s: %s\n", argv[1], error.message().c_str());
        return 66;
    }
    if (!std::filesystem::is_regular_file(project, error)) {
        std::fprintf(stderr, "borvik-run: %s: no such project file\n", argv[1]);
        return 66;
    }
    TEngineRunResult result = RunEngineOnProject(project.string(), EngineLibraryPath());
    // When the engine was not called, the exit code is 65 if the project's file name clashes with
    // a file the run uses, and 69 if the folder, names.dat or the library failed.
    if (!result.called) {
        std::fprintf(stderr, "borvik-run: %s\n", result.message.c_str());
        return result.refused ? 65 : 69;
    }
    std::istringstream reason(result.reason);
    for (std::string line; std::getline(reason, line);)
        std::fprintf(stderr, "borvik-run: %s\n", line.c_str());
    std::printf("status: %d\n", static_cast<int>(result.status));
    return result.status;
}

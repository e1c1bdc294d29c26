/*
 * Reads the folders and options from the command line, bakes everything and reports the outcome
 * through messages and the exit code.
 */
#include "assetforge/Bakery.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    Forge::BakeOptions options;
    CLI::App app{"Bakes recipes into models, sprite atlases, fonts and sounds."};
    app.add_option("recipes", options.Recipes, "The folder of recipes")->required();
    app.add_option("output", options.Output, "The folder to bake into")->required();
    app.add_option("--include", options.Includes, "More folders in which to look for included files");
    app.add_option("--fonts", options.Fonts, "The folder of installed typefaces")->capture_default_str();
    app.add_option("--depends", options.Depends, "A file whose change makes everything out of date");
    // Returns from main by itself after a request for help or a bad argument, so nothing is baked
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto report = Forge::BakeAll(options);
        // Collected errors do not hide what was baked: the summary still follows, but the exit
        // code tells a calling build of the failure.
        for (const auto& error : report.Errors)
            fmt::print(stderr, "error: {}\n", error);
        // A run that changes nothing prints no summary.
        if (report.Baked > 0 || report.Removed > 0)
            fmt::print("Baked {} recipes, removed {} files\n", report.Baked, report.Removed);
        return report.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

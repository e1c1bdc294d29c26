/*
 * Brings a folder of baked files up to date with a folder of recipes. BakeAll pairs each recipe
 * with its entry in the last ledger, and an Oven shared by the worker threads bakes those whose
 * fingerprint or outputs no longer match. Each worker changes only the job it has claimed, so jobs
 * need no lock. Once the workers have finished, one thread gathers the new ledger, removes files
 * that no recipe claims any more, and writes the ledger if it differs.
 */
#include "assetforge/Bakery.h"

#include "assetforge/Fonts/FontBaker.h"
#include "assetforge/Ledger.h"
#include "assetforge/Models/ModelBaker.h"
#include "assetforge/Recipes/Recipe.h"
#include "assetforge/Scenery/SceneryBaker.h"
#include "assetforge/Sounds/SoundBaker.h"
#include "assetforge/Sprites/SpriteBaker.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace Forge {
namespace {

namespace fs = std::filesystem;

// The end of a recipe's file name picks its baker. MainProduct is there for finding clashes before
// anything is baked; the names written come from the products themselves.
struct RecipeKind {
    std::string_view Suffix;
    std::string_view MainProduct;
    Products (*Bake)(Recipe&);
};

constexpr RecipeKind Kinds[] = {
    {".model.json", ".glb", BakeModel},     {".scenery.json", ".glb", BakeScenery},
    {".sprites.json", ".png", BakeSprites}, {".typeface.json", ".png", BakeFont},
    {".sound.json", ".wav", BakeSound},
};

struct Job {
    std::string Name;
    RecipeKind Kind;
    LedgerEntry Entry;
    bool Baked = false;
    std::string Error;

    // What the products' suffixes are added to: "trees/oak.model.json" gives "trees/oak", and so
    // "trees/oak.glb".
    std::string Stem() const { return Name.substr(0, Name.size() - Kind.Suffix.size()); }
};

std::vector<Job> FindJobs(const fs::path& folder)
{
    std::vector<Job> jobs;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        const auto name = file.path().lexically_relative(folder).generic_string();
        for (const auto& kind : Kinds)
            if (name.ends_with(kind.Suffix) && file.is_regular_file())
                jobs.push_back({name, kind});
    }
    // Directory iteration has no fixed order. Sorting keeps the order of errors, and the winner of
    // a clash, the same from run to run.
    std::ranges::sort(jobs, {}, &Job::Name);
    return jobs;
}

// Two kinds can share a main product. With "oak.model.json" and "oak.scenery.json", the first in
// order keeps "oak.glb" and the second gets an error, which stops Update from baking it. This must
// come before the threads start, or both could write the same file at once.
void RejectClashes(std::vector<Job>& jobs)
{
    std::map<std::string, std::string> makers;
    for (auto& job : jobs) {
        const auto [maker, isFirst] = makers.emplace(job.Stem().append(job.Kind.MainProduct), job.Name);
        if (!isFirst)
            job.Error = fmt::format("{}: {} already makes {}", job.Name, maker->second, maker->first);
    }
}

// Workers claim the next index until none is left, so a slow job does not hold up the rest. An
// exception that left `run` would end the program, so `run` has to deal with its own.
void RunInParallel(std::vector<Job>& jobs, const std::function<void(Job&)>& run)
{
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0. The threads are joined when this vector is destroyed,
    // which comes before `next` goes, as that was declared earlier.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            for (auto index = next++; index < jobs.size(); index = next++)
                run(jobs[index]);
        });
}

/// Bakes single recipes, when they need it. Safe to share between threads.
class Oven {
public:
    explicit Oven(const BakeOptions& options) : _output(options.Output)
    {
        _sources.Folders.assign(options.Includes.begin(), options.Includes.end());
        _sources.Folders.insert(_sources.Folders.begin(), options.Recipes);
        _sources.Fonts = options.Fonts;
        if (!options.Depends.empty())
            _toolFingerprint = std::hash<std::string>{}(ReadFile(options.Depends));
    }

    // Failures stay with the job. When the baker itself throws, the entry still lists the outputs
    // of the last good bake, so RemoveOrphans leaves those files alone.
    void Update(Job& job) const
    {
        try {
            if (job.Error.empty() && !IsFresh(job.Entry))
                Bake(job);
        } catch (const std::exception& error) {
            job.Error = error.what();
            if (job.Error.find(job.Name) == std::string::npos)
                job.Error += fmt::format(" (while baking {})", job.Name);
        }
        // Makes the entry stale, so that a faulty recipe is tried, and its error reported, on the
        // next run too, even if no file changes.
        if (!job.Error.empty())
            job.Entry.Fingerprint = 0;
    }

private:
    // Hashes the tool's fingerprint with the name and contents of each input, in the set's sorted
    // order. An input that cannot be located adds only its name, so its disappearance changes the
    // hash instead of failing here.
    std::size_t Fingerprint(const std::set<std::string>& inputs) const
    {
        auto all = std::to_string(_toolFingerprint);
        for (const auto& input : inputs) {
            const auto path = _sources.Locate(input);
            all += input + (path ? ReadFile(*path) : "");
        }
        return std::hash<std::string>{}(all);
    }

    // A recipe that is new to the ledger has no outputs and so is never fresh. An output deleted
    // by hand also leads to a new bake.
    bool IsFresh(const LedgerEntry& entry) const
    {
        return !entry.Outputs.empty() && entry.Fingerprint == Fingerprint(entry.Inputs) &&
               std::ranges::all_of(entry.Outputs, [&](const auto& name) { return fs::exists(_output / name); });
    }

    void Bake(Job& job) const
    {
        Recipe recipe(job.Name, _sources);
        const auto products = job.Kind.Bake(recipe);
        // Comes after the baker, which has to read its keys first, and before any write, so a
        // misspelt key leaves the old files untouched.
        recipe.Root().RejectUnreadKeys();

        job.Entry = {Fingerprint(recipe.Inputs()), recipe.Inputs()};
        for (const auto& product : products) {
            const auto name = job.Stem() + product.Suffix;
            job.Entry.Outputs.insert(name);
            WriteFile(_output / name, product.Bytes);
        }
        job.Baked = true;
    }

    Sources _sources;
    fs::path _output;
    std::size_t _toolFingerprint = 0;
};

// Goes by file name and not by recipe: if "oak.model.json" gives way to "oak.scenery.json",
// "oak.glb" is still wanted and stays. Files already gone are not counted.
int RemoveOrphans(const fs::path& folder, const Ledger& before, const Ledger& after)
{
    std::set<std::string> wanted;
    for (const auto& [recipe, entry] : after)
        wanted.insert(entry.Outputs.begin(), entry.Outputs.end());

    int removed = 0;
    for (const auto& [recipe, entry] : before)
        for (const auto& output : entry.Outputs)
            if (!wanted.contains(output) && fs::remove(folder / output))
                ++removed;
    return removed;
}

} // namespace

BakeReport BakeAll(const BakeOptions& options)
{
    if (!fs::is_directory(options.Recipes))
        return {.Errors = {options.Recipes + ": no such folder"}};

    const auto before = ReadLedger(options.Output);
    auto jobs = FindJobs(options.Recipes);
    for (auto& job : jobs)
        if (const auto known = before.find(job.Name); known != before.end())
            job.Entry = known->second;
    RejectClashes(jobs);

    const Oven oven(options);
    RunInParallel(jobs, [&](Job& job) { oven.Update(job); });

    BakeReport report;
    Ledger after;
    for (const auto& job : jobs) {
        after[job.Name] = job.Entry;
        report.Baked += job.Baked;
        if (!job.Error.empty())
            report.Errors.push_back(job.Error);
    }
    // Done before the ledger is written. If the run stops in between, the old ledger still names
    // the orphans for the next one.
    report.Removed = RemoveOrphans(options.Output, before, after);
    if (after != before)
        WriteLedger(options.Output, after);
    return report;
}

} // namespace Forge

/*
 * Makes a load and everything it pulls in succeed or fail together. The outermost `Run` opens the
 * shared `load` record, nested runs add to that same record, and the queued checks run once the
 * outermost `read` has returned. A failure frees what was tracked since the failing step began,
 * while success closes the record and then notifies the assets. The other functions need a load in
 * progress, since `value()` throws without one.
 */
#include "Engine/Scene/Content/ContentLoad.h"

#include "Engine/Reflection/Limits.h"

#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Internal/Destruction.h"

#include <fmt/core.h>

#include <map>

namespace {

struct Check {
    Ref<Object> object;
    std::string file;
    std::string place;
    std::vector<std::string> namedFields;
};

struct Load {
    std::vector<Ref<Object>> created;
    std::vector<Check> checks;
    std::map<std::string, std::shared_ptr<void>> kept;
};

std::optional<Load> load;

/// Where the field was last written for the object, among the checks still waiting and the one being run.
const Check& CheckThatSets(const Check& running, std::string_view field)
{
    const auto names = [&](const Check& check) {
        return check.object == running.object && std::ranges::count(check.namedFields, field) > 0;
    };
    // The running check is already off the queue and newer than those still waiting, so it is
    // asked first. If only a base file names `speed`, a fault in `speed` is reported at the base
    // file.
    if (names(running))
        return running;
    const auto found = std::ranges::find_if(load->checks.rbegin(), load->checks.rend(), names);
    return found != load->checks.rend() ? *found : running;
}

void RunChecks()
{
    // Last first, so that a fault is reported at the override and not at what it overrides.
    while (!load->checks.empty()) {
        const Check check = std::move(load->checks.back());
        load->checks.pop_back();
        // `UndoFrom` frees objects but leaves their checks queued, so a failed step whose
        // exception was caught further up leaves checks with an empty reference.
        if (!check.object)
            continue;
        const Type& type = check.object->GetType();
        if (const auto missing = Limits::FindMissing(type, InstanceOf(*check.object))) {
            const Check& setter = CheckThatSets(check, missing->field->name);
            throw ContentError(setter.file, setter.place, missing->message);
        }
        try {
            type.Check(InstanceOf(*check.object));
        } catch (const Limits::FieldFault& fault) {
            const Check& setter = CheckThatSets(check, fault.field);
            throw ContentError(setter.file, setter.place, fault.what());
        } catch (const std::exception& fault) {
            throw ContentError(check.file, check.place, fault.what());
        }
    }
}

void UndoFrom(std::size_t first)
{
    for (; load->created.size() > first; load->created.pop_back()) {
        if (Object* object = load->created.back().Get())
            Destruction::Free(*object);
    }
}

} // namespace

namespace ContentLoad {

void Run(const Action& read)
{
    const bool isOutermost = !load;
    if (isOutermost)
        load.emplace();

    // Marks where this step's objects begin, so that a nested step that fails leaves those of the
    // steps around it alone.
    const std::size_t first = load->created.size();
    try {
        read();
        if (isOutermost)
            RunChecks();
    } catch (...) {
        UndoFrom(first);
        if (isOutermost)
            load.reset();
        throw;
    }
    if (!isOutermost)
        return;

    // Last first, since what a file refers to is created after it.
    const std::vector<Ref<Object>> created = std::move(load->created);
    load.reset();
    for (auto object = created.rbegin(); object != created.rend(); ++object) {
        if (const Ref<Asset> asset = object->As<Asset>())
            AssetStore::NotifyLoaded(*asset);
    }
}

void Track(Object& object)
{
    load.value().created.emplace_back(object);
}

void CheckLater(Object& object, std::string file, std::string place, std::vector<std::string> namedFields)
{
    load.value().checks.push_back({object, std::move(file), std::move(place), std::move(namedFields)});
}

std::shared_ptr<void> Kept(const std::string& key)
{
    return load.value().kept[key];
}

void Keep(const std::string& key, std::shared_ptr<void> thing)
{
    load.value().kept[key] = std::move(thing);
}

} // namespace ContentLoad

#pragma once

// Every test runs in a process of its own, with an empty data folder and a seeded generator, and sees the game's
// content, tests/content and what it writes itself. An error or exception in the log that it did not expect fails it.

#include "Engine/Engine.h"
#include "Engine/Scene/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

inline constexpr float FrameTime = 1.0f / 60;

/// Steps whole frames of the real engine. Load hooks run only in a test that calls `FrameLoop::Start`.
void RunFrames(int count = 1, float frameTime = FrameTime);
void RunSeconds(float seconds);
/// Steps until the condition holds, and fails the test if it does not in time.
void RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

/// The test passes only if one entry of the log from now on holds this text, and that entry does not fail it.
void ExpectLog(std::string text, LogType type = LogType::Error);
/// From now on, any number of errors may end with that text.
void TolerateLog(std::string ending);
/// All that has been logged.
const std::vector<LogEntry>& LoggedEntries();

/// Writes a content file for this test only: `WriteContent("Door.template.json", R"({...})")`.
void WriteContent(const std::string& path, std::string_view text);
/// An empty folder that goes when the test ends.
std::filesystem::path ScratchFolder();

/// While it lives, each write of this process stops a few bytes into its file, as on a full disk, and fails with
/// "File too large".
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    long long _usualLimit = 0;
    void (*_usualHandler)(int) = nullptr;
};

/// Drops what lets root write regardless of a file's permissions, for the rest of the process.
void GiveUpRootsPowers();

/// Makes a live scene object from a template's JSON.
Ref<SceneObject> Spawn(std::string_view templateJson);

/// A component on a new scene object of its own.
template <class T>
Ref<T> Spawn()
{
    return SceneObject::Create(TypeOf<T>().name)->template AddComponent<T>();
}

/// `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3)))`.
testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 1e-3f);
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);
testing::Matcher<Color> IsNear(Color expected, float tolerance = 1e-3f);
testing::Matcher<Quat> IsNear(Quat expected, float degrees = 0.1f);

void PrintTo(const Color& color, std::ostream* out);

namespace glm {
void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Vec3& vector, std::ostream* out);
} // namespace glm

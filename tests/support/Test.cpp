/*
 * Sets up the engine for one test in a temporary folder, watches its log, and gives tests helpers
 * to step frames, write content and compare values. Each log entry is checked against the
 * expectations as it arrives, and those still left when the engine has shut down fail the test.
 * The state is global to the process, which is why more than one test in a run is refused.
 */
#include "support/Test.h"

#include "BuildInfo.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/TemporaryFolder.h"
#include "Engine/Scene/Content/ContentFolders.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Expectation {
    std::string text;
    LogType type;
};

fs::path testFolder;
std::vector<LogEntry> entries;
std::vector<Expectation> expectations;
// Holds one ending at a time: a later call replaces the earlier one.
std::optional<std::string> tolerated;

// An entry uses up at most one expectation, the oldest that matches in type and text. Two equal
// errors therefore need two expectations, and the second would fail the test if only one was set.
void OnLogged(const LogEntry& entry)
{
    entries.push_back(entry);
    const auto expected = std::ranges::find_if(expectations, [&](const Expectation& expectation) {
        return expectation.type == entry.type && entry.message.find(expectation.text) != std::string::npos;
    });
    if (expected != expectations.end())
        expectations.erase(expected);
    else if (entry.IsFailure() && !(tolerated && entry.message.ends_with(*tolerated)))
        ADD_FAILURE() << "Unexpected in the log: " << entry.message << "\n    at " << entry.trace;
}

class EngineEnvironment final : public testing::Environment {
    void SetUp() override
    {
        ASSERT_LE(testing::UnitTest::GetInstance()->test_to_run_count(), 1)
            << "The engine's state is process-wide: run the tests with ctest, or name one with --gtest_filter";

        testFolder = _folder.emplace().Path();
        fs::create_directory(ScratchFolder());
        fs::create_directory(testFolder / "data");
        Application::SetPersistentDataPath(testFolder / "data");

        AddGameContentFolders();
        Resources::AddFolder(fs::path(BuildInfo::BuildFolder) / "test-assets");
        Resources::AddFolder(fs::path(BuildInfo::SourceFolder) / "tests/content");
        // `WriteContent` writes here, so what a test makes up is found like any other content.
        Resources::AddFolder(testFolder / "content");

        Random::Seed(1);
        Log::Received.Add(&OnLogged);
    }

    void TearDown() override
    {
        // Shut down before the expectations are counted, so that what is logged on the way out can
        // still meet one, and before the folder goes, as the engine may still use it.
        FrameLoop::Shutdown();
        for (const Expectation& expectation : expectations)
            ADD_FAILURE() << "Expected in the log, but never written: " << expectation.text;
        _folder.reset();
    }

    // Filled only once the count of tests has been accepted. If it was not, the reset in
    // `TearDown` does nothing.
    std::optional<TemporaryFolder> _folder;
};

float Difference(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

float Difference(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

// The largest gap in any one channel, so a tolerance holds for each channel, alpha included.
float Difference(Color a, Color b)
{
    const Color d = a - b;
    return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)});
}

float Difference(Quat a, Quat b)
{
    return AngleBetween(a, b);
}

// The type of the value picks the `Difference` overload, and with it the unit of the tolerance: a
// distance, a channel or an angle.
MATCHER_P2(IsWithin, tolerance, expected,
           fmt::format("is within {} of {}", tolerance, testing::PrintToString(expected)))
{
    return Difference(arg, expected) <= tolerance;
}

} // namespace

void RunFrames(int count, float frameTime)
{
    for (int i = 0; i < count; ++i)
        FrameLoop::Step(frameTime);
}

// Rounds to whole frames: 0.4 s is 24 frames.
void RunSeconds(float seconds)
{
    RunFrames(Math::RoundToInt(seconds / FrameTime));
}

void RunUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is checked before each frame and once after the last. With 10 s that is up to
    // 600 frames, and a condition that already holds steps none.
    for (int framesLeft = Math::RoundToInt(maxSeconds / FrameTime); !condition(); --framesLeft) {
        // Leaves only this function: the test itself goes on after the failure.
        ASSERT_GT(framesLeft, 0) << "The condition did not hold within " << maxSeconds << " s";
        RunFrames();
    }
}

void ExpectLog(std::string text, LogType type)
{
    expectations.push_back({std::move(text), type});
}

void TolerateLog(std::string ending)
{
    tolerated = std::move(ending);
}

const std::vector<LogEntry>& LoggedEntries()
{
    return entries;
}

void WriteContent(const std::string& path, std::string_view text)
{
    Files::Write(testFolder / "content" / path, text);
}

FullDisk::FullDisk()
{
    // In bytes. A longer write gets this far before it fails.
    constexpr rlim_t Room = 8;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    _usualLimit = static_cast<long long>(limit.rlim_cur);
    // Otherwise the signal would end the process at the first write that reaches the limit.
    _usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays, so that the destructor may raise the
    // soft one again without privileges.
    limit.rlim_cur = Room;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(_usualLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    // Comes after the limit is back, so that no write can meet the low limit with the usual
    // handler in place.
    std::signal(SIGXFSZ, _usualHandler);
}

void GiveUpRootsPowers()
{
    // A process id of 0 means the caller.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // All zeros, so the effective, permitted and inheritable sets are empty. What has left the
    // permitted set can't be taken back.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capset, &header, none);
}

fs::path ScratchFolder()
{
    return testFolder / "scratch";
}

Ref<SceneObject> Spawn(std::string_view templateJson)
{
    // Numbers the templates, `Spawned1`, `Spawned2` and so on, so that one test can spawn several
    // without overwriting a file.
    static int count = 0;
    const std::string path = fmt::format("Spawned{}", ++count);
    WriteContent(path + ".template.json", templateJson);
    return Instantiate(Resources::Require<SceneObject>(path));
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance)
{
    return IsWithin(tolerance, expected);
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance)
{
    return IsWithin(tolerance, expected);
}

testing::Matcher<Color> IsNear(Color expected, float tolerance)
{
    return IsWithin(tolerance, expected);
}

testing::Matcher<Quat> IsNear(Quat expected, float degrees)
{
    return IsWithin(degrees, expected);
}

void PrintTo(const Color& color, std::ostream* out)
{
    *out << '#' << color.ToHexRgba();
}

// In the namespace of the vector types, because GoogleTest finds `PrintTo` by the namespace of its
// argument.
void glm::PrintTo(const Vec2& vector, std::ostream* out)
{
    *out << fmt::format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const Vec3& vector, std::ostream* out)
{
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership and deletes it. It has to be added before the tests run.
    testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}

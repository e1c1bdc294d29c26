/*
 * Checks the console page of the debugger overlay and the report it sends by mail. The Console
 * tests write logs, let frames pass and read the lines and counters back from the page. The
 * ReportMail tests point the mail variables at a local test server, press Send on the page and
 * examine what the server received, or that it received nothing. Expected log messages are
 * announced before the action that causes them.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "PlinkardTools/MobileDebugger/Console/Logs.h"
#include "PlinkardTools/MobileDebugger/Console/MailVariables.h"
#include "support/TestMailServer.h"
#include "support/TestOverlay.h"
#include "support/TestScreen.h"

using namespace PlinkardTools::MobileDebugger;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Console : testing::Test {
    /// From the top.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const Ref<Text>& line : overlay.Page("Logs/Lines").GetComponentsInChildren<Text>())
            lines.push_back(line->GetText());
        return lines;
    }

    // The number shown on the filter button of that log type, as text.
    std::string Count(const std::string& filter) const
    {
        return overlay.Page("Logs/Filters/" + filter + "/Count").GetComponent<Text>()->GetText();
    }

    TestOverlay overlay;
};

struct ReportMail : testing::Test {
    // Environment variables outlive a test, so they are all written again, over any old value, for
    // each one. A test may therefore unset or spoil some without affecting the next.
    ReportMail()
    {
        const MailAccount& account = server.Account();
        setenv(MailVariables::Host, account.host.c_str(), true);
        setenv(MailVariables::Port, std::to_string(account.port).c_str(), true);
        setenv(MailVariables::CaFile, account.caFile.c_str(), true);
        setenv(MailVariables::Address, account.user.c_str(), true);
        setenv(MailVariables::Password, account.password.c_str(), true);
        setenv(MailVariables::Receiver, "team@hollowmere.test", true);
    }

    void Send(const TestOverlay& overlay) const
    {
        // The overlay may already have been opened by the test, and then the corner is not tapped
        // again.
        if (!overlay->IsShown())
            overlay.TapCorner();
        overlay.TapTab("Logs");
        Tap(overlay.Page("Send"));
        RunFrames();
        server.WaitForOutcome();
    }

    // The leading comma makes this a further member for an existing JSON object, not an object by
    // itself.
    static constexpr auto WithScreenshot = R"(, "_sendWithScreenshot": true)";

    TestMailServer server;
};

} // namespace

TEST_F(Console, DrawsALineAFrameWithTheNewestOnTopAndFiltersThemByType)
{
    Log::Info("before it was ever opened");
    overlay.TapCorner();
    Log::Info("first");
    Log::Warning("second");
    Log::Info("third");

    overlay.TapTab("Logs");
    // The size is checked before each frame runs, so it reads 0, 1, 2, and the third frame draws
    // the last line. The log from before the overlay was opened is never listed, and the counter
    // below says 2, not 3.
    for (std::size_t count = 0; count < 3; ++count, RunFrames())
        EXPECT_EQ(Lines().size(), count);
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("third"), HasSubstr("second"), HasSubstr("first")));
    EXPECT_EQ(Count("Log"), "2");

    Tap(overlay.Page("Logs/Filters/Log"));
    // A log of a hidden type is still counted and kept: the counter goes to 3 now, and the line
    // appears once the filter is switched back on.
    Log::Info("fourth");
    RunFrames(5);
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("second")));
    EXPECT_EQ(Count("Log"), "3");

    Tap(overlay.Page("Logs/Filters/Log"));
    Tap(overlay.Page("Logs/Filters/Warning"));
    RunFrames(5);
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("fourth"), HasSubstr("third"), HasSubstr("first")));
}

TEST_F(Console, CanBeClearedInTheMiddleOfDrawing)
{
    overlay.TapCorner();
    for (int i = 0; i < 10; ++i)
        Log::Info("line {}", i);
    overlay.TapTab("Logs");
    Tap(overlay.Page("Logs/Clear"));
    // Ten lines at one a frame would need ten frames, so a drawing that had survived the clearing
    // would show by now.
    RunFrames(10);
    EXPECT_THAT(Lines(), testing::IsEmpty());
    EXPECT_EQ(Count("Log"), "0");
}

TEST_F(Console, MarksEachLineWithItsTypeAndTime)
{
    const Logs& logs = *overlay.Page("Logs").GetComponent<Logs>();
    const DateTime time(2026, 3, 7, 9, 5, 3);
    // Hours, minutes and seconds are not padded with zeros. An exception shares the error icon, an
    // assert has none, and an empty second part still leaves its line break.
    EXPECT_EQ(logs.Build({time, "Boo", "Crypt", LogType::Exception}), "<b><sprite name=error> [9:5:3] Boo</b>\nCrypt");
    EXPECT_EQ(logs.Build({time, "Boo", "", LogType::Assert}), "<b> [9:5:3] Boo</b>\n");
}

TEST_F(Console, IgnoresTheTypesBeyondItsSeverity)
{
    const auto logs =
        Spawn(R"({ "template": "Debugger/Console/Console", "components": { "Logs": { "Severity": "Warning" } } })")
            ->GetComponent<Logs>();
    for (const LogType type : {LogType::Error, LogType::Warning, LogType::Log, LogType::Exception})
        logs->HandleLog({type, EnumName(type)});
    // Error and Warning are kept, Log and Exception are not: Exception counts as beyond Warning
    // although it is an error. The assertion stops the test here on a wrong size, before back()
    // could be called on an empty list.
    ASSERT_EQ(logs->Items().size(), 2u);
    EXPECT_EQ(logs->Items().back().message, "Warning");
}

TEST_F(ReportMail, CarriesTheFactsAndTheEscapedLog)
{
    const TestOverlay overlay;
    overlay.TapCorner();
    // The message and the name of the object both contain markup. In the mail they must arrive
    // escaped, while the icon tags that the console adds stay as they are.
    Log::Write(LogType::Warning, "<script>&", SceneObject::Create("<Crypt>").Get());
    Log::Info("Boo");
    // This message comes from the sending itself and is not part of the report, whose log has the
    // two lines above, oldest first.
    ExpectLog("Trying to send Logs sent to team@hollowmere.test...", LogType::Log);
    Send(overlay);

    EXPECT_EQ(server.Received("Envelope"), "game@hollowmere.test team@hollowmere.test");
    EXPECT_EQ(server.Received("Subject"), "Kelvo Logs report from Hollowmere");
    EXPECT_EQ(server.Received("Attachments"), "");
    EXPECT_THAT(server.Received("Body"),
                testing::MatchesRegex(
                    "<b>KELVO LOGS REPORT 🖨</b><br/><br/>INFORMATION<br/><b>ProductName</b>Hollowmere<br/>"
                    "<b>ProductVersion</b>[0-9.]+<br/><b>ProductID</b>[a-z.]+<br/><b>Platform</b>Linux<br/>"
                    "<b>DeviceID</b>[0-9a-f]+<br/><b>EngineVersion</b>[^<]+<br/>Sent at [0-9/]+ [0-9:]+<br/><br/>"
                    " LOGS<br/>={20}<br/>"
                    R"(<sprite name=warning> \[[0-9:]+\] &lt;script&gt;&amp;<br/>&lt;Crypt&gt; \(SceneObject\))"
                    R"(<sprite name=log> \[[0-9:]+\] Boo<br/>)"
                    R"(={20}<br/><br/>Thanks for using Kelvo beep boop\.\. ❤)"));
}

TEST_F(ReportMail, MayCarryAScreenshotOfTheGameWithoutTheOverlay)
{
    TestScreen screen({270, 480});
    Spawn(R"({ "components": { "Canvas": {}, "UIImage": { "color": "#00FF00" } } })");
    // The temporary overlay lives until the whole statement ends, so it is there while the mail is
    // being sent. It is open at that moment, yet the centre of the picture must show the green of
    // the game.
    Send(TestOverlay(WithScreenshot));

    EXPECT_THAT(server.Received("Attachments"),
                testing::MatchesRegex("screenshot__[0-9]{4}-[0-9]{2}-[0-9]{2}\\.png image/png"));
    EXPECT_THAT(server.Received("Attachment"), testing::StartsWith("\x89PNG"));
    const Image shot = Image::Decode(server.Received("Attachment"), ImageFormat::Png);
    EXPECT_EQ(shot.Size(), Vec2Int(270, 480));
    EXPECT_THAT(shot.Pixel(135, 240), IsNear(Color::Green));
}

TEST_F(ReportMail, IsNotSentWithAnOldScreenshotWhenNoneCanBeTaken)
{
    // The name holds just the date, so a picture from earlier the same day has the very name the
    // new one would get. With no TestScreen to capture, that old file must not be attached in its
    // place.
    Files::Write(Application::PersistentDataPath() / DateTime::Now().ToString("screenshot__yyyy-MM-dd.png"), "old");
    ExpectLog("for want of its screenshot");
    Send(TestOverlay(WithScreenshot));
    EXPECT_FALSE(server.HasMail());
}

TEST_F(ReportMail, NamesEachSettingThatItLacks)
{
    // Each missing variable has its own expected message, so the report must name them all at once
    // and not stop at the first.
    for (const char* name :
         {MailVariables::Host, MailVariables::Address, MailVariables::Password, MailVariables::Receiver}) {
        unsetenv(name);
        ExpectLog(fmt::format("{} is not set", name));
    }
    // A port that is set but is not a number is reported as well.
    setenv(MailVariables::Port, "smtp", true);
    ExpectLog(MailVariables::Port);
    Send(TestOverlay());
    EXPECT_FALSE(server.HasMail());
}

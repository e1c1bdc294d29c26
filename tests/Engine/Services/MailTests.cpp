/*
 * Sends mails to a test server running in a chosen manner and compares what arrived, or what was
 * logged, with what was sent. Sending goes on after Mail::Send returns, so a test waits for the
 * server's outcome or stall before it looks at results. Letter supplies a valid message that the
 * tests alter as they need.
 */
#include "support/Test.h"
#include "support/TestMailServer.h"

namespace {

using Manner = TestMailServer::Manner;
using namespace std::string_literals;

MailMessage Letter()
{
    return {"game@hollowmere.test", "team@hollowmere.test", "Greetings", "<b>Hello</b>"};
}

} // namespace

TEST(Mail, ArrivesWholeWithItsAttachment)
{
    const TestMailServer server;
    MailMessage letter = Letter();
    // A lone dot would end a mail, and no server takes a line this long.
    letter.htmlBody = "<b>Été ❤</b>\r\n.\r\n" + std::string(5000, 'x');
    // The s suffix keeps all eight bytes; as a plain C string the data would end at the zero after
    // "PNG".
    letter.attachment = {"shot.png", "image/png", "\x89PNG\0\r\n\xFF"s};

    Mail::Send(server.Account(), letter);
    EXPECT_TRUE(Mail::IsSending());
    server.WaitForOutcome();

    EXPECT_EQ(server.Received("Envelope"), "game@hollowmere.test team@hollowmere.test");
    EXPECT_EQ(server.Received("From"), letter.sender);
    EXPECT_EQ(server.Received("To"), letter.receiver);
    EXPECT_EQ(server.Received("Subject"), letter.subject);
    EXPECT_EQ(server.Received("Body"), letter.htmlBody);
    EXPECT_EQ(server.Received("Attachments"), "shot.png image/png");
    EXPECT_EQ(server.Received("Attachment"), letter.attachment->bytes);
}

TEST(Mail, GoesOnlyToATrustedServerThatTakesTheLoginAndElseSaysWhy)
{
    struct Case {
        Manner manner;
        // Damages the server's otherwise good account, so that each case has one cause of failure.
        void (*spoil)(MailAccount&);
        const char* reason;
    };
    const Case cases[] = {
        {Manner::Proper, [](MailAccount& account) { account.caFile.clear(); }, "certificate"},
        {Manner::Proper, [](MailAccount& account) { account.password = "open barley"; }, "Login denied"},
        {Manner::Proper, [](MailAccount& account) { account.host += "/elsewhere"; }, "hostname"},
        {Manner::Misnamed, [](MailAccount&) {}, "subject name"},
        {Manner::Unencrypted, [](MailAccount&) {}, "STARTTLS"},
    };
    for (const auto& [manner, spoil, reason] : cases) {
        SCOPED_TRACE(reason);
        // A new server for each case, so mail from an earlier one cannot count.
        const TestMailServer server(manner);
        MailAccount account = server.Account();
        spoil(account);

        ExpectLog("The mail to team@hollowmere.test was not sent");
        Mail::Send(account, Letter());
        server.WaitForOutcome();

        EXPECT_FALSE(server.HasMail());
        ASSERT_FALSE(LoggedEntries().empty());
        EXPECT_THAT(LoggedEntries().back().message, testing::HasSubstr(reason));
        // The reason given must not disclose the password.
        EXPECT_THAT(LoggedEntries().back().message, testing::Not(testing::HasSubstr(account.password)));
    }
}

TEST(Mail, RefusesALineBreakInAHeader)
{
    // Three headers with two kinds of break make six letters, since either character alone could
    // end a header and begin another.
    for (const auto header : {&MailMessage::sender, &MailMessage::receiver, &MailMessage::subject}) {
        for (const char* lineBreak : {"\r", "\n"}) {
            MailMessage letter = Letter();
            letter.*header += lineBreak + "Bcc: spy@elsewhere.test"s;
            ExpectLog("line break");
            Mail::Send({.host = "127.0.0.1"}, letter);
            // Refused within Send itself, so nothing is left in progress.
            EXPECT_FALSE(Mail::IsSending());
        }
    }
}

struct MailToAStalledServer : testing::TestWithParam<Manner> {};

TEST_P(MailToAStalledServer, DoesNotHoldUpAQuit)
{
    const TestMailServer server(GetParam());
    Mail::Send(server.Account(), Letter());
    server.WaitForStall();

    // The warning is due only if the server does not have the mail; a stall after delivery loses
    // nothing.
    if (!server.HasMail())
        ExpectLog("given up", LogType::Warning);
    FrameLoop::Shutdown();
    // Shutdown must itself end the sending, as no frames are run afterwards.
    EXPECT_FALSE(Mail::IsSending());
}

INSTANTIATE_TEST_SUITE_P(, MailToAStalledServer,
                         testing::Values(Manner::StallsBeforeTheMail, Manner::StallsAfterTheMail,
                                         Manner::StallsAtTheGoodbye),
                         [](const auto& info) { return EnumName(info.param); });

#pragma once

#include "Engine/Core/System/TemporaryFolder.h"
#include "Engine/Services/Mail.h"

#include <sys/types.h>

/// A real mail server on loopback, in a process of its own, with a certificate that it has signed itself.
class TestMailServer {
public:
    enum class Manner { Proper, Unencrypted, Misnamed, StallsBeforeTheMail, StallsAfterTheMail, StallsAtTheGoodbye };

    explicit TestMailServer(Manner manner = Manner::Proper);
    TestMailServer(const TestMailServer&) = delete;
    ~TestMailServer();

    /// One that it accepts, and that trusts its certificate.
    const MailAccount& Account() const { return _account; }

    /// Steps frames until no mail is under way.
    static void WaitForOutcome();
    void WaitForStall() const;

    bool HasMail() const;
    /// Of the last mail, decoded: "Envelope", "From", "To", "Subject", "Body", "Attachments" (their names and types)
    /// or "Attachment" (the bytes).
    std::string Received(std::string_view part) const;

private:
    TemporaryFolder _folder;
    MailAccount _account;
    pid_t _process = 0;
    /// The server's input and output. It ends when this closes, so it never outlives a test that crashes.
    int _line = -1;
};

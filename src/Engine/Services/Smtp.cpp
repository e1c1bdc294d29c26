#include "Engine/Services/Smtp.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr long ConnectSeconds = 30;
constexpr long TransferSeconds = 300;

template <class T, auto Free>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Session = Handle<CURL, &curl_easy_cleanup>;
using Url = Handle<CURLU, &curl_url_cleanup>;
using List = Handle<curl_slist, &curl_slist_free_all>;
using Mime = Handle<curl_mime, &curl_mime_free>;

void Check(CURLcode code)
{
    if (code != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(code));
}

/// An option that was silently left out could be the one that asks for TLS.
template <class T>
void Set(const Session& session, CURLoption option, T value)
{
    Check(curl_easy_setopt(session.get(), option, value));
}

Session OpenSession()
{
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(initialized);
    Session session(curl_easy_init());
    Check(session ? CURLE_OK : CURLE_FAILED_INIT);
    return session;
}

/// Put together part by part, so that a host's name cannot bring another scheme, login or path with it.
Url UrlOf(const MailAccount& account)
{
    Url url(curl_url());
    const std::pair<CURLUPart, std::string> parts[] = {
        {CURLUPART_SCHEME, "smtp"}, {CURLUPART_HOST, account.host}, {CURLUPART_PORT, std::to_string(account.port)}};
    for (const auto& [part, text] : parts) {
        if (const CURLUcode code = curl_url_set(url.get(), part, text.c_str(), 0); code != CURLUE_OK)
            throw std::runtime_error(curl_url_strerror(code));
    }
    return url;
}

List ListOf(std::initializer_list<std::string> lines)
{
    List list;
    for (const std::string& line : lines) {
        curl_slist* head = curl_slist_append(list.get(), line.c_str());
        Check(head ? CURLE_OK : CURLE_OUT_OF_MEMORY);
        if (!list)
            list.reset(head);
    }
    return list;
}

List HeadersOf(const MailMessage& message)
{
    return ListOf({fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(std::time(nullptr))),
                   "From: " + message.sender, "To: " + message.receiver, "Subject: " + message.subject});
}

curl_mimepart* AddPart(const Mime& mime, const std::string& mediaType, std::string_view bytes)
{
    curl_mimepart* part = curl_mime_addpart(mime.get());
    Check(curl_mime_data(part, bytes.data(), bytes.size()));
    Check(curl_mime_type(part, mediaType.c_str()));
    // Even for text, whose lines may be longer than a server takes.
    Check(curl_mime_encoder(part, "base64"));
    return part;
}

Mime ContentOf(const Session& session, const MailMessage& message)
{
    Mime mime(curl_mime_init(session.get()));
    AddPart(mime, "text/html; charset=utf-8", message.htmlBody);
    if (const auto& file = message.attachment)
        Check(curl_mime_filename(AddPart(mime, file->mediaType, file->bytes), file->fileName.c_str()));
    return mime;
}

void LogInSecurely(const Session& session, const MailAccount& account)
{
    Set(session, CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    Set(session, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(session, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.caFile.empty())
        Set(session, CURLOPT_CAINFO, account.caFile.c_str());
    Set(session, CURLOPT_USERNAME, account.user.c_str());
    Set(session, CURLOPT_PASSWORD, account.password.c_str());
}

int IsStopRequested(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

void LimitWaiting(const Session& session, std::stop_token& stop)
{
    Set(session, CURLOPT_NOSIGNAL, 1L);
    Set(session, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    Set(session, CURLOPT_TIMEOUT, TransferSeconds);
    Set(session, CURLOPT_NOPROGRESS, 0L);
    Set(session, CURLOPT_XFERINFOFUNCTION, &IsStopRequested);
    Set(session, CURLOPT_XFERINFODATA, &stop);
    // Otherwise a name look-up and the goodbye to the server are waited for, where no stop reaches.
    Set(session, CURLOPT_QUICK_EXIT, 1L);
    Set(session, CURLOPT_FORBID_REUSE, 1L);
}

} // namespace

void Smtp::Deliver(const MailAccount& account, const MailMessage& message, std::stop_token stop)
{
    char detail[CURL_ERROR_SIZE] = "";
    const Url url = UrlOf(account);
    const List receivers = ListOf({message.receiver});
    const List headers = HeadersOf(message);
    const Session session = OpenSession();
    const Mime content = ContentOf(session, message);

    LogInSecurely(session, account);
    LimitWaiting(session, stop);
    Set(session, CURLOPT_ERRORBUFFER, detail);
    Set(session, CURLOPT_CURLU, url.get());
    Set(session, CURLOPT_MAIL_FROM, message.sender.c_str());
    Set(session, CURLOPT_MAIL_RCPT, receivers.get());
    Set(session, CURLOPT_HTTPHEADER, headers.get());
    Set(session, CURLOPT_MIMEPOST, content.get());

    const CURLcode code = curl_easy_perform(session.get());
    if (code == CURLE_ABORTED_BY_CALLBACK)
        throw std::runtime_error("it was given up before the server had answered");
    if (code != CURLE_OK)
        throw std::runtime_error(*detail ? detail : curl_easy_strerror(code));
}

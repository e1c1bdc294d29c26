/*
 * Stores a calendar reading as microseconds on the system clock's scale and splits it into fields
 * on demand. Construction and parsing share one check of the ranges, and arithmetic is held within
 * the same years, 1 to 9999. The default pattern of `ToString` writes what `TryParse` reads.
 */
#include "Engine/Core/System/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace chrono = std::chrono;

namespace {

bool Within(int value, int min, int max)
{
    return value >= min && value <= max;
}

bool Exists(int year, int month, int day, int hour, int minute, int second)
{
    // The calendar check refuses days that a month lacks, such as 29 February 2023. A leap second,
    // 60, is refused too.
    return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) &&
           (chrono::year(year) / month / day).ok() && Within(hour, 0, 23) && Within(minute, 0, 59) &&
           Within(second, 0, 59);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!Exists(year, month, day, hour, minute, second))
        throw std::invalid_argument("There is no such date and time");
    _time = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
            chrono::seconds(second);
}

DateTime DateTime::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's offset is added to the instant itself, so the fields read as local time: at an
    // offset of 7200 seconds, 10:00 UTC becomes 12:00.
    return UtcNow() + chrono::seconds(local.tm_gmtoff);
}

DateTime DateTime::UtcNow()
{
    DateTime now;
    now._time = chrono::floor<chrono::microseconds>(chrono::system_clock::now());
    return now;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int dateEnd = -1, timeEnd = -1;
    // Month comes first. `%n` stores how many characters have been read and does not count as a
    // field, so "03/05/2024" gives three fields and a `dateEnd` of 10, with the time left at
    // midnight.
    const int fields = std::sscanf(std::string(text).c_str(), "%2d/%2d/%4d %n%2d:%2d:%2d %n", &month, &day, &year,
                                   &dateEnd, &hour, &minute, &second, &timeEnd);
    const int end = fields == 3 ? dateEnd : timeEnd;
    // The whole text must have been used. An end that was never reached is still -1, which equals
    // no length, so a half-written time fails here.
    if (end != std::ssize(text) || !Exists(year, month, day, hour, minute, second))
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const
{
    return static_cast<int>(Date().year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Date().month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Date().day()));
}

int DateTime::Hour() const
{
    return static_cast<int>(TimeOfDay().hours().count());
}

int DateTime::Minute() const
{
    return static_cast<int>(TimeOfDay().minutes().count());
}

int DateTime::Second() const
{
    return static_cast<int>(TimeOfDay().seconds().count());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [code, value] : fields) {
        // The code's length is also the width: month 7 becomes "07" and year 33 becomes "0033".
        // Only digits are put in, so no later code can match them.
        for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at))
            text.replace(at, code.size(), fmt::format("{:0{}}", value, code.size()));
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const
{
    if (std::isnan(span.count()))
        return *this;
    // Limited before it becomes a count of microseconds, which could overflow.
    const TimeSpan longest = Last - First;
    // An infinite span is cut to the calendar's whole length here, and the sum is then cut to its
    // ends.
    const auto step = chrono::round<chrono::microseconds>(std::clamp(span, -longest, longest));
    DateTime result;
    result._time = std::clamp(_time + step, First, Last);
    return result;
}

chrono::year_month_day DateTime::Date() const
{
    return chrono::floor<chrono::days>(_time);
}

chrono::hh_mm_ss<chrono::microseconds> DateTime::TimeOfDay() const
{
    // Rounds down, not towards zero, as times before 1970 are negative: an hour before 1970 is
    // 23:00 on the day before, not minus one hour.
    return chrono::hh_mm_ss(_time - chrono::floor<chrono::days>(_time));
}

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// A length of calendar time; `count()` is in seconds. Any `std::chrono` duration converts to it.
using TimeSpan = std::chrono::duration<double>;

/// What a calendar and a wall clock show, in no particular time zone. By default the start of the year 1.
class DateTime {
public:
    DateTime() = default;
    /// Throws `std::invalid_argument` when there is no such day or time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();

    /// Reads the general form, with or without its time of day.
    static std::optional<DateTime> TryParse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// Replaces "yyyy", "MM", "dd", "HH", "mm" and "ss". The default is the general form, the same on every device,
    /// so that a save still reads after a change of language.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    /// Stops at the ends of the calendar, the years 1 and 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return _time - earlier._time; }
    auto operator<=>(const DateTime&) const = default;

private:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    static constexpr Instant First = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    static constexpr Instant Last =
        std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::microseconds(1);

    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<std::chrono::microseconds> TimeOfDay() const;

    Instant _time = First;
};

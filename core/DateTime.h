#pragma once
#include <compare>

// A local date and time as the system clock gives it; its fields, from the
// year down, order moments as time does.
struct DateTime {
    int year = 1899;
    int month = 12;   // 1..12
    int day = 30;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// 1 = Sunday .. 7 = Saturday, for the proleptic Gregorian calendar.
int DayOfWeek(const DateTime& t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// A clock that stays at one moment: a batch's, or a test's.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime t) : now(t) {}
    DateTime Now() const override { return now; }
    DateTime now;
};

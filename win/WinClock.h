#pragma once
#include "DateTime.h"

// The local date and time of the system clock.
class WinClock final : public Clock {
public:
    DateTime Now() const override;
};

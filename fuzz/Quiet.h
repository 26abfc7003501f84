#pragma once
// A copy and a user that targets hand to a System but never expect to be
// asked: a copy fails, a message goes nowhere.
#include <cstdint>
#include <string>

#include "Copier.h"
#include "Reporter.h"

namespace fuzz {

class NoCopier final : public Copier {
public:
    ShellResult FileOperation(const ShellRequest&) override { return ShellResult{1, false}; }
    void SetDialogOwner(std::uintptr_t) override {}
    void WhileMeasuring() override {}
    void MeasuringDone() override {}
};

class NoReporter final : public Reporter {
public:
    void ShowMessage(const std::string&, const std::string&, unsigned) override {}
};

} // namespace fuzz

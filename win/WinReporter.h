#pragma once
#include "DialogOwner.h"
#include "Reporter.h"

// Message boxes and questions, owned by the dialogs' owner.
class WinReporter final : public Reporter {
public:
    explicit WinReporter(const DialogOwner& owner) : owner_(owner) {}
    void ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags) override;
    bool Ask(const std::string& questionUtf8, const std::string& captionUtf8) override;

private:
    const DialogOwner& owner_;
};

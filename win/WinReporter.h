#pragma once
#include "DialogOwner.h"
#include "Reporter.h"

// Message boxes, owned by the dialogs' owner.
class WinReporter final : public Reporter {
public:
    explicit WinReporter(const DialogOwner& owner) : owner_(owner) {}
    void ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags) override;

private:
    const DialogOwner& owner_;
};

#pragma once
#include "Shell.h"

// Passes every call to another shell; a subclass overrides what it changes
// or watches.
class ForwardingShell : public Shell {
public:
    explicit ForwardingShell(Shell& inner) : inner_(inner) {}
    std::uint32_t FileAttributes(const std::string& p) override { return inner_.FileAttributes(p); }
    bool MakeDirectory(const std::string& p) override { return inner_.MakeDirectory(p); }
    bool RemoveEmptyFolder(const std::string& p) override { return inner_.RemoveEmptyFolder(p); }
    std::vector<FolderEntry> ListFolder(const std::string& p) override { return inner_.ListFolder(p); }
    bool CanReadFolder(const std::string& p) override { return inner_.CanReadFolder(p); }
    std::string FinalPath(const std::string& p) override { return inner_.FinalPath(p); }
    ShellResult FileOperation(const ShellRequest& r) override { return inner_.FileOperation(r); }
    void ShowMessage(const std::string& t, const std::string& c, unsigned f) override { inner_.ShowMessage(t, c, f); }
    void SetDialogOwner(std::uintptr_t window) override { inner_.SetDialogOwner(window); }
    void WhileMeasuring() override { inner_.WhileMeasuring(); }
    void MeasuringDone() override { inner_.MeasuringDone(); }

private:
    Shell& inner_;
};

#pragma once
// Seams that pass every call on to another; a subclass overrides what it
// changes or watches.
#include "Copier.h"
#include "FileSystem.h"
#include "Reporter.h"

class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}
    std::uint32_t FileAttributes(const std::string& p) override { return inner_.FileAttributes(p); }
    bool MakeDirectory(const std::string& p) override { return inner_.MakeDirectory(p); }
    bool RemoveEmptyFolder(const std::string& p) override { return inner_.RemoveEmptyFolder(p); }
    void ListFolder(const std::string& p, const EntryVisitor& v) override { inner_.ListFolder(p, v); }
    bool CanReadFolder(const std::string& p) override { return inner_.CanReadFolder(p); }
    std::string FinalPath(const std::string& p) override { return inner_.FinalPath(p); }
    std::optional<DateTime> LastWriteTime(const std::string& p) override { return inner_.LastWriteTime(p); }

private:
    FileSystem& inner_;
};

class ForwardingCopier : public Copier {
public:
    explicit ForwardingCopier(Copier& inner) : inner_(inner) {}
    ShellResult FileOperation(const ShellRequest& r) override { return inner_.FileOperation(r); }
    void SetDialogOwner(std::uintptr_t window) override { inner_.SetDialogOwner(window); }
    void WhileMeasuring() override { inner_.WhileMeasuring(); }
    void MeasuringDone() override { inner_.MeasuringDone(); }

private:
    Copier& inner_;
};

class ForwardingReporter : public Reporter {
public:
    explicit ForwardingReporter(Reporter& inner) : inner_(inner) {}
    void ShowMessage(const std::string& t, const std::string& c, unsigned f) override { inner_.ShowMessage(t, c, f); }
    bool Ask(const std::string& q, const std::string& c) override { return inner_.Ask(q, c); }

private:
    Reporter& inner_;
};

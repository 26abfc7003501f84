#pragma once
// A disk, a copy, a user and a settings file that targets hand to a System
// but never expect to be asked: nothing is on the disk but a last-write
// time for every item (none unless set), a copy fails, a message goes
// nowhere, every setting is its start value.
#include <cstdint>
#include <optional>
#include <string>

#include "Copier.h"
#include "DateTime.h"
#include "FileSystem.h"
#include "ProfileService.h"
#include "Reporter.h"

namespace fuzz {

class NoFiles final : public FileSystem {
public:
    std::optional<DateTime> written;
    std::uint32_t FileAttributes(const std::string&) override { return kInvalidFileAttributes; }
    bool MakeDirectory(const std::string&) override { return false; }
    bool RemoveEmptyFolder(const std::string&) override { return false; }
    void ListFolder(const std::string&, const EntryVisitor&) override {}
    bool CanReadFolder(const std::string&) override { return true; }
    std::string FinalPath(const std::string&) override { return {}; }
    std::optional<DateTime> LastWriteTime(const std::string&) override { return written; }
};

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
    bool Ask(const std::string&, const std::string&) override { return false; }
};

class NoProfiles final : public ProfileService {
public:
    std::string GetString(const std::string&, const std::string&, const std::string&, const std::string& def,
                          size_t) override
    {
        return def;
    }
    ProfileSection GetSection(const std::string&, const std::string&, size_t) override { return ProfileSection(); }
    bool WriteString(const std::string&, const std::string&, const std::string&, const std::string&) override
    {
        return false;
    }
    std::optional<std::string> FileBytes(const std::string&) override { return std::nullopt; }
    std::optional<std::string> InCodePage(const std::string&) override { return std::nullopt; }
    bool ReplaceWhole(const std::string&, const std::string&) override { return false; }
};

} // namespace fuzz

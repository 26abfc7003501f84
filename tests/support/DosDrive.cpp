/*
 * Holds one drive letter for as long as the object lives: the constructor claims it and records
 * it, the destructor removes it and strikes the record, both with the same stored target.
 */
#include "DosDrive.h"

#include <windows.h>

#include <vector>

#include "LeftBehind.h"

DosDrive::DosDrive(const std::wstring& folder)
{
    // A free letter that cannot be defined is passed over for the next.
    for (wchar_t letter = L'Z'; letter >= L'D' && drive_.empty(); --letter) {
        const std::wstring name{letter, L':'};
        wchar_t target[MAX_PATH];
        if (QueryDosDeviceW(name.c_str(), target, MAX_PATH) == 0 &&
            DefineDosDeviceW(DDD_NO_BROADCAST_SYSTEM, name.c_str(), folder.c_str())) {
            drive_ = name;
            std::vector<wchar_t> stored(32768, L'\0');
            if (QueryDosDeviceW(name.c_str(), stored.data(), static_cast<DWORD>(stored.size())))
                target_ = stored.data();  // the first, newest mapping: this one
            RecordMade({LeftThing::Kind::Drive, drive_, target_});
        }
    }
}

DosDrive::~DosDrive()
{
    if (drive_.empty())
        return;
    RemoveDosDrive(drive_, target_);
    RecordUndone({LeftThing::Kind::Drive, drive_, target_});
}

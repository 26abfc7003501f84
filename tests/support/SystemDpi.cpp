#include "SystemDpi.h"

#include <gtest/gtest.h>

#include "TestSystem.h"

SystemDpi::SystemDpi(DWORD dpi)
{
    if (!RunsUnderWine()) {
        ADD_FAILURE() << "SystemDpi refused: it would write HKCU\\Control Panel\\Desktop\\LogPixels, the user's own "
                         "display scaling, which Windows takes only at the next sign-in; skip the test on Windows";
        return;
    }
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                        nullptr, &key_, nullptr) != ERROR_SUCCESS) {
        key_ = nullptr;
        ADD_FAILURE() << "cannot open HKCU\\Control Panel\\Desktop";
        return;
    }
    DWORD size = sizeof old_;
    hadOld_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) ==
              ERROR_SUCCESS;
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
}

SystemDpi::~SystemDpi()
{
    if (!key_)
        return;
    if (hadOld_)
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
    else
        RegDeleteValueW(key_, L"LogPixels");
    RegCloseKey(key_);
}

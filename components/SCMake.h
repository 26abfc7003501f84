#pragma once
// A Windows shell shortcut (.lnk) written from properties and read back into
// them, only through the shell's own link object. Every outcome is a return
// value: nothing is thrown and nothing is shown. Texts are UTF-8, as the rest
// of the program keeps its paths, and reach the shell as UTF-16.
#include <windows.h>
#include <shlobj.h>

#include <cstdint>
#include <string>

#include "ComPtr.h"

enum class WNDSTATE { Normal = 0, Maximize = 1, Minimize = 2 };

class TSCMake {
public:
    TSCMake() = default;
    virtual ~TSCMake() = default;
    TSCMake(const TSCMake&) = delete;
    TSCMake& operator=(const TSCMake&) = delete;

    // The shortcut is written as SCDir + "\" + SCName + ".lnk".
    std::string SCDir;
    std::string SCName;
    // What the shortcut opens, and how.
    std::string LinkPath;
    std::string WorkDir;
    std::string IconPath;
    std::string Argument;
    int IconNo = 0;

    WNDSTATE GetWndState() const;
    void SetWndState(WNDSTATE state);
    // The class library's encoding: the key below 0x2000, with Shift 0x2000,
    // Ctrl 0x4000 and Alt 0x8000.
    uint16_t GetSCKey() const;
    void SetSCKey(uint16_t key);

    // -1 when SCName, SCDir or LinkPath is empty or a text is not
    // well-formed UTF-8; HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE) when
    // the file's name takes 260 UTF-16 units or more; otherwise the HRESULT
    // of the first failing step, or of the save (an existing file is
    // replaced).
    int32_t CreateLink();
    // Reads a shortcut whose name (well-formed UTF-8, under 260 UTF-16
    // units) ends in ".lnk" (exactly so) into the properties: 0, or -1 with
    // the properties untouched.
    int32_t AnalizeLink(std::string path);

protected:
    // Where the shell's link object comes from; tests count or replace it.
    virtual HRESULT CreateShellLink(IShellLinkW** link);

    // The values exactly as the shell stores them, for tests.
    int ShowCmd() const { return FShowCmd; }
    uint16_t HotKey() const { return FHotKey; }

private:
    // Declared first: COM is up before anything else and down after it.
    ComInit com_;
    // In the shell's own encodings: show command 5 is SW_SHOW; no hotkey.
    int FShowCmd = 5;
    uint16_t FHotKey = 0;
};

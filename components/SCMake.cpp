#include "SCMake.h"

#include "ComLibrary.h"
#include "PathParts.h"
#include "Utf8.h"
#include "WinText.h"

namespace {

// The class library's modifier bits and the shell's (HOTKEYF_SHIFT,
// HOTKEYF_CONTROL, HOTKEYF_ALT, in the hotkey's high byte).
constexpr uint16_t kScShift = 0x2000;
constexpr uint16_t kScCtrl = 0x4000;
constexpr uint16_t kScAlt = 0x8000;
constexpr uint16_t kScKeyMask = 0x1FFF;
constexpr uint8_t kHotShift = 0x01;
constexpr uint8_t kHotControl = 0x02;
constexpr uint8_t kHotAlt = 0x04;

constexpr int kShowNormal = 5;  // SW_SHOW, what a new shortcut gets
constexpr int kShowMaximized = 3;
constexpr int kShowMinimized = 7;  // SW_SHOWMINNOACTIVE

// The file name as IPersistFile takes it: MAX_PATH units with the
// terminator. False when it does not fit; a cut name would be another file.
bool ToWideName(const std::string& utf8, std::wstring& wide)
{
    wide = Utf8ToWide(utf8);
    return wide.size() < MAX_PATH;
}

// What the shell wrote into a buffer of MAX_PATH units, as UTF-8.
std::string FromShell(const wchar_t (&text)[MAX_PATH])
{
    return WideToUtf8(std::wstring(text, wcsnlen(text, MAX_PATH)));
}

} // namespace

WNDSTATE TSCMake::GetWndState() const
{
    switch (FShowCmd) {
    case kShowMaximized:
        return WNDSTATE::Maximize;
    case kShowMinimized:
        return WNDSTATE::Minimize;
    default:
        return WNDSTATE::Normal;
    }
}

void TSCMake::SetWndState(WNDSTATE state)
{
    switch (state) {
    case WNDSTATE::Maximize:
        FShowCmd = kShowMaximized;
        break;
    case WNDSTATE::Minimize:
        FShowCmd = kShowMinimized;
        break;
    default:
        FShowCmd = kShowNormal;
        break;
    }
}

uint16_t TSCMake::GetSCKey() const
{
    const uint16_t key = FHotKey & 0xFF;
    const uint8_t flags = static_cast<uint8_t>(FHotKey >> 8);
    uint16_t result = key;
    if (flags & kHotShift)
        result += kScShift;
    if (flags & kHotControl)
        result += kScCtrl;
    if (flags & kHotAlt)
        result += kScAlt;
    return result;
}

void TSCMake::SetSCKey(uint16_t key)
{
    FHotKey = key & kScKeyMask;
    // The shell takes no modifiers without a key.
    if (FHotKey == 0)
        return;
    uint8_t flags = 0;
    if (key & kScShift)
        flags |= kHotShift;
    if (key & kScCtrl)
        flags |= kHotControl;
    if (key & kScAlt)
        flags |= kHotAlt;
    FHotKey |= static_cast<uint16_t>(flags << 8);
}

HRESULT TSCMake::CreateShellLink(IShellLinkW** link)
{
    return ComCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                             reinterpret_cast<void**>(link));
}

int32_t TSCMake::CreateLink()
{
    if (SCName.empty() || SCDir.empty() || LinkPath.empty())
        return -1;
    for (const std::string* text : {&SCDir, &SCName, &LinkPath, &WorkDir, &IconPath, &Argument}) {
        if (!IsWellFormedUtf8(*text))
            return -1;
    }
    // Modifiers without a key would be a hotkey nobody can press.
    if ((FHotKey & 0xFF) == 0)
        FHotKey = 0;

    // Declared before the file interface, so released after it.
    ComPtr<IShellLinkW> link;
    HRESULT result = CreateShellLink(link.Put());
    if (FAILED(result))
        return result;
    link->SetPath(Utf8ToWide(LinkPath).c_str());
    link->SetWorkingDirectory(Utf8ToWide(WorkDir).c_str());
    link->SetShowCmd(FShowCmd);
    link->SetHotkey(FHotKey);
    link->SetIconLocation(Utf8ToWide(IconPath).c_str(), IconNo);
    link->SetArguments(Utf8ToWide(Argument).c_str());

    ComPtr<IPersistFile> file;
    result = link.QueryInterface(IID_IPersistFile, file);
    if (FAILED(result))
        return result;
    // Always a backslash of its own: "C:\" gives "C:\\x.lnk", which Windows
    // reads as C:\x.lnk.
    const std::string name = SCDir + "\\" + SCName + ".lnk";
    std::wstring wideName;
    if (!ToWideName(name, wideName))
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    return file->Save(wideName.c_str(), TRUE);
}

int32_t TSCMake::AnalizeLink(std::string path)
{
    if (!IsWellFormedUtf8(path) || ExtractFileExt(path) != ".lnk")
        return -1;
    ComPtr<IShellLinkW> link;
    if (FAILED(CreateShellLink(link.Put())))
        return -1;
    ComPtr<IPersistFile> file;
    if (FAILED(link.QueryInterface(IID_IPersistFile, file)))
        return -1;
    std::wstring wideName;
    if (!ToWideName(path, wideName) || FAILED(file->Load(wideName.c_str(), STGM_READ)))
        return -1;

    SCName = ChangeFileExt(ExtractFileName(path), "");
    SCDir = ExtractFileDir(path);

    // A call that fails leaves an empty text, never the previous one.
    wchar_t text[MAX_PATH];
    auto read = [&text](auto get) {
        text[0] = L'\0';
        get();
        return FromShell(text);
    };
    WIN32_FIND_DATAW found{};
    LinkPath = read([&] { link->GetPath(text, MAX_PATH, &found, SLGP_UNCPRIORITY); });
    WorkDir = read([&] { link->GetWorkingDirectory(text, MAX_PATH); });
    link->GetShowCmd(&FShowCmd);
    link->GetHotkey(&FHotKey);
    IconPath = read([&] { link->GetIconLocation(text, MAX_PATH, &IconNo); });
    Argument = read([&] { link->GetArguments(text, MAX_PATH); });
    return 0;
}

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ComPtr.h"
#include "DialogAnswerer.h"
#include "DosDrive.h"
#include "SCMake.h"
#include "TestSystem.h"
#include "WinTestBed.h"
#include "WinText.h"

static void PrintTo(WNDSTATE state, std::ostream* os)
{
    *os << "WNDSTATE(" << static_cast<int>(state) << ")";
}

namespace {

// The component with its seam counted (or replaced) and its raw values shown.
class Probe : public TSCMake {
public:
    using TSCMake::TSCMake;
    using TSCMake::HotKey;
    using TSCMake::ShowCmd;

    int created = 0;
    std::function<HRESULT(IShellLinkW**)> replacement;

protected:
    HRESULT CreateShellLink(IShellLinkW** link) override
    {
        ++created;
        return replacement ? replacement(link) : TSCMake::CreateShellLink(link);
    }
};

// The nine values a caller sees.
struct Values {
    std::string scDir, scName, linkPath, workDir, iconPath, argument;
    int iconNo = 0;
    WNDSTATE wndState = WNDSTATE::Normal;
    uint16_t scKey = 0;
    bool operator==(const Values&) const = default;
};

void PrintTo(const Values& v, std::ostream* os)
{
    auto text = [](const std::string& utf8) { return "\"" + utf8 + "\""; };
    *os << "{SCDir " << text(v.scDir) << ", SCName " << text(v.scName) << ", LinkPath " << text(v.linkPath)
        << ", WorkDir " << text(v.workDir) << ", IconPath " << text(v.iconPath) << ", Argument "
        << text(v.argument) << ", IconNo " << v.iconNo << ", WndState " << static_cast<int>(v.wndState)
        << ", SCKey 0x" << std::hex << v.scKey << std::dec << "}";
}

Values ValuesOf(const TSCMake& m)
{
    return {m.SCDir, m.SCName, m.LinkPath, m.WorkDir, m.IconPath, m.Argument, m.IconNo, m.GetWndState(), m.GetSCKey()};
}

void Assign(TSCMake& m, const Values& v)
{
    m.SCDir = v.scDir;
    m.SCName = v.scName;
    m.LinkPath = v.linkPath;
    m.WorkDir = v.workDir;
    m.IconPath = v.iconPath;
    m.Argument = v.argument;
    m.IconNo = v.iconNo;
    m.SetWndState(v.wndState);
    m.SetSCKey(v.scKey);
}

// Values no read may touch: Minimize is show command 7, Alt+Shift+A hotkey 0x0541.
const Values kBefore{"C:\\before", "before", "C:\\before.exe", "C:\\w", "C:\\i.ico", "-b", 4, WNDSTATE::Minimize, 0xA041};
constexpr int kBeforeShowCmd = 7;
constexpr uint16_t kBeforeHotKey = 0x0541;

// What a shortcut file holds, apart from the component: the texts as the
// shell's wide interface reads them, the show command and hotkey both as the
// shell reads them and as the file's header holds them.
struct Stored {
    std::wstring path, workDir, iconPath, arguments;
    int iconNo = -1;
    int shellShowCmd = -1;
    WORD hotKey = 0xFFFF;
    uint32_t headerShowCmd = 0xFFFFFFFF;
    uint32_t headerHotKey = 0xFFFFFFFF;
};

// A little-endian field of the shortcut's fixed 0x4C-byte header.
uint32_t HeaderField(const std::string& bytes, size_t offset, size_t size)
{
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

std::optional<Stored> ReadShortcut(const std::wstring& file)
{
    ComPtr<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(link.Put()))))
        return std::nullopt;
    ComPtr<IPersistFile> persist;
    if (FAILED(link.QueryInterface(IID_IPersistFile, persist)) || FAILED(persist->Load(file.c_str(), STGM_READ)))
        return std::nullopt;
    Stored s;
    wchar_t text[1024] = {};
    WIN32_FIND_DATAW found{};
    link->GetPath(text, 1024, &found, SLGP_UNCPRIORITY);
    s.path = text;
    text[0] = L'\0';
    link->GetWorkingDirectory(text, 1024);
    s.workDir = text;
    text[0] = L'\0';
    link->GetIconLocation(text, 1024, &s.iconNo);
    s.iconPath = text;
    text[0] = L'\0';
    link->GetArguments(text, 1024);
    s.arguments = text;
    link->GetShowCmd(&s.shellShowCmd);
    link->GetHotkey(&s.hotKey);
    const std::string bytes = ReadBytes(file);
    if (bytes.size() < 0x4C)
        return std::nullopt;
    s.headerShowCmd = HeaderField(bytes, 0x3C, 4);
    s.headerHotKey = HeaderField(bytes, 0x40, 2);
    return s;
}

// A shortcut written directly through the shell, with values the component
// would never write itself.
bool WriteShortcut(const std::wstring& file, const std::string& target, int showCmd, WORD hotKey,
                   const std::string& arguments = "")
{
    ComPtr<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(link.Put()))))
        return false;
    link->SetPath(Utf8ToWide(target).c_str());
    link->SetShowCmd(showCmd);
    link->SetHotkey(hotKey);
    link->SetArguments(Utf8ToWide(arguments).c_str());
    ComPtr<IPersistFile> persist;
    return SUCCEEDED(link.QueryInterface(IID_IPersistFile, persist)) && SUCCEEDED(persist->Save(file.c_str(), TRUE));
}

WNDSTATE StateOf(int showCmd)
{
    return showCmd == 3 ? WNDSTATE::Maximize : showCmd == 7 ? WNDSTATE::Minimize : WNDSTATE::Normal;
}

std::vector<std::wstring> Names(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder)))
        names.push_back(entry.path().filename().wstring());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Utf8(const std::wstring& wide)
{
    const std::optional<std::string> utf8 = WideToUtf8Exact(wide);
    EXPECT_TRUE(utf8.has_value()) << WideToUtf8(wide);
    return utf8.value_or(std::string());
}

class SCMakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(targetW, "MZ");
        ASSERT_TRUE(Exists(targetW));
    }

    // The temporary folder without its closing backslash, as SCDir holds it.
    std::wstring DirW() const { return temp.Wide().substr(0, temp.Wide().size() - 1); }
    std::string Dir() const { return Utf8(DirW()); }
    std::wstring MakeFolder(const std::wstring& relative) const
    {
        const std::wstring path = temp.Wide() + relative;
        EXPECT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << WideToUtf8(path);
        return path;
    }
    // The bytes of a real shortcut, to be copied under any name.
    std::string ShortcutBytes()
    {
        const std::wstring file = MakeFolder(L"source") + L"\\source.lnk";
        EXPECT_TRUE(WriteShortcut(file, target, 1, 0, "-copied"));
        return ReadBytes(file);
    }

    ComInit com;  // for the shell objects the tests use themselves
    TempFolder temp;
    const std::wstring targetW = temp.Wide() + L"target.exe";
    const std::string target = Utf8(targetW);
};

// --- The two encodings -----------------------------------------------------

TEST(SCMakeDefaults, NewComponentIsEmptyNormalAndKeyless)
{
    const Probe p;
    EXPECT_EQ(ValuesOf(p), Values{});
    EXPECT_EQ(p.ShowCmd(), 5);
    EXPECT_EQ(p.HotKey(), 0);
}

TEST(SCMakeKeys, ShortcutEncodingBecomesTheShellsHotkeyAndBack)
{
    struct Case {
        uint16_t scKey;
        uint16_t hotKey;
        uint16_t readBack;
    };
    const Case cases[] = {
        {0xC054, 0x0654, 0xC054},  // Ctrl+Alt+T
        {0x2074, 0x0174, 0x2074},  // Shift+F5
        {0xE041, 0x0741, 0xE041},  // every modifier
        {0x0041, 0x0041, 0x0041},  // no modifier
        {0x2000, 0x0000, 0x0000},  // a modifier alone is dropped
        {0xE000, 0x0000, 0x0000},
        {0x0000, 0x0000, 0x0000},
        // Key bits above the byte are kept as given, and read back as no flag.
        {0x1041, 0x1041, 0x0041},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SCKey 0x" << std::hex << c.scKey);
        Probe p;
        p.SetSCKey(0x4045);  // something to overwrite
        p.SetSCKey(c.scKey);
        EXPECT_EQ(p.HotKey(), c.hotKey);
        EXPECT_EQ(p.GetSCKey(), c.readBack);
    }
}

TEST(SCMakeKeys, WindowStateBecomesAShowCommandAndBack)
{
    struct Case {
        WNDSTATE state;
        int showCmd;
        WNDSTATE readBack;
    };
    const Case cases[] = {
        {WNDSTATE::Maximize, 3, WNDSTATE::Maximize},
        {WNDSTATE::Minimize, 7, WNDSTATE::Minimize},
        {WNDSTATE::Normal, 5, WNDSTATE::Normal},
        {static_cast<WNDSTATE>(9), 5, WNDSTATE::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state));
        Probe p;
        p.SetWndState(c.state == WNDSTATE::Maximize ? WNDSTATE::Minimize : WNDSTATE::Maximize);
        p.SetWndState(c.state);
        EXPECT_EQ(p.ShowCmd(), c.showCmd);
        EXPECT_EQ(p.GetWndState(), c.readBack);
    }
}

// --- COM initialisation ----------------------------------------------------

// A named WINAPI function: a lambda converts only to the default calling
// convention, which is not the thread routine's on 32-bit Windows.
DWORD WINAPI RunWork(void* work)
{
    (*static_cast<std::function<void()>*>(work))();
    return 0;
}

// Runs work on a thread of its own, so that it starts with COM untouched.
void OnFreshThread(std::function<void()> work)
{
    HANDLE thread = CreateThread(nullptr, 0, &RunWork, &work, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

TEST(SCMakeCom, ComponentBalancesOnlyTheInitialisationThatCounted)
{
    constexpr DWORD kNone = ~0u;
    struct Case {
        const char* label;
        DWORD before;        // the thread's own COINIT_ model, if any
        HRESULT leftBehind;  // what initialising again says once the component is gone
    };
    const Case cases[] = {
        // The component's S_OK was balanced: the thread takes another model.
        {"nothing before", kNone, S_OK},
        // Its S_FALSE was balanced too (checked below: nothing is left at the end).
        {"apartment before", COINIT_APARTMENTTHREADED, S_FALSE},
        // Its RPC_E_CHANGED_MODE was not: the thread's own initialisation stands.
        {"multithreaded before", COINIT_MULTITHREADED, S_FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HRESULT own = S_OK, leftBehind = E_UNEXPECTED, atTheEnd = E_UNEXPECTED;
        OnFreshThread([&] {
            if (c.before != kNone)
                own = CoInitializeEx(nullptr, c.before);
            { const Probe p; }
            leftBehind = CoInitializeEx(nullptr, c.before == kNone ? DWORD{COINIT_MULTITHREADED} : c.before);
            if (SUCCEEDED(leftBehind))
                CoUninitialize();
            if (c.before != kNone && SUCCEEDED(own))
                CoUninitialize();
            atTheEnd = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            if (SUCCEEDED(atTheEnd))
                CoUninitialize();
        });
        EXPECT_EQ(own, S_OK);
        EXPECT_EQ(leftBehind, c.leftBehind);
        EXPECT_EQ(atTheEnd, S_OK);
    }
}

// --- Writing and reading back ----------------------------------------------

TEST_F(SCMakeTest, AllNineValuesSurviveAWriteAndARead)
{
    const std::wstring folderW = MakeFolder(L"トメロ・・表");  // 表 ends in byte 0x5C
    const Values written{Utf8(folderW),
                         Utf8(L"トメロ・・ソ"),
                         target,
                         Utf8(DirW()),
                         Utf8(temp.Wide() + L"報告書.ico"),
                         Utf8(L"/a \"表 ソ\" -x"),
                         3,
                         WNDSTATE::Maximize,
                         0xC054};
    Probe writer;
    Assign(writer, written);
    ASSERT_EQ(writer.CreateLink(), S_OK);
    EXPECT_EQ(ValuesOf(writer), written);

    const std::wstring fileW = folderW + L"\\トメロ・・ソ.lnk";
    ASSERT_EQ(Names(folderW), std::vector<std::wstring>{L"トメロ・・ソ.lnk"});
    const std::optional<Stored> stored = ReadShortcut(fileW);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->path, targetW);
    EXPECT_EQ(stored->workDir, DirW());
    EXPECT_EQ(stored->iconPath, temp.Wide() + L"報告書.ico");
    EXPECT_EQ(stored->iconNo, 3);
    EXPECT_EQ(stored->arguments, L"/a \"表 ソ\" -x");
    EXPECT_EQ(stored->headerShowCmd, 3u);
    EXPECT_EQ(stored->headerHotKey, 0x0654u);
    EXPECT_EQ(stored->hotKey, 0x0654);

    Probe reader;
    ASSERT_EQ(reader.AnalizeLink(Utf8(fileW)), 0);
    // Windows' link object reads back the 3 written, so Maximize; Wine's
    // reads every show command as 1 whatever the file holds, so Normal. The
    // state read is checked against the shell's own reading.
    EXPECT_EQ(stored->shellShowCmd, RunsUnderWine() ? 1 : 3);
    Values expected = written;
    expected.wndState = StateOf(stored->shellShowCmd);
    EXPECT_EQ(ValuesOf(reader), expected);
    EXPECT_EQ(reader.ShowCmd(), stored->shellShowCmd);
    EXPECT_EQ(reader.HotKey(), 0x0654);
}

TEST_F(SCMakeTest, NewComponentWritesShowCommand5AndEmptyTexts)
{
    Probe p;
    p.SCDir = Dir();
    p.SCName = "plain";
    p.LinkPath = target;
    ASSERT_EQ(p.CreateLink(), S_OK);
    const std::optional<Stored> stored = ReadShortcut(temp.Wide() + L"plain.lnk");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->path, targetW);
    EXPECT_EQ(stored->headerShowCmd, 5u);
    EXPECT_EQ(stored->headerHotKey, 0u);
    EXPECT_EQ(stored->workDir, L"");
    EXPECT_EQ(stored->arguments, L"");
    EXPECT_EQ(stored->iconPath, L"");
    EXPECT_EQ(stored->iconNo, 0);
}

TEST_F(SCMakeTest, ShowCommand1IsReadAsNormalAndWrittenBackAs1)
{
    ASSERT_TRUE(WriteShortcut(temp.Wide() + L"one.lnk", target, 1, 0));
    Probe p;
    ASSERT_EQ(p.AnalizeLink(Dir() + "\\one.lnk"), 0);
    EXPECT_EQ(p.GetWndState(), WNDSTATE::Normal);
    EXPECT_EQ(p.ShowCmd(), 1);  // reading the state changed nothing

    p.SCName = "back";
    ASSERT_EQ(p.CreateLink(), S_OK);
    const std::optional<Stored> stored = ReadShortcut(temp.Wide() + L"back.lnk");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->headerShowCmd, 1u);
}

TEST_F(SCMakeTest, WindowStateIsWrittenAsItsShowCommand)
{
    struct Case {
        WNDSTATE state;
        uint32_t showCmd;
    };
    const Case cases[] = {{WNDSTATE::Maximize, 3}, {WNDSTATE::Minimize, 7}, {WNDSTATE::Normal, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state));
        Probe p;
        p.SCDir = Dir();
        p.SCName = "state";
        p.LinkPath = target;
        p.SetWndState(c.state);
        ASSERT_EQ(p.CreateLink(), S_OK);
        const std::optional<Stored> stored = ReadShortcut(temp.Wide() + L"state.lnk");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->headerShowCmd, c.showCmd);
    }
}

TEST_F(SCMakeTest, HotkeyIsStoredInTheShellsEncoding)
{
    struct Case {
        uint16_t scKey;
        WORD stored;
        uint16_t readBack;
    };
    const Case cases[] = {
        {0xC054, 0x0654, 0xC054},
        {0x2074, 0x0174, 0x2074},
        {0x2000, 0x0000, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SCKey 0x" << std::hex << c.scKey);
        Probe writer;
        writer.SCDir = Dir();
        writer.SCName = "key";
        writer.LinkPath = target;
        writer.SetSCKey(c.scKey);
        ASSERT_EQ(writer.CreateLink(), S_OK);
        const std::optional<Stored> stored = ReadShortcut(temp.Wide() + L"key.lnk");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->headerHotKey, c.stored);
        EXPECT_EQ(stored->hotKey, c.stored);

        Probe reader;
        ASSERT_EQ(reader.AnalizeLink(writer.SCDir + "\\key.lnk"), 0);
        EXPECT_EQ(reader.HotKey(), c.stored);
        EXPECT_EQ(reader.GetSCKey(), c.readBack);
    }
}

TEST_F(SCMakeTest, HotkeyFlagsBeyondShiftCtrlAltAreIgnored)
{
    // HOTKEYF_EXT (0x08) with Ctrl.
    ASSERT_TRUE(WriteShortcut(temp.Wide() + L"ext.lnk", target, 1, 0x0A54));
    Probe p;
    ASSERT_EQ(p.AnalizeLink(Dir() + "\\ext.lnk"), 0);
    EXPECT_EQ(p.HotKey(), 0x0A54);
    EXPECT_EQ(p.GetSCKey(), 0x4054);
}

TEST_F(SCMakeTest, SecondWriteReplacesTheFirst)
{
    const std::wstring folderW = MakeFolder(L"twice");
    Probe p;
    p.SCDir = Utf8(folderW);
    p.SCName = "twice";
    p.LinkPath = target;
    p.Argument = "first";
    ASSERT_EQ(p.CreateLink(), S_OK);
    p.Argument = "second";
    ASSERT_EQ(p.CreateLink(), S_OK);

    EXPECT_EQ(Names(folderW), std::vector<std::wstring>{L"twice.lnk"});
    Probe reader;
    ASSERT_EQ(reader.AnalizeLink(p.SCDir + "\\twice.lnk"), 0);
    EXPECT_EQ(reader.Argument, "second");
}

TEST_F(SCMakeTest, MissingFolderGivesTheShellsErrorAndNoFile)
{
    const std::vector<std::wstring> before = Names(temp.Wide());
    Probe p;
    p.SCDir = Dir() + "\\missing";
    p.SCName = "x";
    p.LinkPath = target;
    const int32_t result = p.CreateLink();
    EXPECT_LT(result, 0);
    EXPECT_NE(result, -1);  // past the empty-property check, from the shell
    EXPECT_EQ(p.created, 1);
    EXPECT_FALSE(Exists(temp.Wide() + L"missing"));
    EXPECT_EQ(Names(temp.Wide()), before);
}

// --- What CreateLink refuses -----------------------------------------------

// A component holding a hotkey with modifiers but no key (Ctrl+Alt), as only a
// shortcut made elsewhere can give it.
class SCMakeKeyless : public SCMakeTest {
protected:
    void SetUp() override
    {
        SCMakeTest::SetUp();
        ASSERT_TRUE(WriteShortcut(temp.Wide() + L"keyless.lnk", target, 1, 0x0600));
        ASSERT_EQ(p.AnalizeLink(Dir() + "\\keyless.lnk"), 0);
        ASSERT_EQ(p.HotKey(), 0x0600);
        p.created = 0;
    }
    Probe p;
};

TEST_F(SCMakeKeyless, EmptyNameFolderOrTargetMakesNothingAndKeepsTheHotkey)
{
    const std::vector<std::wstring> before = Names(temp.Wide());
    std::string TSCMake::*const fields[] = {&TSCMake::SCName, &TSCMake::SCDir, &TSCMake::LinkPath};
    for (std::string TSCMake::*field : fields) {
        SCOPED_TRACE(testing::Message() << "emptied: " << (field == &TSCMake::SCName  ? "SCName"
                                                           : field == &TSCMake::SCDir ? "SCDir"
                                                                                      : "LinkPath"));
        const std::string kept = p.*field;
        ASSERT_FALSE(kept.empty());
        p.*field = "";
        EXPECT_EQ(p.CreateLink(), -1);
        EXPECT_EQ(p.created, 0);
        EXPECT_EQ(p.HotKey(), 0x0600);
        EXPECT_EQ(p.GetSCKey(), 0xC000);
        p.*field = kept;
    }
    EXPECT_EQ(Names(temp.Wide()), before);
}

// A Shift-JIS byte pair, a lone continuation byte, an encoded surrogate.
const char* const kNotUtf8[] = {"\x95\x5c", "a\x80", "\xed\xa0\x80"};

TEST_F(SCMakeKeyless, ATextThatIsNotUtf8MakesNothing)
{
    const std::vector<std::wstring> before = Names(temp.Wide());
    std::string TSCMake::*const fields[] = {&TSCMake::SCName, &TSCMake::SCDir,    &TSCMake::LinkPath,
                                            &TSCMake::WorkDir, &TSCMake::IconPath, &TSCMake::Argument};
    for (const char* bad : kNotUtf8) {
        for (std::string TSCMake::*field : fields) {
            const std::string kept = p.*field;
            p.*field = kept + bad;
            EXPECT_EQ(p.CreateLink(), -1);
            EXPECT_EQ(p.created, 0);
            p.*field = kept;
        }
    }
    EXPECT_EQ(Names(temp.Wide()), before);
}

// A lossy conversion would turn each bad byte into U+FFFD (and "\x95\x5c"
// into U+FFFD and a backslash) and open another file: one is put there, so
// that only the check stands between the reader and a shortcut it could load.
TEST_F(SCMakeTest, AShortcutNameThatIsNotUtf8IsNotRead)
{
    const std::string bytes = ShortcutBytes();
    for (const char* bad : kNotUtf8) {
        const std::string name = Dir() + "\\keyless" + bad + ".lnk";
        const std::filesystem::path lossy(Utf8ToWide(name));
        std::filesystem::create_directories(lossy.parent_path());
        WriteBytes(lossy.wstring(), bytes);
        ASSERT_TRUE(Exists(lossy.wstring())) << WideToUtf8(lossy.wstring());

        Probe reader;
        Assign(reader, kBefore);
        EXPECT_EQ(reader.AnalizeLink(name), -1) << WideToUtf8(lossy.wstring());
        EXPECT_EQ(reader.created, 0);
        EXPECT_EQ(ValuesOf(reader), kBefore);
    }
}

TEST_F(SCMakeKeyless, NextWriteClearsTheKeylessHotkey)
{
    p.SCName = "cleared";
    ASSERT_EQ(p.CreateLink(), S_OK);
    EXPECT_EQ(p.HotKey(), 0);
    EXPECT_EQ(p.GetSCKey(), 0);
    const std::optional<Stored> stored = ReadShortcut(temp.Wide() + L"cleared.lnk");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->headerHotKey, 0u);
}

// --- Reading ---------------------------------------------------------------

TEST_F(SCMakeTest, OnlyALowerCaseLnkExtensionIsOpened)
{
    const std::string bytes = ShortcutBytes();
    MakeFolder(L"old.lnk");
    struct Case {
        const wchar_t* name;
        bool exists;
    };
    const Case cases[] = {
        {L"REPORT.LNK", true},    {L"report.LNK", true},  {L"report.Lnk", true},
        {L"report.lnk.txt", true}, {L"report", true},      {L"old.lnk\\report", true},
        {L"report.lnk.", true},   {L"MISSING.LNK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.name));
        const std::wstring path = temp.Wide() + c.name;
        if (c.exists) {
            WriteBytes(path, bytes);
            ASSERT_TRUE(Exists(path));
        }
        Probe p;
        Assign(p, kBefore);
        EXPECT_EQ(p.AnalizeLink(Utf8(path)), -1);
        EXPECT_EQ(p.created, 0);
        EXPECT_EQ(ValuesOf(p), kBefore);
    }
}

TEST_F(SCMakeTest, ReadingNamesTheShortcutAndItsFolder)
{
    const std::string bytes = ShortcutBytes();
    MakeFolder(L"表");
    struct Case {
        const wchar_t* relative;
        const wchar_t* scName;
        std::wstring scDir;
    };
    const Case cases[] = {
        {L"report.lnk", L"report", DirW()},
        {L"report.v2.lnk", L"report.v2", DirW()},
        // Trail bytes 0x5C in 表 and ソ are no backslashes.
        {L"表\\ソ.lnk", L"ソ", temp.Wide() + L"表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.relative));
        WriteBytes(temp.Wide() + c.relative, bytes);
        Probe p;
        ASSERT_EQ(p.AnalizeLink(Utf8(temp.Wide() + c.relative)), 0);
        EXPECT_EQ(p.created, 1);
        EXPECT_EQ(p.SCName, Utf8(c.scName));
        EXPECT_EQ(p.SCDir, Utf8(c.scDir));
        EXPECT_EQ(p.LinkPath, target);
        EXPECT_EQ(p.Argument, "-copied");
    }
}

TEST_F(SCMakeTest, PathsAreSplitWithCharactersWhole)
{
    // ソ and 表 end in the backslash's byte in Shift-JIS; in UTF-8 no byte of
    // theirs is one.
    MakeFolder(L"表");
    WriteBytes(temp.Wide() + L"表\\ソ.lnk", ShortcutBytes());
    Probe p;
    ASSERT_EQ(p.AnalizeLink(Utf8(temp.Wide() + L"表\\ソ.lnk")), 0);
    EXPECT_EQ(p.SCName, "ソ");
    EXPECT_EQ(p.SCDir, Utf8(temp.Wide() + L"表"));
}

TEST_F(SCMakeTest, WhatIsNoShortcutChangesNoProperty)
{
    std::mt19937 random(20040214);
    std::string noise(300, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random() & 0xFF);
    // The size of a shortcut's header, with no shortcut's class in it.
    std::string header(0x4C, '\0');
    header[0] = 0x4C;
    struct Case {
        const char* label;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"empty", std::string()},
        {"text", std::string("not a shortcut\r\n")},
        {"header size only", header},
        {"noise", noise},
        {"no file", std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::wstring path = temp.Wide() + L"bad" + std::to_wstring(++n) + L".lnk";
        if (c.bytes)
            WriteBytes(path, *c.bytes);
        Probe p;
        Assign(p, kBefore);
        EXPECT_EQ(p.AnalizeLink(Utf8(path)), -1);
        EXPECT_EQ(p.created, 1);
        EXPECT_EQ(ValuesOf(p), kBefore);
        EXPECT_EQ(p.ShowCmd(), kBeforeShowCmd);
        EXPECT_EQ(p.HotKey(), kBeforeHotKey);
    }
}

// --- Drive roots -----------------------------------------------------------

// Removes a file when the test ends, however it ends.
class RemovedAfterwards {
public:
    explicit RemovedAfterwards(std::wstring path) : path_(std::move(path)) {}
    ~RemovedAfterwards() { DeleteFileW(path_.c_str()); }
    RemovedAfterwards(const RemovedAfterwards&) = delete;
    RemovedAfterwards& operator=(const RemovedAfterwards&) = delete;

private:
    std::wstring path_;
};

// On Windows a drive letter of the test's own (DefineDosDevice) stands for a
// folder of its temporary folder. Wine ignores DefineDosDevice when it opens
// files, so there the root of the throwaway prefix's drive holding the
// temporary folder is used, under a name of this process's own, and left as
// it was found.
TEST_F(SCMakeTest, ShortcutInADriveRootIsReadAndWrittenThere)
{
    const std::unique_ptr<DosDrive> drive =
        RunsUnderWine() ? nullptr : std::make_unique<DosDrive>(MakeFolder(L"drive"));
    const std::wstring root = drive ? drive->Root() : temp.Wide().substr(0, 3);
    ASSERT_EQ(root.size(), 3u) << "no free drive letter";
    ASSERT_EQ(root.substr(1), L":\\");
    const std::vector<std::wstring> before = Names(root);
    const std::wstring nameW = L"tomelo-scmake-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring fileW = root + nameW + L".lnk";
    ASSERT_FALSE(Exists(fileW));
    {
        const RemovedAfterwards cleanup(fileW);
        ASSERT_TRUE(WriteShortcut(fileW, target, 1, 0, "-first"));

        Probe p;
        ASSERT_EQ(p.AnalizeLink(Utf8(fileW)), 0);
        EXPECT_EQ(p.SCDir, Utf8(root));
        EXPECT_EQ(p.SCName, Utf8(nameW));
        EXPECT_EQ(p.Argument, "-first");

        p.Argument = "-again";  // saved as "C:\\name.lnk"
        ASSERT_EQ(p.CreateLink(), S_OK);
        const std::optional<Stored> stored = ReadShortcut(fileW);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->arguments, L"-again");
    }
    EXPECT_EQ(Names(root), before);
}

// --- Names that do not fit MAX_PATH ----------------------------------------

struct LengthCase {
    const char* label;
    bool japaneseFolders;  // two bytes per character in ANSI, one UTF-16 unit
    size_t units;          // of the whole shortcut name, without the terminator
    bool fits;
};
const LengthCase kLengthCases[] = {
    {"259 units", false, 259, true},
    {"260 units", false, 260, false},
    {"259 units, over 400 ANSI bytes", true, 259, true},
    {"260 units, over 400 ANSI bytes", true, 260, false},
};

class SCMakeLength : public SCMakeTest {
protected:
    // A fresh folder for one case, and the name that makes the whole path
    // units long.
    std::pair<std::wstring, std::wstring> Place(const LengthCase& c, int n)
    {
        std::wstring folder = MakeFolder(L"case" + std::to_wstring(n));
        if (c.japaneseFolders) {
            folder = MakeFolder(L"case" + std::to_wstring(n) + L"\\" + std::wstring(80, L'表'));
            folder = MakeFolder(folder.substr(temp.Wide().size()) + L"\\" + std::wstring(80, L'表'));
        }
        const size_t nameUnits = c.units - folder.size() - 1 - 4;
        return {folder, std::wstring(nameUnits, L'n')};
    }
};

TEST_F(SCMakeLength, CreateLinkWritesOnlyANameThatFits)
{
    int n = 0;
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.label);
        const auto [folder, name] = Place(c, ++n);
        Probe p;
        p.SCDir = Utf8(folder);
        p.SCName = Utf8(name);
        p.LinkPath = target;
        ASSERT_EQ((folder + L"\\" + name + L".lnk").size(), c.units);
        if (c.japaneseFolders) {
            ASSERT_GT((p.SCDir + "\\" + p.SCName + ".lnk").size(), 400u);
        }
        const int32_t result = p.CreateLink();
        if (c.fits) {
            EXPECT_EQ(result, S_OK);
            EXPECT_EQ(Names(folder), std::vector<std::wstring>{name + L".lnk"});
        } else {
            EXPECT_EQ(result, HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE));
            EXPECT_EQ(Names(folder), std::vector<std::wstring>{});
        }
    }
}

TEST_F(SCMakeLength, AnalizeLinkReadsOnlyANameThatFits)
{
    const std::string bytes = ShortcutBytes();
    int n = 0;
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.label);
        const auto [folder, name] = Place(c, ++n);
        const std::wstring file = folder + L"\\" + name + L".lnk";
        ASSERT_EQ(file.size(), c.units);
        WriteBytes(file, bytes);
        ASSERT_TRUE(Exists(file));  // so a refusal is the name's length, not a missing file
        Probe p;
        Assign(p, kBefore);
        const int32_t result = p.AnalizeLink(Utf8(file));
        if (c.fits) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(p.SCName, Utf8(name));
            EXPECT_EQ(p.SCDir, Utf8(folder));
            EXPECT_EQ(p.Argument, "-copied");
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(ValuesOf(p), kBefore);
            EXPECT_EQ(p.ShowCmd(), kBeforeShowCmd);
            EXPECT_EQ(p.HotKey(), kBeforeHotKey);
        }
    }
}

// --- The conversation with the link object ---------------------------------

using Log = std::vector<std::string>;

std::string Text(const wchar_t* s) { return s ? "[" + WideToUtf8(s) + "]" : "null"; }

class FakePersistFile final : public IPersistFile {
public:
    explicit FakePersistFile(Log& log) : log_(log) {}
    HRESULT loadResult = S_OK;
    HRESULT saveResult = S_OK;
    ULONG refs = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid != IID_IUnknown && iid != IID_IPersistFile) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *out = static_cast<IPersistFile*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        if (--refs == 0)
            log_.push_back("IPersistFile released");
        return refs;
    }
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE Load(LPCOLESTR name, DWORD mode) override
    {
        log_.push_back("Load " + WideToUtf8(name) + " " + std::to_string(mode));
        return loadResult;
    }
    HRESULT STDMETHODCALLTYPE Save(LPCOLESTR name, BOOL remember) override
    {
        log_.push_back("Save " + WideToUtf8(name) + " " + std::to_string(remember));
        return saveResult;
    }
    HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

private:
    Log& log_;
};

// Records every call in order and answers reads with fixed values.
class FakeShellLink final : public IShellLinkW {
public:
    Log log;
    FakePersistFile persist{log};
    HRESULT queryResult = S_OK;
    int showCmd = 2;
    WORD hotKey = 0x0600;
    ULONG refs = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IPersistFile) {
            log.push_back("QueryInterface IPersistFile");
            if (FAILED(queryResult)) {
                *out = nullptr;
                return queryResult;
            }
            return persist.QueryInterface(iid, out);
        }
        if (iid == IID_IUnknown || iid == IID_IShellLinkW) {
            AddRef();
            *out = static_cast<IShellLinkW*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        if (--refs == 0)
            log.push_back("IShellLinkW released");
        return refs;
    }
    HRESULT STDMETHODCALLTYPE GetPath(LPWSTR text, int size, WIN32_FIND_DATAW* found, DWORD flags) override
    {
        log.push_back("GetPath " + std::to_string(size) + (found ? " data " : " null ") + std::to_string(flags));
        return Answer(text, size, "C:\\t.exe");
    }
    HRESULT STDMETHODCALLTYPE GetIDList(PIDLIST_ABSOLUTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIDList(PCIDLIST_ABSOLUTE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetWorkingDirectory(LPWSTR text, int size) override
    {
        log.push_back("GetWorkingDirectory " + std::to_string(size));
        return Answer(text, size, "C:\\w");
    }
    HRESULT STDMETHODCALLTYPE SetWorkingDirectory(LPCWSTR text) override
    {
        log.push_back("SetWorkingDirectory " + Text(text));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR text, int size) override
    {
        log.push_back("GetArguments " + std::to_string(size));
        return Answer(text, size, "-a");
    }
    HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR text) override
    {
        log.push_back("SetArguments " + Text(text));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetHotkey(WORD* out) override
    {
        log.push_back("GetHotkey");
        *out = hotKey;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetHotkey(WORD value) override
    {
        log.push_back("SetHotkey " + std::to_string(value));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetShowCmd(int* out) override
    {
        log.push_back("GetShowCmd");
        *out = showCmd;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetShowCmd(int value) override
    {
        log.push_back("SetShowCmd " + std::to_string(value));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR text, int size, int* index) override
    {
        log.push_back("GetIconLocation " + std::to_string(size));
        *index = 9;
        return Answer(text, size, "C:\\i.ico");
    }
    HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR text, int index) override
    {
        log.push_back("SetIconLocation " + Text(text) + " " + std::to_string(index));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetRelativePath(LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Resolve(HWND, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR text) override
    {
        log.push_back("SetPath " + Text(text));
        return S_OK;
    }

private:
    static HRESULT Answer(LPWSTR text, int size, const std::string& value)
    {
        lstrcpynW(text, Utf8ToWide(value).c_str(), size);
        return S_OK;
    }
};

// A component whose link object is the fake, or a failure.
void UseFake(Probe& p, FakeShellLink& fake, HRESULT createResult = S_OK)
{
    p.replacement = [&fake, createResult](IShellLinkW** link) {
        *link = nullptr;
        if (FAILED(createResult))
            return createResult;
        fake.AddRef();
        *link = &fake;
        return S_OK;
    };
}

TEST(SCMakeProtocol, CreateLinkSetsEverythingThenSavesAndReleasesTheFileFirst)
{
    FakeShellLink fake;
    Probe p;
    UseFake(p, fake);
    p.SCDir = "C:\\nowhere\\";  // a backslash of its own all the same
    p.SCName = "x";
    p.LinkPath = "C:\\t.exe";
    EXPECT_EQ(p.CreateLink(), S_OK);
    const Log expected{
        "SetPath [C:\\t.exe]",
        "SetWorkingDirectory []",
        "SetShowCmd 5",
        "SetHotkey 0",
        "SetIconLocation [] 0",
        "SetArguments []",
        "QueryInterface IPersistFile",
        "Save C:\\nowhere\\\\x.lnk 1",
        "IPersistFile released",
        "IShellLinkW released",
    };
    EXPECT_EQ(fake.log, expected);
    EXPECT_EQ(fake.refs, 0u);
    EXPECT_EQ(fake.persist.refs, 0u);
}

TEST(SCMakeProtocol, CreateLinkReturnsTheFirstFailureAndReleasesAll)
{
    const Log sets{"SetPath [C:\\t.exe]", "SetWorkingDirectory [C:\\w]", "SetShowCmd 3",
                   "SetHotkey 1620",      "SetIconLocation [C:\\i.ico] 2", "SetArguments [-a]"};
    auto with = [&sets](std::initializer_list<std::string> tail) {
        Log log = sets;
        log.insert(log.end(), tail);
        return log;
    };
    const std::string tooLong(300, 'n');
    struct Case {
        const char* label;
        HRESULT create, query, save;
        std::string name;
        HRESULT result;
        Log log;
    };
    const Case cases[] = {
        {"no link object", E_OUTOFMEMORY, S_OK, S_OK, "x", E_OUTOFMEMORY, {}},
        {"no file interface", S_OK, E_NOINTERFACE, S_OK, "x", E_NOINTERFACE,
         with({"QueryInterface IPersistFile", "IShellLinkW released"})},
        {"save refused", S_OK, S_OK, STG_E_ACCESSDENIED, "x", STG_E_ACCESSDENIED,
         with({"QueryInterface IPersistFile", "Save C:\\d\\x.lnk 1", "IPersistFile released",
               "IShellLinkW released"})},
        {"save's own success code", S_OK, S_OK, S_FALSE, "x", S_FALSE,
         with({"QueryInterface IPersistFile", "Save C:\\d\\x.lnk 1", "IPersistFile released",
               "IShellLinkW released"})},
        {"name too long", S_OK, S_OK, S_OK, tooLong, HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE),
         with({"QueryInterface IPersistFile", "IPersistFile released", "IShellLinkW released"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeShellLink fake;
        fake.queryResult = c.query;
        fake.persist.saveResult = c.save;
        Probe p;
        UseFake(p, fake, c.create);
        p.SCDir = "C:\\d";
        p.SCName = c.name;
        p.LinkPath = "C:\\t.exe";
        p.WorkDir = "C:\\w";
        p.IconPath = "C:\\i.ico";
        p.IconNo = 2;
        p.Argument = "-a";
        p.SetWndState(WNDSTATE::Maximize);
        p.SetSCKey(0xC054);
        EXPECT_EQ(p.CreateLink(), c.result);
        EXPECT_EQ(p.created, 1);
        EXPECT_EQ(fake.log, c.log);
        EXPECT_EQ(fake.refs, 0u);
        EXPECT_EQ(fake.persist.refs, 0u);
    }
}

TEST(SCMakeProtocol, AnalizeLinkLoadsThenReadsEveryValue)
{
    FakeShellLink fake;
    Probe p;
    UseFake(p, fake);
    ASSERT_EQ(p.AnalizeLink("C:\\d\\r.lnk"), 0);
    const Log expected{
        "QueryInterface IPersistFile",
        "Load C:\\d\\r.lnk 0",
        "GetPath 260 data 2",
        "GetWorkingDirectory 260",
        "GetShowCmd",
        "GetHotkey",
        "GetIconLocation 260",
        "GetArguments 260",
        "IPersistFile released",
        "IShellLinkW released",
    };
    EXPECT_EQ(fake.log, expected);
    EXPECT_EQ(ValuesOf(p), (Values{"C:\\d", "r", "C:\\t.exe", "C:\\w", "C:\\i.ico", "-a", 9, WNDSTATE::Normal, 0xC000}));
    EXPECT_EQ(p.ShowCmd(), 2);
    EXPECT_EQ(p.HotKey(), 0x0600);
    EXPECT_EQ(fake.refs, 0u);
    EXPECT_EQ(fake.persist.refs, 0u);
}

// Wine's link object reads every show command as 1, so what a shortcut may
// hold is given by the fake.
TEST(SCMakeProtocol, ShowCommandIsKeptAsReadAndSeenAsAState)
{
    struct Case {
        int showCmd;
        WNDSTATE state;
    };
    const Case cases[] = {
        {0, WNDSTATE::Normal}, {1, WNDSTATE::Normal},   {2, WNDSTATE::Normal},  {3, WNDSTATE::Maximize},
        {5, WNDSTATE::Normal}, {7, WNDSTATE::Minimize}, {10, WNDSTATE::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show command " << c.showCmd);
        FakeShellLink fake;
        fake.showCmd = c.showCmd;
        Probe p;
        UseFake(p, fake);
        ASSERT_EQ(p.AnalizeLink("C:\\r.lnk"), 0);
        EXPECT_EQ(p.GetWndState(), c.state);
        EXPECT_EQ(p.ShowCmd(), c.showCmd);  // reading the state changed nothing

        fake.log.clear();
        p.SCName = "w";
        ASSERT_EQ(p.CreateLink(), S_OK);
        ASSERT_GE(fake.log.size(), 3u);
        EXPECT_EQ(fake.log[2], "SetShowCmd " + std::to_string(c.showCmd));
    }
}

TEST(SCMakeProtocol, AnalizeLinkFailuresGiveMinusOneAndReleaseAll)
{
    struct Case {
        const char* label;
        HRESULT create, query, load;
        std::string path;
        Log log;
    };
    const std::string tooLong = "C:\\" + std::string(300, 'n') + ".lnk";
    const Case cases[] = {
        {"no link object", E_OUTOFMEMORY, S_OK, S_OK, "C:\\r.lnk", {}},
        {"no file interface", S_OK, E_NOINTERFACE, S_OK, "C:\\r.lnk",
         {"QueryInterface IPersistFile", "IShellLinkW released"}},
        {"load refused", S_OK, S_OK, E_FAIL, "C:\\r.lnk",
         {"QueryInterface IPersistFile", "Load C:\\r.lnk 0", "IPersistFile released", "IShellLinkW released"}},
        {"path too long", S_OK, S_OK, S_OK, tooLong,
         {"QueryInterface IPersistFile", "IPersistFile released", "IShellLinkW released"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeShellLink fake;
        fake.queryResult = c.query;
        fake.persist.loadResult = c.load;
        Probe p;
        UseFake(p, fake, c.create);
        Assign(p, kBefore);
        EXPECT_EQ(p.AnalizeLink(c.path), -1);
        EXPECT_EQ(p.created, 1);
        EXPECT_EQ(fake.log, c.log);
        EXPECT_EQ(ValuesOf(p), kBefore);
        EXPECT_EQ(p.ShowCmd(), kBeforeShowCmd);
        EXPECT_EQ(p.HotKey(), kBeforeHotKey);
        EXPECT_EQ(fake.refs, 0u);
        EXPECT_EQ(fake.persist.refs, 0u);
    }
}

} // namespace

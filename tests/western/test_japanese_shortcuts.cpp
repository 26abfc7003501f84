// The extended settings dialog on an English Windows: its Japanese-named
// shortcut reaches both folders and opens the program.
#include <windows.h>
#include <shlobj.h>

#include "ComPtr.h"
#include "DialogAnswerer.h"
#include "MyFolders.h"
#include "OptionLayout.h"
#include "SCMake.h"
#include "TestSystem.h"
#include "VolumeSkips.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "Western.h"
#include "uOption.h"

namespace {

// What a shortcut opens, read by the shell's own link object, not the
// program's component.
std::wstring TargetOf(const std::wstring& shortcut)
{
    ComInit com;
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    wchar_t target[MAX_PATH] = {};
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(link.Put()))) ||
        FAILED(link.QueryInterface(IID_IPersistFile, file)) || FAILED(file->Load(shortcut.c_str(), STGM_READ)) ||
        FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)))
        return L"(unreadable)";
    return target;
}

class JapaneseShortcuts : public WesternTest {
protected:
    void TearDown() override
    {
        dialog.reset();
        PumpMessages();
    }

    RealSystem real;
    std::unique_ptr<TOption> dialog;
};

TEST_F(JapaneseShortcuts, TheDialogWritesOneIntoEachFolderOpeningTheProgram)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    SKIP_WHERE_WINE_LINKS_LOSE_THE_MODULE_PATH();
    const ShortcutKeptAside desktop(CSIDL_DESKTOPDIRECTORY, kShortcutName);
    const ShortcutKeptAside sendTo(CSIDL_SENDTO, kShortcutName);
    dialog = std::make_unique<TOption>(real.app, nullptr);
    dialog->Show();
    SendMessageW(dialog->btnShortCut.Handle(), BM_CLICK, 0, 0);
    SendMessageW(dialog->btnSendTo.Handle(), BM_CLICK, 0, 0);
    for (const ShortcutKeptAside* kept : {&desktop, &sendTo}) {
        const std::wstring& folder = kept->Folder();
        SCOPED_TRACE(WideToUtf8(folder));
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(kept->Added(), std::vector<std::wstring>{L"トメロ・・.lnk"});
        EXPECT_EQ(TargetOf(folder + L"\\トメロ・・.lnk"), Utf8ToWide(real.app.ExeName()));
    }
}

// Wine 8's link object reads a target back from the file's ANSI location
// alone, where this folder is "???"; the shell's item list in the file keeps
// the name in UTF-16, which only a wide road to the link object can give it.
TEST_F(JapaneseShortcuts, OneToAProgramInAJapaneseFolderKeepsTheFoldersName)
{
    TempFolder temp;
    const std::wstring exe = MakeProgramFolder(temp.Wide(), false) + L"tomelo.exe";
    WriteBytes(exe, "MZ");
    // Written where the test says, as the dialog writes into Send To.
    const std::wstring shortcuts = temp.Wide() + L"SendTo";
    CreateDirectoryW(shortcuts.c_str(), nullptr);
    TSCMake maker;
    maker.SCDir = WideToUtf8(shortcuts);
    maker.SCName = WideToUtf8(kShortcutName);
    maker.LinkPath = WideToUtf8(exe);
    ASSERT_EQ(maker.CreateLink(), 0);
    const std::string bytes = ReadBytes(shortcuts + L"\\トメロ・・.lnk");
    const std::wstring folder = L"トメロ";
    EXPECT_NE(bytes.find(std::string(reinterpret_cast<const char*>(folder.data()), folder.size() * sizeof(wchar_t))),
              std::string::npos);
}

} // namespace

#include "WinReporter.h"

#include "WinText.h"

void WinReporter::ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags)
{
    MessageBoxW(owner_.Get(), Utf8ToWide(textUtf8).c_str(), Utf8ToWide(captionUtf8).c_str(), flags);
}

bool WinReporter::Ask(const std::string& questionUtf8, const std::string& captionUtf8)
{
    return MessageBoxW(owner_.Get(), Utf8ToWide(questionUtf8).c_str(), Utf8ToWide(captionUtf8).c_str(),
                       MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

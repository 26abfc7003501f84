#include "WinReporter.h"

#include "WinText.h"

void WinReporter::ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags)
{
    MessageBoxW(owner_.Get(), Utf8ToWide(textUtf8).c_str(), Utf8ToWide(captionUtf8).c_str(), flags);
}

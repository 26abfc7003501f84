// What the copy engine takes for one argument: its ordinary form, made
// absolute, without closing separators, in its long names; or a refusal
// that names it.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "Arguments.h"
#include "Fakes.h"
#include "Messages.h"

namespace {

// The file search of a disk where some names have 8.3 aliases.
class AliasFinder final : public LongNameFinder {
public:
    std::map<std::string, LongName> entries;
    LongName Find(const std::string& path) override
    {
        const auto it = entries.find(path);
        return it == entries.end() ? LongName{} : it->second;
    }
};

TEST(ItemFromArgument, EachFormOfAnArgumentGivesTheItemOrItsRefusal)
{
    struct Case {
        const char* argument;
        std::optional<std::string> item;
        const char* sentence;   // the refusal's, naming `named`; none where taken
        const char* named;
    };
    const Case cases[] = {
        {"\\\\?\\C:\\Docs\\report.doc", "C:\\Docs\\report.doc", nullptr, nullptr},
        {"\\\\?\\UNC\\server\\share\\a.txt", "\\\\server\\share\\a.txt", nullptr, nullptr},
        {"\\\\?\\GLOBALROOT\\Device\\a.txt", std::nullopt, kNoOrdinaryFormSentence, "\\\\?\\GLOBALROOT\\Device\\a.txt"},
        {"C:\\Docs\\trail.", std::nullopt, kTrailingDotSentence, "C:\\Docs\\trail."},
        {"trail ", std::nullopt, kTrailingDotSentence, "C:\\cwd\\trail "},
        // As a prompt's completion writes a folder: the folder itself.
        {".\\reports\\", "C:\\cwd\\reports", nullptr, nullptr},
        {"C:\\Docs\\\\", "C:\\Docs", nullptr, nullptr},
        {"C:\\", "C:\\", nullptr, nullptr},
        // An alias is valid, but the copy is named after the long name.
        {"C:\\DOCS~1\\REPORT~1.DOC", "C:\\Documents\\report2004.doc", nullptr, nullptr},
        {"C:\\Docs\\bad.txt", std::nullopt, kInvalidNameSentence, "C:\\Docs\\bad.txt"},
    };
    for (const Case& c : cases) {
        FakeFileNames names;
        AliasFinder finder;
        finder.entries["C:\\DOCS~1\\REPORT~1.DOC"] = {LongName::Status::Found, "report2004.doc"};
        finder.entries["C:\\DOCS~1"] = {LongName::Status::Found, "Documents"};
        finder.entries["C:\\Docs\\bad.txt"] = {LongName::Status::NotValidUtf16, ""};
        FakeReporter said;
        EXPECT_EQ(ItemFromArgument(c.argument, names, finder, said), c.item) << c.argument;
        if (!c.sentence) {
            EXPECT_TRUE(said.messages.empty()) << c.argument;
            continue;
        }
        ASSERT_EQ(said.messages.size(), 1u) << c.argument;
        EXPECT_EQ(said.messages[0].text, PathMessage(c.sentence, c.named)) << c.argument;
    }
}

} // namespace

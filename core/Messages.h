#pragma once
// The program's own messages: one caption, and one shape for every message
// that names a path, so that a long path never makes a box wider than the
// screen.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Reporter.h"

inline constexpr char kCaption[] = "トメロ";

// The refusal of a format whose date text holds one of them.
std::string InvalidNameCharsMessage();

inline constexpr char kTooLongSentence[] = "次のパスが長すぎるため、コピーを作成できませんでした。";
inline constexpr char kInvalidNameSentence[] =
    "次の項目の名前には Unicode として正しくない文字が含まれているため、コピーを作成できませんでした。";
inline constexpr char kRootSentence[] = "次の場所はドライブまたは共有のルートのため、コピーを作成できませんでした。";
inline constexpr char kNoOrdinaryFormSentence[] =
    "次のパスは Windows のコピー機能で扱えない形式のため、コピーを作成できませんでした。";
inline constexpr char kNoMatchSentence[] = "次の指定に一致する項目がないため、コピーを作成できませんでした。";
inline constexpr char kTrailingDotSentence[] =
    "次の項目は名前の最後がピリオドまたは空白のため、コピーを作成できませんでした。";
inline constexpr char kUnusableFormatSentence[] =
    "次の日付フォーマットからは使える名前ができないため、コピーを作成できませんでした。";
inline constexpr char kAllEarlierCopiesSentence[] =
    "次の指定に一致する項目は、どれも以前のコピーと同じ形の名前のため、コピーを作成しませんでした。";
inline constexpr char kRootFoldersSentence[] =
    "次の指定はドライブまたは共有のルートの中のフォルダに一致しましたが、フォルダはワイルドカードではコピーしません。";
inline constexpr char kMeetingSentence[] =
    "次の項目は、日付を付けた名前がほかの項目のコピーと同じになるため、コピーを作成しませんでした。";
inline constexpr char kFolderNameTakenSentence[] =
    "次の名前はすでにフォルダの名前として使われているため、コピーを作成できませんでした。";
inline constexpr char kFileNameTakenSentence[] =
    "次の名前はすでにファイルの名前として使われているため、コピーを作成できませんでした。";
inline constexpr char kUnreadableFolderSentence[] = "次のフォルダの中を読み取れないため、コピーを作成できませんでした。";
inline constexpr char kElevatedDriveSentence[] =
    "次の項目のドライブは、管理者として実行しているトメロからは見えないため、コピーを作成できませんでした。"
    "トメロを通常の権限で起動してください。";
inline constexpr char kRedirectedSentence[] =
    "次の項目は 32 ビット版のトメロからは正しく扱えない場所にあるため、コピーを作成できませんでした。"
    "64 ビット版のトメロを使ってください。";
inline constexpr char kLinkLoopSentence[] =
    "次のリンクは、コピーするフォルダ自身またはその上のフォルダを指すため、コピーを作成できませんでした。";
inline constexpr char kLinkInsideLoopSentence[] =
    "次のリンクは、そのリンクを含むフォルダを指すため、コピーを作成できませんでした。";
inline constexpr char kUnreadableTimeSentence[] =
    "次の項目の更新日時を読み取れなかったため、コピーを作成できませんでした。";
inline constexpr char kUnusableNameSentence[] = "次の名前はファイル名やフォルダ名に使えないため、コピーを作成できませんでした。";

// The longest line of a path in a message, in UTF-16 units.
inline constexpr std::size_t kPathLineUnits = 60;

// The path in lines of at most kPathLineUnits units, broken after its
// backslashes where it can be (inside a longer component where it cannot,
// never inside a character); joined again they give the path exactly.
std::vector<std::string> PathLines(std::string_view path);

// A path of more lines than this shows its first and last lines only, with
// a line "…" between them, so that the box stays within the screen.
inline constexpr std::size_t kMostPathLines = 8;
inline constexpr std::size_t kHeadPathLines = 4;
inline constexpr std::size_t kTailPathLines = 3;

// The sentence, a blank line, then the path's lines.
std::string PathMessage(std::string_view sentence, std::string_view path);

// The product's warning that names a path (or a format, or a name): the
// sentence, then the path in lines; owned like the shell's dialogs.
void WarnNaming(Reporter& messages, std::string_view sentence, std::string_view path);

// The window's refusal of a format whose date text is not a usable name.
std::string UnusableDateTextMessage(std::string_view dateText);
// The window's refusal of a format with a character (UTF-8) that the
// settings file's code page cannot hold.
std::string OutsideCodePageMessage(std::string_view character);

// The sentence, a blank line, then at most kMostNamedLines of the lines
// and how many more: a batch's items named together after it.
inline constexpr std::size_t kMostNamedLines = 10;
std::string NamesMessage(std::string_view sentence, const std::vector<std::string>& lines);

// The items of a batch left without a copy because another's copy has
// their copy's name: each as "name → dated name".
struct Meeting {
    std::string name;
    std::string datedName;
};
std::string MeetingMessage(const std::vector<Meeting>& meetings);

// The named items of a batch left out as earlier copies of others beside
// them, or as their own date folder; then each item's name.
inline constexpr char kEarlierCopiesSentence[] =
    "次の項目は以前のコピーと同じ形の名前のため、コピーを作成しませんでした。";
// The items that a batch which stopped before its end did not come to.
inline constexpr char kNotCopiedSentence[] =
    "次の項目は、コピーを途中で止めたため、コピーを作成しませんでした。";

// OK's refusal of a settings file saved as UTF-8 that the code page
// cannot hold; then the file's path.
inline constexpr char kUnheldSettingsSentence[] =
    "UTF-8 で保存された次の設定ファイルには、この Windows の文字コードで表せない文字があるため、設定を保存できませんでした。";

// Asked after an item whose copy the shell reports as cancelled, which may
// have been the user's "no" to one question, a skip or a failure.
std::string GoOnQuestion(std::size_t remaining);

// The window's refusal of a format longer than the settings file keeps
// (kMaxProfileValueBytes in the code page's bytes).
std::string FormatTooLongMessage();
// The window's refusal of a format whose date text is longer than one name
// may be (kMaxNameUnits).
std::string DateTextTooLongMessage();

// The message that refuses a copy under the item's own name.
std::string SameNameMessage(const std::string& newName);

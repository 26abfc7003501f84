/*
 * Builds the texts of message boxes as UTF-8 strings. A path goes through PathLines, which breaks
 * it by its length in UTF-16 units, then PathMessage, which shortens a long result and puts the
 * sentence above it; WarnNaming shows that text through the Reporter it is given. A batch's items
 * go through NamesMessage instead, which limits how many are named but does not break their lines.
 * The functions keep no state between calls.
 */
#include "Messages.h"

#include "IniFile.h"
#include "NameRules.h"
#include "PathLimits.h"
#include "Utf8.h"

std::vector<std::string> PathLines(std::string_view path)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineUnits = 0;
    for (std::size_t pos = 0; pos < path.size();) {
        // The next piece: up to and including a backslash, or the rest.
        const std::size_t slash = path.find('\\', pos);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash + 1;
        const std::string_view piece = path.substr(pos, end - pos);
        const std::size_t units = Utf16Length(piece);
        // Widths are counted in UTF-16 units while positions are bytes, so lineUnits is carried
        // beside the line and must be reset whenever the line is.
        if (lineUnits + units <= kPathLineUnits) {
            line += piece;
            lineUnits += units;
        } else {
            // A piece that fits a line starts one; a longer one fills this
            // line and goes on, cut between characters.
            if (units <= kPathLineUnits) {
                // The current line cannot be empty here: the piece alone fits, so it was the text
                // already there that left no room. With 50 units held and a piece of 20, the 50 go
                // out and the 20 start the next line.
                lines.push_back(std::move(line));
                line.clear();
                lineUnits = 0;
            }
            for (std::size_t i = 0; i < piece.size();) {
                const std::size_t bytes = Utf8CharLength(piece, i);
                const std::size_t charUnits = Utf16Length(piece.substr(i, bytes));
                // A character of two units does not fit after 59, so that line ends one unit short
                // rather than splitting a surrogate pair. A piece moved whole to a fresh line
                // never gets here.
                if (lineUnits + charUnits > kPathLineUnits) {
                    lines.push_back(std::move(line));
                    line.clear();
                    lineUnits = 0;
                }
                line += piece.substr(i, bytes);
                lineUnits += charUnits;
                i += bytes;
            }
        }
        pos = end;
    }
    // An empty path gives no lines at all, not one empty line.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string PathMessage(std::string_view sentence, std::string_view path)
{
    std::vector<std::string> lines = PathLines(path);
    if (lines.size() > kMostPathLines) {
        // Nine lines or more are left here, so head and tail cannot overlap. Of nine, the fifth
        // and sixth go and the mark takes their place, which makes eight.
        lines.erase(lines.begin() + kHeadPathLines, lines.end() - kTailPathLines);
        lines.insert(lines.begin() + kHeadPathLines, "…");
    }
    std::string text(sentence);
    // This ends the sentence; the break before each line below then leaves the blank line, and the
    // text ends without a break.
    text += "\n";
    for (const std::string& line : lines) {
        text += "\n";
        text += line;
    }
    return text;
}

std::string SameNameMessage(const std::string& newName)
{
    std::string text = "日付を付けた場合も同一ファイル名 \"";
    text += newName;
    text += "\" となる為、コピーを作成できませんでした。";
    return text;
}

void WarnNaming(Reporter& messages, std::string_view sentence, std::string_view path)
{
    messages.ShowMessage(PathMessage(sentence, path), kCaption, kMbOk | kMbIconWarning);
}

std::string OutsideCodePageMessage(std::string_view character)
{
    std::string text(character);
    text += " はこの Windows の文字コードで表せないため、フォーマットに使用できません。";
    return text;
}

std::string InvalidNameCharsMessage()
{
    return std::string(kInvalidNameChars) + " はファイル/フォルダ名に使用できません。";
}

std::string UnusableDateTextMessage(std::string_view dateText)
{
    std::string text = "日付フォーマットの結果「";
    text += dateText;
    text += "」は、ファイル名やフォルダ名に使えません。";
    return text;
}

std::string NamesMessage(std::string_view sentence, const std::vector<std::string>& lines)
{
    std::string text(sentence);
    text += "\n";
    for (std::size_t i = 0; i < lines.size() && i < kMostNamedLines; ++i)
        text += "\n" + lines[i];
    // Twelve lines give ten named and a count of 2; exactly ten give no count.
    if (lines.size() > kMostNamedLines)
        text += "\nほか " + std::to_string(lines.size() - kMostNamedLines) + " 件";
    return text;
}

std::string MeetingMessage(const std::vector<Meeting>& meetings)
{
    std::vector<std::string> lines;
    for (const Meeting& meeting : meetings)
        lines.push_back(meeting.name + " → " + meeting.datedName);
    return NamesMessage(kMeetingSentence, lines);
}

std::string GoOnQuestion(std::size_t remaining)
{
    return "直前の項目はコピーされませんでした（取り消し、スキップまたはエラー）。残りの " + std::to_string(remaining) +
           " 項目のコピーを続けますか？";
}

std::string FormatTooLongMessage()
{
    return "日付フォーマットが長すぎるため、使用できません。設定ファイルに保存できるのは、この Windows の文字コードで " +
           std::to_string(kMaxProfileValueBytes) + " バイトまでです。";
}

std::string DateTextTooLongMessage()
{
    return "日付フォーマットの結果が " + std::to_string(kMaxNameUnits) +
           " 文字を超えるため、ファイル名やフォルダ名に使えません。";
}

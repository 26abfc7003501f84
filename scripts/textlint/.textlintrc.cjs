// textlint's rules for the Japanese guide's sources (docs/src/*.txt), run by
// ./test.sh. The two presets are on, with the guide's own words (prh.yml);
// the rules below are turned off or set one by one because they do not fit a
// plain-text readme, and the allowlist lets through the few exact strings
// that a rule would misread.
module.exports = {
  filters: {
    allowlist: {
      allow: [
        // The licence and its disclaimer are the standard Japanese wording
        // of the MIT License and stay word for word.
        "/トメロはフリーソフトです。MIT License のもとで[\\s\\S]*?何らの責任も負わないものとします。/",
        // The forbidden characters, as a list and as the program's message
        // quotes them, the wildcards, a verbatim path's \\?\ and the format's
        // quote marks named alone: a lone " and ? are characters here.
        '\\ / : * ? " < > |',
        '\\/:*?"<>|',
        "* と ?",
        "\\\\?\\",
        `' か " で`,
        `：" で囲んでも同じ`,
        `外側の " は`,
        // Pattern letters named alone: a/p gives p, the eras' letters.
        "a/p（p）",
        "（g、gg、e、ee）",
        // The date text of a format is written as it is, with half-width
        // brackets: (yyyy-mm-dd), (2026-03-05).
        "/\\((?:yyyy-mm-dd|yyyymmdd|\\d{4}-\\d{2}-\\d{2}|\\d{8})\\)/",
        // Notepad's encoding as Notepad shows it.
        "UTF-8 (BOM 付き)",
        // The program's one question, quoted word for word in the list of
        // its messages.
        "残りの N 項目のコピーを続けますか？",
      ],
    },
  },
  rules: {
    prh: { rulePaths: ["./prh.yml"] },
    "preset-ja-technical-writing": {
      // Plain text has no emphasis: 「」 quotes the words Windows shows and
      // ［］ the program's controls, which the rule counts as lists.
      "ja-no-mixed-period": false,
      // "A か B か" is how a choice between two is said (先頭に付けるか
      // 最後に付けるか); other doubled particles are still found.
      "no-doubled-joshi": { allow: ["か"] },
    },
    "preset-jtf-style": {
      // The guide sets a half-width word or number apart from Japanese with
      // one blank (Windows の, 60 文字), as the program's messages do, so
      // that a name or a path can be seen and copied in Notepad.
      "3.1.1.全角文字と半角文字の間": false,
      // The same blank sets apart a name, a path or a format that happens to
      // end or begin in Japanese (C:\Tools\トメロ, 議事録_0319.docx,
      // hh時mm分, yyyy年).
      "3.1.2.全角文字どうし": false,
      // A plain-text readme indents with blanks, so a line may begin with
      // blanks before ［ or 「; and a half-width word stays set apart by a
      // blank before a bracket as before any Japanese text.
      "3.3.かっこ類と隣接する文字の間のスペースの有無": false,
      // Fixed words (一度に, 二つの方法, 一つの tomelo.ini) read as words,
      // as the program's own messages write them.
      "2.2.2.算用数字と漢数字の使い分け": false,
      // The program's messages are quoted word for word in 「」, each with
      // its closing 。, and one of them ends in a "." (「… に書き込めません.」);
      // file names, the format's dot and extensions are half-width dots.
      "4.1.1.句点(。)": false,
      "1.2.1.句点(。)と読点(、)": false,
      "4.1.3.ピリオド(.)、カンマ(,)": false,
    },
  },
};

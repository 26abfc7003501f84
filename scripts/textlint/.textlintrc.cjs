// textlint's rules for the Japanese guide's sources (docs/src/*.txt), run by
// ./test.sh. The two presets are on; the rules below are turned off one by
// one because they do not fit a plain-text readme.
module.exports = {
  rules: {
    "preset-ja-technical-writing": {
      // The guide's paragraphs are one line each in their source, so a line
      // is a paragraph, not a sentence; the length of a sentence is what
      // counts, and the program's own messages, quoted word for word, are
      // longer than 100 characters.
      "sentence-length": false,
      // Plain text has no emphasis: 「」 quotes the words Windows shows and
      // ［］ the program's controls, which the rule counts as lists.
      "ja-no-mixed-period": false,
      // "A か B か" is how a choice between two is said (先頭に付けるか
      // 最後に付けるか); other doubled particles are still found.
      "no-doubled-joshi": { allow: ["か"] },
      // The licence's standard wording and the lists of names (reserved
      // names, t and tt's parts) need more commas than four.
      "max-ten": { max: 6 },
      // The format's pattern letters (g, e, m, d) stand alone on purpose.
      "ja-unnatural-alphabet": false,
      // The wildcards * and ?, and the forbidden characters \ / : * ? " < > |,
      // are characters here, not punctuation: a lone ? and " are meant.
      "no-exclamation-question-mark": false,
      "no-unmatched-pair": false,
    },
    "preset-jtf-style": {
      // The guide sets a half-width word or number apart from Japanese with
      // one blank (Windows の, 60 文字), as the program's messages do, so
      // that a name or a path can be seen and copied in Notepad.
      "3.1.1.全角文字と半角文字の間": false,
      // The header block and the tables align their columns with blanks.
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
      // The forbidden characters list a lone " ; Notepad's encoding
      // 「UTF-8 (BOM 付き)」 is quoted as Notepad shows it.
      "4.3.5.二重引用符": false,
      "4.3.1.丸かっこ（）": false,
    },
  },
};

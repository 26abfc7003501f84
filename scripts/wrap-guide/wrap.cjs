// Wraps the Japanese guide for Notepad: each paragraph of a source file
// (docs/src/*.txt, UTF-8, one paragraph a line) becomes lines of at most 72
// half-width columns (36 full-width), broken between the phrases that
// BudouX finds (the npm package at the version that package-lock.json pins);
// a phrase longer than a line breaks inside itself, between characters, and
// only there. A list item's lines stand under its text, after the marker
// ("- " or "1. "). The shipped file is UTF-8 with a byte-order mark and CRLF.
//   node scripts/wrap-guide/wrap.cjs [ROOT]           writes the shipped files
//   node scripts/wrap-guide/wrap.cjs --check [ROOT]   fails when a shipped file
//       is not the wrap of its source, or a line of it is too wide or ends
//       inside a phrase, a label or a listed word; runs its own test first
// ROOT is the repository (by default the one that holds this script).
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { loadDefaultJapaneseParser } = require("budoux");

const kWidth = 72;
const kPairs = [
  ["docs/src/readme.txt", "docs/readme.txt"],
  ["docs/src/reference.txt", "docs/reference.txt"],
];
const parser = loadDefaultJapaneseParser();
// A label quoted in 「」 up to this long is read as one name (「その他の
// オプションを確認」); a quoted message is longer and wraps like a sentence.
const kLongestWholeLabel = 20;
// Words that BudouX splits but a reader takes as one, and the forbidden
// characters, which read as one list only on one line.
const kWholeWords = ["みなされ", "読み書き", "その他", '\\ / : * ? " < > |'];

// Notepad in a Japanese font: a character past ASCII is two columns wide,
// a half-width katakana one (the guide test counts the same way).
function width(text) {
  let w = 0;
  for (const c of text) {
    const code = c.codePointAt(0);
    w += code < 0x80 || (code >= 0xff61 && code <= 0xff9f) ? 1 : 2;
  }
  return w;
}

const isAscii = (c) => c.codePointAt(0) < 0x80;
// Japanese line-breaking rules: what may not begin or end a line.
const cannotBegin = (c) => "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーゝゞヽヾ々」』）］】〕〉》、。，．！？：；".includes(c);
const cannotEnd = (c) => "「『（［【〔〈《".includes(c);

// Where a line's text starts: after its blanks and a list's marker.
function textIndent(line) {
  const m = /^( *)(- |\d+\. +)?/.exec(line);
  return m[0].length;
}

// The stretches of a paragraph (first and end, in characters) that no break
// may fall inside: a control's label in ［］, a short label in 「」 (the
// quote marks matched, so that 「…「送る」…」 is one label) and the listed
// words.
function wholeSpans(chars) {
  const spans = [];
  const open = { "［": [], "「": [] };
  const opening = { "］": "［", "」": "「" };
  chars.forEach((c, i) => {
    if (c in open) open[c].push(i);
    if (!(c in opening)) return;
    const first = open[opening[c]].pop();
    if (first === undefined) return;
    if (c === "］" || i - first - 1 <= kLongestWholeLabel) spans.push({ first, end: i + 1 });
  });
  const text = chars.join("");
  for (const word of kWholeWords) {
    for (let at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
      const first = [...text.slice(0, at)].length;
      spans.push({ first, end: first + [...word].length });
    }
  }
  return spans;
}

// The whole stretch that a break before chars[at] would fall inside.
function spanAround(spans, at) {
  return spans.find((s) => s.first < at && at < s.end);
}

// A break between two lines is read back (by Notepad's reader and by the
// guide test) as a blank exactly where a Latin character meets the break,
// unless Japanese punctuation ends the line; a break is allowed only where
// that gives the source's text back, where no closing mark begins a line
// and no opening mark ends one, and outside every whole stretch.
function breakAt(chars, at, spans) {
  let end = at;
  let next = at;
  while (end > 0 && chars[end - 1] === " ") --end;
  while (next < chars.length && chars[next] === " ") ++next;
  if (end === 0 || next >= chars.length || next - end > 1) return null;
  if (spanAround(spans, end) || spanAround(spans, next)) return null;
  const last = chars[end - 1];
  const first = chars[next];
  const blank = (isAscii(last) || isAscii(first)) && !"、。「（［".includes(last);
  if (blank !== next > end) return null;
  if (cannotBegin(first) || cannotEnd(last)) return null;
  return { end, next };
}

// The positions (in characters) between BudouX's phrases.
function phraseBounds(chars) {
  const bounds = new Set();
  let at = 0;
  for (const phrase of parser.parse(chars.join(""))) {
    at += [...phrase].length;
    bounds.add(at);
  }
  return bounds;
}

function wrapLine(line, where) {
  if (width(line) <= kWidth) return [line];
  const indent = textIndent(line);
  const text = [...line.slice(indent)];
  if (line.slice(indent).includes("  "))
    throw new Error(`${where}: a row of columns is wider than ${kWidth}: ${line}`);
  const bounds = phraseBounds(text);
  const spans = wholeSpans(text);
  const out = [];
  let prefix = line.slice(0, indent);
  let start = 0;
  const room = () => kWidth - width(prefix);
  while (width(text.slice(start).join("")) > room()) {
    let best = null;
    // The furthest phrase boundary that fits.
    for (let at = start + 1; at < text.length; ++at) {
      if (width(text.slice(start, at).join("").trimEnd()) > room()) break;
      if (!bounds.has(at)) continue;
      const b = breakAt(text, at, spans);
      if (b && b.end > start) best = b;
    }
    if (!best) {
      // The phrase that starts here is longer than a line: it breaks inside
      // itself, between characters, before its own end.
      let phraseEnd = start + 1;
      while (phraseEnd < text.length && !bounds.has(phraseEnd)) ++phraseEnd;
      for (let at = start + 1; at < phraseEnd; ++at) {
        if (width(text.slice(start, at).join("")) > room()) break;
        const b = breakAt(text, at, spans);
        if (b) best = b;
      }
    }
    if (!best) throw new Error(`${where}: no place to break: ${line}`);
    out.push(prefix + text.slice(start, best.end).join(""));
    start = best.next;
    prefix = " ".repeat(indent);
  }
  out.push(prefix + text.slice(start).join(""));
  return out;
}

function wrapText(source, name) {
  const lines = source.replace(/\r\n/g, "\n").replace(/\n$/, "").split("\n");
  const out = [];
  lines.forEach((line, i) => out.push(...wrapLine(line, `${name}:${i + 1}`)));
  return out;
}

const ship = (lines) => "\uFEFF" + lines.map((l) => l + "\r\n").join("");

function shippedLines(text) {
  return text.replace(/^\uFEFF/, "").replace(/\r\n$/, "").split("\r\n");
}

// Checks a shipped text against its source without wrapping it again: each
// source line must come back from its shipped lines, no line may be too
// wide, and every break inside a paragraph must fall between BudouX's
// phrases, or inside a phrase that does not fit on a line of its own.
function verifyBreaks(sourceText, shipped, name) {
  const problems = [];
  const source = sourceText.replace(/\r\n/g, "\n").replace(/\n$/, "").split("\n");
  let k = 0;
  source.forEach((line, i) => {
    const where = `${name}:${k + 1}`;
    const indent = textIndent(line);
    const text = [...line.slice(indent)];
    const bounds = phraseBounds(text);
    const spans = wholeSpans(text);
    const first = shipped[k] ?? "";
    if (!first.startsWith(line.slice(0, indent))) {
      problems.push(`${where}: is not line ${i + 1} of the source`);
      return;
    }
    let got = [...first.slice(indent)];
    const breaks = [];
    ++k;
    while (got.length < text.length && k < shipped.length && shipped[k].startsWith(" ".repeat(indent)) &&
           shipped[k].length > indent && shipped[k][indent] !== " ") {
      breaks.push({ at: got.length, line: k });
      if (text[got.length] === " ") got.push(" ");
      got = got.concat([...shipped[k].slice(indent)]);
      ++k;
    }
    if (got.join("") !== text.join("")) {
      problems.push(`${where}: does not give back line ${i + 1} of the source`);
      return;
    }
    for (const { at, line: l } of breaks) {
      const whole = spanAround(spans, at);
      if (whole) {
        const stretch = text.slice(whole.first, whole.end).join("");
        const shown = "［「".includes(stretch[0]) ? stretch : `「${stretch}」`;
        problems.push(`${name}:${l}: ends inside ${shown}, which stays whole`);
        continue;
      }
      if (bounds.has(at) || bounds.has(at + (text[at] === " " ? 1 : 0))) continue;
      // Inside a phrase: allowed only when that phrase, from its start on
      // this line, cannot fit on the line.
      let phraseStart = at - 1;
      while (phraseStart > 0 && !bounds.has(phraseStart)) --phraseStart;
      let phraseEnd = at + 1;
      while (phraseEnd < text.length && !bounds.has(phraseEnd)) ++phraseEnd;
      const phrase = text.slice(phraseStart, phraseEnd).join("");
      if (width(" ".repeat(indent) + phrase) <= kWidth)
        problems.push(`${name}:${l}: ends inside the phrase 「${phrase}」`);
    }
  });
  if (k !== shipped.length) problems.push(`${name}: ${shipped.length - k} line(s) more than the source gives`);
  shipped.forEach((line, i) => {
    if (width(line) > kWidth) problems.push(`${name}:${i + 1}: wider than ${kWidth} columns`);
  });
  return problems;
}

// The check's own test: a wrap passes, and the same text with one line
// ending inside a phrase, inside a short label or a listed word, or one line
// too wide, fails.
function selfTest() {
  const source =
    "  置き換えるときは、確認のダイアログが示すファイルを確かめてから答えてください。" +
    "日付を付けた名前が、トメロのコピーではない別のファイルの名前と同じことがあります。\n";
  const good = wrapText(source, "self-test");
  const fail = (why) => {
    throw new Error(`wrap self-test: ${why}`);
  };
  if (good.length < 2) fail("the sample does not wrap");
  if (verifyBreaks(source, good, "good").length) fail(`the wrap fails its own check: ${verifyBreaks(source, good, "good")}`);
  // Move the first break one character or more back, into a phrase.
  const chars = [...good[0]];
  const bounds = phraseBounds([...source.trimEnd().slice(2)]);
  let cut = chars.length - 1;
  while (bounds.has(cut - 2)) --cut;
  const bad = [chars.slice(0, cut).join(""), "  " + chars.slice(cut).join("") + good[1].slice(2), ...good.slice(2)];
  const problems = verifyBreaks(source, bad, "bad");
  if (!problems.some((p) => p.includes("ends inside the phrase"))) fail(`a break inside a phrase passed: ${bad.join(" / ")}`);
  const wide = [good[0] + "あ".repeat(20), ...good.slice(1)];
  if (!verifyBreaks(source, wide, "wide").length) fail("a line too wide passed");
  // Each sample puts a whole stretch across the line's end, where BudouX
  // would break inside it: the wrap breaks before it, and a break inside
  // it fails the check.
  const filler = "コピーを作ります。".repeat(3);
  for (const [sample, whole] of [
    [`  ${filler}「その他のオプションを確認」の中にあります。\n`, "「その他のオプションを確認」"],
    [`  ${filler}値は初期値とみなされます。\n`, "みなされ"],
  ]) {
    const text = [...sample.trimEnd().slice(2)];
    const first = [...text.join("").slice(0, text.join("").indexOf(whole))].length;
    const inside = [...phraseBounds(text)].filter((at) => at > first && at < first + [...whole].length);
    if (!inside.length) fail(`BudouX no longer breaks inside ${whole}: the sample shows nothing`);
    const wrapped = wrapText(sample, "self-test");
    if (wrapped.length < 2 || !wrapped.some((l) => l.trimStart().startsWith(whole)))
      fail(`the wrap does not keep ${whole} whole: ${wrapped.join(" / ")}`);
    const broken = ["  " + text.slice(0, inside[0]).join(""), "  " + text.slice(inside[0]).join("")];
    if (!verifyBreaks(sample, broken, "broken").some((p) => p.includes("stays whole")))
      fail(`a break inside ${whole} passed: ${broken.join(" / ")}`);
  }
}

// Whether ROOT's .gitattributes keeps a shipped file byte for byte (-text):
// git would otherwise be free to turn its CRLF into LF in the repository.
function storedAsIs(root, file) {
  const attributes = path.join(root, ".gitattributes");
  const lines = fs.existsSync(attributes) ? fs.readFileSync(attributes, "utf8").split(/\r?\n/) : [];
  return lines.some((line) => {
    const [pattern, ...set] = line.trim().split(/\s+/);
    return pattern === file && (set.includes("-text") || set.includes("binary"));
  });
}

function main(args) {
  const check = args[0] === "--check";
  if (check) args = args.slice(1);
  const root = path.resolve(args[0] ?? path.join(__dirname, "..", ".."));
  let failed = false;
  if (check) selfTest();
  for (const [src, dst] of kPairs) {
    const source = fs.readFileSync(path.join(root, src), "utf8");
    if (source.startsWith("\uFEFF") || source.includes("\r")) throw new Error(`${src}: UTF-8 without a BOM, LF line ends`);
    const wrapped = wrapText(source, src);
    const text = ship(wrapped);
    if (!check) {
      fs.writeFileSync(path.join(root, dst), text);
      continue;
    }
    const shippedText = fs.existsSync(path.join(root, dst)) ? fs.readFileSync(path.join(root, dst), "utf8") : "";
    const shipped = shippedLines(shippedText);
    const problems = verifyBreaks(source, shipped, dst);
    if (!storedAsIs(root, dst)) problems.push(`${dst}: .gitattributes does not keep it as stored ("${dst} -text")`);
    if (shippedText !== text) {
      const at = wrapped.findIndex((l, i) => l !== shipped[i]);
      problems.push(`${dst}: is not the wrap of ${src} (run node scripts/wrap-guide/wrap.cjs); first difference at line ${at + 1}:\n` +
                    `  wrap:    ${wrapped[at] ?? "(end)"}\n  shipped: ${shipped[at] ?? "(end)"}`);
    }
    for (const p of problems) console.error(p);
    failed = failed || problems.length > 0;
    console.log(`${dst}: ${problems.length ? "FAILED" : "the wrap of " + src}, ${shipped.length} lines`);
  }
  return failed ? 1 : 0;
}

try {
  process.exit(main(process.argv.slice(2)));
} catch (error) {
  console.error(error.message);
  process.exit(2);
}

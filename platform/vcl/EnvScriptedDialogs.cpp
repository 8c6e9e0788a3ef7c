/*
 * Installs either the Qt dialogs or a scripted double chosen by QX_SCRIPTED_DIALOGS. A script file
 * is fully parsed, one line at a time through ParseDialogScriptLine, before anything is installed,
 * so a bad script changes nothing. The parsed replies are queued on the single g_scripted object,
 * whose OnShown and HoldOpen hooks append each shown box to the log at g_logPath. Conversion
 * helpers move texts between the script's UTF-8 and the CP1251 and Windows-form paths that real
 * dialogs hand over. DialogLogLine and FontSpecText write back the same forms the script reads.
 */
#include "platform/vcl/EnvScriptedDialogs.h"

#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Exception.h"
#include "platform/vcl/QtDialogs.h"

namespace {

// Always yields at least one part: "" gives {""}, and "a||b" gives {"a", "", "b"}, so callers can
// detect empty fields.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

bool ParseInt(const std::string& text, int low, int high, int& value) {
  // Only plain digits are accepted, with no sign or blanks. At most nine digits keeps v below
  // 10^9, so the loop cannot overflow an int.
  if (text.empty() || text.size() > 9) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) return false;
  value = v;
  return true;
}

std::string RgbText(TColor c) {
  // Red is the low byte: 0x00FF8000 is written as "0,128,255".
  return std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," +
         std::to_string((c >> 16) & 0xFF);
}

bool ParseRgb(const std::string& text, TColor& color) {
  const auto parts = Split(text, ',');
  int rgb[3];
  // Needs exactly three fields, each 0..255: "1,2" and "1,2,3,4" fail, and so does " 1,2,3"
  // because of the blank.
  if (parts.size() != 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!ParseInt(parts[i], 0, 255, rgb[i])) return false;
  color = RgbColor(rgb[0], rgb[1], rgb[2]);
  return true;
}

bool ToSystemText(const std::string& utf8, std::string& out, std::string& error) {
  if (TryUtf8ToCp1251(utf8, out)) return true;
  error = "text that code page 1251 cannot hold: " + utf8;
  return false;
}

// What a real dialog hands over: a Windows-form path.
bool ToSystemPath(const std::string& utf8, std::string& out, std::string& error) {
  // A second character ':' marks a path already in Windows form, which only needs converting to
  // CP1251.
  if (utf8.size() >= 2 && utf8[1] == ':') return ToSystemText(utf8, out, error);
  try {
    out = ToWindowsPath(utf8);
    return true;
  } catch (const Exception&) {
    error = "a file name that code page 1251 cannot hold: " + utf8;
    return false;
  }
}

const char* KindName(TDialogKind kind) {
  switch (kind) {
    case TDialogKind::MessageBox: return "box";
    case TDialogKind::Open: return "open";
    case TDialogKind::Save: return "save";
    case TDialogKind::Folder: return "folder";
    case TDialogKind::Font: return "font";
    case TDialogKind::Color: return "color";
    case TDialogKind::Input: return "input";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

bool KindOfName(const std::string& name, TDialogKind& kind) {
  // The message box is left out, so "cancel box" is rejected.
  static constexpr TDialogKind kDialogs[] = {TDialogKind::Open,   TDialogKind::Save,
                                             TDialogKind::Folder, TDialogKind::Font,
                                             TDialogKind::Color,  TDialogKind::Input};
  for (TDialogKind k : kDialogs)
    if (name == KindName(k)) {
      kind = k;
      return true;
    }
  return false;
}

// A field of the log: one line, no TAB.
std::string Field(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    // CR LF, a lone CR and a lone LF each become a single ¶, so "a\r\nb" is logged as "a¶b".
    if (c == '\r' || c == '\n') {
      out += "\xC2\xB6";  // ¶
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (c == '\t') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string SystemField(const std::string& cp1251) { return Field(Cp1251ToUtf8(cp1251)); }

std::string JoinFiles(const std::vector<std::string>& files) {
  std::string out;
  for (std::size_t i = 0; i < files.size(); ++i) out += (i ? "|" : "") + Cp1251ToUtf8(files[i]);
  return out;
}

// Both are set only by InstallScriptedDialogsFromFile; the log path is the script path plus
// ".log".
TScriptedDialogs g_scripted;
std::string g_logPath;

void AppendToLog(const TShownBox& shown) {
  // The file is opened in append mode for each line and closed again, so earlier runs' lines stay
  // and each line is written out before the next box opens.
  std::ofstream log(g_logPath, std::ios::binary | std::ios::app);
  log << DialogLogLine(shown) << '\n';
}

// A held box is logged when it opens (so a test can act while it is open),
// then once more with its answer when it closes.
void HoldUntilClosed(const TShownBox& shown) {
  {
    std::ofstream log(g_logPath, std::ios::binary | std::ios::app);
    // The answer field is left empty; the answer is logged by the later box line.
    log << "hold\t" << SystemField(shown.Caption) << '\t' << SystemField(shown.Text) << '\t'
        << shown.Flags << "\t\n";
  }
  // Returns when the program ends its event loops, as a real box does.
  QEventLoop loop;
  loop.exec();
}

}  // namespace

std::string FontSpecText(const TCharFormat& font) {
  std::string styles;
  auto add = [&](bool on, const char* name) {
    if (on) styles += (styles.empty() ? "" : ",") + std::string(name);
  };
  add(font.Bold, "bold");
  add(font.Italic, "italic");
  add(font.Underline, "underline");
  add(font.StrikeOut, "strikeout");
  // Always writes all six fields, styles in a fixed order. Example: Arial, 10, bold, red, charset
  // 204, pitch 0 gives "Arial;10;bold;255,0,0;204;0".
  return Cp1251ToUtf8(font.FontName) + ";" + std::to_string(font.Size) + ";" + styles + ";" +
         RgbText(font.Color) + ";" + std::to_string(font.Charset) + ";" +
         std::to_string(font.Pitch);
}

// The font is built in f and assigned only on success, so a bad spec leaves font unchanged.
// Charset and pitch keep f's defaults when their fields are absent.
bool ParseFontSpec(const std::string& text, TCharFormat& font) {
  const auto parts = Split(text, ';');
  if (parts.size() < 4 || parts.size() > 6) return false;
  TCharFormat f;
  std::string error;
  if (parts[0].empty() || !ToSystemText(parts[0], f.FontName, error)) return false;
  if (!ParseInt(parts[1], 1, 1638, f.Size)) return false;
  if (!parts[2].empty()) {
    // An empty style field means no styles, but "bold," fails: Split yields an empty style that
    // matches no name.
    for (const std::string& style : Split(parts[2], ',')) {
      if (style == "bold")
        f.Bold = true;
      else if (style == "italic")
        f.Italic = true;
      else if (style == "underline")
        f.Underline = true;
      else if (style == "strikeout")
        f.StrikeOut = true;
      else
        return false;
    }
  }
  if (!ParseRgb(parts[3], f.Color)) return false;
  if (parts.size() > 4 && !ParseInt(parts[4], 0, 255, f.Charset)) return false;
  if (parts.size() > 5 && !ParseInt(parts[5], 0, 2, f.Pitch)) return false;
  font = f;
  return true;
}

bool ParseDialogScriptLine(const std::string& line, TDialogReply& reply, std::string& error) {
  // The rest starts after the first blank only, so "input  a" answers with " a". A keyword alone
  // gives an empty rest.
  const auto blank = line.find(' ');
  std::string keyword = line.substr(0, blank);
  const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  TDialogReply r;

  int filterIndex = 1;
  // A ":n" suffix must be 1..1000 and is allowed only on open and save, so "box:2" is rejected.
  if (const auto colon = keyword.find(':'); colon != std::string::npos) {
    if (!ParseInt(keyword.substr(colon + 1), 1, 1000, filterIndex)) {
      error = "bad filter index: " + line;
      return false;
    }
    keyword.resize(colon);
    if (keyword != "open" && keyword != "save") {
      error = "only open and save take a filter index: " + line;
      return false;
    }
  }

  if (keyword == "box") {
    r.Kind = TDialogKind::MessageBox;
    static const std::pair<const char*, int> kNames[] = {
        {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
        {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO}};
    // hold counts as found and leaves Button at its default. An empty rest fails ParseInt and no
    // name matches, so "box" alone is a bad button.
    r.Hold = rest == "hold";
    bool found = r.Hold || ParseInt(rest, 0, 0x7FFFFFF, r.Button);
    for (const auto& [name, id] : kNames)
      if (rest == name) {
        r.Button = id;
        found = true;
      }
    if (!found) {
      error = "bad button: " + line;
      return false;
    }
  } else if (keyword == "open" || keyword == "save") {
    r.Kind = keyword == "open" ? TDialogKind::Open : TDialogKind::Save;
    r.FilterIndex = filterIndex;
    const auto files = Split(rest, '|');
    // Save takes exactly one file; open takes any number separated by '|'.
    if (rest.empty() || (r.Kind == TDialogKind::Save && files.size() != 1)) {
      error =
          "expected " + std::string(r.Kind == TDialogKind::Save ? "one file: " : "files: ") + line;
      return false;
    }
    for (const std::string& file : files) {
      std::string path;
      // "a||b" fails as an empty file name. A conversion failure keeps the error ToSystemPath set.
      if (file.empty() || !ToSystemPath(file, path, error)) {
        if (file.empty()) error = "empty file name: " + line;
        return false;
      }
      r.Files.push_back(path);
    }
  } else if (keyword == "folder") {
    r.Kind = TDialogKind::Folder;
    if (rest.empty()) {
      error = "expected a folder: " + line;
      return false;
    }
    if (!ToSystemPath(rest, r.Text, error)) return false;
    // The folder browser hands a folder over without its trailing backslash.
    if (r.Text.size() > 3 && r.Text.back() == '\\') r.Text.pop_back();
  } else if (keyword == "font") {
    r.Kind = TDialogKind::Font;
    if (!ParseFontSpec(rest, r.Font)) {
      error = "bad font: " + line;
      return false;
    }
  } else if (keyword == "color") {
    r.Kind = TDialogKind::Color;
    if (!ParseRgb(rest, r.Color)) {
      error = "bad colour: " + line;
      return false;
    }
  } else if (keyword == "input") {
    r.Kind = TDialogKind::Input;
    if (!ToSystemText(rest, r.Text, error)) return false;
  } else if (keyword == "cancel") {
    if (!KindOfName(rest, r.Kind)) {
      error = "cancel of what: " + line;
      return false;
    }
    // A cancel reply also carries IDCANCEL as its button.
    r.Confirmed = false;
    r.Button = IDCANCEL;
  } else {
    error = "unknown answer: " + line;
    return false;
  }
  // The reply is written only when the whole line parses.
  reply = r;
  return true;
}

std::string DialogLogLine(const TShownBox& shown) {
  const TDialogReply& reply = shown.Reply;
  std::string offered, answer;
  switch (shown.Kind) {
    case TDialogKind::MessageBox:
      offered = std::to_string(shown.Flags);
      answer = std::to_string(shown.Answer);
      break;
    case TDialogKind::Open:
    case TDialogKind::Save:
      offered = std::to_string(shown.File.FilterIndex) + " " + Cp1251ToUtf8(shown.File.InitialDir) +
                "|" + Cp1251ToUtf8(shown.File.FileName);
      answer = std::to_string(reply.FilterIndex) + " " + JoinFiles(reply.Files);
      break;
    case TDialogKind::Folder: answer = Cp1251ToUtf8(reply.Text); break;
    case TDialogKind::Font:
      offered = FontSpecText(shown.Font);
      answer = FontSpecText(reply.Font);
      break;
    case TDialogKind::Color:
      offered = RgbText(shown.Color);
      answer = RgbText(reply.Color);
      break;
    case TDialogKind::Input:
      offered = Cp1251ToUtf8(shown.Default);
      answer = Cp1251ToUtf8(reply.Text);
      break;
  }
  // For every kind but the box, a cancelled reply replaces the whole answer with "cancel". A
  // confirmed one is prefixed "ok ".
  if (shown.Kind != TDialogKind::MessageBox) answer = reply.Confirmed ? "ok " + answer : "cancel";
  // A '!' prefix marks a box the script did not answer. Example: a Yes/No question box (flags
  // 0x24) answered yes gives "box", caption, text, "36", "6".
  return std::string(shown.Expected ? "" : "!") + KindName(shown.Kind) + "\t" +
         SystemField(shown.Caption) + "\t" + SystemField(shown.Text) + "\t" + Field(offered) +
         "\t" + Field(answer);
}

bool InstallScriptedDialogsFromFile(const std::string& nativeScript, std::string& error) {
  std::ifstream in(nativeScript, std::ios::binary);
  if (!in) {
    error = "cannot read the dialog script " + nativeScript;
    return false;
  }
  std::vector<TDialogReply> replies;
  std::string line;
  // Counts skipped lines too, so the number in an error matches the line in the file.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only lines made of blanks are skipped, and '#' only counts in the first column: "  # x" is
    // parsed and rejected as an unknown answer.
    if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') continue;
    TDialogReply reply;
    std::string why;
    if (!ParseDialogScriptLine(line, reply, why)) {
      error = nativeScript + ", line " + std::to_string(number) + ": " + why;
      return false;
    }
    replies.push_back(reply);
  }
  // Reached only after every line parsed, so a bad script leaves the previous service and queue in
  // place.
  g_scripted.Reset();
  g_scripted.OnUnexpected = nullptr;
  g_scripted.WhileOpen = nullptr;
  for (const TDialogReply& reply : replies) g_scripted.Enqueue(reply);
  // The log is never truncated here; each run appends to it.
  g_logPath = nativeScript + ".log";
  g_scripted.OnShown = AppendToLog;
  g_scripted.HoldOpen = HoldUntilClosed;
  SetDialogService(&g_scripted);
  return true;
}

void InstallDialogServiceFromEnvironment() {
  const char* script = std::getenv("QX_SCRIPTED_DIALOGS");
  if (!script || !*script) {
    // Created on the first call that needs it, then reused.
    static TQtDialogs qtDialogs;
    SetDialogService(&qtDialogs);
    return;
  }
  std::string error;
  if (!InstallScriptedDialogsFromFile(script, error)) {
    std::fprintf(stderr, "QX_SCRIPTED_DIALOGS: %s\n", error.c_str());
    // _Exit skips stdio flushing, so the reason is flushed by hand first.
    std::fflush(stderr);
    // Ends at once: the application object and the Qt state it stands on
    // must not be torn down by the static destructors in an undefined order.
    std::_Exit(2);
  }
}

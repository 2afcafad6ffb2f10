// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/man_page.h"

#include "core/options/command_line.h"

namespace tessaly::options {
namespace {

// Text as roff shows it as written: a backslash stays a backslash, every dash is a minus sign
// (so a copied option still works), and no line is taken for a request.
QString escaped(const QString& text) {
  QString out;
  // Each escape turns one character into two, so an eighth more room covers text where about one
  // character in eight is a dash or backslash; an 80-character text reserves 90.
  out.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    if (c == u'\\') {
      // In roff, "\e" prints the current escape character, which is a backslash by default, so a
      // literal backslash comes out unchanged.
      out += QStringLiteral("\\e");
    } else if (c == u'-') {
      out += QStringLiteral("\\-");
    } else {
      out += c;
    }
  }
  return out;
}

QString line(const QString& text) {
  const QString escapedText = escaped(text);
  // roff reads a line that begins with "." or "'" as a request, so such a line gets the zero-width
  // "\&" in front: ".hidden" becomes "\&.hidden" and is printed as text.
  return (escapedText.startsWith(u'.') || escapedText.startsWith(u'\'') ? QStringLiteral("\\&") : QString()) +
         escapedText + u'\n';
}

// Paragraphs after the given paragraph request (.PP at the top level, .IP inside an item).
QString paragraphs(const QString& text, const QString& request, bool firstNeedsRequest) {
  QString out;
  bool first = true;
  // Blank lines part the paragraphs, and SkipEmptyParts drops empty parts, such as the one after a
  // trailing "\n\n"; an empty text therefore yields no output and no stray request.
  for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
    // The first paragraph runs straight on from whatever precedes it (a .SH heading or a .TP tag
    // line) unless the caller asks for the request; each later paragraph always gets one so roff
    // separates it.
    if (!first || firstNeedsRequest) out += request + u'\n';
    first = false;
    bool verbatim = false;
    for (const QString& row : paragraph.split(u'\n')) {
      // A row indented by two blanks is printed as it stands: .nf is written only when entering
      // such a run and .fi only when leaving it, and mid(2) drops the indent. For "Use:" followed
      // by "  a" and "  b", the output is "Use:", ".nf", "a", "b", ".fi".
      const bool keep = row.startsWith(QStringLiteral("  "));
      if (keep != verbatim) out += keep ? QStringLiteral(".nf\n") : QStringLiteral(".fi\n");
      verbatim = keep;
      out += line(keep ? row.mid(2) : row);
    }
    // A paragraph that ends inside a verbatim run switches filling back on, so the next paragraph
    // starts filled.
    if (verbatim) out += QStringLiteral(".fi\n");
  }
  return out;
}

QString optionItems(const std::vector<Option>& options) {
  QString out;
  for (const Option& option : options) {
    // Each option becomes a .TP item: this tag line shows the bold names and the italic value
    // names, and the help below it is the indented body.
    out += QStringLiteral(".TP\n\\fB");
    // A null letter means the option has no short name, so only the long name is shown.
    if (!option.letter.isNull()) out += escaped(QStringLiteral("-") + option.letter) + QStringLiteral("\\fR, \\fB");
    out += escaped(typedName(option.name)) + QStringLiteral("\\fR");
    for (const QString& value : option.values) out += QStringLiteral(" \\fI") + escaped(value) + QStringLiteral("\\fR");
    // .IP keeps later help paragraphs indented under the item; the first paragraph needs no
    // request because the text after a .TP tag line is already its body.
    out += u'\n' + paragraphs(option.help, QStringLiteral(".IP"), false);
  }
  return out;
}

QString synopsisOf(const QString& words, const QString& rest) {
  // The command words are bold and the usage goes through line() so it is escaped; .br ends the
  // line, so each synopsis stands on its own line.
  QString out = QStringLiteral(".B ") + escaped(words) + u'\n';
  if (!rest.isEmpty()) out += line(rest);
  return out + QStringLiteral(".br\n");
}

}  // namespace

QString manPage(const Program& program) {
  const QString name = program.main.name;
  // The .TH arguments are the title, section 1, an empty date, the source string with the version,
  // and the manual's name.
  QString page = QStringLiteral(".TH %1 1 \"\" \"Tessaly 99 %2\" \"User Commands\"\n")
                     .arg(escaped(name.toUpper()), escaped(programVersion()));
  // NAME holds one line: the name, roff's " \- " separator, and the summary's first sentence
  // without its full stop.
  page += QStringLiteral(".SH NAME\n") + escaped(name) + QStringLiteral(" \\- ") +
          escaped(firstSentence(program.main.summary)) + u'\n';
  page += QStringLiteral(".SH SYNOPSIS\n");
  // A program without subcommands has one usage line; otherwise there is one line per command,
  // plus a line for the options that stand alone.
  if (program.commands.empty()) {
    page += synopsisOf(name, commandSynopsis(program.main));
  } else {
    for (const Command& command : program.commands)
      page += synopsisOf(name + u' ' + command.name, commandSynopsis(command));
    page += synopsisOf(name, QStringLiteral("--help | --version"));
  }
  // The summary needs no .PP because .SH has just begun the section; the description and the
  // operands' help follow as separate paragraphs.
  page += QStringLiteral(".SH DESCRIPTION\n") + paragraphs(program.main.summary, QStringLiteral(".PP"), false);
  if (!program.main.description.isEmpty()) page += paragraphs(program.main.description, QStringLiteral(".PP"), true);
  // The operands paragraph reads as "SYNOPSIS: help", for example "PATH...: The folders to
  // search.", and appears only when there is help text.
  if (!program.main.operands.help.isEmpty())
    page += paragraphs(program.main.operands.synopsis + QStringLiteral(": ") + program.main.operands.help,
                       QStringLiteral(".PP"), true);
  page += QStringLiteral(".SH OPTIONS\n") + optionItems(program.main.options);
  if (!program.commands.empty()) {
    page += QStringLiteral(".SH COMMANDS\n");
    for (const Command& command : program.commands) {
      page += QStringLiteral(".SS ") + escaped(command.name) + u'\n';
      page += synopsisOf(name + u' ' + command.name, commandSynopsis(command));
      // The summary needs .PP here because it follows the synopsis's .br, not a heading; an empty
      // summary or description adds nothing.
      page += paragraphs(command.summary, QStringLiteral(".PP"), true);
      page += paragraphs(command.description, QStringLiteral(".PP"), true);
      if (!command.operands.help.isEmpty())
        page += paragraphs(command.operands.synopsis + QStringLiteral(": ") + command.operands.help,
                           QStringLiteral(".PP"), true);
      page += optionItems(command.options);
    }
  }
  // The title is upper-cased and quoted, so a title of several words, such as "EXIT STATUS", stays
  // a single .SH argument.
  for (const Section& section : program.sections)
    page += QStringLiteral(".SH \"") + escaped(section.title.toUpper()) + QStringLiteral("\"\n") +
            paragraphs(section.text, QStringLiteral(".PP"), false);
  return page;
}

}  // namespace tessaly::options

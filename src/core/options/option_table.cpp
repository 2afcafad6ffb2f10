// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/option_table.h"

namespace tessaly::options {

QString commandSynopsis(const Command& command) {
  // An explicit synopsis wins. Otherwise the usage is built from the parts: a command with options
  // and operands "PATH..." gives "[OPTION]... PATH...", and one with neither gives an empty text.
  if (!command.synopsis.isEmpty()) return command.synopsis;
  QStringList words;
  if (!command.options.empty()) words.append(QStringLiteral("[OPTION]..."));
  if (!command.operands.synopsis.isEmpty()) words.append(command.operands.synopsis);
  return words.join(u' ');
}

Option helpOption() {
  // The fields follow Option's order: the name, the letter 'h', no values (so it is a switch), the
  // help, no completion and no choices.
  return {QStringLiteral("help"), u'h', {}, QStringLiteral("Shows this help and exits."), Completion::Nothing, {}};
}

Option versionOption() {
  // A default-constructed QChar is null, so --version has no short form.
  return {QStringLiteral("version"), {}, {}, QStringLiteral("Shows the version and exits."), Completion::Nothing, {}};
}

QString nameOfLetter(const std::vector<Option>& options, QChar letter) {
  for (const Option& option : options) {
    // The first match wins, and the isNull test keeps a null letter from matching the options that
    // have no short name.
    if (!option.letter.isNull() && option.letter == letter) return option.name;
  }
  return {};
}

const Option* findOption(const std::vector<Option>& options, const QString& name) {
  for (const Option& option : options) {
    // The pointer points into the vector and stays valid only while the vector is not resized or
    // destroyed.
    if (option.name == name) return &option;
  }
  return nullptr;
}

QString programVersion() { return QStringLiteral(TESSALY_VERSION); }

QString versionText(const QString& programName) {
  return programName + u' ' + programVersion() + QStringLiteral(" (Tessaly 99)");
}

QString firstSentence(const QString& help) {
  // A full stop ends the sentence only when a blank or the end follows: "*.tmp" and "0.5" stay.
  for (qsizetype at = 0; at < help.size(); ++at) {
    // "Removes *.tmp files. Keeps others" gives "Removes *.tmp files"; a text with no such full
    // stop is returned whole.
    if (help[at] == u'.' && (at + 1 == help.size() || help[at + 1].isSpace())) return help.left(at);
  }
  return help;
}

}  // namespace tessaly::options

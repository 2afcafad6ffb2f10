// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/command_line.h"

#include "platform/host_path.h"

namespace tessaly::options {
namespace {

// With values {"N", "M"} and typed "--between", the message is "needs 2 values (N M)". A single
// value is named without a count.
QString needsValues(const QString& typed, const Option& option) {
  return option.values.size() == 1
             ? QStringLiteral("The option \"%1\" needs a value (%2).").arg(typed, option.values.first())
             : QStringLiteral("The option \"%1\" needs %2 values (%3).")
                   .arg(typed)
                   .arg(option.values.size())
                   .arg(option.values.join(u' '));
}

}  // namespace

// A switch is stored with an empty list, so value() is empty for it just as for an absent option;
// only isSet tells them apart.
QString Arguments::value(const QString& name) const {
  const QStringList given = given_.value(name);
  return given.isEmpty() ? QString() : given.first();
}

QString typedName(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

std::optional<Arguments> parseArguments(const std::vector<Option>& table, const QStringList& arguments,
                                        QString* problem) {
  Arguments parsed;
  // Writes the message only when a destination was given, and always yields nullopt.
  const auto refuse = [problem](const QString& text) -> std::optional<Arguments> {
    if (problem) *problem = text;
    return std::nullopt;
  };
  bool optionsEnded = false;
  for (qsizetype at = 0; at < arguments.size(); ++at) {
    const QString& argument = arguments[at];
    // A lone "-" and every argument not starting with a dash become operands, so options and
    // operands may come in any order.
    if (optionsEnded || argument == u'-' || !argument.startsWith(u'-')) {
      parsed.operands_.append(argument);
      continue;
    }
    if (argument == QStringLiteral("--")) {
      optionsEnded = true;
      continue;
    }
    // The options this argument names, and a value written into it ("--name=VALUE", "-xVALUE").
    std::vector<const Option*> named;
    std::optional<QString> attached;
    QString typed;
    // typed keeps "--name" without "=VALUE" for messages. "--name=" still counts as an attached
    // value, an empty one.
    if (argument.startsWith(QStringLiteral("--"))) {
      const qsizetype equals = argument.indexOf(u'=');
      typed = equals < 0 ? argument : argument.left(equals);
      if (equals >= 0) attached = argument.mid(equals + 1);
      const Option* option = findOption(table, typed.mid(2));
      if (!option) return refuse(QStringLiteral("Unknown option \"%1\".").arg(typed));
      named.push_back(option);
    } else {
      // Each letter is a switch until one takes values, and the rest of the argument becomes that
      // option's value. If x takes one, "-0x7" sets the switch -0 and gives x the value "7".
      for (qsizetype letter = 1; letter < argument.size(); ++letter) {
        typed = QStringLiteral("-") + argument[letter];
        const Option* option = findOption(table, nameOfLetter(table, argument[letter]));
        if (!option) return refuse(QStringLiteral("Unknown option \"%1\".").arg(typed));
        named.push_back(option);
        if (option->takesValues()) {
          if (letter + 1 < argument.size()) attached = argument.mid(letter + 1);
          break;
        }
      }
    }
    // A written value belongs to the last option named: "--name=VALUE", or the letter after
    // switches that takes one.
    for (const Option* option : named) {
      // This compares pointers, so a letter repeated in one group counts as last each time it
      // appears.
      const bool last = option == named.back();
      QStringList values;
      if (!option->takesValues()) {
        if (last && attached) return refuse(QStringLiteral("The option \"%1\" takes no value.").arg(typed));
      } else {
        if (last && attached) values.append(*attached);
        // Values beyond the attached one are taken from the following arguments whatever they look
        // like, so "--between -1 5" works. The parse fails if the arguments run out first.
        while (values.size() < option->values.size()) {
          if (++at == arguments.size()) return refuse(needsValues(typed, *option));
          values.append(arguments[at]);
        }
      }
      // insert replaces any earlier entry, so an option given again keeps only its last values.
      parsed.given_.insert(option->name, values);
    }
  }
  return parsed;
}

QStringList splitPathList(const QByteArray& input, bool nulSeparated) {
  QStringList paths;
  // Empty items, which come from doubled or trailing separators, are dropped, so "a\n\nb\n" gives
  // two paths.
  for (const QByteArray& item : input.split(nulSeparated ? '\0' : '\n')) {
    if (!item.isEmpty()) paths.append(platform::decodePath(item));
  }
  return paths;
}

}  // namespace tessaly::options

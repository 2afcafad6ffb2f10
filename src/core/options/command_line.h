// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/options/option_table.h"

namespace tessaly::options {

// The options and operands of one command line, as its table allowed them.
class Arguments {
 public:
  bool isSet(const QString& name) const { return given_.contains(name); }
  // The option's value (the first of two); empty when the option was not given.
  QString value(const QString& name) const;
  QStringList values(const QString& name) const { return given_.value(name); }
  const QStringList& operands() const { return operands_; }
  void setOperands(QStringList operands) { operands_ = std::move(operands); }

 private:
  friend std::optional<Arguments> parseArguments(const std::vector<Option>& table, const QStringList& arguments,
                                                 QString* problem);
  QHash<QString, QStringList> given_;
  QStringList operands_;
};

// Reads the arguments by the table, as command lines are read on this host: "--name",
// "--name=VALUE", "--name VALUE [VALUE]", "-x", "-xy" (switches together), "-x VALUE". An
// option may follow operands and a value may begin with a dash; "--" makes every later argument
// an operand, and a lone "-" is an operand. An option given twice counts as given last.
// nullopt with the problem in plain words when the line does not fit the table.
std::optional<Arguments> parseArguments(const std::vector<Option>& table, const QStringList& arguments,
                                        QString* problem);

// The paths that a "-" operand stands for: one a line of the input, or with nulSeparated each
// ended by a NUL; empty items are skipped. The bytes are kept as host_path keeps names.
QStringList splitPathList(const QByteArray& input, bool nulSeparated);

// "--match" or "-0": an option as it is typed.
QString typedName(const QString& name);

}  // namespace tessaly::options

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/options/option_table.h"

namespace tessaly::options {

// The help a terminal shows, made from the option table and wrapped to 80 columns.

// "tessaly-cli --help": the usage, the commands with their summaries, the program's options and
// the sections marked for the help.
QString programHelp(const Program& program);
// "tessaly-cli duplicates --help" (or the help of a program without subcommands): the usage, the
// description, every option with its values and help, the operands, and the exit status.
QString commandHelp(const Program& program, const Command& command);
// "Usage: tessaly-cli duplicates [--match MODE] ... PATH...".
QString usageLine(const Program& program, const Command& command);

// "-0, --null" or "--between N M": an option as its help names it.
QString optionForms(const Option& option);

// Paragraphs (parted by empty lines) filled to the width after the indent; a line that begins
// with two blanks stands as it is.
QString fillParagraphs(const QString& text, int indent, int width = 79);

}  // namespace tessaly::options

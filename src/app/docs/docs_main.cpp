// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the man pages and the shell completions of both programs from their option tables:
//   tessaly-docs FOLDER  ->  FOLDER/man/*.1, FOLDER/bash/*, FOLDER/zsh/_*, FOLDER/fish/*.fish

#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/cli/cli_command.h"
#include "app/tessaly/gui_program.h"
#include "core/options/completions.h"
#include "core/options/man_page.h"

namespace {

// The parent folder is made first: section drops the last path part, so "out/man/tool.1" creates
// "out/man". The file is truncated and written as UTF-8, and any failing step prints one line and
// returns false.
bool write(const QString& path, const QString& text) {
  QFile file(path);
  if (!QDir().mkpath(path.section(u'/', 0, -2)) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.toUtf8()) < 0) {
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// The && chain stops at the first failed write, so later documents of the program are not
// attempted.
bool writeDocuments(const QString& folder, const tessaly::options::Program& program) {
  namespace options = tessaly::options;
  const QString name = program.main.name;
  return write(folder + QStringLiteral("/man/") + name + QStringLiteral(".1"), options::manPage(program)) &&
         write(folder + QStringLiteral("/bash/") + name, options::bashCompletion(program)) &&
         write(folder + QStringLiteral("/zsh/_") + name, options::zshCompletion(program)) &&
         write(folder + QStringLiteral("/fish/") + name + QStringLiteral(".fish"), options::fishCompletion(program));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: tessaly-docs FOLDER\n", stderr);
    return 2;
  }
  // The folder argument is decoded with the local 8-bit encoding, as the system passed it.
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The second program's documents are written only when the first program's were all written; a
  // wrong argument count exits with 2 and a failed write with 1.
  const bool written =
      writeDocuments(folder, tessaly::cli::cliProgram()) && writeDocuments(folder, tessaly::app::guiProgram());
  return written ? 0 : 1;
}

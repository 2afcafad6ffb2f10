// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>

#include "app/cli/cli_command.h"
#include "core/common/translations.h"
#include "core/options/help_text.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"

namespace cli = tessaly::cli;
namespace options = tessaly::options;

namespace {

// tessaly-cli with an option before any command: --help or --version.
int runProgramOptions(const QStringList& arguments) {
  const options::Program program = cli::cliProgram();
  QString problem;
  const std::optional<options::Arguments> parsed = options::parseArguments(program.main.options, arguments, &problem);
  if (!parsed) return cli::failUsage(problem);
  if (parsed->isSet(options::versionOption().name)) {
    cli::printOut(options::versionText(program.main.name) + u'\n');
    return cli::kExitDone;
  }
  if (parsed->isSet(options::helpOption().name)) {
    cli::printOut(options::programHelp(program));
    return cli::kExitDone;
  }
  return cli::failUsage(QStringLiteral("No command given."));
}

}  // namespace

int main(int argc, char** argv) {
  tessaly::platform::raiseDescriptorLimit();
  QCoreApplication app(argc, argv);
  // What scripts read stays English, whatever the desktop's language; the plural forms are its own.
  tessaly::installTranslations(QLocale(QLocale::English));
  // Decoded without loss, so a file name that is not UTF-8 reaches the file it names.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(tessaly::platform::decodePath(argv[i], qsizetype(qstrlen(argv[i]))));
  if (arguments.isEmpty()) return cli::failUsage(QStringLiteral("No command given."));
  if (arguments.first().startsWith(u'-')) return runProgramOptions(arguments);
  const QString name = arguments.takeFirst();
  for (const cli::CliCommand& command : cli::commands()) {
    if (command.definition.name == name) return cli::runCommand(command, arguments);
  }
  return cli::fail(QStringLiteral("Unknown command \"%1\". Try tessaly-cli --help.").arg(name));
}

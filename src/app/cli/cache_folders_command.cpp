// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "platform/browser_caches.h"

namespace tessaly::cli {
namespace {

int runCacheFolders(const Arguments& parser) {
  if (!parser.operands().isEmpty()) return failUsage(QStringLiteral("No arguments are taken."));
  QString lines;
  for (const QString& folder : platform::browserCacheFolders()) lines += folder + u'\n';
  printOut(lines);
  return 0;
}

CliCommand cacheFoldersCommand() {
  return {{QStringLiteral("cache-folders"),
           {},
           QStringLiteral("The cache folders of the web browsers installed for the user."),
           QStringLiteral("One folder a line, as \"Initialize\" in the internet cache window adds them."),
           {},
           {}},
          runCacheFolders};
}

const bool registered = registerCommand(cacheFoldersCommand);

}  // namespace
}  // namespace tessaly::cli

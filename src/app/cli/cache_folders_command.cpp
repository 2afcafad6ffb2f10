// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/listing_output.h"
#include "core/plan/listing_json.h"
#include "platform/browser_caches.h"

namespace tessaly::cli {
namespace {

int runCacheFolders(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, true);
  if (!output) return kExitRefused;
  // The output option is checked before the operands, so a bad output option is reported first.
  if (!parser.operands().isEmpty()) return failUsage(QStringLiteral("No arguments are taken."));
  const QStringList folders = platform::browserCacheFolders();
  switch (*output) {
    case OutputKind::Text:
      // In text output, each folder is one row.
      for (const QString& folder : folders) printOut(textRow({folder}));
      break;
    case OutputKind::NulPaths: printNulPaths(folders); break;
    // The JSON listing holds a "folders" array of objects, each with only a "path" key. The final
    // endObject closes the object that beginListing opened.
    case OutputKind::Json: {
      JsonWriter json = jsonToStdout();
      beginListing(json, QStringLiteral("cache-folders"));
      json.key(u"folders");
      json.beginArray();
      for (const QString& folder : folders) {
        json.beginObject();
        json.key(u"path");
        json.string(folder);
        json.endObject();
      }
      json.endArray();
      json.endObject();
      json.finish();
      break;
    }
  }
  // The exit status is done even when no cache folder was found. The listing is then simply empty.
  return kExitDone;
}

CliCommand cacheFoldersCommand() {
  return {{QStringLiteral("cache-folders"),
           {},
           QStringLiteral("The cache folders of the web browsers installed for the user."),
           QStringLiteral("One folder a line, as \"Initialize\" in the internet cache window adds them."),
           outputOptions(true, false),
           {}},
          runCacheFolders};
}

const bool registered = registerCommand(cacheFoldersCommand);

}  // namespace
}  // namespace tessaly::cli

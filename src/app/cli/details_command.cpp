// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>

#include "app/cli/cli_command.h"
#include "app/cli/listing_output.h"
#include "core/inspect/file_details.h"
#include "core/inspect/version_lines.h"
#include "core/plan/listing_json.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/path_names.h"

namespace tessaly::cli {
namespace {

// One described file: what the window shows, and the entry's identity for the JSON document.
struct Described {
  // These are the window's texts, which both printText and printJson draw from.
  FileDetails details;
  // This is the entry's identity and allocated size, which only the JSON document uses.
  platform::EntryStatus status;
};

void printText(const std::vector<Described>& described) {
  // One "now" is taken for every file, so the texts that depend on the current time agree across
  // all blocks.
  const QDateTime now = QDateTime::currentDateTime();
  QStringList blocks;
  for (const Described& file : described) {
    QString block;
    for (const auto& [label, value] : detailsFields(detailsTexts(file.details, now), versionItems(file.details.path)))
      block += textRow({label, value});
    blocks.append(block);
  }
  // Only the blocks are joined, so nothing follows the last file's block.
  printOut(blocks.join(u'\n'));
}

// FILE with the window's other rows: "type", "attributes", "cluster_bytes" and, for a Windows
// program, "version" (each item by its label).
void printJson(const std::vector<Described>& described) {
  JsonWriter json = jsonToStdout();
  beginListing(json, QStringLiteral("details"));
  json.key(u"files");
  json.beginArray();
  for (const Described& file : described) {
    const FileDetails& details = file.details;
    // A one-entry FoundFiles is built so that writeFile can write the same standard fields as the
    // other listings; front() is that single entry.
    FoundFiles found;
    found.add(platform::parentFolder(details.path), platform::fileNameOf(details.path),
              {details.modification, details.access, details.creation}, file.status.snapshot(),
              file.status.allocatedBytes);
    // The callback appends the window's extra keys after the standard fields of the file object.
    writeFile(json, found, found.files().front(), true, [&details](JsonWriter& more) {
      more.key(u"type");
      more.string(details.type);
      more.key(u"attributes");
      more.beginArray();
      // The attribute text is split at spaces with empty pieces skipped, so a file without
      // attributes gets an empty array.
      for (const QString& attribute : attributesText(details.attributes).split(u' ', Qt::SkipEmptyParts))
        more.string(attribute);
      more.endArray();
      more.key(u"cluster_bytes");
      more.number(details.clusterSize);
      const QList<VersionItem> version = versionItems(details.path);
      // Without version items the "version" key is left out entirely rather than written as an
      // empty object.
      if (version.isEmpty()) return;
      more.key(u"version");
      more.beginObject();
      for (const VersionItem& item : version) {
        more.key(item.label);
        more.string(item.value);
      }
      more.endObject();
    });
  }
  json.endArray();
  json.endObject();
  json.finish();
}

int runDetails(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, false);
  // outputKind has already reported the problem, so only the exit code is left to return.
  if (!output) return kExitRefused;
  const QStringList files = parser.operands();
  if (files.isEmpty()) return failUsage(QStringLiteral("No file given."));
  // Every file is looked at before any line is written, so a failed run prints nothing.
  std::vector<Described> described;
  for (const QString& file : files) {
    // The path is made absolute so that parentFolder and fileNameOf split it correctly. The error
    // message still names the operand as the user gave it.
    const QString path = platform::absolutePath(file);
    const std::optional<FileDetails> details = readFileDetails(path);
    platform::EntryStatus status;
    // The first file that cannot be read or found stops the run with exit code 1, and nothing has
    // been printed by then.
    if (!details || !platform::pathStatus(path, &status)) {
      printError(QStringLiteral("Cannot find the file ") + file);
      return kExitIncomplete;
    }
    described.push_back({*details, status});
  }
  if (*output == OutputKind::Json) {
    printJson(described);
  } else {
    printText(described);
  }
  return kExitDone;
}

CliCommand detailsCommand() {
  return {
      {QStringLiteral("details"),
       {},
       QStringLiteral("What the details window shows of each file."),
       QStringLiteral("Lines of a label, a tab and a value: name, type, size, clusters, the three dates, attributes "
                      "and the version items of a Windows program; an empty line between files."),
       outputOptions(false),
       {QStringLiteral("FILE..."), QStringLiteral("The files to describe."), Completion::File, true}},
      runDetails};
}

const bool registered = registerCommand(detailsCommand);

}  // namespace
}  // namespace tessaly::cli

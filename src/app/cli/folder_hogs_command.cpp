// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/listing_output.h"
#include "app/cli/search_options.h"
#include "core/folderhogs/folder_hogs.h"
#include "core/grid/grid_text.h"
#include "core/plan/listing_json.h"
#include "core/plan/space_tree_json.h"
#include "platform/host_files.h"

namespace tessaly::cli {
namespace {

// Option names shared by optionTable and runFolderHogs.
const QString kMainOption = QStringLiteral("main");
const QString kAllOption = QStringLiteral("all");
const QString kHtmlOption = QStringLiteral("html");
const QString kApparentOption = QStringLiteral("apparent");
const QString kNoHiddenOption = QStringLiteral("no-hidden");
const QString kTreeOption = QStringLiteral("tree");

std::vector<Option> optionTable() {
  // --main and --all are both plain switches; runFolderHogs refuses them together and takes main
  // when neither is given.
  std::vector<Option> table{
      switchOption(kMainOption,
                   QStringLiteral("The folders directly below each PATH, each with its whole subtree (the default).")),
      switchOption(kAllOption, QStringLiteral("Every folder, each with its own files only.")),
      switchOption(kApparentOption,
                   QStringLiteral("Orders and shares the folders by their files' length instead of the "
                                  "space they take on the disk; the disk bytes go to the last column.")),
      switchOption(kNoHiddenOption, QStringLiteral("Leaves hidden folders out (hidden files still count).")),
      switchOption(kTreeOption, QStringLiteral("With --json: also the whole tree walked, each folder with its folders "
                                               "and files nested, as the folder map draws it.")),
      valueOption(kHtmlOption, QStringLiteral("FILE"),
                  QStringLiteral("Writes the grid as a web page into FILE instead."), Completion::File)};
  // With listsPaths true, -0 is offered and writes the folder paths through printNulPaths instead
  // of the grid.
  for (Option& option : outputOptions(true)) table.push_back(std::move(option));
  table.push_back(quietOption());
  return table;
}

QStringList pathsOf(const FolderTable& table) {
  QStringList paths;
  // Keeps the table's order, so -0 lists the folders in the same order as the text.
  for (const FolderRecord& folder : table.records) paths.append(folder.path);
  return paths;
}

// tree: the walked tree to add to a JSON document, or null.
void printFolders(const FolderTable& table, FolderHogsMode mode, OutputKind kind, SpaceTree* tree) {
  // Each output kind returns from its own case; the JSON case writes straight to standard output
  // as it grows.
  switch (kind) {
    case OutputKind::Text: printTable(table); return;
    case OutputKind::NulPaths: printNulPaths(pathsOf(table)); return;
    case OutputKind::Json: {
      JsonWriter json = jsonToStdout();
      beginListing(json, QStringLiteral("folder-hogs"));
      json.key(u"mode");
      json.string(mode == FolderHogsMode::AllFolders ? u"all" : u"main");
      json.key(u"folders");
      json.beginArray();
      for (const FolderRecord& folder : table.records) {
        const FolderTotals& totals = folder.totals;
        // Every folder carries both its files' length and its disk bytes, whichever measure
        // ordered the table.
        writeFolder(json, {folder.path, totals.length, totals.diskBytes, totals.files, totals.subFolders});
      }
      json.endArray();
      // The tree is sized with the table's own measure, so with --apparent the nested sizes are
      // lengths too.
      if (tree) writeSpaceTree(json, *tree, table.measure());
      // Closes the object that beginListing opened, as printFileListing does.
      json.endObject();
      json.finish();
      return;
    }
  }
}

int runFolderHogs(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, true);
  if (!output) return kExitRefused;
  // These checks run before any walk; --tree needs JSON because only the JSON case of printFolders
  // writes the tree.
  if (parser.isSet(kTreeOption) && *output != OutputKind::Json)
    return failUsage(QStringLiteral("--tree goes with --json."));
  // The page replaces the text listing, so --html together with --json or -0 is refused.
  if (parser.isSet(kHtmlOption) && *output != OutputKind::Text)
    return failUsage(QStringLiteral("--html writes the page instead of --json or -0."));
  if (parser.isSet(kMainOption) && parser.isSet(kAllOption))
    return failUsage(QStringLiteral("Give one of --main and --all."));
  // Neither switch set gives the main-folders mode.
  const FolderHogsMode mode = parser.isSet(kAllOption) ? FolderHogsMode::AllFolders : FolderHogsMode::MainFolders;
  const QString htmlFile = parser.value(kHtmlOption);
  QList<WalkRoot> roots;
  for (const QString& argument : parser.operands()) {
    // Each operand is resolved with realFolderPath and used for both parts of its WalkRoot.
    const QString path = realFolderPath(argument);
    roots.append({path, path});
  }
  // roots is empty only when there are no operands, since every operand adds one root.
  if (roots.isEmpty()) return failUsage(QStringLiteral("No folder given."));

  CliProgress progress(parser);
  FolderHogsScan scan(mode, progress,
                      {.includeHidden = !parser.isSet(kNoHiddenOption), .keepTree = parser.isSet(kTreeOption)});
  scan.run(roots);
  // A failed walk stops here, so neither the page nor a listing is written from partial results.
  if (progress.failed()) return kExitIncomplete;

  const FolderTable table =
      scan.takeTable(parser.isSet(kApparentOption) ? SpaceMeasure::Length : SpaceMeasure::DiskBytes);
  if (!htmlFile.isEmpty()) {
    // The page goes to the file instead of standard output; a write failure prints an error and
    // exits incomplete.
    if (writeWebPage(table, htmlFile)) return kExitDone;
    printError(QStringLiteral("Cannot write the web page ") + htmlFile);
    return kExitIncomplete;
  }
  // Passes the kept tree only with --tree, otherwise null, so the JSON carries no tree.
  printFolders(table, mode, *output, parser.isSet(kTreeOption) ? scan.tree().get() : nullptr);
  return kExitDone;
}

CliCommand folderHogsCommand() {
  // The second field is left empty here, where files-accessed spells out its usage line.
  return {{QStringLiteral("folder-hogs"),
           {},
           QStringLiteral("The folders that take the most space, largest first."),
           QStringLiteral("Tab-separated lines after a heading line: size, share of the drive, files, sub-folders, the "
                          "newest access date, the folder, and the other size. The size is the space the folder "
                          "takes on the disk, as du counts it (a file with several names once), and the last "
                          "column its files' length; with --apparent the two change places. Hidden folders are "
                          "walked unless --no-hidden is given."),
           optionTable(),
           {QStringLiteral("PATH..."), QStringLiteral("The folders to measure."), Completion::Folder, true}},
          runFolderHogs};
}

// Registers the command during static initialization, as the other command files do.
const bool registered = registerCommand(folderHogsCommand);

}  // namespace
}  // namespace tessaly::cli

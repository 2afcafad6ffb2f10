// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/cli/cli_command.h"
#include "core/search/duplicate_search.h"

namespace tessaly::cli {

// Arguments of the duplicates and file-hogs subcommands, checked as the window checks them.
struct SearchArguments {
  SearchSettings settings;
  QList<WalkRoot> roots;
};

// The options of the duplicates and file-hogs subcommands.
std::vector<Option> searchOptions(bool findDups);
// The folders both search.
options::Operands searchOperands();
// The parsed arguments, or nullopt after the message has been printed on stderr.
std::optional<SearchArguments> parseSearchArguments(const Arguments& parser, bool findDups);

// Each PATH as a ticked added folder: its absolute path. A path that is no folder is
// refused with the walk's own message, before anything is walked.
std::optional<QList<WalkRoot>> folderRoots(const QStringList& paths);
// A folder named on the command line, as a root or to compare with what a walk lists: its full
// path with every link resolved (a root the user names is walked where it leads), so every path
// listed below it holds no link and compares exactly. A path that names nothing stays as the
// system reads it, for the message that says so.
QString realFolderPath(const QString& argument);

// --apparent: the files' lengths in place of the space they take on the disk; the listing then
// has exactly the design's columns and order.
Option apparentOption();
bool lengthsAsked(const Arguments& parser);
// A file listing as printed: without its disk bytes where lengths alone are asked for.
FileTable listedTable(FileTable table, const Arguments& parser);

// Prints the grid as "Entire grid separated by tabs" does, heading row first, each line ended
// by "\n"; withShade adds each data row's parity ("shaded" or "plain") as a column, and marks,
// one per row when given, a last column "marked" or "unmarked".
void printGrid(const GridTable& table, bool withShade, const std::vector<bool>& marks = {});

// Walks and presents; what could not be read and "No files found." go to stderr. False when
// the walk reported a failure.
bool runSearch(DuplicateSearch& search, const QList<WalkRoot>& roots);

// The duplicates and file-hogs subcommands: parse, search, print; the exit code.
int runSearchCommand(const Arguments& parser, bool findDups);

}  // namespace tessaly::cli

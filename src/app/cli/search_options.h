// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/listing_output.h"
#include "core/search/duplicate_search.h"

namespace tessaly::cli {

// Arguments of the duplicates and file-hogs subcommands, checked as the window checks them.
struct SearchArguments {
  SearchSettings settings;
  QStringList folders;  // as given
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
// --no-hidden on the searches that never walk hidden folders: accepted and changes nothing, so
// every listing takes the same switches.
Option noHiddenOption();
bool lengthsAsked(const Arguments& parser);
// A file listing as printed: without its disk bytes where lengths alone are asked for.
FileTable listedTable(FileTable table, const Arguments& parser);

// Walks the folders and presents; a folder that cannot be opened, what could not be read and
// "No files found." go to stderr. The exit code the results are to be printed with, or nullopt
// when there is nothing to print (a folder could not be opened, the walk reported a failure).
std::optional<int> runSearch(DuplicateSearch& search, const QStringList& folders, const Arguments& arguments);

// The file-hogs subcommand: parse, search, print; the exit code.
int runSearchCommand(const Arguments& parser, bool findDups);

}  // namespace tessaly::cli

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "app/cli/cli_command.h"
#include "core/grid/file_table.h"
#include "core/plan/json_writer.h"

namespace tessaly::cli {

// How a listing subcommand writes its results: tab-separated text (the default), one JSON
// document (docs/cli-json.md), or only the paths, each ended by a NUL.
enum class OutputKind { Text, Json, NulPaths };

// The output options of a listing: --json, -0/--null when it lists paths, and --human when its
// text holds numbers or dates.
std::vector<Option> outputOptions(bool listsPaths, bool hasNumbers = true);
// The kind the arguments chose (-0 counts where the command lists paths); nullopt after refusing
// two kinds at once.
std::optional<OutputKind> outputKind(const Arguments& arguments, bool listsPaths);

// A text cell: each backslash, tab and line feed written as \\, \t and \n, so every row stays one
// line and its cells stay apart. A name's other bytes are written as they are.
QString escapedCell(QStringView text);
// The cells escaped and joined by tabs, with a line feed.
QString textRow(const QStringList& cells);

// The grid as text: the heading row, then every row. With groupStarts a first column "Group"
// numbers the duplicate groups from 1; with marks a last column "Mark" says marked or unmarked.
void printTable(const GridTable& table, const std::vector<quint32>& groupStarts = {},
                const std::vector<bool>& marks = {});

// The path of every row that lists a file, each ended by a NUL; with groupStarts each group
// ends with one more NUL.
void printNulPaths(const FileTable& table, const std::vector<quint32>& groupStarts = {});
void printNulPaths(const QStringList& paths);

// A JSON document written to standard output as it grows.
JsonWriter jsonToStdout();

// A listing of files in the chosen kind: the grid as text, the paths, or a JSON document of
// the command whose "files" are all marked.
void printFileListing(const QString& command, const FileTable& table, OutputKind kind);

}  // namespace tessaly::cli

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/listing_output.h"

#include <cstdio>

#include "core/grid/stamp_texts.h"
#include "core/plan/listing_json.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

const QString kJsonOption = QStringLiteral("json");

// Output is handed to standard output in pieces of about this many characters or bytes: a
// million rows need neither a million line strings nor one huge text.
constexpr qsizetype kPiece = 1 << 20;

// Group numbers by row, from 1; empty without groups.
std::vector<quint32> groupOfRows(qsizetype rowCount, const std::vector<quint32>& groupStarts) {
  std::vector<quint32> groups;
  if (groupStarts.empty()) return groups;
  groups.resize(size_t(rowCount));
  for (size_t group = 0; group < groupStarts.size(); ++group) {
    const qsizetype end = group + 1 < groupStarts.size() ? qsizetype(groupStarts[group + 1]) : rowCount;
    for (qsizetype row = groupStarts[group]; row < end; ++row) groups[size_t(row)] = quint32(group + 1);
  }
  return groups;
}

}  // namespace

std::vector<Option> outputOptions(bool listsPaths, bool hasNumbers) {
  std::vector<Option> table{
      switchOption(kJsonOption, QStringLiteral("Writes one JSON document instead of text: raw numbers, ISO 8601 "
                                               "times, each file's identity (see OUTPUT in tessaly-cli(1))."))};
  if (listsPaths)
    table.push_back({kNullOption,
                     u'0',
                     {},
                     QStringLiteral("Writes only the paths, each ended by a NUL; each group of duplicates ends "
                                    "with one more NUL. The paths that \"-\" reads are then ended by NULs too."),
                     Completion::Nothing,
                     {}});
  if (hasNumbers)
    table.push_back(switchOption(kHumanOption, QStringLiteral("Writes numbers, dates and times as the windows show "
                                                              "them in the user's language, rather than in the "
                                                              "fixed form scripts read.")));
  return table;
}

std::optional<OutputKind> outputKind(const Arguments& arguments, bool listsPaths) {
  const bool json = arguments.isSet(kJsonOption);
  // Where a command lists no paths, -0 only tells how the paths of "-" are read.
  const bool nul = listsPaths && arguments.isSet(kNullOption);
  if (json && nul) {
    failUsage(QStringLiteral("Give one of --json and -0."));
    return std::nullopt;
  }
  if ((json || nul) && arguments.isSet(kHumanOption)) {
    failUsage(QStringLiteral("--human goes with the text output only."));
    return std::nullopt;
  }
  return json ? OutputKind::Json : nul ? OutputKind::NulPaths : OutputKind::Text;
}

// Hands the text on in pieces: the runs without a backslash, tab or line feed to `plain`,
// each of those three as its escape to `escape`.
template <typename Plain, typename Escape>
void escapePieces(QStringView text, Plain plain, Escape escape) {
  qsizetype start = 0;  // the first character not yet handed on
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const char* escaped = c == u'\\' ? "\\\\" : c == u'\t' ? "\\t" : c == u'\n' ? "\\n" : nullptr;
    if (!escaped) continue;
    plain(text.sliced(start, i - start));
    escape(escaped);
    start = i + 1;
  }
  plain(text.sliced(start));
}

// The escaped cell's host bytes appended to out, as printOut would write it.
void appendEscapedCell(QByteArray& out, QStringView text) {
  escapePieces(
      text, [&out](QStringView piece) { platform::appendEncodedPath(out, piece); },
      [&out](const char* escape) { out += escape; });
}

QString escapedCell(QStringView text) {
  QString escaped;
  escaped.reserve(text.size());
  escapePieces(
      text, [&escaped](QStringView piece) { escaped += piece; },
      [&escaped](const char* escape) { escaped += QLatin1StringView(escape); });
  return escaped;
}

QString textRow(const QStringList& cells) {
  QStringList escaped;
  escaped.reserve(cells.size());
  for (const QString& cell : cells) escaped.append(escapedCell(cell));
  return escaped.join(u'\t') + u'\n';
}

void printTable(const GridTable& table, const std::vector<quint32>& groupStarts, const std::vector<bool>& marks) {
  const std::vector<quint32> groups = groupOfRows(table.rowCount(), groupStarts);
  QStringList headings = table.headings;
  if (!groups.empty()) headings.prepend(QStringLiteral("Group"));
  if (!marks.empty()) headings.append(QStringLiteral("Mark"));
  // The rows go straight into the bytes written: a million rows are formed without a text
  // of their own.
  QByteArray bytes = platform::encodePath(textRow(headings));
  bytes.reserve(kPiece + kPiece / 8);
  StampTexts repeated;
  QString formed;
  QByteArray groupText;  // of textGroup; empty before the first row
  quint32 textGroup = 0;
  constexpr qsizetype kRowsAhead = 8;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    if (row + kRowsAhead < table.rowCount()) table.prefetchRow(row + kRowsAhead);
    if (!groups.empty()) {
      if (groupText.isEmpty() || groups[size_t(row)] != textGroup)
        groupText = QByteArray::number(textGroup = groups[size_t(row)]);
      bytes += groupText;
      bytes += '\t';
    }
    for (int column = 0; column < table.columnCount(); ++column) {
      if (column > 0) bytes += '\t';
      appendEscapedCell(bytes, table.readCell(row, column, repeated, formed));
    }
    if (!marks.empty()) bytes += marks[size_t(row)] ? "\tmarked" : "\tunmarked";
    bytes += '\n';
    if (bytes.size() >= kPiece) {
      writeOut(bytes);
      bytes.resize(0);
    }
  }
  writeOut(bytes);
}

void printNulPaths(const FileTable& table, const std::vector<quint32>& groupStarts) {
  QByteArray bytes;
  size_t nextGroup = 1;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    if (nextGroup < groupStarts.size() && row == qsizetype(groupStarts[nextGroup])) {
      bytes += '\0';
      ++nextGroup;
    }
    if (const FoundFile* file = table.fileOf(row)) {
      bytes += platform::encodePath(table.files().fullPath(*file));
      bytes += '\0';
    }
    if (bytes.size() >= kPiece) {
      writeOut(bytes);
      bytes.resize(0);
    }
  }
  if (!groupStarts.empty()) bytes += '\0';
  writeOut(bytes);
}

void printNulPaths(const QStringList& paths) {
  QByteArray bytes;
  for (const QString& path : paths) {
    bytes += platform::encodePath(path);
    bytes += '\0';
  }
  writeOut(bytes);
}

JsonWriter jsonToStdout() {
  return JsonWriter([](const QByteArray& bytes) { writeOut(bytes); });
}

void printFileListing(const QString& command, const FileTable& table, OutputKind kind) {
  switch (kind) {
    case OutputKind::Text: printTable(table); return;
    case OutputKind::NulPaths: printNulPaths(table); return;
    case OutputKind::Json: {
      JsonWriter json = jsonToStdout();
      beginListing(json, command);
      writeFileRows(json, table, std::vector<bool>(size_t(table.rowCount()), true));
      json.endObject();
      json.finish();
      return;
    }
  }
}

}  // namespace tessaly::cli

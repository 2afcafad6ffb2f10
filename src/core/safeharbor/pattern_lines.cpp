// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/pattern_lines.h"

#include "core/common/file_types.h"
#include "core/common/settings_store.h"

namespace tessaly {

// For example, "*.tmp" becomes "*.tmp", a tab, and then whatever fileTypeDescription gives for
// extensionOf("*.tmp").
QString patternLine(const QString& pattern) { return pattern + u'\t' + fileTypeDescription(extensionOf(pattern)); }

QString patternOfLine(const QString& line) {
  const qsizetype tab = line.indexOf(u'\t');
  // For example, "*.log", tab, "Log file" gives "*.log"; a line with no tab is its own pattern.
  return tab < 0 ? line : line.left(tab);
}

QStringList readPatternLines(const QString& section, const QStringList& neverStoredDefaults) {
  QStringList lines;
  for (const QString& pattern : programSettings().readList(section, neverStoredDefaults))
    lines.append(patternLine(pattern));
  return lines;
}

void writePatternLines(const QString& section, const QStringList& lines) {
  QStringList patterns;
  patterns.reserve(lines.size());
  // Only the patterns are stored, so any text after a tab is lost; readPatternLines rebuilds the
  // descriptions.
  for (const QString& line : lines) patterns.append(patternOfLine(line));
  programSettings().writeList(section, patterns);
}

void ReadStatFilesFromDisk(QStringList& list, const QString& section) {
  // The three defaults apply only while the section was never stored, as readPatternLines passes
  // them on.
  list = readPatternLines(section, {QStringLiteral("*.doc"), QStringLiteral("*.exe"), QStringLiteral("*.dll")});
}

void WriteStatFilesToDisk(const QStringList& list, const QString& section) { writePatternLines(section, list); }

QStringList linesOfChoice(const ExtensionChoice& choice) {
  if (!choice.accepted) return {};
  if (choice.several) return choice.lines;
  // An empty pattern or "*.*" adds no line.
  if (choice.pattern.isEmpty() || choice.pattern == QStringLiteral("*.*")) return {};
  // The description here is the one the picker gave, not the one patternLine would look up.
  return {choice.pattern + u'\t' + choice.description};
}

}  // namespace tessaly

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/temporary_files.h"

#include "core/safeharbor/pattern_lines.h"

namespace tessaly {

// A function-local static is built once, on the first call, with thread-safe initialisation, and
// is returned by reference.
const QStringList& quickCleanDefaultPatterns() {
  static const QStringList patterns{QStringLiteral("*.bak"), QStringLiteral("*.chk"), QStringLiteral("*.da0"),
                                    QStringLiteral("*.db$"), QStringLiteral("*.ftg"), QStringLiteral("*.fts"),
                                    QStringLiteral("*.gid"), QStringLiteral("*.old"), QStringLiteral("*.tmp"),
                                    QStringLiteral("*.$$$"), QStringLiteral("*.---"), QStringLiteral("*.~mp"),
                                    QStringLiteral("*.~*")};
  return patterns;
}

QStringList readQuickCleanPatternLines() { return readPatternLines(kTempFilesSection, quickCleanDefaultPatterns()); }

// mid(1) drops the first character, so "*.BAK" plus its description gives ".bak", and a bare "*"
// gives an empty extension.
QString patternExtension(const QString& line) { return patternOfLine(line).mid(1).toLower(); }

QString fileExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  // Takes from the last dot: "a.tar.gz" gives ".gz", ".profile" gives ".profile", and "name."
  // gives ".".
  return dot < 0 ? QString() : name.mid(dot).toLower();
}

TemporaryFileMatcher::TemporaryFileMatcher(const QStringList& selectedLines) {
  for (const QString& line : selectedLines) extensions_.insert(patternExtension(line));
}

bool TemporaryFileMatcher::isThisFileTemporary(const QString& name) const {
  const QString extension = fileExtension(name);
  // An empty extension never matches, even when a pattern such as "*" produced one.
  return !extension.isEmpty() && extensions_.contains(extension);
}

}  // namespace tessaly

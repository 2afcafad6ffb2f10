// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/version_block.h"
#include "core/inspect/version_lines.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/scratch_file.h"

namespace tessaly::fuzz {
namespace {

// The number of items a file with version information shows.
constexpr qsizetype kVersionItemCount = 11;
// Two of the values the items show; the seeds hold both.
const char* const kValueNames[] = {"CompanyName", "FileVersion"};

void checkBlock(const QByteArray& bytes, QStringList* problems) {
  const std::optional<VersionBlock> block = VersionBlock::parse(bytes);
  if (!block) return;
  // A block without a translation is still asked for the usual table.
  const Translation translation = block->translation().value_or(Translation{0x0409, 0x04B0});
  for (const char* name : kValueNames) {
    const std::optional<QString> value = block->stringValue(translation, QLatin1String(name));
    if (value && value->contains(QChar(0))) problems->append(QStringLiteral("%1 holds a zero character").arg(name));
  }
}

}  // namespace

QStringList versionResourceProblems(QByteArrayView input) {
  QStringList problems;
  checkBlock(input.toByteArray(), &problems);
  const QString path = writeScratchFile(QStringLiteral("program.exe"), input);
  const QList<VersionItem> items = versionItems(path);
  if (!items.isEmpty() && items.size() != kVersionItemCount)
    problems.append(QStringLiteral("%1 version items, not %2 or none").arg(items.size()).arg(kVersionItemCount));
  for (const VersionItem& item : items) {
    if (item.value.contains(QChar(0))) problems.append(item.label + QStringLiteral("holds a zero character"));
  }
  return problems;
}

}  // namespace tessaly::fuzz

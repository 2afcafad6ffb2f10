// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/version_lines.h"

#include <QCoreApplication>

#include "core/inspect/paged_file.h"
#include "core/inspect/pe_resources.h"
#include "core/inspect/version_block.h"

namespace tessaly {
namespace {

// Pairs the label shown for an entry with the key it is looked up by in the version block's string
// table.
struct VersionEntry {
  const char* label;
  const char* name;
};

// QT_TRANSLATE_NOOP only marks each label for translation, so the array holds the English text;
// versionItems translates it in the "VersionLines" context when it builds the list. The array's
// order is the order of the returned items.
constexpr VersionEntry kVersionEntries[] = {
    {QT_TRANSLATE_NOOP("VersionLines", "Company: "), "CompanyName"},
    {QT_TRANSLATE_NOOP("VersionLines", "File description: "), "FileDescription"},
    {QT_TRANSLATE_NOOP("VersionLines", "File version: "), "FileVersion"},
    {QT_TRANSLATE_NOOP("VersionLines", "Internal name: "), "InternalName"},
    {QT_TRANSLATE_NOOP("VersionLines", "Copyright: "), "LegalCopyright"},
    {QT_TRANSLATE_NOOP("VersionLines", "Trademarks: "), "LegalTrademarks"},
    {QT_TRANSLATE_NOOP("VersionLines", "Original filename: "), "OriginalFilename"},
    {QT_TRANSLATE_NOOP("VersionLines", "Private build info: "), "PrivateBuild"},
    {QT_TRANSLATE_NOOP("VersionLines", "Product name: "), "ProductName"},
    {QT_TRANSLATE_NOOP("VersionLines", "Product version: "), "ProductVersion"},
    {QT_TRANSLATE_NOOP("VersionLines", "Special build info: "), "SpecialBuild"},
};

// Only spaces count as blanks, so tabs and other whitespace stay. For example, "  1.0" becomes
// "1.0", and a value made only of spaces becomes empty.
QString withoutLeadingBlanks(const QString& text) {
  qsizetype first = 0;
  while (first < text.size() && text[first] == u' ') ++first;
  return text.mid(first);
}

}  // namespace

// Each stage gives up with an empty list as soon as it fails: opening the file, finding the
// version resource, parsing it, and finding a translation.
QList<VersionItem> versionItems(const QString& path) {
  PagedFile file;
  if (!file.open(path)) return {};
  const std::optional<QByteArray> resource = peVersionResource(file);
  if (!resource) return {};
  const std::optional<VersionBlock> block = VersionBlock::parse(*resource);
  if (!block) return {};
  // All eleven values are looked up under this one translation. Without it no value can be read,
  // so the list stays empty.
  const std::optional<Translation> translation = block->translation();
  if (!translation) return {};
  QList<VersionItem> items;
  for (const VersionEntry& entry : kVersionEntries) {
    // A key the block lacks gives an empty value rather than dropping the item, so the list always
    // has one item per table entry.
    const std::optional<QString> value = block->stringValue(*translation, QLatin1String(entry.name));
    items.append(
        {QCoreApplication::translate("VersionLines", entry.label), withoutLeadingBlanks(value.value_or(QString()))});
  }
  return items;
}

// With withTabs a line reads "File version: " + "\t" + "1.2". Without it the value follows the
// label's trailing space directly.
QStringList GetVer(const QString& path, bool withTabs) {
  QStringList lines;
  for (const VersionItem& item : versionItems(path))
    lines.append(item.label + (withTabs ? QStringLiteral("\t") : QString()) + item.value);
  return lines;
}

}  // namespace tessaly

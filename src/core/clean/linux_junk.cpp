// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/linux_junk.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

#include "core/safeharbor/pattern_lines.h"
#include "platform/path_names.h"
#include "platform/read_only_file.h"
#include "platform/xdg_paths.h"

namespace tessaly {
namespace {

// These two patterns mark a match as a core dump's name, which then needs the ELF check in
// isCoreDump.
const QString kCoreName = QStringLiteral("core");
const QString kNumberedCoreName = QStringLiteral("core.[0-9]*");

// The start of an ELF file: its magic, class, byte order, and (at 16) its type.
constexpr int kElfHeadBytes = 18;
// Byte 5 of the identification is the data encoding; 2 is read as big-endian and any other value
// as little-endian.
constexpr int kElfDataOffset = 5;
constexpr int kElfTypeOffset = 16;
constexpr char kElfBigEndian = 2;
// ET_CORE, the ELF file type of a core dump.
constexpr quint16 kElfCoreType = 4;

}  // namespace

QStringList linuxJunkPatternLines() {
  // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation is looked up here, in
  // the LinuxJunk context.
  const auto line = [](const QString& pattern, const char* description) {
    return pattern + u'\t' + QCoreApplication::translate("LinuxJunk", description);
  };
  return {
      line(QStringLiteral("*~"), QT_TRANSLATE_NOOP("LinuxJunk", "Editor backup")),
      line(QStringLiteral(".*.swp"), QT_TRANSLATE_NOOP("LinuxJunk", "Vim swap file")),
      line(QStringLiteral(".*.swo"), QT_TRANSLATE_NOOP("LinuxJunk", "Vim swap file")),
      line(QStringLiteral(".~lock.*#"), QT_TRANSLATE_NOOP("LinuxJunk", "Office lock file")),
      line(kCoreName, QT_TRANSLATE_NOOP("LinuxJunk", "Core dump")),
      line(kNumberedCoreName, QT_TRANSLATE_NOOP("LinuxJunk", "Core dump")),
      line(QStringLiteral("*.part"), QT_TRANSLATE_NOOP("LinuxJunk", "Partial download")),
      line(QStringLiteral("*.crdownload"), QT_TRANSLATE_NOOP("LinuxJunk", "Partial download")),
      line(QStringLiteral("*.tmp"), QT_TRANSLATE_NOOP("LinuxJunk", "Temporary file")),
  };
}

// Each line keeps only its pattern, turned into an anchored, case-insensitive expression, and it
// is flagged as a core dump's when the pattern is exactly "core" or "core.[0-9]*".
LinuxJunkMatcher::LinuxJunkMatcher(const QStringList& selectedLines) {
  for (const QString& line : selectedLines) {
    const QString pattern = patternOfLine(line);
    patterns_.push_back({QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                            QRegularExpression::CaseInsensitiveOption),
                         pattern == kCoreName || pattern == kNumberedCoreName});
  }
}

// Any other matching pattern answers at once. Core-dump matches only set a flag, so the file is
// opened at most once, and only when nothing else matched.
bool LinuxJunkMatcher::isJunk(const QString& folder, const QString& name) const {
  bool coreDumpName = false;
  for (const Pattern& pattern : patterns_) {
    if (!pattern.expression.match(name).hasMatch()) continue;
    if (!pattern.coreDump) return true;
    coreDumpName = true;
  }
  // Only a core dump's name matched: a man page "core.5" or a source file "core" stays.
  return coreDumpName && isCoreDump(platform::joinPath(folder, name));
}

bool isCoreDump(const QString& path) {
  platform::ReadOnlyFile file;
  // A file that will not open, or is shorter than 18 bytes, is not a core dump.
  if (!file.open(path)) return false;
  std::array<char, kElfHeadBytes> head{};
  if (file.readAt(0, head.data(), kElfHeadBytes) != kElfHeadBytes) return false;
  if (head[0] != '\x7f' || head[1] != 'E' || head[2] != 'L' || head[3] != 'F') return false;
  const auto low = quint8(head[kElfTypeOffset]);
  const auto high = quint8(head[kElfTypeOffset + 1]);
  // A little-endian file stores bytes 04 00 at 16 and 17, giving 0x0004 = 4. A big-endian one
  // stores 00 04, and the swap gives the same 4.
  const quint16 type = head[kElfDataOffset] == kElfBigEndian ? quint16(low << 8 | high) : quint16(high << 8 | low);
  return type == kElfCoreType;
}

// The order must follow JunkFolderKind, because junkFolderKindOf turns a line's index into the
// kind.
QStringList junkFolderLines() {
  return {QStringLiteral("~/.cache/thumbnails/\t") + junkFolderDescription(JunkFolderKind::Thumbnails),
          QStringLiteral("~/.local/share/Trash/\t") + junkFolderDescription(JunkFolderKind::Trash),
          QStringLiteral("~/.cache/*/\t") +
              QCoreApplication::translate("LinuxJunk", "Application caches, each on its own")};
}

std::optional<JunkFolderKind> junkFolderKindOf(const QString& line) {
  // Only the whole text matches, description included, in the current language; a line saved under
  // another translation gives nullopt.
  const qsizetype index = junkFolderLines().indexOf(line);
  if (index < 0) return std::nullopt;
  return JunkFolderKind(index);
}

QString junkFolderDescription(JunkFolderKind kind) {
  switch (kind) {
    case JunkFolderKind::Thumbnails: return QCoreApplication::translate("LinuxJunk", "Thumbnail cache");
    case JunkFolderKind::Trash: return QCoreApplication::translate("LinuxJunk", "Trash");
    // ApplicationCache falls through to the text after the switch, which also serves any value
    // outside the enumerators.
    case JunkFolderKind::ApplicationCache: break;
  }
  return QCoreApplication::translate("LinuxJunk", "Application cache");
}

std::vector<JunkFolder> userJunkFolders(const QList<JunkFolderKind>& kinds) {
  std::vector<JunkFolder> folders;
  // Links are left alone: what they point at is not the cache's to give.
  const auto isFolder = [](const QString& path) { return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink(); };
  const QString thumbnails = platform::thumbnailCacheFolder();
  if (kinds.contains(JunkFolderKind::Thumbnails) && isFolder(thumbnails))
    folders.push_back({thumbnails, JunkFolderKind::Thumbnails});
  const QString trash = platform::homeTrashFolder();
  if (kinds.contains(JunkFolderKind::Trash) && isFolder(trash)) folders.push_back({trash, JunkFolderKind::Trash});
  if (kinds.contains(JunkFolderKind::ApplicationCache)) {
    const QDir cache(platform::cacheHome());
    // Lists the cache home's real sub-folders, hidden ones included, by name; the thumbnail folder
    // is skipped below because it has its own kind.
    for (const QString& name :
         cache.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
      const QString path = cache.filePath(name);
      if (path != thumbnails) folders.push_back({path, JunkFolderKind::ApplicationCache});
    }
  }
  return folders;
}

bool insideRoots(const QString& path, const QList<WalkRoot>& roots) {
  // Cleaning makes "/home/u/x/../" compare as "/home/u". The added slash keeps "/home/user2" out
  // of a root "/home/user", and a top already ending in "/" is used as it is.
  const QString cleaned = QDir::cleanPath(path);
  for (const WalkRoot& root : roots) {
    const QString top = QDir::cleanPath(root.path);
    const bool below = cleaned == top || cleaned.startsWith(top.endsWith(u'/') ? top : top + u'/');
    if (below && rootDrive(cleaned) == rootDrive(top)) return true;
  }
  return false;
}

}  // namespace tessaly

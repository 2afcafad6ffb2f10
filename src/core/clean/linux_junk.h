// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/walk/directory_walk.h"

namespace tessaly {

// Quick clean's Linux set, beside the design's extension patterns: whole-name patterns of the
// junk a Linux desktop leaves behind (editor backups and swap files, office lock files, core
// dumps, partial downloads), and the user's junk folders. Each line is the pattern, a tab and
// what it finds.
QStringList linuxJunkPatternLines();

// Tells the files one of the chosen whole-name patterns finds ("*" and "?" and classes such as
// "[0-9]", without regard to a-z case; "*" also takes a leading dot, so ".*.swp" finds hidden
// swap files). A file found only by a core dump's name ("core", "core.1234") is taken only when
// it is one: an ELF file of the core type, as the kernel writes them.
class LinuxJunkMatcher {
 public:
  explicit LinuxJunkMatcher(const QStringList& selectedLines);
  bool isEmpty() const { return patterns_.empty(); }
  bool isJunk(const QString& folder, const QString& name) const;

 private:
  struct Pattern {
    QRegularExpression expression;
    bool coreDump = false;
  };
  std::vector<Pattern> patterns_;
};

// True when the file begins as a core dump does (the ELF header of type ET_CORE).
bool isCoreDump(const QString& path);

// The kinds of junk folder, each listed as one row with its size and age.
enum class JunkFolderKind : quint8 {
  Thumbnails,        // $XDG_CACHE_HOME/thumbnails
  Trash,             // $XDG_DATA_HOME/Trash, emptied by its own rules
  ApplicationCache,  // each other folder in $XDG_CACHE_HOME
};
inline constexpr int kJunkFolderKinds = 3;

// The lines of the junk folder kinds, in the order of JunkFolderKind: the folder (as the user
// knows it), a tab and its description.
QStringList junkFolderLines();
// The kind of a line of junkFolderLines; nullopt for another line.
std::optional<JunkFolderKind> junkFolderKindOf(const QString& line);
// "Thumbnail cache", "Trash", "Application cache": the Type of the folder's row.
QString junkFolderDescription(JunkFolderKind kind);

struct JunkFolder {
  QString path;
  JunkFolderKind kind = JunkFolderKind::ApplicationCache;
};

// The user's junk folders of the kinds, as they are now: those that exist, in the order of the
// kinds, application caches by name.
std::vector<JunkFolder> userJunkFolders(const QList<JunkFolderKind>& kinds);

// Whether a folder lies in one of the roots, on the drive the root's walk stays on.
bool insideRoots(const QString& path, const QList<WalkRoot>& roots);

}  // namespace tessaly

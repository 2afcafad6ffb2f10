// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/file_kinds.h"

#include <QCoreApplication>
#include <initializer_list>

#include "platform/file_type_source.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// Sorts files into broad kinds from the type name that the host's file-type source gives their
// extension. fileKindOfType first tests the type's prefix, then lists of substrings in a fixed
// order: documents, then archives, then programs, and the first match wins. FileKinds::of
// lowercases the extension, dot included, and caches its kind in the object's hash. The host is
// therefore asked once per distinct extension for the life of one FileKinds.
bool containsAny(const QString& typeName, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (typeName.contains(QLatin1StringView(word))) return true;
  }
  return false;
}

}  // namespace

QString fileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Pictures: return QCoreApplication::translate("FileKinds", "Pictures");
    case FileKind::Music: return QCoreApplication::translate("FileKinds", "Music");
    case FileKind::Videos: return QCoreApplication::translate("FileKinds", "Videos");
    case FileKind::Documents: return QCoreApplication::translate("FileKinds", "Documents");
    case FileKind::Archives: return QCoreApplication::translate("FileKinds", "Archives");
    case FileKind::Programs: return QCoreApplication::translate("FileKinds", "Programs");
    // OtherFiles shares the return after the switch, which also covers a value outside the enum.
    case FileKind::OtherFiles: break;
  }
  return QCoreApplication::translate("FileKinds", "Other files");
}

FileKind fileKindOfType(const QString& typeName) {
  // The media prefixes win over every substring test.
  if (typeName.startsWith(QLatin1StringView("image/"))) return FileKind::Pictures;
  if (typeName.startsWith(QLatin1StringView("audio/"))) return FileKind::Music;
  if (typeName.startsWith(QLatin1StringView("video/"))) return FileKind::Videos;
  // Office documents and e-books are archives inside, so documents are told first.
  if (typeName.startsWith(QLatin1StringView("text/")) ||
      containsAny(typeName, {"/pdf", "msword", "ms-excel", "ms-powerpoint", "opendocument", "officedocument", "/rtf",
                             "postscript", "epub", "/json", "/xml"}))
    return FileKind::Documents;
  // Reached only when no document word matched, so "application/epub+zip" is already a document
  // and never counts as an archive.
  if (containsAny(typeName, {"zip", "tar", "compress", "archive", "7z", "rar", "/x-xz", "bzip", "lzma", "lz4", "lzip",
                             "zstd", "cd-image", "iso9660", "disk-image", "diskimage", "-package", "rpm", "cpio"}))
    return FileKind::Archives;
  // "script" matches types such as "application/javascript", whereas "text/javascript" was already
  // taken as a document by its prefix.
  if (containsAny(typeName, {"executable", "sharedlib", "x-object", "msdownload", "dosexec", "script", "x-java",
                             "appimage", "x-python", "x-perl", "x-ruby"}))
    return FileKind::Programs;
  return FileKind::OtherFiles;
}

FileKind FileKinds::of(QByteArrayView hostName) {
  const qsizetype dot = hostName.lastIndexOf('.');
  // No dot, a dot as the first character (".bashrc") or a dot at the end gives OtherFiles without
  // a lookup.
  if (dot <= 0 || dot + 1 == hostName.size()) return FileKind::OtherFiles;
  // The key keeps its dot and is lowercased in ASCII, so "photo.JPG" and "a.jpg" share the key
  // ".jpg".
  const QByteArray extension = hostName.sliced(dot).toByteArray().toLower();
  const auto known = byExtension_.constFind(extension);
  if (known != byExtension_.constEnd()) return *known;
  const QString typeName = platform::fileTypeSource().lookup(platform::decodePath(extension)).className;
  // Unknown types are cached too, as OtherFiles, so a failed lookup is not repeated.
  return *byExtension_.insert(extension, fileKindOfType(typeName));
}

}  // namespace tessaly

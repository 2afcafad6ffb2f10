// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

#include "platform/file_type_source.h"

namespace tessaly::platform {
namespace {

// Answers file-type questions for extensions in the leading-dot form (".txt") from the one MIME
// database held in database_.
class MimeFileTypes final : public FileTypeSource {
 public:
  FileTypeEntry lookup(const QString& ext) const override {
    // An entry is only looked up with a dot and at least one character after it, so "." or "txt"
    // give an empty entry.
    if (!ext.startsWith(u'.') || ext.size() < 2) return {};
    // Prefixing "x" turns the extension into a file name, e.g. ".pdf" into "x.pdf", so the
    // database can match it against its globs.
    const QList<QMimeType> types = database_.mimeTypesForFileName(QStringLiteral("x") + ext);
    for (const QMimeType& type : types) {
      // Only a glob of exactly this extension counts, not a longer pattern that also matches.
      if (type.globPatterns().contains(u'*' + ext, Qt::CaseInsensitive)) return {type.name(), type.comment()};
    }
    return {};
  }

  QStringList knownExtensions() const override {
    // Accepts only "*." followed by characters that are neither wildcards nor brackets, so "*.txt"
    // passes while "*.[ch]" or "*.tar.*" are skipped.
    static const QRegularExpression simpleGlob(QStringLiteral("^\\*\\.[^*?\\[\\]]+$"));
    // seen keeps each extension once, in the order the database yields it first; the comparison is
    // case-sensitive, so "*.C" and "*.c" both appear.
    QSet<QString> seen;
    QStringList result;
    for (const QMimeType& type : database_.allMimeTypes()) {
      for (const QString& glob : type.globPatterns()) {
        if (!simpleGlob.match(glob).hasMatch()) continue;
        // Drops the star and keeps the dot: the form lookup() expects.
        const QString ext = glob.mid(1);
        if (!seen.contains(ext)) {
          seen.insert(ext);
          result.append(ext);
        }
      }
    }
    return result;
  }

 private:
  QMimeDatabase database_;
};

// Not owned; while non-null it replaces the MIME database for every caller of fileTypeSource().
const FileTypeSource* installedSource = nullptr;

}  // namespace

const FileTypeSource& fileTypeSource() {
  static const MimeFileTypes mimeDatabase;
  return installedSource ? *installedSource : mimeDatabase;
}

// The caller must keep the source alive while it is installed; passing null goes back to the MIME
// database.
void setFileTypeSource(const FileTypeSource* source) { installedSource = source; }

}  // namespace tessaly::platform

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace tessaly {

// Broad kinds of files, told by the type the host gives their extension.
enum class FileKind : quint8 { Pictures, Music, Videos, Documents, Archives, Programs, OtherFiles };
inline constexpr int kFileKindCount = int(FileKind::OtherFiles) + 1;

QString fileKindName(FileKind kind);
// The kind of a type name ("image/png"); OtherFiles for an empty or unknown one.
FileKind fileKindOfType(const QString& typeName);

// The kind of a file by its name, each extension asked of the host once.
class FileKinds {
 public:
  FileKind of(QByteArrayView hostName);

 private:
  QHash<QByteArray, FileKind> byExtension_;
};

}  // namespace tessaly

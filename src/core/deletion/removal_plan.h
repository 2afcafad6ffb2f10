// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/common/known_file.h"
#include "core/deletion/copy_group.h"

namespace tessaly {

// A removal plan: the JSON document tessaly-cli writes with --json (format "tessaly-cli",
// version 1), narrowed by the user, read back for `tessaly-cli remove`.
struct RemovalPlan {
  QString command;                // the subcommand that wrote it
  bool verified = false;          // duplicates proven byte by byte ("Same contents")
  std::vector<KnownFile> marked;  // "marked": true, in the document's order
  std::vector<CopyGroup> groups;  // the duplicate groups holding a marked file, every copy listed
};

// Reads a plan; nothing, with the reason, when the text is not such a document. A file's path
// keeps the bytes of its name: "\udcXX" stands for the byte XX of a name that is not UTF-8.
std::optional<RemovalPlan> readRemovalPlan(const QByteArray& json, QString* error);

}  // namespace tessaly

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/file_snapshot.h"

namespace tessaly {

// One file of a plan: a FILE of a listing document (listing_json.h) as a removal needs it.
struct PlanFile {
  QString path;                     // a name's bytes that are not UTF-8 as host_path holds them
  platform::FileSnapshot snapshot;  // device, inode, bytes, modified_ns as listed
  qint64 diskBytes = 0;
  qint64 group = 0;  // the id of its duplicate group; 0 for a file outside groups
  bool marked = false;
};

// A listing document read back: what "tessaly-cli remove" carries out.
struct Plan {
  QString command;              // the subcommand that wrote it
  QString match;                // duplicates: the match mode's name; empty otherwise
  bool verified = false;        // every group was proven byte for byte
  std::vector<PlanFile> files;  // the groups' files first, then "files", in document order
};

// The plan in a document tessaly-cli wrote with --json (its "folders" are no part of it);
// nullopt with the problem in plain words when the document is no such listing or a FILE lacks
// what a removal checks.
std::optional<Plan> readPlan(const QByteArray& document, QString* problem);

}  // namespace tessaly

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace tessaly {
class ViewerDocument;
}

// What must hold for any input to the code that reads untrusted bytes. The fuzz targets run
// each generated input through these; the test suite runs each stored input (fuzz/*/seeds,
// fuzz/*/regressions). Each returns what went wrong, nothing when all is well; memory faults
// are the sanitizers' to find.
namespace tessaly::fuzz {

// The bytes as a Windows program file and as a bare version block: the file has all eleven
// version items or none, and no value runs past its terminating zero.
QStringList versionResourceProblems(QByteArrayView input);

// The bytes as a ZIP archive, extracted into an empty folder: nothing is made outside it, no
// link and no set-id file inside it, one file for each file entry that did not fail, and the
// summary accounts for every entry.
QStringList zipExtractionProblems(QByteArrayView input);

// The bytes as a file in the viewer, as text and as a hexadecimal dump: the lines follow the
// line rules whichever way they are found, and places and offsets map both ways.
QStringList viewerLinesProblems(QByteArrayView input);

// The text view's lines of an open document whose file holds bytes, checked against the line
// rules worked out byte by byte: forward, backward, by offset, by number and by count.
QStringList lineRuleProblems(ViewerDocument& document, QByteArrayView bytes);

}  // namespace tessaly::fuzz

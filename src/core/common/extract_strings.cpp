// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/extract_strings.h"

#include <QCoreApplication>
#include <limits>

#include "core/common/dialogs.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// Copies the printable runs of a file into a text file one slice at a time. start opens both
// files, and step then reads chunks of kChunkSize bytes until its budget is spent or the source
// ends. scanChunk writes each qualifying run. The run being built is local to scanChunk, so it is
// cut at every chunk boundary. Only lastWritten_ carries over, to drop consecutive repeats.
// percentDone compares the bytes read with the size taken at start.
constexpr qint64 kChunkSize = 2048;

// Only ASCII letters, digits and the space count; tabs, punctuation and bytes above 127 end a run.
bool readable(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '; }

}  // namespace

bool StringsExtraction::start(const QString& sourceFile, const QString& outputFile, int minimumLength,
                              int maximumLength) {
  minimumLength_ = minimumLength;
  maximumLength_ = maximumLength;
  if (!platform::openForReading(sourceFile, &source_, nullptr)) {
    showError(QCoreApplication::translate("StringsExtraction", "Could not open file ") +
              platform::displayPath(sourceFile));
    return false;
  }
  output_.setFileName(outputFile);
  if (!output_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    showError(QCoreApplication::translate("StringsExtraction", "Could not open file ") + outputFile);
    return false;
  }
  size_ = source_.size();
  return true;
}

bool StringsExtraction::step(qint64 budget) {
  if (finished_) return true;
  char chunk[kChunkSize];
  // qMax makes a zero or negative budget still read one chunk. The loop checks the budget only
  // before each read, so it can overshoot by up to one chunk.
  for (qint64 read = 0; read < qMax<qint64>(budget, 1);) {
    const qint64 count = source_.read(chunk, sizeof chunk);
    // End of file and a read error both end the extraction here.
    if (count <= 0) {
      finished_ = true;
      break;
    }
    scanChunk(chunk, count);
    read += count;
    done_ += count;
  }
  if (finished_) {
    output_.close();
    source_.close();
    // A full disk must not pass for a file without strings.
    if (output_.error() != QFileDevice::NoError) {
      failed_ = true;
      showError(QCoreApplication::translate("StringsExtraction", "Could not write file ") + output_.fileName());
    }
  }
  return finished_;
}

void StringsExtraction::scanChunk(const char* chunk, qint64 count) {
  QByteArray run;
  qint64 runLength = 0;  // counts skipped characters too, so an overlong run is dropped
  for (qint64 i = 0; i < count; ++i) {
    if (readable(chunk[i])) {
      ++runLength;
      // Characters beyond maximumLength_ + 1 are not stored, but runLength keeps counting them.
      if (runLength <= maximumLength_ + 1) run += chunk[i];
      continue;
    }
    // With minimum 3 and maximum 10, runs of 4 to 11 characters are written. "abc" is dropped, and
    // so is a 12-character run.
    if (runLength > minimumLength_ && runLength <= maximumLength_ + 1 && run != lastWritten_) {
      output_.write(run);
      output_.write("\n");
      lastWritten_ = run;
    }
    run.clear();
    runLength = 0;
  }
}

int StringsExtraction::percentDone() const {
  if (finished_) return 100;
  // An empty source stays at 0 percent until step has seen its end.
  if (size_ <= 0) return 0;
  // All bytes read is not done until the end of the file has been seen.
  return int(qMin<qint64>(done_ * 100 / size_, 99));
}

bool extractStrings(const QString& sourceFile, const QString& outputFile, int minimumLength, int maximumLength) {
  StringsExtraction extraction;
  if (!extraction.start(sourceFile, outputFile, minimumLength, maximumLength)) return false;
  // The largest budget makes one step read the whole source.
  extraction.step(std::numeric_limits<qint64>::max());
  return !extraction.failed();
}

}  // namespace tessaly

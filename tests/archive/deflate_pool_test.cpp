// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/deflate_pool.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>

#include "archive/zip_test_helpers.h"

namespace tessaly {
namespace {

// Raw deflate data inflated, or "<broken>" when it is not one whole stream.
QByteArray inflated(const QByteArray& deflated, qsizetype expected) {
  z_stream z{};
  inflateInit2(&z, -15);
  QByteArray out(expected + 1, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.constData()));
  z.avail_in = uInt(deflated.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  const int status = inflate(&z, Z_FINISH);
  out.resize(qsizetype(z.total_out));
  inflateEnd(&z);
  return status == Z_STREAM_END && z.avail_in == 0 ? out : QByteArray("<broken>");
}

// Cuts the data at the given lengths (the rest is the last piece) and hands every piece to the
// pool at once, as the archive's window does.
std::vector<std::shared_ptr<DeflateJob>> deflateInPieces(DeflatePool& pool, const QByteArray& data,
                                                         const std::vector<qsizetype>& cuts) {
  std::vector<std::shared_ptr<DeflateJob>> jobs;
  auto worth = std::make_shared<std::atomic<bool>>(true);
  qsizetype at = 0;
  QByteArray previous;
  for (size_t i = 0; i <= cuts.size(); ++i) {
    const qsizetype length = i < cuts.size() ? cuts[i] : data.size() - at;
    auto job = std::make_shared<DeflateJob>();
    job->input = data.mid(at, length);
    job->previous = previous;
    job->last = i == cuts.size();
    job->worthDeflating = worth;
    pool.submit(job);
    jobs.push_back(job);
    previous = job->input;
    at += length;
  }
  for (const auto& job : jobs) {
    while (!pool.waitFor(*job, std::chrono::milliseconds(100))) {
    }
  }
  return jobs;
}

TEST(DeflatePool, PiecesDeflatedApartJoinIntoOneStreamOfTheWholeData) {
  const QByteArray text = varyingText(3'500'000, 1);
  const struct {
    const char* name;
    std::vector<qsizetype> cuts;
  } cases[] = {
      {"one piece", {}},
      {"mebibyte pieces", {1 << 20, 1 << 20, 1 << 20}},
      {"pieces shorter than the dictionary", {100, 1, 32767, 40000}},
      {"an empty last piece", {3'500'000}},
  };
  DeflatePool pool(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray joined;
    quint32 crc = 0;
    for (const auto& job : deflateInPieces(pool, text, c.cuts)) {
      joined += job->output;
      crc = quint32(crc32_combine(crc, job->crc, z_off_t(job->input.size())));
    }
    EXPECT_LT(joined.size(), text.size() / 4);
    EXPECT_EQ(inflated(joined, text.size()), text);
    EXPECT_EQ(crc, quint32(crc32(0, reinterpret_cast<const Bytef*>(text.constData()), uInt(text.size()))));
  }
}

TEST(DeflatePool, PiecesAfterAFirstThatDoesNotShrinkOnlyTakeTheirCrc) {
  const QByteArray data = randomBytes(3 << 20);
  // One thread: the pieces run in order, so the first is judged before the others start.
  DeflatePool pool(1);
  const auto jobs = deflateInPieces(pool, data, {1 << 20, 1 << 20});
  EXPECT_FALSE(deflateShrinks(*jobs[0]));
  for (size_t i = 1; i < jobs.size(); ++i) {
    EXPECT_TRUE(jobs[i]->output.isEmpty());
    EXPECT_EQ(jobs[i]->crc, quint32(crc32(0, reinterpret_cast<const Bytef*>(jobs[i]->input.constData()),
                                          uInt(jobs[i]->input.size()))));
  }
}

}  // namespace
}  // namespace tessaly

// A browser hears the microphone at its own rate (often 48 kHz); the game keeps takes at
// the shipped voices' rate. The resampler must keep the voice's pitch, loudness and length,
// whatever the pieces the samples arrive in, and must not fold what is too high into the take.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "hosts/common/capture_resampler.h"

namespace silabeo {
namespace {

constexpr double kPi = 3.14159265358979;

std::vector<float> tone(double hz, double rate, double seconds, double amplitude) {
  std::vector<float> out(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / rate));
  return out;
}

float peak(const std::vector<float>& s, std::size_t from = 0) {
  float p = 0;
  for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

int upwardCrossings(const std::vector<float>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0 ? 1 : 0;
  return n;
}

// Pushes in pieces of `piece` samples, as a browser's audio thread hands them over.
std::vector<float> inPieces(CaptureResampler& r, const std::vector<float>& in, std::size_t piece) {
  std::vector<float> out;
  for (std::size_t i = 0; i < in.size(); i += piece) {
    auto got = r.push(in.data() + i, std::min(piece, in.size() - i));
    out.insert(out.end(), got.begin(), got.end());
  }
  return out;
}

TEST(CaptureResampler, AVoiceKeepsItsLengthPitchAndLoudnessAtEveryDeviceRate) {
  for (double from : {48000.0, 44100.0, 16000.0, 22050.0}) {
    SCOPED_TRACE(from);
    CaptureResampler r(from, 22050);
    auto out = inPieces(r, tone(220, from, 2.0, 0.5), 128);
    EXPECT_NEAR(static_cast<double>(out.size()), 2.0 * 22050, 1.0) << "two seconds stay two seconds";
    EXPECT_NEAR(upwardCrossings(out), 440, 1) << "the same pitch";
    EXPECT_NEAR(peak(out), 0.5f, 0.01f) << "as loud";
  }
}

TEST(CaptureResampler, ThePiecesTheSamplesArriveInMakeNoDifference) {
  auto in = tone(330, 48000, 1.0, 0.4);
  CaptureResampler whole(48000, 22050);
  auto once = whole.push(in);
  for (std::size_t piece : {1u, 7u, 128u, 4096u}) {
    SCOPED_TRACE(piece);
    CaptureResampler r(48000, 22050);
    auto out = inPieces(r, in, piece);
    ASSERT_EQ(out.size(), once.size());
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], once[i], 1e-5f) << i;
  }
}

TEST(CaptureResampler, WhatIsTooHighForTheTakeIsNotFoldedIntoIt) {
  // Taken one sample in every 2.18, a 22,050 Hz whistle would come out as a loud steady
  // hum; averaged over each sample's stretch it comes out as almost nothing.
  CaptureResampler r(48000, 22050);
  auto out = r.push(tone(22050, 48000, 0.5, 0.5));
  EXPECT_LT(peak(out, 10), 0.05f);
}

TEST(CaptureResampler, BrokenSamplesAndRatesDoNoHarm) {
  const float bad[] = {NAN, INFINITY, -INFINITY, 3.0f, -3.0f};
  CaptureResampler same(22050, 22050);
  EXPECT_EQ(same.push(bad, 5), (std::vector<float>{0, 0, 0, 1, -1}));
  for (double rate : {0.0, -48000.0, static_cast<double>(NAN), 1e12}) {
    SCOPED_TRACE(rate);
    CaptureResampler r(rate, 22050);
    EXPECT_EQ(r.push(tone(220, 22050, 0.1, 0.5)).size(), 2205u) << "passed through unchanged in length";
  }
}

}  // namespace
}  // namespace silabeo

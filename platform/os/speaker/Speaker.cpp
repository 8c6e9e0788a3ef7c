// The speaker behind Sound.h: Qt Multimedia's audio sink on the default
// output device. The sink needs an event loop to report its progress; it
// gets one of its own on a worker thread, so the caller's loop (and with it
// the user's input) stays still while the sound plays.
//
// Built as a module of its own and loaded at the first sound: the sound
// system's libraries are many, and loading them with the programs made
// every start wait for them.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <memory>

#include "platform/os/Wave.h"

namespace {

// A backend that never reports the end must not hold the program forever.
constexpr int kGraceMs = 3000;

// 24-bit samples widened to 32 bits: Qt has no 24-bit format.
TWave Playable(const TWave& wave) {
  if (wave.BitsPerSample != 24) return wave;
  TWave wide = wave;
  wide.BitsPerSample = 32;
  wide.Samples.clear();
  wide.Samples.reserve(wave.Samples.size() / 3 * 4);
  for (std::size_t i = 0; i + 2 < wave.Samples.size(); i += 3) {
    wide.Samples += '\0';
    wide.Samples.append(wave.Samples, i, 3);
  }
  return wide;
}

QAudioFormat FormatOf(const TWave& wave) {
  QAudioFormat format;
  format.setSampleRate(wave.SampleRate);
  format.setChannelCount(wave.Channels);
  if (wave.Float)
    format.setSampleFormat(QAudioFormat::Float);
  else if (wave.BitsPerSample == 8)
    format.setSampleFormat(QAudioFormat::UInt8);
  else if (wave.BitsPerSample == 16)
    format.setSampleFormat(QAudioFormat::Int16);
  else
    format.setSampleFormat(QAudioFormat::Int32);
  return format;
}

// The module stands alone: nothing of the program's own code is linked in.
long long DurationMs(const TWave& wave) {
  const long long frameBytes = wave.Channels * wave.BitsPerSample / 8;
  if (frameBytes <= 0 || wave.SampleRate <= 0) return 0;
  return static_cast<long long>(wave.Samples.size()) / frameBytes * 1000 / wave.SampleRate;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool QxPlayOnSpeaker(const TWave* originalWave) {
  const TWave& original = *originalWave;
  if (!QCoreApplication::instance()) return false;
  const TWave wave = Playable(original);
  const QAudioFormat format = FormatOf(wave);
  // Asked here, so the media backend is set up on the program's own thread.
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(format)) return false;
  if (wave.Samples.empty()) return true;

  bool played = false;
  std::unique_ptr<QThread> worker(QThread::create([&] {
    QByteArray data(wave.Samples.data(), static_cast<qsizetype>(wave.Samples.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
      if (state == QAudio::IdleState) {
        played = true;  // everything handed to the device
        loop.quit();
      } else if (state == QAudio::StoppedState) {
        loop.quit();
      }
    });
    QTimer::singleShot(static_cast<int>(DurationMs(wave)) + kGraceMs, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    if (sink.error() != QAudio::NoError && sink.state() == QAudio::StoppedState) return;
    loop.exec();
    sink.stop();
  }));
  worker->start();
  worker->wait();
  return played;
}

#pragma once

#include <QFile>
#include <QIODevice>

namespace tikora {

// The samples of a 16-bit mono PCM WAV file with the program's 44-byte
// header, read from the file at a chosen sample: what the audio output pulls
// while the strip plays. The file stays open from openFile() to close().
class PcmFileSource final : public QIODevice {
  Q_OBJECT

 public:
  explicit PcmFileSource(const QString& path, QObject* parent = nullptr);
  ~PcmFileSource() override;

  // Opens the file for reading. False when it cannot be read or is not a
  // 16-bit mono PCM WAV file; then nothing stays open.
  bool openFile();
  void close() override;

  int sampleRate() const { return rate_; }
  qint64 samples() const { return samples_; }
  // The next read starts at this sample (kept within the file).
  void seekSample(qint64 sample);
  qint64 nextSample() const { return next_; }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;
  bool atEnd() const override { return next_ >= samples_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  QFile file_;
  int rate_ = 0;
  qint64 samples_ = 0;
  qint64 next_ = 0;
};

}  // namespace tikora

#pragma once

// Sound servers for the strip's tests, each private to the test: a PulseAudio
// daemon with one null sink on a socket of its own, and a "hung" server that
// takes connections and never answers. Each is given to the code under test
// through PULSE_SERVER while it lives.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

namespace tikora::test {

// Points PULSE_SERVER at `server` for the life of the object.
class PulseServerVariable {
 public:
  explicit PulseServerVariable(const QString& server)
      : had_(qEnvironmentVariableIsSet("PULSE_SERVER")), old_(qgetenv("PULSE_SERVER")) {
    qputenv("PULSE_SERVER", server.toUtf8());
  }
  ~PulseServerVariable() {
    if (had_)
      qputenv("PULSE_SERVER", old_);
    else
      qunsetenv("PULSE_SERVER");
  }
  PulseServerVariable(const PulseServerVariable&) = delete;
  PulseServerVariable& operator=(const PulseServerVariable&) = delete;

 private:
  bool had_;
  QByteArray old_;
};

// Accepts every connection and keeps it open without a word, as a hung daemon does.
class HungServer {
 public:
  HungServer() : path_(dir_.filePath(QStringLiteral("native"))), variable_("unix:" + path_) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path_);
    QVERIFY(listener_ >= 0 && name.size() < static_cast<int>(sizeof address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    QVERIFY(::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(::listen(listener_, 16) == 0);
    notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        clients_.push_back(client);
    });
  }
  ~HungServer() {
    notifier_.reset();
    for (const int client : clients_) ::close(client);
    if (listener_ >= 0) ::close(listener_);
  }
  HungServer(const HungServer&) = delete;
  HungServer& operator=(const HungServer&) = delete;
  int connections() const { return static_cast<int>(clients_.size()); }

 private:
  QTemporaryDir dir_;
  QString path_;
  PulseServerVariable variable_;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<int> clients_;
};

// A PulseAudio daemon with its own home and runtime folder, stopped by its pid.
class PrivatePulse {
 public:
  PrivatePulse()
      : socket_(dir_.filePath(QStringLiteral("run/native"))), variable_("unix:" + socket_) {
    QDir(dir_.path()).mkpath(QStringLiteral("home"));
    QDir(dir_.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(dir_.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
    daemon_.setProcessEnvironment(env);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                   QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--use-pid-file=false"), QStringLiteral("--log-level=error"),
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_,
                   QStringLiteral("--load=module-null-sink sink_name=v")});
    QVERIFY2(daemon_.waitForStarted(), "pulseaudio is missing: tools/install-deps.sh installs it");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket_), 20000);
  }
  ~PrivatePulse() {
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) daemon_.kill();
    daemon_.waitForFinished();
  }
  bool running() const { return daemon_.state() == QProcess::Running; }

 private:
  QTemporaryDir dir_;
  QString socket_;
  PulseServerVariable variable_;
  QProcess daemon_;
};

}  // namespace tikora::test

#include "server/private_server.h"

#include "app/Udmss.h"
#include "app/start_.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include "db/statement.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace server {

namespace {

struct Running {
  QString folder;
  int port = 0;
  QString password;
  QString error;  // why the server is not there
};

Running running;

struct Outcome {
  bool ok = false;
  QString output;
};

Outcome run_script(const QStringList& arguments, const QString& password = QString()) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!password.isEmpty()) environment.insert(QStringLiteral("CTOKKM_TEST_SERVER_PASSWORD"), password);
  // Should this process die without its tear-down, the server still goes with it.
  environment.insert(QStringLiteral("CTOKKM_FBSERVER_OWNER"), QString::number(::getpid()));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral("bash"), QStringList{QStringLiteral(CTOKKM_FBSERVER_SCRIPT)} + arguments);
  const bool finished = process.waitForFinished(60000);
  if (!finished) process.kill();
  Outcome outcome;
  outcome.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  outcome.output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
  if (!finished) outcome.output += QStringLiteral(" (no answer within 60 s)");
  return outcome;
}

// The lowest port the kernel hands out on its own: to listeners bound to port 0 and as the local
// port of every outgoing connection.
int first_ephemeral_port() {
  QFile file(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
  int first = 32768;
  if (file.open(QIODevice::ReadOnly)) {
    const QList<QByteArray> range = file.readAll().simplified().split(' ');
    bool ok = false;
    const int read = range.value(0).toInt(&ok);
    if (ok && read > 1024) first = read;
  }
  return first;
}

// A free port below the kernel's own range. A port from that range may become the local port of
// another process's connection (the test processes attach over loopback all the time) before the
// server binds it; the server then only waits for it and never listens. Below the range only
// another test process choosing the same port can take it, which the script reports and the start
// then retries.
int free_port() {
  const int last = first_ephemeral_port() - 1;
  const int first = std::max(1025, last - 12000);
  for (int attempt = 0; attempt < 50; ++attempt) {
    const int port = QRandomGenerator::global()->bounded(first, last + 1);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<quint16>(port));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (bound) return port;
  }
  return 0;
}

// The script could not have the port: another server listens on it, or a socket holds it so the
// server never listened.
bool port_was_taken(const QString& output) {
  return output.contains(QStringLiteral("already in use")) || output.contains(QStringLiteral("did not answer"));
}

// Each start makes the security database again, with a new password unless one is given.
void read_password() {
  running.password = qEnvironmentVariable("CTOKKM_TEST_SERVER_PASSWORD");
  if (running.password.isEmpty()) {
    QFile file(running.folder + QStringLiteral("/password"));
    if (file.open(QIODevice::ReadOnly)) running.password = QString::fromLatin1(file.readAll());
    if (running.password.isEmpty()) running.error = QStringLiteral("no password in ") + file.fileName();
  }
}

class ServerEnvironment : public ::testing::Environment {
 public:
  // A failure here is kept for the tests to report: a failed environment would only make
  // gtest skip them, and a skipped test does not fail the run.
  void SetUp() override {
    running.folder = support::scratch_folder() + QStringLiteral("/server");
    Outcome outcome;
    for (int attempt = 0; attempt < 5; ++attempt) {
      const int port = free_port();
      if (port == 0) {
        outcome.output = QStringLiteral("no free loopback port");
        break;
      }
      outcome = run_script({QStringLiteral("start"), running.folder, QString::number(port)});
      if (outcome.ok) {
        running.port = port;
        break;
      }
      if (!port_was_taken(outcome.output)) break;
    }
    if (!outcome.ok) {
      running.error = QStringLiteral("private server did not start: ") + outcome.output;
      return;
    }

    read_password();
  }

  void TearDown() override {
    if (running.port == 0) return;
    const Outcome outcome = run_script({QStringLiteral("stop"), running.folder});
    EXPECT_TRUE(outcome.ok) << "private server did not stop: " << outcome.output.toStdString();
    running.port = 0;
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

}  // namespace

void ServerTest::SetUp() {
  ASSERT_TRUE(running.error.isEmpty()) << running.error.toStdString();
}

void require_running() {
  if (!running.error.isEmpty()) throw std::runtime_error(running.error.toStdString());
}

QString remote_name(const QString& path) {
  return QStringLiteral("127.0.0.1/%1:%2").arg(running.port).arg(path);
}

db::Credentials sysdba() { return {QStringLiteral("SYSDBA"), running.password}; }

void reach_through_server(app::TDM& tdm, const QString& path, std::initializer_list<db::Database*> others) {
  require_running();
  tdm.database().detach();
  tdm.database().attach(remote_name(path), sysdba());
  tdm.database().start_transaction();
  app::load_session_constants(tdm);
  for (db::Database* other : others) {
    other->attach(remote_name(path), sysdba());
    other->start_transaction();
  }
}

QString fresh_remote_database() {
  require_running();
  return remote_name(support::fresh_database());
}

void stop() {
  const Outcome stopped = run_script({QStringLiteral("stop"), running.folder});
  ASSERT_TRUE(stopped.ok) << "private server did not stop: " << stopped.output.toStdString();
}

void start_again() {
  // The same password: a session attaches again with the credentials it was started with.
  const Outcome started =
      run_script({QStringLiteral("start"), running.folder, QString::number(running.port)}, running.password);
  ASSERT_TRUE(started.ok) << "private server did not start again: " << started.output.toStdString();
}

void restart() {
  stop();
  start_again();
}

StopWhileBusy::StopWhileBusy(const QString& database_name, const QString& table, const QString& event,
                             const QString& condition) {
  db::Database setup;
  setup.attach(database_name, sysdba());
  setup.start_transaction();
  {
    db::Statement s(setup);
    s.execute(QStringLiteral("create table stop_marker (n integer)"));
    setup.commit_retaining();
    // The marker is committed on its own, so the watcher sees it while the statement is held.
    s.execute(QStringLiteral("create trigger stop_while_busy for %1 before %2 position 0 as "
                             "declare i integer = 0; "
                             "begin "
                             "  if ((%3) and not exists (select 1 from stop_marker)) then begin "
                             "    in autonomous transaction do insert into stop_marker values (1); "
                             "    while (i < 2000000000) do i = i + 1; "
                             "  end "
                             "end")
                  .arg(table, event, condition));
    setup.commit_retaining();
  }
  setup.detach();
  watcher_ = std::thread([this, database_name] {
    bool busy = false;
    {
      db::Database watch;
      watch.attach(database_name, sysdba());
      watch.start_transaction();
      QElapsedTimer waited;
      waited.start();
      while (!busy && !given_up_ && waited.elapsed() < 60000) {
        busy = support::exec(watch, QStringLiteral("select count(*) from stop_marker")) > 0;
        if (!busy) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    if (!busy) return;
    restart();
    stopped_ = true;
  });
}

StopWhileBusy::~StopWhileBusy() {
  given_up_ = true;
  if (watcher_.joinable()) watcher_.join();
}

bool StopWhileBusy::back() {
  if (watcher_.joinable()) watcher_.join();
  return stopped_;
}

}  // namespace server

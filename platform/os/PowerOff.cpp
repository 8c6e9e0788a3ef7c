#include "platform/os/PowerOff.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <utility>

namespace {

std::mutex requestMutex;
std::function<bool()> requestOverride;

// Long enough for a busy login manager; short enough that a hung bus never
// keeps the program from going on.
constexpr int kCallTimeoutMs = 10000;

bool AskLoginManager() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call =
      QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                     "org.freedesktop.login1.Manager", "PowerOff");
  call << false;  // not interactive: no authentication dialog
  const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

bool RequestPowerOff() {
  std::function<bool()> request;
  {
    std::lock_guard<std::mutex> lock(requestMutex);
    request = requestOverride;
  }
  if (request) return request();
  if (const char* log = std::getenv("QX_POWEROFF_LOG"); log && *log) {
    std::ofstream out(log, std::ios::app);
    out << "poweroff\n";
    return static_cast<bool>(out);
  }
  return AskLoginManager();
}

void SetPowerOffRequest(std::function<bool()> request) {
  std::lock_guard<std::mutex> lock(requestMutex);
  requestOverride = std::move(request);
}

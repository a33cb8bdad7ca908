// linkvane-sim: the simulated web. One loopback HTTP server per host setting, answering the
// requests of every scraper, link-popularity reader and the site-information page from the
// synthetic corpus, plus the settings file that points linkvane at them.
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pages.h"
#include "requestlog.h"
#include "routes.h"
#include "simsettings.h"

namespace {

using linkvane::sim::HostSetting;
using linkvane::sim::HostSettingNames;

constexpr const char* Loopback = "127.0.0.1";

// Every request, whatever its method or path, is answered here: the shapes are matched on
// the raw target, not through the server's path routing.
void Serve(httplib::Server& server, HostSetting host, linkvane::sim::RequestLog& log) {
  server.new_task_queue = [] { return new httplib::ThreadPool(4); };
  // SO_REUSEADDR only: the library's default also sets SO_REUSEPORT, which would let a second
  // simulated web bind the same ports and share the requests without a word.
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.set_pre_routing_handler([host, &log](const httplib::Request& req, httplib::Response& res) {
    log.Record(HostSettingNames[static_cast<std::size_t>(host)], req.target,
               req.get_header_value("User-Agent"));
    const auto answer = req.method == "GET" || req.method == "HEAD"
                            ? linkvane::sim::AnswerRequest(host, req.target)
                            : linkvane::sim::Answer{404, linkvane::sim::NotFoundPage(req.target)};
    res.status = answer.status;
    res.set_content(answer.body, "text/html; charset=UTF-8");
    return httplib::Server::HandlerResponse::Handled;
  });
}

std::string PortList(const std::vector<int>& ports) {
  bool contiguous = true;
  for (std::size_t i = 1; i < ports.size(); ++i) contiguous = contiguous && ports[i] == ports[i - 1] + 1;
  if (contiguous) return std::to_string(ports.front()) + "-" + std::to_string(ports.back());
  std::string list;
  for (const int port : ports) list += (list.empty() ? "" : ",") + std::to_string(port);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "The simulated web: loopback servers that answer linkvane's search, link-popularity and "
      "site-information requests from a deterministic synthetic corpus.",
      "linkvane-sim"};
  int basePort = 0;
  std::string settingsOut;
  std::string logPath;
  bool pauses = false;
  app.add_option("--port", basePort,
                 "First of ten consecutive ports, one per host setting in the order Google, AllTheWeb, "
                 "AltaVista, AltaVistaLinkPopularity, MSN, Bing, Lycos, Yahoo, YahooSiteExplorer, Alexa; "
                 "0 picks ten free ports")
      ->check(CLI::Range(0, 65535 - 9))
      ->capture_default_str();
  app.add_option("--settings-out", settingsOut,
                 "Write the matching linkvane settings file here once every port listens "
                 "(without it the settings are printed on stdout)");
  app.add_option("--log", logPath, "Append one line per request: host setting, path and query, user-agent");
  app.add_flag("--pauses", pauses, "Keep the real pauses (500 ms) in the settings instead of 0");
  CLI11_PARSE(app, argc, argv);

  // Only the main thread takes SIGINT and SIGTERM, in sigwait below; every server thread
  // inherits the blocked mask. A client hanging up must not kill the process.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  linkvane::sim::RequestLog log;
  if (!logPath.empty() && !log.Open(logPath)) {
    std::fprintf(stderr, "linkvane-sim: cannot open the request log %s\n", logPath.c_str());
    return 1;
  }

  std::vector<std::unique_ptr<httplib::Server>> servers;
  std::vector<int> ports;
  for (std::size_t i = 0; i < HostSettingNames.size(); ++i) {
    auto server = std::make_unique<httplib::Server>();
    Serve(*server, static_cast<HostSetting>(i), log);
    int port = basePort == 0 ? server->bind_to_any_port(Loopback) : basePort + static_cast<int>(i);
    if (basePort != 0 && !server->bind_to_port(Loopback, port)) port = -1;
    if (port <= 0) {
      std::fprintf(stderr, "linkvane-sim: cannot listen on %s port %s for %s\n", Loopback,
                   basePort == 0 ? "(any)" : std::to_string(basePort + static_cast<int>(i)).c_str(),
                   std::string(HostSettingNames[i]).c_str());
      return 1;
    }
    ports.push_back(port);
    servers.push_back(std::move(server));
  }

  // The sockets listen from bind on; the accept loops start now. The settings file appears
  // only after this point, so whoever waits for it can connect at once.
  std::vector<std::thread> threads;
  for (auto& server : servers) threads.emplace_back([&server] { server->listen_after_bind(); });
  // stop() only reaches a server whose loop runs: wait for every loop before anything can stop it.
  for (auto& server : servers) {
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  const std::string settings = linkvane::sim::SettingsText(Loopback, ports, pauses);
  std::string written;
  if (settingsOut.empty()) {
    std::fwrite(settings.data(), 1, settings.size(), stdout);
    std::fflush(stdout);
  } else {
    const std::string error = linkvane::sim::WriteSettingsFile(settingsOut, settings);
    if (!error.empty()) {
      std::fprintf(stderr, "linkvane-sim: %s\n", error.c_str());
      for (auto& server : servers) server->stop();
      for (auto& thread : threads) thread.join();
      return 1;
    }
    written = "; settings written to " + settingsOut;
  }
  std::fprintf(stderr, "linkvane-sim: listening on %s ports %s%s\n", Loopback, PortList(ports).c_str(),
               written.c_str());
  std::fflush(stderr);

  int received = 0;
  while (sigwait(&stopSignals, &received) != 0) {
  }
  for (auto& server : servers) server->stop();
  for (auto& thread : threads) thread.join();
  std::fprintf(stderr, "linkvane-sim: stopped\n");
  return 0;
}

// mathladder-server: the local server on its own.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/LocalServer.h"

int main(int argc, char** argv) {
  server::Options options;
  platform::FilePath settingsFile;
  CLI::App command("The local server of mathladder");
  command.add_option("--data", options.dataFolder, "Folder for accounts and the certificate")
      ->required();
  command.add_option("--listen", options.listen, "IP address to listen on")->capture_default_str();
  command.add_option("--port", options.port, "Port; 0 picks one")->check(CLI::Range(0, 65535));
  command.add_option("--trusted-proxy", options.trustedProxy,
                     "IP address of a reverse proxy whose X-Forwarded-For names the client");
  command.add_option("--site", options.siteFolder, "Folder of the content");
  command.add_option("--settings", settingsFile, "JSON file of settings");
  // The macro returns from main by itself, after printing the help or a complaint about the
  // arguments, so nothing below runs in that case.
  CLI11_PARSE(command, argc, argv);

  // Blocked before the server's threads exist, so that only the wait below takes them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // New threads inherit the mask of the thread that starts them, so this must stay ahead of the
  // LocalServer.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  try {
    // Read inside the try block, so that a bad settings file ends in the same one-line message and
    // exit code 1 as a failed start.
    if (!settingsFile.empty()) {
      options.settings = platform::Settings::read(settingsFile);
    }
    const server::LocalServer server(options);
    // std::endl flushes, so a program that reads the output through a pipe sees the line although
    // main goes on waiting.
    std::cout << "listening on " << server.address() << std::endl;
    int signal = 0;
    // Holds main here, and with it the server alive, until SIGINT or SIGTERM arrives. The server
    // is then destroyed at the end of the block and main returns 0.
    sigwait(&stops, &signal);
  } catch (const std::exception& error) {
    std::cerr << "mathladder-server: " << error.what() << '\n';
    return 1;
  }
}

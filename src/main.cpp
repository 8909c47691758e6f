// mathladder: puts the platform, the application and the local server together.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Main.h"
#include "platform/device/Desktop.h"
#include "platform/device/HostWindow.h"
#include "platform/device/SettingsCheck.h"
#include "server/LocalServer.h"

using namespace platform;

namespace {

/// False when the settings cannot be used; the user has been told why.
bool run(const FilePath& dataFolder, const FilePath& settingsFile, const WindowOptions& window) {
  const Toolkit toolkit(Toolkit::Screen::Real);
  std::optional<Settings> usable = readSettingsOrExplain(settingsFile);
  if (!usable) {
    return false;
  }
  Settings& settings = *usable;
  const Folders folders = dataFolder.empty() ? Folders::standard() : Folders::under(dataFolder);

  std::vector<FilePath> roots;
  if (!settings.trustedCertificate.empty()) {
    roots.emplace_back(settings.trustedCertificate);
  }
  std::optional<server::LocalServer> localServer;
  if (!settings.namesEveryServer()) {
    localServer.emplace(server::Options{.dataFolder = folders.storage.parent_path() / "server",
                                        .settings = settings});
    settings.useServer(localServer->address());
    roots.push_back(localServer->certificate());
  }
  Runtime runtime({.folders = folders, .trustedCertificates = roots});
  useDesktopServices(runtime.device);
  runInWindow(runtime, window, [&] { perRun<app::Main>().start(settings); });
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using Painter = WindowOptions::Painter;
  FilePath dataFolder;
  FilePath settingsFile;
  bool windowed = false;
  std::string renderer;
  CLI::App command("数学小阶梯: maths for young children");
  command.add_option("--data", dataFolder, "Keep all data under this folder");
  command.add_option("--settings", settingsFile, "JSON file that overrides the built-in settings");
  command.add_flag("--windowed", windowed, "A 1280 x 800 window in place of full screen");
  command.add_option("--renderer", renderer, "Force a painter")
      ->check(CLI::IsMember({"gl", "cpu"}));
  CLI11_PARSE(command, argc, argv);

  const Painter painter = renderer.empty()   ? Painter::Automatic
                          : renderer == "gl" ? Painter::OpenGL
                                             : Painter::Cpu;
  try {
    return run(dataFolder, settingsFile, {"数学小阶梯", !windowed, painter}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "mathladder: " << error.what() << '\n';
    return 1;
  }
}

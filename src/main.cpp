// mathladder: puts the platform, the application and the local server together.
#include <CLI/CLI.hpp>
#include <future>
#include <iostream>

#include "app/Main.h"
#include "platform/device/Desktop.h"
#include "platform/device/SettingsCheck.h"
#include "platform/runtime/Runtime.h"
#include "server/LocalServer.h"

using namespace platform;

namespace {

using ServerStart = std::future<std::unique_ptr<server::LocalServer>>;

/// The local server, started on a thread of its own, since it needs nothing of the window and
/// takes about as long to start as the toolkit does to open the display.
ServerStart startLocalServer(const Folders& folders, const Settings& settings) {
  if (settings.namesEveryServer()) {
    return {};
  }
  return std::async(std::launch::async, [options = server::Options{
                                             .dataFolder = folders.storage.parent_path() / "server",
                                             .settings = settings}] {
    return std::make_unique<server::LocalServer>(options);
  });
}

/// False when the settings cannot be used; the user has been told why.
bool run(const FilePath& dataFolder, const FilePath& settingsFile, const WindowOptions& window) {
  Toolkit::prepareProcess();
  auto reading = readSettingsFile(settingsFile);
  const Folders folders = dataFolder.empty() ? Folders::standard() : Folders::under(dataFolder);
  Settings* const usable = std::get_if<Settings>(&reading);
  auto starting = usable ? startLocalServer(folders, *usable) : ServerStart{};
  const Toolkit toolkit(Toolkit::Screen::Real);
  if (!usable) {
    // The dialog waits for the fonts, which are looked for on a thread of their own.
    try {
      toolkit.checkFonts();
    } catch (const std::runtime_error& error) {
      std::cerr << "mathladder: " << error.what() << '\n';
    }
    explain(std::get<SettingsError>(reading));
    return false;
  }
  Settings& settings = *usable;

  std::vector<FilePath> roots;
  if (!settings.trustedCertificate.empty()) {
    roots.emplace_back(settings.trustedCertificate);
  }
  const std::unique_ptr<server::LocalServer> localServer =
      starting.valid() ? starting.get() : nullptr;
  if (localServer) {
    settings.useServer(localServer->address());
    roots.push_back(localServer->certificate());
  }
  Runtime runtime({.folders = folders, .trustedCertificates = roots});
  if (localServer) {
    runtime.http.connectAhead(localServer->address());
  }
  useDesktopServices(runtime.device);
  runInWindow(runtime, window, [&] {
    toolkit.checkFonts();
    perRun<app::Main>().start(settings);
  });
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

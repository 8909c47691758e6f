// The kit's samples and the shared package.
#include "gallery/Gallery.h"
#include "platform/ui/Package.h"
#include "platform/ui/Root.h"

namespace gallery {
namespace {

const Tour counting("kit-counting", [](Visit& visit) {
  Clip& effect = visit.driver.showMovie("lib/samples/counting").clip("effect");
  visit.shot("asking");
  // The two names are labels in the effect clip; each is played for 700 ms before its picture.
  for (const char* answer : {"right", "wrong"}) {
    effect.playFrom(answer);
    visit.driver.wait(700);
    visit.shot(answer);
  }
});

const Tour backdrops("kit-backdrops", [](Visit& visit) {
  Movie& movie = visit.driver.showMovie("lib/samples/backdrops");
  // Frames count from 1, so the last one is frameCount() itself.
  for (int frame = 1; frame <= movie.frameCount(); ++frame) {
    movie.stopAt(frame);
    visit.shot(concat(frame));
  }
});

const Tour components("kit-components", [](Visit& visit) {
  // The result is held until the tour ends, while views are being made from the package. If the
  // file cannot be read, value() throws and the tour ends there.
  const auto sampler = ui::Package::add(
      "Controls.zip", readFile(Settings::builtSite() / "lib/samples/Controls.zip").value());
  for (const auto& [package, component] : {std::pair{"Controls", "Controls"},
                                           {"Public", "Popup"},
                                           {"Public", "Popup1"},
                                           {"Public", "Popup2"},
                                           {"Public", "Popup3"},
                                           {"Public", "ProgressPage"}}) {
    // Clears away the popup of the pass before, so that each component is shot alone.
    visit.driver.closeAll();
    const auto view = ui::Package::create(package, component);
    ui::Root::current().showPopup(view);
    // Components without a text field named "content" are shot as they come. The others get a
    // title and a message long enough to show how the lines wrap.
    if (auto* content = view->find<TextField>("content")) {
      view->setTitle("提示");
      content->setText("这里是要告诉小朋友和家长的话，长一些也会自动换行。");
    }
    visit.shot(component);
  }
});

}  // namespace
}  // namespace gallery

/*
 * Feeds damaged and hand-made movies and packages to their readers and checks that they either
 * load and play or are refused with a ContentError. The survives method is the judge: it loads a
 * file, shows it, taps it and draws it. The fuzz method starts from a good archive and passes it
 * 2000 copies, which mutated has changed with the runtime's random numbers. The last test passes
 * it small movies that each break one rule. Any other exception leaves survives and fails the
 * test.
 */
#include "kit/Kit.h"
#include "platform/base/Settings.h"
#include "platform/movie/Movie.h"
#include "platform/ui/Package.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

class Archives : public PlatformTest {
 protected:
  /// Plays whatever loads; false when the reader refuses it.
  bool survives(const Bytes& file, bool isMovie) {
    try {
      // Declared before root, so the package is let go after the objects that were made from it.
      const auto package = isMovie ? nullptr : ui::Package::add("p.zip", file);
      const Ptr<Container> root = isMovie ? Ptr<Container>(Movie::read("m.movie", file))
                                          : ui::Package::create("Controls", "Controls");
      stage.addChild(root);
      root->setSize({1280, 800});
      frames(3);
      tap({runtime.random.between(0, 1280), runtime.random.between(0, 300)});
      // A scale of 0.025 turns 1280 by 800 into 32 by 20, so everything is drawn at little cost.
      Picture::capture(*root, {32, 20}, Transform::scaling(0.025, 0.025));
      act([&] { root->removeFromParent(); });
      return true;
    } catch (const ContentError&) {
      return false;
    }
  }

  // The bytes must not be empty, since place picks an index from 0 to the last one.
  Bytes mutated(Bytes bytes) {
    Random& random = runtime.random;
    const auto place = [&] { return random.between(0, static_cast<int>(bytes.size()) - 1); };
    const char* values[] = {"",    "-1", "0",  "2",  "99999", "1e308",
                            "nan", "s0", "s3", "s9", "..",    "cover"};
    // Looks for the next attribute value from a random place onwards. Half of the draws replace
    // that value, turning width="9" into width="nan" for instance; if none follows, the bytes come
    // back unchanged.
    const auto value = bytes.find("=\"", place());
    switch (random.between(0, 5)) {
      case 0:
        return bytes.substr(0, place());
      case 1:
        return bytes.erase(place(), random.between(1, 40));
      case 2:
        return bytes.replace(place(), 1, 1, static_cast<char>(random.between(0, 255)));
      default:
        return value == Bytes::npos
                   ? bytes
                   : bytes.replace(value + 2, bytes.find('"', value + 2) - value - 2,
                                   values[random.between(0, std::size(values) - 1)]);
    }
  }

  void fuzz(const Archive& original, bool isMovie) {
    const std::string descriptor = isMovie ? "movie.xml" : "package.xml";
    // The untouched archive has to load, or the counts below would say nothing about the changes.
    ASSERT_TRUE(survives(writeArchive(original), isMovie));
    int loaded = 0;
    constexpr int rounds = 2000;
    for (int round = 0; round < rounds; ++round) {
      // Most changes to the zip itself end at a checksum, so most are made inside it.
      Archive changed = original;
      const auto any =
          std::next(changed.begin(), runtime.random.between(0, std::ssize(changed) - 1));
      // Of four rounds, one damages the finished zip, one a random entry and two the descriptor.
      Bytes& entry = round % 4 == 1 ? any->second : changed[descriptor];
      entry = round % 4 == 0 ? entry : mutated(entry);
      loaded += survives(round % 4 == 0 ? mutated(writeArchive(changed)) : writeArchive(changed),
                         isMovie);
    }
    // Between 200 and 1800 copies must load. Fewer would mean that hardly any change gets past the
    // reader, more that the changes hardly matter.
    EXPECT_GT(loaded, rounds / 10);
    EXPECT_LT(loaded, rounds * 9 / 10);
  }
};

TEST_F(Archives, MutatedMoviesLoadOrFailCleanly) {
  // The movie mixes labels, jumps, sounds, a button, text and a nested timeline, so that changes
  // to its descriptor reach many kinds of element.
  kit::Timeline inner(6);
  inner.label("a", 2)
      .at(3, kit::Step::playFrom("a"))
      .at(2, kit::Step::sound(kit::effect(kit::Effect::Click)));
  inner.add(kit::glyph(kit::Glyph::Play, 80)).popIn(1, 3);
  kit::Movie movie(kit::Timeline(9));
  movie.add("inner", inner, {200, 200});
  movie.add("go", kit::button(kit::Art().rect({0, 0, 1280, 200}, kit::gradient(0, 0xFF))))
      .onClick(kit::Step::stopAt(4, "inner"));
  movie.add("text", kit::Text("豆豆", {0, 0, 200, 50}, 30, 0));
  movie.narrate(2, kit::effect(kit::Effect::Pop));
  fuzz(movie.offer("piece", inner).archive(), true);
}

TEST_F(Archives, MutatedPackagesLoadOrFailCleanly) {
  fuzz(readArchive(readFile(Settings::builtSite() / "lib/samples/Controls.zip").value()), false);
}

TEST_F(Archives, HostileMoviesAreRefused) {
  // The root is named "s", so a body has to define a clip with that id.
  const auto movie = [](const std::string& body, Archive more = {}) {
    more["movie.xml"] = "<movie root=\"s\">" + body + "</movie>";
    return writeArchive(more);
  };
  // Each level holds width copies of the level below, so the number of clips multiplies: tower(5,
  // 2) ends in 32 lowest clips, while tower(20, 9) would need 9 to the power of 20.
  const auto tower = [](int height, int width) {
    std::string body = R"(<clip id="0"/>)";
    for (int level = 1; level <= height; ++level) {
      body += concat(
          "<clip id=\"", level == height ? "s" : concat(level), "\">",
          replaceAll(std::string(width, 'x'), "x", concat("<child symbol=\"", level - 1, "\"/>")),
          "</clip>");
    }
    return body;
  };
  const std::string art = R"(<art id="a" file="a" width="9" height="9"/><clip id="s"/>)";
  // A modest tower and a plain drawing must load first. This shows that the refusals below come
  // from the named fault and not from the helpers.
  ASSERT_TRUE(survives(movie(tower(5, 2)), true));
  ASSERT_TRUE(survives(movie(art, {{"a", "<svg><g/></svg>"}}), true));
  for (const auto& [what, file] : std::map<std::string, Bytes>{
           {"holds itself", movie(R"(<clip id="s"><child symbol="s"/></clip>)")},
           {"too deep", movie(tower(40, 1))},
           {"too many", movie(tower(20, 9))},
           {"goes in a circle", movie(R"(<clip id="s"><action do="playFrom" to="1"/></clip>)")},
           {"too large", movie(R"(<clip id="s"/>)", {{"zeros", Bytes(65 << 20, '\0')}})},
           {"names a local file",
            movie(art, {{"a", R"(<svg><image href="/etc/hostname"/></svg>)"}})},
           {"broken sound", movie(R"(<sound id="a" file="a"/><clip id="s"/>)", {{"a", "ID3"}})},
           {"broken picture",
            movie(R"(<picture id="a" file="a"/><clip id="s"/>)", {{"a", "\x89PNG\r\n\x1A\n"}})}}) {
    EXPECT_FALSE(survives(file, true)) << what;
  }
}

}  // namespace
}  // namespace support

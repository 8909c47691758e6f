#include <gmock/gmock.h>

#include "kit/Kit.h"
#include "kit/sound/Pitch.h"

namespace kit {
namespace {

TEST(Kit, NamesWhatIsWrongWithAScene) {
  const auto withButtons = [](Size size, Point second) {
    Timeline scene;
    scene.add("a", labelButton("1", size, colors::blue));
    Movie movie;
    movie.add("mc", scene);
    movie.add("b", labelButton("2", {120, 120}, colors::blue), second);
    movie.archive();
  };
  const auto withText = [](const std::string& text) {
    Movie movie;
    movie.add(Text("", {0, 0, 100, 50}, 35, colors::ink).mustFit(text));
    movie.archive();
  };
  withButtons({120, 120}, {130, 0});
  withText("豆豆");
  for (const auto& [cause, build] : std::map<std::string, Action>{
           {"no picture \"unicorn-apple\"", [] { picture("unicorn-apple", 10); }},
           {"\"mc/a\" and \"b\" overlap",
            [&] {
              withButtons({120, 120}, {100, 0});
            }},
           {"less than 64",
            [&] {
              withButtons({120, 50}, {300, 0});
            }},
           {"overflows", [&] { withText("豆豆豆豆"); }},
           {"font lacks", [&] { withText("🙂"); }},
           {"cannot read \"Q\"", [] { spoken("请选Q"); }}}) {
    EXPECT_THAT(build, testing::ThrowsMessage<BuildError>(testing::HasSubstr(cause)));
  }
}

TEST(Voice, ReadsNumbersSignsAndToneChanges) {
  for (const auto& [sentence, words] : {std::pair{"12 + 3 = ?", "十二加三等于几？"},
                                        {"110÷1005", "一百一十除以一千零五"},
                                        {"第2个有2个", "第二个有两个"},
                                        {"0.25>3/4", "零点二五大于四分之三"},
                                        {"2025年", "二零二五年"}}) {
    EXPECT_EQ(writtenOut(sentence), words);
  }
  for (const auto& [sentence, expected] : {std::pair{"一加一", "yi1 jia1 yi1"},
                                           {"一个一只第一个", "yi2 ge4 yi4 zhi1 di4 yi1 ge4"},
                                           {"你好，小狗", "ni2 hao3 xiao2 gou3"},
                                           {"不对", "bu2 dui4"},
                                           {"数{shu3}绿的", "shu3 lv4 de0"}}) {
    std::string read;
    for (const Syllable& syllable : syllablesOf(sentence)) {
      read += concat(read.empty() ? "" : " ", syllable.sound, syllable.tone);
    }
    EXPECT_EQ(read, expected);
  }
  for (const auto& [pinyin, zhuyin] : {std::pair{"shi", "ㄕ"},
                                       {"yong", "ㄩㄥ"},
                                       {"xue", "ㄒㄩㄝ"},
                                       {"jun", "ㄐㄩㄣ"},
                                       {"liu", "ㄌㄧㄡ"},
                                       {"ying", "ㄧㄥ"},
                                       {"zhong", "ㄓㄨㄥ"},
                                       {"wei", "ㄨㄟ"}}) {
    EXPECT_EQ(zhuyinOf(pinyin), zhuyin);
  }
}

TEST(Voice, ASecondToneThatWasNotRecordedRises) {
  for (const char* sound : {"wo", "xiao", "jiu", "jian"}) {
    const Samples samples = speak(Syllable{sound, 2});
    EXPECT_NEAR(pitchAt(samples, samples.size() * 55 / 100), 115, 8) << sound;
    EXPECT_GT(pitchAt(samples, samples.size() * 87 / 100), 124) << sound;
  }
}

}  // namespace
}  // namespace kit

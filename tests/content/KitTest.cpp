/*
 * Drives the drawing and speech kit from outside: scenes and packages that must be refused with a
 * named cause, pictures looked for inside pictures, and Chinese sentences followed from text to
 * sound. Many of the tests are tables of input and expected result, so a new case is a new row.
 * For speech, syllablesOf gives the readings, planned and rendered turn them into samples, and
 * measured judges the result against the plan. What spoken notes goes to the BuildRun lent to the
 * speaking thread, so that test starts threads of its own.
 */
#include <gmock/gmock.h>

#include <thread>

#include "kit/BuildRun.h"
#include "kit/Kit.h"
#include "kit/sound/Figures.h"
#include "kit/sound/Pitch.h"
#include "kit/sound/Readings.h"

namespace kit {
namespace {

TEST(Kit, NamesWhatIsWrongWithAScene) {
  // The first button sits inside the timeline "mc" and the second directly in the movie, so a
  // problem between them has to be named by a path, "mc/a", as well as by a plain name.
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
  // The unspoilt scene and text must go through first. The refused cases below change them a
  // little, so a throw there comes from the change: the same pair of buttons passes at x 130 and
  // overlaps at x 100.
  withButtons({120, 120}, {130, 0});
  withText("豆豆");
  // A std::map runs its rows in the order of the cause texts, not as written, so no case may lean
  // on another. Two rows with the same cause would become one, and the second would not run.
  for (const auto& [cause, build] : std::map<std::string, Action>{
           {"no picture \"unicorn-apple\"", [] { picture("unicorn-apple", 10); }},
           {"\"mc/a\" and \"b\" overlap",
            [&] {
              withButtons({120, 120}, {100, 0});
            }},
           {"less than 64",
            [&] {
              // Only the height of 50 is below 64. The other button stands far off at x 300, so
              // that an overlap cannot be what is reported.
              withButtons({120, 50}, {300, 0});
            }},
           {"/box\" is 120 x 40, less than 64",
            [] {
              // The 120 is wide enough and the 40 is too low, and the message must give both
              // numbers with the end of the path to the box.
              Component window({0, 0, 400, 300});
              window.add("box", Text("", {0, 0, 120, 40}, 30, colors::ink).input());
              Package("p", window).archive();
            }},
           {"overflows", [&] { withText("豆豆豆豆"); }},
           {"font lacks", [&] { withText("🙂"); }},
           {"cannot read \"Q\"", [] { spoken("请选Q", "q.mp3"); }}}) {
    EXPECT_THAT(build, testing::ThrowsMessage<BuildError>(testing::HasSubstr(cause)));
  }
}

TEST(Kit, ReadsTheNumbersSignsAndWordsOfWhatIsShown) {
  using Words = std::vector<std::string>;
  // A point between digits belongs to the number, as in 0.7, but the point in "3.，" is a word by
  // itself because no digit follows it. The Chinese comma only separates and is dropped, while "？"
  // and "……" are kept as words.
  for (const auto& [text, words] : std::vector<std::pair<std::string, Words>>{
           {"156÷39=4……0.7", {"156", "÷", "39", "=", "4", "……", "0.7"}},
           {"试商4，余数太大", {"试商", "4", "余数太大"}},
           {"3.，看成 30？", {"3", ".", "看成", "30", "？"}}}) {
    EXPECT_EQ(wordsIn(text), words) << text;
  }
  // Lettering remembers what it says, through the pictures it is drawn in.
  const Art card = Art().add(
      Art().text("12", {}, 40, colors::ink).text("元", {30, 0}, 40, colors::ink), Point{5, 5});
  EXPECT_EQ(card.texts(), (Words{"12", "元"}));
}

TEST(Kit, FindsAPictureWithinAnotherHoweverItIsPlaced) {
  const Art snail = picture("snail", 220);
  // The snail looked for is 220 in size. The one in the scene is 150, mirrored, shifted, faded to
  // a half, nested a level down and then scaled by 0.7, so a match that minded size, place or
  // depth would miss it.
  const Art scene = Art()
                        .add(picture("mushroom", 90), Point{200, 0})
                        .add(Art().add(picture("snail", 150).mirrored(), Point{-40, 10}).faded(0.5),
                             Pose{{}, 0.7, 0.7});
  EXPECT_TRUE(scene.draws(snail));
  EXPECT_TRUE(scene.draws(picture("mushroom", 40)));
  EXPECT_FALSE(scene.draws(picture("frog", 220)));
  EXPECT_FALSE(Art().draws(snail));
  // Nothing is not found in something: an empty picture gives false on either side, though it
  // might be thought to be part of every scene.
  EXPECT_FALSE(scene.draws(Art()));
}

TEST(Kit, NamesThePicturesThatStandInABackdrop) {
  using testing::Contains;
  EXPECT_THAT(picturesIn(Backdrop::Space), Contains("ringed-planet"));
  EXPECT_THAT(picturesIn(Backdrop::Beach), testing::IsSupersetOf({"sailboat", "palm-tree"}));
  EXPECT_TRUE(backdrop(Backdrop::Space).draws(picture("ringed-planet", 40)));
  // The moon of the night sky is left out on purpose.
  EXPECT_THAT(picturesIn(Backdrop::Night), testing::IsEmpty());
}

TEST(Voice, ReadsNumbersSignsAndToneChanges) {
  // The same figure is written out by what stands round it: 2 is 二 after 第 but 两 before 个, a year
  // goes digit by digit, and 3/4 names its lower number first. The two noughts in the middle of
  // 1005 give a single 零.
  for (const auto& [sentence, words] : {std::pair{"12 + 3 = ?", "十二加三等于几？"},
                                        {"110÷1005", "一百一十除以一千零五"},
                                        {"第2个有2个", "第二个有两个"},
                                        {"0.25>3/4", "零点二五大于四分之三"},
                                        {"2025年", "二零二五年"},
                                        // 两 leads a thousand and ten thousand, 二 a hundred.
                                        {"2000", "两千"},
                                        {"2002", "两千零二"},
                                        {"20000", "两万"},
                                        {"200", "二百"}}) {
    EXPECT_EQ(writtenOut(sentence), words);
  }
  // A table of tone changes: each case holds the syllables as a fluent reader says them.
  for (const auto& [sentence, expected] : std::vector<std::pair<const char*, const char*>>{
           // 一 changes before what it counts, and stays where it is a numeral read out.
           {"哪一幅", "na3 yi4 fu2"},
           {"点一下", "dian3 yi2 xia4"},
           {"一定", "yi2 ding4"},
           {"另一半", "ling4 yi2 ban4"},
           {"这一课", "zhe4 yi2 ke4"},
           {"一点", "yi4 dian3"},
           {"一直", "yi4 zhi2"},
           {"1平方厘米", "yi4 ping2 fang1 li2 mi3"},
           {"1个", "yi2 ge4"},
           {"用1表示", "yong4 yi1 biao3 shi4"},
           {"看一看", "kan4 yi5 kan4"},
           {"一角一角地", "yi4 jiao3 yi4 jiao3 de5"},
           {"一加一", "yi1 jia1 yi1"},
           {"一百零二", "yi4 bai3 ling2 er4"},
           {"第一", "di4 yi1"},
           {"十一", "shi2 yi1"},
           {"一一对应", "yi1 yi1 dui4 ying4"},
           {"1100", "yi4 qian1 yi4 bai3"},
           {"1.5", "yi1 dian2 wu3"},
           {"四分之一个", "si4 fen1 zhi1 yi1 ge4"},
           {"一七得{de2}七", "yi1 qi1 de2 qi1"},
           // 不: bú before a fourth tone, neutral in A不A and before a result.
           {"对不对", "dui4 bu5 dui4"},
           {"够不够", "gou4 bu5 gou4"},
           {"是不是", "shi4 bu5 shi4"},
           {"搬不动", "ban1 bu5 dong4"},
           {"不对", "bu2 dui4"},
           {"不多", "bu4 duo1"},
           // 两 counts, 二 names.
           {"先算2套", "xian1 suan4 liang3 tao4"},
           {"每壶2升", "mei3 hu2 liang3 sheng1"},
           {"2分", "liang3 fen1"},
           {"第2个", "di4 er4 ge4"},
           {"地下2层", "di4 xia4 er4 ceng2"},
           {"2点半", "liang2 dian3 ban4"},
           {"12个", "shi2 er4 ge4"},
           // Third tone before third, also where only the third tone was recorded.
           {"你好，小狗", "ni2 hao3 xiao2 gou3"},
           {"给你", "gei2 ni3"},
           {"送给小兔", "song4 gei2 xiao3 tu4"},
           {"小狗啃骨头", "xiao2 gou2 ken2 gu3 tou5"},
           {"想想", "xiang2 xiang5"},
           {"椅子", "yi3 zi5"},
           {"许多星星", "xu3 duo1 xing1 xing5"},
           // Neutral tones, and readings that the dictionary takes for another.
           {"好了啦", "hao3 le5 la5"},
           {"买东西的地方", "mai3 dong1 xi5 de5 di4 fang5"},
           {"豆豆和朋友们", "dou4 dou5 he2 peng2 you5 men5"},
           {"三块地", "san1 kuai4 di4"},
           {"0乘3得0", "ling2 cheng2 san1 de2 ling2"},
           {"上排行榜啦", "shang4 pai2 hang2 bang3 la5"},
           {"就当9来减", "jiu4 dang4 jiu3 lai2 jian3"},
           {"数{shu3}绿的", "shu3 lv4 de5"},
           // Neutral where the dictionary has a full tone: 哪个 as 这个.
           {"哪个太阳", "na3 ge5 tai4 yang5"},
           {"那个月饼", "na4 ge5 yue4 bing5"},
           // 儿 after a word colours its syllable.
           {"去哪儿了", "qu4 nar3 le5"},
           {"花儿{er0}开了", "huar1 kai1 le5"},
           {"快一点儿", "kuai4 yi4 dianr3"},
           {"女儿", "nv3 er2"}}) {
    // Expected strings hold one syllable after another with its tone as a digit, 5 for the neutral
    // tone and v for ü. Braces in a sentence settle the reading of the character before them:
    // 数{shu3} is shu3, and 儿{er0} melts into the syllable before it, so 花儿 becomes huar1.
    EXPECT_EQ(pinyinOf(syllablesOf(sentence)), expected) << sentence;
  }
  // Each row undoes a spelling habit of pinyin: the i of shi is no sound to write, y and w only
  // stand in for a vowel, the u of xue and jun is really ü, and liu hides a middle vowel that ㄧㄡ
  // shows.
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

TEST(Voice, CutsNumbersWithTheirUnitsAndPlacesAsWords) {
  // A bar in the expected text starts a new word and a blank continues one. A number keeps its
  // unit, so 3.7米 is one word of four syllables. 个位 holds together in 个位上, but in 5个位置 the 个 goes
  // to the number and 位置 is the word.
  for (const auto& [sentence, expected] : std::vector<std::pair<const char*, const char*>>{
           {"3.7米", "san1 dian3 qi1 mi3"},
           {"1.5", "yi1 dian2 wu3"},
           {"268元", "er4 bai3 liu4 shi2 ba1 yuan2"},
           {"0.6千克葡萄", "ling2 dian3 liu4 qian1 ke4|pu2 tao5"},
           {"个位上是几", "ge4 wei4|shang4|shi4|ji3"},
           {"5个位置", "wu3 ge4|wei4 zhi5"},
           // A mend of our own: 六合 is no word here.
           {"8和6合起来", "ba1|he2|liu4|he2 qi3 lai2"}}) {
    std::string words;
    for (const Syllable& syllable : syllablesOf(sentence)) {
      // The first syllable gets no mark before it, whether or not it starts a word. A neutral tone
      // is 0 in a Syllable and is written as 5 here, as in the table of tone changes.
      words += concat(words.empty()         ? ""
                      : syllable.startsWord ? "|"
                                            : " ",
                      syllable.sound, syllable.tone == 0 ? 5 : syllable.tone);
    }
    EXPECT_EQ(words, expected) << sentence;
  }
}

TEST(Voice, ABuildRunKeepsWhatTheThreadsItLendsItToSpeakAndGoesWithIt) {
  using testing::Contains;
  // The thread is joined before this returns. So the lent pointer is not used after its run has
  // gone, and the checks that follow see what the thread has spoken.
  const auto speakOnAThread = [](BuildRun* lent, const char* sentence) {
    std::jthread([=] {
      // The loan has to be made before spoken is called and held while it runs, hence a named
      // local and not a temporary, which would end at the semicolon.
      const BuildRun::Lent run(lent);
      spoken(sentence, "lessons/test.mp3");
    }).join();
  };
  {
    // The inner block ends this run before the next one is made, so that the check below shows
    // that the sentences went with it.
    BuildRun run({.planOnly = true});
    speakOnAThread(&run, "小猫去钓鱼。");
    // Without a loan the sentence is spoken but noted nowhere in this run, although the run is
    // alive on the test's own thread.
    speakOnAThread(nullptr, "小狗去跑步。");
    EXPECT_THAT(sentencesSpoken(), Contains("小猫去钓鱼。"));
    EXPECT_THAT(sentencesSpoken(), testing::Not(Contains("小狗去跑步。")));
    EXPECT_THAT(readingsSpoken(), testing::HasSubstr("lessons/test.mp3\t小猫去钓鱼。"));
  }
  BuildRun next({.planOnly = true});
  EXPECT_THAT(sentencesSpoken(), testing::Not(Contains("小猫去钓鱼。")));
  // A recipe's reading that no run notes would ship unreviewed.
  std::jthread([] {
    // The call without a run above went through with no recipe folder set. With "lessons" set, a
    // file in that folder must throw. The exception is caught inside the thread, because one that
    // leaves a thread function ends the whole program.
    setRecipeFolder("lessons");
    EXPECT_THROW(spoken("小猫去钓鱼。", "lessons/test.mp3"), std::logic_error);
  }).join();
}

TEST(Voice, RunsOnThroughAPhraseInTune) {
  // Joins into syllables that begin voiced, and 一 re-pitched from a recording that begins in a
  // creak, where the pitch used to be followed an octave low.
  SpeechFigures all;
  // The figures of the three sentences are added up, since one short sentence has too few joins to
  // judge by. Only the level is checked for each sentence.
  for (const char* sentence :
       {"妈妈每天陪我玩游戏。", "你要哪个圆形的？", "1+1=2，六个人又来了。"}) {
    const Utterance utterance = planned(syllablesOf(sentence));
    const SpeechFigures figures = measured(sentence, rendered(utterance), utterance);
    all.voicedJoins += figures.voicedJoins;
    all.dippedJoins += figures.dippedJoins;
    all.keptVoicing += figures.keptVoicing;
    all.octaveOff += figures.octaveOff;
    all.wordJoinJumps.insert(all.wordJoinJumps.end(), figures.wordJoinJumps.begin(),
                             figures.wordJoinJumps.end());
    EXPECT_NEAR(figures.level, voiceLevel, 1) << sentence;
  }
  // Guards the checks below: no dips among no joins would pass without showing anything.
  ASSERT_GT(all.voicedJoins, 12);
  EXPECT_EQ(all.dippedJoins, 0);
  // At least seven tenths of the joins keep their voicing, reckoned in whole numbers: of 20 joins
  // 14 are enough, since 140 is not less than 140.
  EXPECT_GE(all.keptVoicing * 10, all.voicedJoins * 7);
  EXPECT_EQ(all.octaveOff, 0);
  ASSERT_FALSE(all.wordJoinJumps.empty());
  // The middle one of the sorted jumps is held to the limit, the fourth of six for instance, so a
  // few rough joins do not fail the test but a general roughness does. An empty list has no
  // middle, hence the ASSERT above.
  std::ranges::sort(all.wordJoinJumps);
  EXPECT_LT(all.wordJoinJumps[all.wordJoinJumps.size() / 2], 2);
}

TEST(Voice, ASecondToneThatWasNotRecordedRises) {
  // 我 and the others have no recorded second tone; 给, 啃, 女 and 怎 have only their third.
  for (const char* sound : {"wo", "xiao", "jiu", "jian", "gei", "ken", "nv", "zen"}) {
    const Samples samples = speak(Syllable{sound, 2}, 0.4);
    std::vector<double> voiced;
    // Places where no pitch is found are left out, so the shares taken below are shares of the
    // voiced part and not of the whole syllable. The values stay in the order of time.
    for (std::size_t at = 0; at < samples.size(); at += samplesIn(0.01)) {
      if (const double pitch = pitchAt(samples, at); pitch > 0) {
        voiced.push_back(pitch);
      }
    }
    // Keeps the slices below from being empty. With 9 values the last one runs from index 7 up to
    // 9 and holds two.
    ASSERT_GT(voiced.size(), 8U) << sound;
    // Takes two shares between 0 and 1. It works on a copy, because nth_element shuffles its range
    // and the next call needs the values still in the order of time.
    const auto medianOf = [&](double from, double to) {
      std::vector<double> part(voiced.begin() + static_cast<long>(voiced.size() * from),
                               voiced.begin() + static_cast<long>(voiced.size() * to));
      std::ranges::nth_element(part, part.begin() + part.size() / 2);
      return part[part.size() / 2];
    };
    EXPECT_NEAR(medianOf(0.2, 0.6), 116, 12) << sound;
    // The end must lie 15 percent above the middle: from 116 it has to pass 133.4. Comparing with
    // the syllable's own middle allows for the 12 that this may be off.
    EXPECT_GT(medianOf(0.85, 1), medianOf(0.2, 0.6) * 1.15) << sound;
  }
}

}  // namespace
}  // namespace kit

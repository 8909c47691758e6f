// The picture of each level's reward.
#include "facts/com/data/MathData/MathLevel.h"
#include "kit/Kit.h"

namespace kit {
namespace {

// clang-format off
const std::map<std::string_view, std::string> pictureOfReward{
    {"小足球", "soccer-ball"}, {"红气球", "balloon"}, {"泰迪熊", "teddy-bear"},
    {"棒棒糖", "lollipop"}, {"绿蜡笔", "crayon"}, {"小风筝", "kite"},
    {"红苹果", "red-apple"}, {"小鼓", "drum"}, {"悠悠球", "yo-yo"},
    {"甜甜圈", "doughnut"}, {"小汽车", "automobile"}, {"拼图", "puzzle-piece"},
    {"向日葵", "sunflower"}, {"小海螺", "spiral-shell"}, {"大西瓜", "watermelon"},
    {"小帆船", "sailboat"}, {"游泳圈", "ring-buoy"}, {"冰淇淋", "soft-ice-cream"},
    {"太阳镜", "sunglasses"}, {"热带鱼", "tropical-fish"}, {"小水枪", "water-pistol"},
    {"大菠萝", "pineapple"}, {"小海豚", "dolphin"}, {"遮阳伞", "umbrella-on-ground"},
    {"小螃蟹", "crab"}, {"潜水镜", "diving-mask"}, {"小海龟", "turtle"},
    {"大轮船", "passenger-ship"}, {"小书包", "backpack"}, {"小松鼠", "chipmunk"},
    {"红草莓", "strawberry"}, {"小帐篷", "tent"}, {"花蝴蝶", "butterfly"},
    {"蜂蜜罐", "honey-pot"}, {"小刺猬", "hedgehog"}, {"手电筒", "flashlight"},
    {"紫葡萄", "grapes"}, {"自行车", "bicycle"}, {"小闹钟", "alarm-clock"},
    {"七星瓢虫", "lady-beetle"}, {"调色盘", "artist-palette"}, {"电吉他", "guitar"},
    {"猫头鹰", "owl"}, {"中秋月饼", "moon-cake"}, {"生日蛋糕", "birthday-cake"},
    {"指南针", "compass"}, {"小骆驼", "two-hump-camel"}, {"小算盘", "abacus"},
    {"照相机", "camera"}, {"金钥匙", "key"}, {"小火车", "locomotive"},
    {"爆米花", "popcorn"}, {"小喇叭", "trumpet"}, {"长颈鹿", "giraffe"},
    {"三角尺", "triangular-ruler"}, {"滑板车", "kick-scooter"}, {"汉堡包", "hamburger"},
    {"小沙漏", "hourglass-not-done"}, {"消防车", "fire-engine"}, {"霸王龙", "t-rex"},
    {"篮球", "basketball"}, {"小提琴", "violin"}, {"直升机", "helicopter"},
    {"蓝宝石", "gem-stone"}, {"小雪人", "snowman-without-snow"}, {"暖围巾", "scarf"},
    {"小企鹅", "penguin"}, {"小雪橇", "sled"}, {"巧克力", "chocolate-bar"},
    {"溜冰鞋", "ice-skate"}, {"小海豹", "seal"}, {"红灯笼", "red-paper-lantern"},
    {"香饺子", "dumpling"}, {"金铃铛", "bell"}, {"俄罗斯套娃", "nesting-dolls"},
    {"大熊猫", "panda"}, {"电子琴", "musical-keyboard"}, {"乒乓球拍", "ping-pong"},
    {"旋转木马", "carousel-horse"}, {"故事书", "books"}, {"小赛车", "racing-car"},
    {"摩天轮", "ferris-wheel"}, {"神秘礼盒", "wrapped-gift"}, {"望远镜", "telescope"},
    {"机器人", "robot"}, {"小地球", "globe-showing-asia-australia"}, {"大磁铁", "magnet"},
    {"显微镜", "microscope"}, {"降落伞", "parachute"}, {"大飞机", "airplane"},
    {"人造卫星", "satellite"}, {"魔法棒", "magic-wand"}, {"水晶球", "crystal-ball"},
    {"七色彩虹", "rainbow"}, {"独角兽", "unicorn"}, {"小飞碟", "flying-saucer"},
    {"太空火箭", "rocket"}, {"童话城堡", "castle"}, {"博士帽", "graduation-cap"},
    {"金皇冠", "crown"}, {"冠军奖杯", "trophy"},
};
// clang-format on

constexpr Rect frame = Rect::around({}, {320, 320});

// Sets the picture for a reward on two pale circles in the given tint. The name has to match a key
// of the table exactly, so a new or renamed reward needs an entry there too, or the build error
// below is thrown.
Art reward(std::string_view name, Color color) {
  const auto found = pictureOfReward.find(name);
  if (found == pictureOfReward.end()) {
    throw BuildError("the reward \"", name, "\" has no picture");
  }
  // The inner circle is paler and 12 smaller in radius, which leaves the outer one as a ring. At
  // 156 the ring stays 4 inside the frame of 320.
  return Art()
      .circle({}, 156, color.lighter(0.55))
      .circle({}, 144, color.lighter(0.78))
      .add(picture(found->second, 240).fitted({208, 208}));
}

const Recipe rewards("windows/RewardPictures", [](Site& site) {
  // The tints repeat after the last one. Their number is taken from the array, so one can be added
  // without touching the loop.
  constexpr Color tints[] = {colors::blue, colors::green, colors::purple, colors::sun, colors::red};
  // The position in `RewardData1` is the level, so a change of order there gives the pictures to
  // other levels.
  int level = 0;
  for (const std::string_view name : app::MathLevel::RewardData1) {
    // The increment has to come before the file name is made. The tint gets the old count and the
    // name the new one: the first reward is blue and 1.png, the sixth is blue again and 6.png.
    const Art art = reward(name, tints[level++ % std::size(tints)]);
    site.picture(concat(libraryRoot, "/swf/gif/gif1/", level, ".png"), art, frame, 1.5);
  }
});

}  // namespace
}  // namespace kit

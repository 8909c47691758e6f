// The profile photo, the home page, its editor and the partner pages.
#include "platform/ui/ComboBox.h"
#include "platform/ui/List.h"
#include "support/AccountJourney.h"
#include "support/StandInDevice.h"

namespace support {
namespace {

using testing::Contains;
using testing::EndsWith;

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF, white = 0xFFFFFF;

/// Hands over a picture of 800 x 400: a red square and a blue one.
struct TwoSquaresAlbum : Album {
  bool canBrowse() const override { return true; }
  bool browse(Tie owner, std::function<void(const Choice&)> chosen) override {
    // Only the red square is drawn. Capturing it on a blue ground twice as wide leaves the right
    // half blue.
    DisplayObject square(Picture::capture(DisplayObject(), {400, 400}, {}, red));
    const Bytes file = Picture::capture(square, {800, 400}, {}, blue)->encodePng();
    // The encoded file is captured by value because the reader runs after browse() has returned
    // and its locals are gone.
    const Choice choice{false, [file](const Tie&, auto read) { read(file); }};
    Loop::current().post(std::move(owner), std::bind_front(std::move(chosen), choice));
    return true;
  }
};

struct SharingWeChat : WeChat {
  bool isInstalled() const override { return true; }
  bool share(const Message& message) override {
    shared.push_back(message);
    return true;
  }
  std::vector<Message> shared;
};

class Home : public AccountJourney {
 protected:
  Home() { login(1, 1); }

  void pickPhoto() {
    replace<TwoSquaresAlbum>(runtime().device.album);
    tap("head");
    waitFor("Btn_sure");
  }
  void enter(std::string_view input, std::string_view value) {
    tap(input);
    type(value);
  }
  /// JPEG is lossy, so each channel is rounded to off or on.
  static std::uint32_t colourAt(const Picture& picture, int x, int y) {
    // The shift brings the top bit of each channel to its lowest place, the mask keeps just those
    // bits, and the product spreads them again: 0xFE0103 becomes 0x010000 and then 0xFF0000.
    return (picture.pixel(x, y) >> 7 & 0x010101) * 0xFF;
  }
};

TEST_F(Home, TheMenuShowsTheFramedPartOfAnUploadedPhoto) {
  pickPhoto();
  const Rect slider = get("slider").stageBounds();
  // The slider's left end is the smallest zoom, which halves the 800 x 400 picture to 400 x 200.
  // The second drag then moves it 100 to the right, so part of the blue half falls outside the
  // frame.
  drag(slider.centre(), {slider.x, slider.centre().y});
  const Point middle = get("n34").stageBounds().centre();
  drag(middle, middle + Point{100, 0});
  tap("Btn_sure");
  EXPECT_EQ(text("poptip/content"), "头像上传成功，等待审核！");
  wait(3100);
  EXPECT_FALSE(sees("Btn_sure"));

  // At half its size and moved right, the picture fills y 100 to 300: red from x 100, blue from
  // 300.
  const auto& photo = dynamic_cast<const Picture&>(*get<ui::Image>("HeadSculpture").picture());
  EXPECT_EQ(photo.bounds().size(), Size(400, 400));
  // The samples keep clear of the edges: x 70 lies left of the picture and y 80 above it, while
  // 260 and 340 lie 40 to either side of the line between red and blue.
  EXPECT_EQ(colourAt(photo, 70, 200), white);
  EXPECT_EQ(colourAt(photo, 260, 200), red);
  EXPECT_EQ(colourAt(photo, 340, 200), blue);
  EXPECT_EQ(colourAt(photo, 260, 80), white);
}

TEST_F(Home, OneUploadRunsAtATimeAndAFailedOneSaysSo) {
  pickPhoto();
  tamper = [](const Request&, Response& response) {
    response.body = "<r><Success>0</Success></r>";
    // The returned number delays the reply by five seconds, so the second tap falls into the
    // running upload, and the wait of 6000 outlasts it.
    return 5000;
  };
  tap("Btn_sure");
  EXPECT_EQ(dismiss(), "请稍后...正在保存...");
  tap("Btn_sure");
  wait(6000);
  EXPECT_EQ(countSent("RV_Upface"), 1);
  // A reply with Success 0 brings up no message and leaves the window open for another try. The
  // failed request below does raise a message, and the window closes.
  EXPECT_FALSE(sees("poptip"));

  tamper = {};
  fail("RV_Upface");
  tap("Btn_sure");
  EXPECT_EQ(dismiss(), "网络不稳定保存失败!");
  EXPECT_FALSE(sees("Btn_sure"));
}

TEST_F(Home, ShowsTheCardScrollsTheNoticeAndShares) {
  auto& weChat = replace<SharingWeChat>(runtime().device.weChat);
  // The age counts calendar years and adds one, so a birth year five years back gives 6 on
  // whatever day the test runs.
  GlobalConfig().birthDay = concat(Loop::current().localTime().year - 5, "-3-5");
  open("MainUI");
  EXPECT_EQ(text("age"), "6");
  EXPECT_TRUE(get<ui::Image>("Load_share").picture());
  EXPECT_THAT(heard(), Contains(EndsWith("bg.mp3")));
  EXPECT_TRUE(text("Text_Notice").starts_with("1、"));
  const DisplayObject& notice = get("Text_Notice");
  // The notice first runs out to the left, then has to turn up again at the right edge of its
  // mask, which shows that it scrolls in a loop.
  waitUntil([&] { return notice.x() < -100; }, 30'000);
  waitUntil([&] { return notice.x() > get("Graph_Mask").width() - 20; }, 120'000);
  // The earlier heard() has already taken the first bg.mp3, so finding it here means that the
  // music has started again.
  EXPECT_THAT(heard(), Contains(EndsWith("bg.mp3")));

  tap("Btn_FriendCirle");
  ASSERT_EQ(weChat.shared.size(), 1U);
  EXPECT_EQ(weChat.shared[0].scene, "WXSceneTimeline");
  EXPECT_THAT(weChat.shared[0].link, EndsWith("/Share/index?appid=qb&uid=" + GlobalConfig().Uid));
  tap("Btn_HandWork");
  EXPECT_TRUE(sees("menu"));
  EXPECT_FALSE(sees("MainUI"));
}

TEST_F(Home, ANewChildSeesTheTitleAnimationFirst) {
  // Logs in again without progress, since the fixture's own login(1, 1) would lead past the title
  // animation.
  login();
  open("MainUI");
  tap("Btn_HandWork");
  waitFor("titlesAnimation");
}

TEST_F(Home, AFailedReloadKeepsTheAddressTable) {
  open("MainUI");
  fail("Address.xml");
  open("MainUI");
  EXPECT_TRUE(GlobalConfig().AddressXml);
}

TEST_F(Home, TheEditorChecksTheNameAndCloses) {
  GlobalConfig().userName.clear();
  GlobalConfig().userSex = "保密";
  open("ReviseInfo");
  EXPECT_EQ(get<ui::ComboBox>("Comb_Area").title(), "东城区");
  EXPECT_EQ(get<ui::Widget>("ReviseInfo").controller("sexController").page(), 1);
  tap("Btn_Save");
  EXPECT_EQ(dismiss(), "请输入有效的姓名");
  tap("Btn_Esc");
  EXPECT_FALSE(sees("ReviseInfo"));
}

TEST_F(Home, APartnerApplicationReachesTheServer) {
  open("MainUI");
  tap("Btn_CityPartner");
  tap("Btn_WantJoining");
  // Btn_Sure is tapped before the field is filled, so each complaint is seen once and filling one
  // field brings up the next: name, telephone, then code.
  for (const auto& [input, value, complaint] :
       {std::tuple{"Name", "王芳", "请输入有效的姓名"}, {"telephone", phone, "请输入有效的电话"}}) {
    tap("Btn_Sure");
    EXPECT_EQ(dismiss(), complaint);
    enter(input, value);
  }
  tap("Btn_Sure");
  EXPECT_EQ(dismiss(), "请输入有效验证码");
  tap("Btn_Code");
  EXPECT_EQ(text("Text_Time"), "180");
  enter("Code_Text", latestSmsCode());

  Json reply;
  // Changes nothing and delays nothing; it only keeps the server's reply, so that the message on
  // screen can be compared with the one that was sent.
  tamper = [&](const Request& request, Response& response) {
    if (contains(request.address, "FwzApply2")) {
      reply = parseJson(response.body).value();
    }
    return 0;
  };
  tap("Btn_Sure");
  EXPECT_EQ(field(reply, "Code"), 0);
  EXPECT_EQ(dismiss(), textOf(field(reply, "Msg")));
  tamper = {};
  tap("Btn_Close");
  wait(2000);
  tap("Btn_Back");
  EXPECT_TRUE(sees("MainUI"));
}

TEST_F(Home, TheIntroductionPagesUpToItsLastPicture) {
  // An empty pattern fails no request, so all 8 pictures count. When 4p.jpg cannot be loaded, the
  // pages end before it, at 3.
  for (const auto& [failing, pictures] : {std::pair{"", 8}, {"4p.jpg", 3}}) {
    fail(failing);
    open("JoiningIntroduction");
    EXPECT_FALSE(sees("Btn_Last"));
    for (int page = 1; page < pictures; ++page) {
      tap("Btn_Next");
    }
    wait(1000);
    // Items count from zero, so after pictures - 1 taps the last page has the index 7 or 2.
    EXPECT_EQ(get<ui::List>("List_Panel").firstItemInView(), pictures - 1);
    EXPECT_FALSE(sees("Btn_Next"));
    tap("Btn_Last");
    EXPECT_TRUE(sees("Btn_Next"));
  }
}

}  // namespace
}  // namespace support
